#pragma once
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Geometry of the legacy windows is given in twips: 15 twips to a device-independent pixel.
constexpr int tw(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }

enum class Icon { None, Information, Question, Exclamation, Critical };

// What a message box showed, for tests.
struct Message {
  QString text;
  QString title;
  Icon icon = Icon::None;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  // The button that Enter presses; NoButton: the box's own choice (Yes, Ok, ... before No).
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// The application's title: the caption of message boxes that have none of their own.
QString appTitle();
void setAppTitle(const QString& title);

// The one message box of the program. Gives the button pressed.
QMessageBox::StandardButton msg(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                Icon icon = Icon::None, const QString& title = {},
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Whether an error box (one with the critical icon) stands now, the window it came from
// waiting for it to be closed.
bool errorBoxStands();
// Whether `window` becomes active now only because a message box shown over it closed. The
// box hands the window back as it found it, focus included: that is no new activation of the
// window, whose activation step does not run. Gives true once for that return; another window
// of the program becoming active first ends it.
bool returnsFromMessage(QWidget* window);
// Shorthands for the common forms.
inline void info(const QString& text, const QString& title = {}) { msg(text, QMessageBox::Ok, Icon::Information, title); }
inline void warn(const QString& text, const QString& title = {}) { msg(text, QMessageBox::Ok, Icon::Exclamation, title); }
inline void critical(const QString& text, const QString& title = {}) { msg(text, QMessageBox::Ok, Icon::Critical, title); }
inline bool askYesNo(const QString& text, const QString& title = {}) {
  return msg(text, QMessageBox::Yes | QMessageBox::No, Icon::Question, title) == QMessageBox::Yes;
}

// Shows a dialog modally and gives its result (QDialog::Accepted or Rejected). The window it
// came over is the active one again once it closes, as after a message box.
int showModal(QDialog* dialog);
// How many message boxes and modal windows have come up so far: a step that showed one took
// the user's mouse and keys to it meanwhile.
int modalsShown();

// Test hooks. With a message handler installed, msg() shows nothing and gives what the
// handler answers; with a modal handler installed, showModal() calls it in place of the
// dialog's own event loop (the handler may fill the dialog and press its buttons).
using MessageHandler = std::function<QMessageBox::StandardButton(const Message&)>;
using ModalHandler = std::function<int(QDialog*)>;
void setMessageHandler(MessageHandler handler);
void setModalHandler(ModalHandler handler);
bool hasModalHandler();

// Shows a database or report error and lets the program go on.
void showError(const QString& message, const QString& title = {});

}  // namespace ui
