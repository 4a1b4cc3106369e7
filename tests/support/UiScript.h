#pragma once
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "platform/ui/Ui.h"

namespace testing_support {

// Scripts the program's message boxes and modal windows for one test: answers are given
// in order, everything shown is recorded, nothing blocks.
class UiScript {
 public:
  UiScript();
  ~UiScript();

  // The answer to the next message box (in order). Without one: Ok, else No, else Cancel.
  void answer(QMessageBox::StandardButton b) { answers_.enqueue(b); }
  // What the next modal window called `objectName` does when shown; handlers for one name
  // run in order, the last one stays. Without a handler the window is closed at once.
  void onModal(const QString& objectName, std::function<int(QDialog*)> fn);

  QList<ui::Message> messages;
  QStringList modalsShown;
  // The texts of the messages shown.
  QStringList texts() const;
  bool shown(const QString& text) const { return texts().contains(text); }

 private:
  QQueue<QMessageBox::StandardButton> answers_;
  QMap<QString, QList<std::function<int(QDialog*)>>> modal_;
};

}  // namespace testing_support
