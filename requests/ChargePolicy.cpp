/*
 * Shared steps that policies build their enter-cell, editor-focus and Enter handling from, all
 * working on the current cell of a ChargeGrid.
 */
#include "requests/ChargePolicy.h"

#include "requests/ChargeGrid.h"
#include "requests/clsLoadExam.h"

namespace requests {

bool ChargePolicy::openUnlockedOrOpenRatePrice(ChargeGrid& g) {
  const int r = g.row(), c = g.col();
  const bool fixed = gLoadExam().ISExamFixRate(ChargeGrid::revenueID(), g.cell(r, Col::Code));
  // Column 0 is the fixed column and never opens, and a column past the ColumnLocked table counts
  // as locked. Price opens whatever its lock when the row's rate is not fixed.
  const bool open = (c > 0 && c < g.ColumnLocked.size() && !g.ColumnLocked[c]) || (g.atColumn(Col::Price) && !fixed);
  // Department is filled only when the editor is going to open, so moving over a row without
  // opening it leaves the cell blank.
  if (open && g.cell(r, Col::Department).isEmpty()) g.setCell(r, Col::Department, ChargeGrid::revenueID());
  return open;
}

void ChargePolicy::departmentToRevenueID(ChargeGrid& g, bool editorToo) {
  if (editorToo) g.setEditorText(ChargeGrid::revenueID());
  g.setCell(g.row(), Col::Department, ChargeGrid::revenueID());
}

bool ChargePolicy::enterKey(ChargeGrid& g) {
  // Every other column passes through untouched; returning true lets the look-up or the advance
  // follow.
  if (g.atColumn(Col::Quantity) || g.atColumn(Col::Amount)) g.SettleNumbers(g.row(), g.col());
  return true;
}

}  // namespace requests
