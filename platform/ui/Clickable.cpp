#include "platform/ui/Clickable.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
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

}  // namespace ui
