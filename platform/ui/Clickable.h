#pragma once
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

}  // namespace ui
