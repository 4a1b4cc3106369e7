#pragma once
#include <QDateTimeEdit>

namespace ui {

// The date picker of the result windows: Tab leaves it at once, as it leaves any box (not one
// date part at a time).
class DatePicker : public QDateTimeEdit {
 public:
  using QDateTimeEdit::QDateTimeEdit;

 protected:
  bool focusNextPrevChild(bool next) override;
};

}  // namespace ui
