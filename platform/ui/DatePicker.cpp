#include "platform/ui/DatePicker.h"

namespace ui {

bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

}  // namespace ui
