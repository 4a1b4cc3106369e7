#pragma once
#include <QAbstractButton>

namespace ui {

// The picture button of the department's toolbars: an icon over a caption that wraps to
// the button's width, flat until the mouse is over it, greyed when disabled.
class ToolbarButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ToolbarButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  bool hovered_ = false;
};

}  // namespace ui
