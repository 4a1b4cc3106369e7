/*
 * Defines the cash assessment's charge grid: its column layout, the index of each logical column,
 * the editor hooks the grid calls, and its pricing of exams, supplies and doctor fees. editorFocus
 * and leaveCell share the Department snapshot (deptRow_ and the before-values). The department
 * rule needs that order: editorFocus on the Department cell records the snapshot, and the next
 * leaveCell uses it up. Without a new editorFocus, any later leaveCell does nothing.
 */
#include "cash/assessment/AssessmentPolicy.h"

#include "requests/ChargeGrid.h"
#include "shell/Globals.h"

namespace cash::assessment {

using requests::ChargeGrid;
using requests::Col;
using requests::ColumnDef;

QVector<ColumnDef> AssessmentPolicy::columns() const {
  // Indices must agree with column(): for example, Col::Quantity maps to 5, which is the Quantity
  // definition, and the columns of width 0 (7 to 11) carry line data beside the visible ones.
  QVector<ColumnDef> c(12);
  c[0] = {QString(), 200};
  c[1] = {QStringLiteral("Department"), 1000, false, true, requests::KeyUpper};
  c[2] = {QStringLiteral("Code"), 1000, false, true, requests::KeyUpper};
  c[3] = {QStringLiteral("Particular"), 4000};
  c[4] = {QStringLiteral("Price"), 1000};
  // Quantities are positive: the minus sign is not taken.
  c[5] = {QStringLiteral("Quantity"), 1000, false, false, requests::KeyNumber};
  c[6] = {QStringLiteral("Amount"), 1000};
  c[7] = {QStringLiteral("Regular Price"), 0};
  c[8] = {QStringLiteral("Portable Price"), 0};
  c[9] = {QStringLiteral("Classification"), 0};
  c[10] = {QStringLiteral("FixedPrice"), 0};
  c[11] = {QString(), 0};
  return c;
}

// Film, Film1 and InventoryCode give -1 because this grid has no such column. The final return
// covers any value outside the listed cases.
int AssessmentPolicy::column(Col c) const {
  switch (c) {
    case Col::Department: return 1;
    case Col::Code: return 2;
    case Col::Name: return 3;
    case Col::Price: return 4;
    case Col::Quantity: return 5;
    case Col::Amount: return 6;
    case Col::Regular: return 7;
    case Col::Portable: return 8;
    case Col::Classification: return 9;
    case Col::EditFlag: return 10;
    case Col::LocationID: return 11;
    case Col::Film:
    case Col::Film1:
    case Col::InventoryCode: return -1;
  }
  return -1;
}

bool AssessmentPolicy::enterCell(ChargeGrid& g) { return openUnlockedOrOpenRatePrice(g); }

void AssessmentPolicy::editorFocus(ChargeGrid& g) {
  const int r = g.row();
  // Opening the Department editor takes the snapshot that leaveCell compares against.
  if (g.atColumn(Col::Department)) {
    // The cell keeps its own department (an empty one became the revenue ID on opening).
    deptRow_ = r;
    deptBefore_ = g.cell(r, Col::Department);
    nameBefore_ = g.cell(r, Col::Name);
    locationBefore_ = g.cell(r, Col::LocationID);
  } else if (g.atColumn(Col::Quantity)) {
    // An empty quantity is opened with "1", so a new line starts at one unit.
    if (g.cell(r, Col::Quantity).isEmpty()) g.SetOpeningQuantity(QStringLiteral("1"), false);
  } else if (g.atColumn(Col::Price)) {
    // A line flagged "N" (editFlag gives "N" for any fixrate but "Y") skips its Price cell, and
    // opensAmount lets its Amount be typed instead.
    if (g.cell(r, Col::EditFlag) == QLatin1String("N")) g.Advance();
  }
}

// Escape has no separate cancel here: it hands over to the grid's LeaveCell.
void AssessmentPolicy::escape(ChargeGrid& g) { g.LeaveCell(); }

void AssessmentPolicy::leaveCell(ChargeGrid& g) {
  // Only the leaving of the Department cell whose editor opened last counts.
  const int r = deptRow_;
  // The snapshot is cleared before the checks, so a second leave without a fresh editorFocus
  // returns at once.
  deptRow_ = -1;
  // Nothing is cleared on a row without a code, on a row other than the snapshot's, or when the
  // cursor has moved off Department.
  if (r < 1 || r != g.row() || !g.atColumn(Col::Department) || g.cell(r, Col::Code).isEmpty()) return;
  if (g.cell(r, Col::Department) == deptBefore_) {
    // The same department confirmed again: the line stays as it was.
    g.setCell(r, Col::Name, nameBefore_);
    g.setCell(r, Col::LocationID, locationBefore_);
    return;
  }
  // Another department: the item was the old department's, so the line starts afresh.
  for (Col c : {Col::Code, Col::Price, Col::Quantity, Col::Amount, Col::Regular, Col::Portable, Col::Classification,
                Col::EditFlag})
    g.setCell(r, c, QString());
  // Name and location unchanged since opening means no look-up refilled them during the edit. When
  // a look-up did refill them, they are kept.
  if (g.cell(r, Col::LocationID) == locationBefore_ && g.cell(r, Col::Name) == nameBefore_) {
    // Left without a look-up: nothing of the old department's stays either.
    g.setCell(r, Col::Name, QString());
    g.setCell(r, Col::LocationID, QString());
  }
  // The amount was emptied, so the total is recomputed.
  g.ComputeTotal();
}

bool AssessmentPolicy::arrowKey(ChargeGrid& g, int key) {
  const int r = g.row();
  // Moves stay between row 1 and rows()-1. With rows() 5, Down from row 4 does nothing. True is
  // returned even when no move happens, so the key counts as handled.
  if (key == Qt::Key_Up && r > 1) g.EditCell(r - 1, g.col());
  else if (key == Qt::Key_Down && r < g.rows() - 1) g.EditCell(r + 1, g.col());
  return true;
}

bool AssessmentPolicy::opensAmount(const ChargeGrid& g, int row) const {
  return g.cell(row, Col::EditFlag) == QLatin1String("N");
}

double AssessmentPolicy::rate(const clsQuillon::OtherRevenue& exam, bool confined, const QString& roomClass) {
  if (!confined) return exam.RateA;
  if (roomClass == QLatin1String("A")) return exam.RateA;
  if (roomClass == QLatin1String("B")) return exam.RateB;
  if (roomClass == QLatin1String("C")) return exam.RateC;
  if (roomClass == QLatin1String("D")) return exam.RateD;
  if (roomClass == QLatin1String("E")) return exam.RateE;
  if (roomClass == QLatin1String("F")) return exam.RateF;
  if (roomClass == QLatin1String("H")) return exam.RateH;
  return exam.RateG;
}

double AssessmentPolicy::examRate(ChargeGrid& g, const clsQuillon& q) {
  // The room class is the global that clsAssessInfo::PatientInformationFound sets from the found
  // patient.
  return rate(q.OtherRevenueRecord, g.patient().confined, Globals::gstrRoomClassID);
}

QString AssessmentPolicy::editFlag(const QString& fixrate) const {
  // Only an exact "Y" keeps the price fixed; "y", empty or any other value gives "N".
  return fixrate == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
}

void AssessmentPolicy::fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) {
  const int r = g.row();
  g.setCell(r, Col::Code, d.ResultCode);
  // The line reads the fixed prefix, then last name, comma, first name. The price is emptied, so
  // the fee's value comes from the Amount cell.
  g.setCell(r, Col::Name, QStringLiteral("PROF. FEE: DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName);
  g.setCell(r, Col::Price, QString());
  g.setCell(r, Col::Quantity, QStringLiteral("1"));
}

double AssessmentPolicy::supplyPrice(ChargeGrid& g, clsDrug::Item& item) {
  // A confined patient pays the inside selling price, and any other patient the outside one.
  return g.patient().confined ? item.Invent.SellingPriceIn : item.Invent.SellingPriceOut;
}

}  // namespace cash::assessment
