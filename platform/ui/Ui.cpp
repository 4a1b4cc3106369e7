#include "platform/ui/Ui.h"

#include <QApplication>
#include <QScopeGuard>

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
}  // namespace

bool errorBoxStands() { return errorBoxes() > 0; }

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
  const auto closed = qScopeGuard([error] {
    if (error) --errorBoxes();
  });
  if (msgHandler()) return msgHandler()(m);
  QMessageBox box(QApplication::activeWindow());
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
  return QMessageBox::StandardButton(box.exec());
}

int showModal(QDialog* dialog) {
  if (modalHandler()) return modalHandler()(dialog);
  dialog->setWindowModality(Qt::ApplicationModal);
  return dialog->exec();
}

void showError(const QString& message, const QString& title) { msg(message, QMessageBox::Ok, Icon::Critical, title); }

}  // namespace ui
