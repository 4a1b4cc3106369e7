#pragma once
#include <QApplication>

namespace ui {

// The program's application object: an error that no window handled is shown in a
// message box and the program goes on.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
