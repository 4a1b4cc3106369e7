#include "tests/support/UiScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/support/WindowDriver.h"

namespace testing_support {

UiScript::UiScript() {
  ui::setMessageHandler([this](const ui::Message& m) {
    messages << m;
    if (onMessage_) onMessage_(m);
    return nextAnswer(m.buttons);
  });
  ui::setModalHandler([this](QDialog* d) {
    const QString name = d->objectName();
    modalsShown << name;
    Handler fn = fallback_.value(name);
    auto it = modal_.find(name);
    if (it != modal_.end() && !it->isEmpty()) {
      ++it->first().runs;
      fn = it->first().fn;
      if (it->size() > 1) it->removeFirst();
    }
    // The handler may script this window again: it runs from a copy.
    return fn ? fn(d) : int(QDialog::Rejected);
  });
}

QMessageBox::StandardButton UiScript::nextAnswer(QMessageBox::StandardButtons buttons) {
  if (!answers_.isEmpty()) return answers_.dequeue();
  for (auto b : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
    if (buttons & b) return b;
  return QMessageBox::Ok;
}

void UiScript::showBoxes() {
  ui::setMessageHandler(nullptr);
  boxWatch_ = std::make_unique<QTimer>();
  boxWatch_->setInterval(5);
  QObject::connect(boxWatch_.get(), &QTimer::timeout, [this] { answerShownBox(); });
  boxWatch_->start();
}

void UiScript::answerShownBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // A user answers the box once it has come up in front; one that never does would hold the
  // test for good.
  if (QApplication::activeWindow() != box && ++boxWaits_ < 1000) return;
  if (QApplication::activeWindow() != box) ADD_FAILURE() << "a message box never became the active window";
  boxWaits_ = 0;
  static const QMap<QMessageBox::Icon, ui::Icon> icons{{QMessageBox::Information, ui::Icon::Information},
                                                       {QMessageBox::Question, ui::Icon::Question},
                                                       {QMessageBox::Warning, ui::Icon::Exclamation},
                                                       {QMessageBox::Critical, ui::Icon::Critical}};
  const ui::Message m{box->text(), box->windowTitle(), icons.value(box->icon(), ui::Icon::None),
                      box->standardButtons(), box->standardButton(box->defaultButton())};
  messages << m;
  if (onMessage_) onMessage_(m);
  const QPointer<QWidget> beneath = box->parentWidget() ? box->parentWidget()->window() : nullptr;
  const QMessageBox::StandardButton b = nextAnswer(m.buttons);
  if (b == QMessageBox::Ok && (!box->defaultButton() || box->defaultButton() == box->button(b)))
    QTest::keyClick(box, Qt::Key_Return);
  else
    QTest::mouseClick(box->button(b), Qt::LeftButton);
  // The desktop hands the activation back once the box is gone, after the code that showed it
  // has gone on: when no window has it by then (the program took it back at once) and no box or
  // other modal window has come over the window meanwhile, which would keep it.
  if (!handsBack_) return;
  QTimer::singleShot(0, [beneath] {
    if (!beneath || !beneath->isVisible() || QApplication::activeWindow()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == beneath) showActive(beneath);
  });
}

UiScript::~UiScript() {
  boxWatch_.reset();
  ui::setMessageHandler(nullptr);
  ui::setModalHandler(nullptr);
  // A test stopped by a failed assertion never reached its later windows: no more noise.
  if (::testing::Test::HasFatalFailure()) return;
  for (auto it = modal_.cbegin(); it != modal_.cend(); ++it) dropUnused(it.key(), it.value());
}

void UiScript::onModal(const QString& objectName, Handler fn, std::source_location where) {
  modal_[objectName].append(Scripted{std::move(fn), where});
}

void UiScript::setModal(const QString& objectName, Handler fn, std::source_location where) {
  dropUnused(objectName, modal_.value(objectName));
  modal_[objectName] = {Scripted{std::move(fn), where}};
}

void UiScript::allowModal(const QString& objectName, Handler fn) { fallback_[objectName] = std::move(fn); }

bool UiScript::drive(const QString& objectName, Handler fn, const std::function<void()>& action,
                     std::source_location where) {
  int runs = 0;
  struct Restore {
    UiScript& s;
    QString name;
    QList<Scripted> saved;
    ~Restore() {
      if (saved.isEmpty())
        s.modal_.remove(name);
      else
        s.modal_[name] = saved;
    }
  } restore{*this, objectName, modal_.take(objectName)};
  // Counted here, not by the end-of-script check: each drive() is checked on its own.
  modal_[objectName] = {Scripted{[&runs, fn = std::move(fn)](QDialog* d) {
                                   ++runs;
                                   return fn(d);
                                 },
                                 where, 1}};
  action();
  if (runs == 0)
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << "The window " << objectName.toStdString() << " was to be worked here, but it never opened.";
  return runs > 0;
}

void UiScript::dropUnused(const QString& objectName, const QList<Scripted>& handlers) const {
  for (const Scripted& s : handlers)
    if (s.runs == 0)
      ADD_FAILURE_AT(s.where.file_name(), int(s.where.line()))
          << "The window " << objectName.toStdString() << " was scripted here, but it never opened.";
}

QStringList UiScript::texts() const {
  QStringList out;
  for (const auto& m : messages) out << m.text;
  return out;
}

}  // namespace testing_support
