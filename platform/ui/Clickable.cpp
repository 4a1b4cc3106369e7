#include "platform/ui/Clickable.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* w, QEvent::Type type, std::function<void()> fn)
      : QObject(w), widget_(w), type_(type), fn_(std::move(fn)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* obj, QEvent* ev) override {
    // A disabled command does nothing: the event goes on to the widget, which ignores it.
    if (obj == widget_ && ev->type() == type_ && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton &&
        widget_->isEnabled()) {
      fn_();
      return true;
    }
    return QObject::eventFilter(obj, ev);
  }

 private:
  QWidget* widget_;
  QEvent::Type type_;
  std::function<void()> fn_;
};

}  // namespace

void onClick(QWidget* w, std::function<void()> fn) { new ClickFilter(w, QEvent::MouseButtonRelease, std::move(fn)); }

void onDoubleClick(QWidget* w, std::function<void()> fn) {
  new ClickFilter(w, QEvent::MouseButtonDblClick, std::move(fn));
}

ClickSwallower::ClickSwallower(QWidget* window) : QObject(window), window_(window) {}

void ClickSwallower::swallow() {
  if (swallowing_) return;
  swallowing_ = true;
  pressToEat_ = true;
  clickInstead_ = nullptr;
  qApp->installEventFilter(this);
}

void ClickSwallower::clickInstead(QAbstractButton* button) {
  if (!swallowing_) qApp->installEventFilter(this);
  swallowing_ = true;
  clickInstead_ = button;
  // The press comes at once, before anything else the event loop holds: one that never comes
  // (the window closed meanwhile) leaves the user's next press alone.
  QTimer::singleShot(0, this, [this] {
    if (clickInstead_) stop();
  });
}

void ClickSwallower::stop() {
  swallowing_ = false;
  clickInstead_ = nullptr;
  qApp->removeEventFilter(this);
}

bool ClickSwallower::eventFilter(QObject* watched, QEvent* event) {
  if (!swallowing_) return false;
  const QEvent::Type t = event->type();
  auto* w = qobject_cast<QWidget*>(watched);
  if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) && w && w->window() == window_) {
    if (clickInstead_) {
      // The press that moved the focus, come after its release: the button is clicked now.
      const QPointer<QAbstractButton> button = clickInstead_;
      stop();
      if (t != QEvent::MouseButtonPress || watched != button) return false;
      if (button->isEnabled()) button->click();
      return true;
    }
    // The press that moved the focus and its release are eaten; a later press is the user's
    // next click and ends the wait (its release may have gone to a list shown by the check).
    if (t == QEvent::MouseButtonPress && pressToEat_) {
      pressToEat_ = false;
      return true;
    }
    stop();
    return t == QEvent::MouseButtonRelease;
  }
  return false;
}

}  // namespace ui
