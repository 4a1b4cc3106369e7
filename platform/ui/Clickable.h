#pragma once
#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ui {

// A label or picture used as a button. `fn` runs when the left mouse button is released
// over `w` (onClick) or on a left double-click (onDoubleClick), and only while `w` is
// enabled: Qt hands the mouse events of a disabled widget to its event filters all the
// same, so a filter of its own would let a greyed picture still work. The filter lives as
// long as the widget.
void onClick(QWidget* w, std::function<void()> fn);
void onDoubleClick(QWidget* w, std::function<void()> fn);

// The click behind a focus-out check. A box whose leave check fails while a mouse press is
// taking the focus away keeps the focus; swallow() then makes that press and its release
// reach no control of the window, so the clicked button does not act on what the check
// refused. The user's next press in the window is an ordinary one again.
//
// A check that passes after showing a list or a message took the press's release to that
// window, so the press, which reaches the button only now, would leave it held down and
// unclicked. clickInstead() takes that press and clicks the button in its place, once.
class ClickSwallower : public QObject {
 public:
  explicit ClickSwallower(QWidget* window);
  void swallow();
  void clickInstead(QAbstractButton* button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stop();

  QWidget* window_;
  bool swallowing_ = false;
  bool pressToEat_ = false;
  QPointer<QAbstractButton> clickInstead_;
};

}  // namespace ui
