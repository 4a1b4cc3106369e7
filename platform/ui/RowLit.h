#pragma once

class QAbstractItemView;

namespace ui {

// A list (rows taken whole) lights its current row and that row only, whatever the input.
// Qt's single selection clears or toggles the highlight on some inputs (ctrl+click or
// ctrl+Space on the lit row, a click below the rows, ctrl+Home onto the lit row) while the
// row stays current, and a window's action would then take a row the screen does not show.
// The view's selection is put back on its current row after every change of either; with no
// current row nothing is lit. A view that selects single cells is left as it is.
void keepCurrentRowLit(QAbstractItemView* view);

}  // namespace ui
