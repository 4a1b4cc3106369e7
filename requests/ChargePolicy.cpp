#include "requests/ChargePolicy.h"

#include "platform/conv/Conv.h"
#include "requests/ChargeGrid.h"
#include "requests/clsLoadExam.h"

namespace requests {

bool ChargePolicy::openUnlockedOrOpenRatePrice(ChargeGrid& g) {
  const int r = g.row(), c = g.col();
  const bool fixed = gLoadExam().ISExamFixRate(ChargeGrid::revenueID(), g.cell(r, Col::Code));
  const bool open = (c > 0 && c < g.ColumnLocked.size() && !g.ColumnLocked[c]) || (g.atColumn(Col::Price) && !fixed);
  if (open && g.cell(r, Col::Department).isEmpty()) g.setCell(r, Col::Department, ChargeGrid::revenueID());
  return open;
}

void ChargePolicy::departmentToRevenueID(ChargeGrid& g, bool editorToo) {
  if (editorToo) g.setEditorText(ChargeGrid::revenueID());
  g.setCell(g.row(), Col::Department, ChargeGrid::revenueID());
}

void ChargePolicy::quantityOrAmountEntered(ChargeGrid& g, bool zeroBecomesOne) {
  const int r = g.row();
  if (g.atColumn(Col::Quantity)) {
    if (zeroBecomesOne && g.value(r, Col::Quantity) == 0) g.setCell(r, Col::Quantity, QStringLiteral("1"));
    g.ComputeRowAmount();
  } else if (g.atColumn(Col::Amount)) {
    g.setCell(r, Col::Amount, conv::money(g.value(r, Col::Amount)));
    g.ComputeTotal();
  }
}

}  // namespace requests
