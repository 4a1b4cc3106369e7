#include "platform/ui/Ui.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>

namespace ui {
namespace {
QString& titleRef() {
  static QString t = QStringLiteral("Sonavel");
  return t;
}
MessageHandler& msgHandler() {
  static MessageHandler h;
  return h;
}
ModalHandler& modalHandler() {
  static ModalHandler h;
  return h;
}
int& errorBoxes() {
  static int n = 0;
  return n;
}
// The box on the screen now, and the window it was shown over, which gets the activation
// back when the box closes.
QPointer<QMessageBox>& standingBox() {
  static QPointer<QMessageBox> b;
  return b;
}
QPointer<QWidget>& boxOwner() {
  static QPointer<QWidget> w;
  return w;
}
// The window a box comes up over: the active one; when none is (a window just closed and the
// activation not yet handed on), the topmost modal window, which the desktop hands it to.
QWidget* windowForBox() {
  QWidget* w = QApplication::activeWindow();
  return w && w->isVisible() ? w : QApplication::activeModalWidget();
}
bool isWindowOf(const QWidget* w, const QWindow* handle) { return w && w->window()->windowHandle() == handle; }
// A box that closes takes the activation with it, and no window of the program counts as active
// until the desktop hands it back, later or never; the keys typed meanwhile still reach the
// window under the pointer, where no button's Alt key would act. So the window the box came over
// is the active one again at once, as the box found it, and the desktop is asked to follow.
void handBack(QWidget* owner) {
  if (!owner || !owner->isVisible() || QApplication::activeWindow()) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != owner->window()) return;
  QApplication::setActiveWindow(owner);
  owner->activateWindow();
}
// Any other window of the program that becomes active first takes the owner's return away:
// the owner's next activation is a new one.
void watchActivation() {
  static QPointer<QCoreApplication> watched;
  if (watched == QCoreApplication::instance()) return;
  watched = QCoreApplication::instance();
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* now) {
    if (!now || !boxOwner() || isWindowOf(boxOwner(), now) || isWindowOf(standingBox(), now)) return;
    boxOwner() = nullptr;
  });
}
}  // namespace

bool returnsFromMessage(QWidget* window) {
  if (!window || boxOwner() != window->window()) return false;
  // While the box stands the window can only be handed an activation from before it (a window
  // over it that closed just before the box came), which is a new one.
  if (standingBox() && standingBox()->isVisible()) return false;
  boxOwner() = nullptr;
  return true;
}

bool errorBoxStands() { return errorBoxes() > 0; }

namespace {
int& shownCount() {
  static int n = 0;
  return n;
}
}  // namespace

int modalsShown() { return shownCount(); }

QString appTitle() { return titleRef(); }
void setAppTitle(const QString& title) { titleRef() = title; }

void setMessageHandler(MessageHandler handler) { msgHandler() = std::move(handler); }
void setModalHandler(ModalHandler handler) { modalHandler() = std::move(handler); }
bool hasModalHandler() { return bool(modalHandler()); }

QMessageBox::StandardButton msg(const QString& text, QMessageBox::StandardButtons buttons, Icon icon,
                                const QString& title, QMessageBox::StandardButton defaultButton) {
  Message m{text, title.isEmpty() ? appTitle() : title, icon, buttons, defaultButton};
  // Counted while it stands: what fires meanwhile (a timer's tick) can see it.
  const bool error = icon == Icon::Critical;
  if (error) ++errorBoxes();
  ++shownCount();
  const auto closed = qScopeGuard([error] {
    if (error) --errorBoxes();
  });
  if (msgHandler()) return msgHandler()(m);
  const QPointer<QWidget> owner = windowForBox();
  QMessageBox box(owner);
  box.setText(text);
  box.setWindowTitle(m.title);
  box.setStandardButtons(buttons);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
  }
  watchActivation();
  const QPointer<QMessageBox> outer = standingBox();
  standingBox() = &box;
  boxOwner() = owner;
  const auto gone = qScopeGuard([&outer] { standingBox() = outer; });
  const auto answer = QMessageBox::StandardButton(box.exec());
  handBack(owner);
  return answer;
}

int showModal(QDialog* dialog) {
  // A modal window that closes takes the activation with it, as a box does.
  const QPointer<QWidget> owner = windowForBox();
  int result = 0;
  ++shownCount();
  if (modalHandler()) {
    result = modalHandler()(dialog);
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
    result = dialog->exec();
  }
  if (owner != dialog) handBack(owner);
  return result;
}

void showError(const QString& message, const QString& title) { msg(message, QMessageBox::Ok, Icon::Critical, title); }

}  // namespace ui
