/*
 * Defines the 21-column layout of the request windows' charge grid and how each of the two windows
 * behaves inside it. columns() lists the headings and widths by index, and column() maps each Col
 * name to the same indexes, so the two must change together. InPatientPolicy and OutPatientPolicy
 * override cell entry, editor focus, Enter, Escape, the exam rate and the filling of a doctor's
 * fee line. InPatientPolicy keeps one piece of state, reopening_, which is true only while
 * escape() opens the editor again so that editorFocus() can tell a reopening from a first entry.
 */
#include "requests/RequestPolicy.h"

#include "platform/conv/Conv.h"
#include "requests/ChargeGrid.h"
#include "requests/Rates.h"
#include "requests/frmPF.h"
#include "platform/ui/FlexGrid.h"

namespace requests {

// --- Both request windows ---------------------------------------------------------------

QVector<ColumnDef> RequestPolicy::columns() const {
  // Index 0 is a 200-wide column with no heading; indexes 7 to 20 are given width 0.
  QVector<ColumnDef> c(21);
  c[0] = {QString(), 200};
  c[1] = {QStringLiteral("Department"), 1000, false, true, KeyUpper};
  c[2] = {QStringLiteral("Code"), 1000, false, true, KeyUpper};
  c[3] = {QStringLiteral("Exam"), 3000};
  c[4] = {QStringLiteral("Price"), 1000, true, false, KeyNumber};
  c[5] = {QStringLiteral("Quantity"), 1000, false, false, KeyNumber};
  c[6] = {QStringLiteral("Amount"), 1000};
  c[7] = {QStringLiteral("Classification"), 0};
  c[8] = {QStringLiteral("Enter Film"), 0};
  c[9] = {QStringLiteral("Can Edit?"), 0};
  c[10] = {QStringLiteral("Regular Price"), 0};
  c[11] = {QStringLiteral("Portable Price"), 0};
  // Fills indexes 12 to 18 with "Film1" to "Film7", so LocationID lands at 19 and the inventory
  // code at 20.
  for (int i = 0; i < 7; ++i) c[12 + i] = {QStringLiteral("Film%1").arg(i + 1), 0};
  c[19] = {QStringLiteral("LocationID"), 0};
  c[20] = {QStringLiteral("inventory code"), 0};
  return c;
}

// Each index here must match the position of that column in columns(); a Col value with no case
// gives -1.
int RequestPolicy::column(Col c) const {
  switch (c) {
    case Col::Department: return 1;
    case Col::Code: return 2;
    case Col::Name: return 3;
    case Col::Price: return 4;
    case Col::Quantity: return 5;
    case Col::Amount: return 6;
    case Col::Classification: return 7;
    case Col::Film: return 8;
    case Col::EditFlag: return 9;
    case Col::Regular: return 10;
    case Col::Portable: return 11;
    case Col::Film1: return 12;
    case Col::LocationID: return 19;
    case Col::InventoryCode: return 20;
  }
  return -1;
}

// Forwards to canEditFlag, so both windows store the same Can Edit? text for a given Fixrate.
QString RequestPolicy::editFlag(const QString& fixrate) const { return canEditFlag(fixrate); }

bool RequestPolicy::opensAmount(const ChargeGrid& g, int row) const {
  // Only the exact text "Y" counts; a blank or lowercase flag does not open Amount.
  return g.cell(row, Col::EditFlag) == QLatin1String("Y");
}

// --- In-patient -------------------------------------------------------------------------

bool InPatientPolicy::enterCell(ChargeGrid& g) { return openUnlockedOrOpenRatePrice(g); }

// On Amount the in-patient window moves on unless Can Edit? is exactly "Y", so a blank flag also
// skips the cell; the out-patient window skips only on "N".
void InPatientPolicy::editorFocus(ChargeGrid& g) {
  if (g.atColumn(Col::Department)) {
    departmentToRevenueID(g, true);
  } else if (g.atColumn(Col::Quantity)) {
    // After Escape the editor reopens with reopening_ set, so the quantity already typed is not
    // overwritten with "1".
    if (!reopening_) g.SetOpeningQuantity(QStringLiteral("1"));
  } else if (g.atColumn(Col::Amount)) {
    if (g.cell(g.row(), Col::EditFlag) != QLatin1String("Y")) g.Advance();
  }
}

void InPatientPolicy::escape(ChargeGrid& g) {
  // The grid takes the focus, which opens the editor on the same cell again.
  g.LeaveCell();
  // The flag must be set before EnterCell, because that call runs editorFocus, and cleared right
  // after so the next ordinary entry seeds "1" again.
  reopening_ = true;
  g.EnterCell();
  reopening_ = false;
}

double InPatientPolicy::examRate(ChargeGrid& g, const clsQuillon& q) {
  // Starts from the room-class rate and replaces it with the CT exam's RateF when the patient is
  // sponsored; the patient's own isSponsored check is used when it is set, otherwise
  // isQuorvelPatient, both given the trimmed admission number.
  double rate = roomClassRate(q.OtherRevenueRecord, g.patient().roomClass);
  const QString admission = g.patient().patientNumber.trimmed();
  const bool sponsored = g.patient().isSponsored ? g.patient().isSponsored(admission) : isQuorvelPatient(admission);
  if (sponsored) rate = q.CTExamRecord.RateF;
  return rate;
}

void InPatientPolicy::fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) {
  const int r = g.row();
  g.setCell(r, Col::Code, d.ResultCode);
  g.setCell(r, Col::Name, QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName);
  g.setCell(r, Col::Quantity, QStringLiteral("1"));
  // Price and Amount are emptied before the prompt opens, so a cancelled prompt leaves the line
  // with its doctor and quantity 1 but no fee.
  g.setCell(r, Col::Price, QString());
  g.setCell(r, Col::Amount, QString());
  // The line shows its doctor while the fee is asked; the prompt is left only with a fee.
  frmPF& prompt = frmPF::instance();
  prompt.showModal();
  if (prompt.Valid) {
    g.setCell(r, Col::Price, conv::money(prompt.Fee));
    g.setCell(r, Col::Amount, conv::money(prompt.Fee));
  }
  // Runs whether or not a fee was given, so the total always reflects the emptied or filled
  // amount.
  g.ComputeTotal();
}

// --- Out-patient ------------------------------------------------------------------------

QVector<ColumnDef> OutPatientPolicy::columns() const {
  QVector<ColumnDef> c = RequestPolicy::columns();
  // Only the Department width and some headings differ from the shared layout; the film columns 12
  // to 18 lose their headings but keep width 0.
  c[1].width = -1;
  c[7].heading = QStringLiteral("Classifiction");
  c[8].heading = QStringLiteral("Film?");
  c[10].heading = QStringLiteral("Regular");
  c[11].heading = QStringLiteral("Portable");
  for (int i = 12; i <= 18; ++i) c[i].heading.clear();
  c[20].heading = QStringLiteral("InventoryCode");
  return c;
}

bool OutPatientPolicy::enterCell(ChargeGrid& g) {
  // Entering Price on a line whose Can Edit? is "N" passes on to the next cell before the editable
  // check below, which then tests the new column.
  if (g.atColumn(Col::Price) && g.cell(g.row(), Col::EditFlag) == QLatin1String("N")) g.MoveToNextCell();
  if (g.atColumn(Col::Department)) g.setCell(g.row(), Col::Department, ChargeGrid::revenueID());
  const int c = g.col();
  // Column 0, a column past ColumnLocked's size, and a locked column all refuse the editor.
  return c > 0 && c < g.ColumnLocked.size() && !g.ColumnLocked[c];
}

void OutPatientPolicy::editorFocus(ChargeGrid& g) {
  if (g.atColumn(Col::Department)) {
    departmentToRevenueID(g, true);
  } else if (g.atColumn(Col::Quantity)) {
    // The quantity is seeded with "1" only when the editor is empty, so a value already in the
    // editor stays.
    if (g.editorText().isEmpty()) g.SetOpeningQuantity(QStringLiteral("1"));
  } else if (g.atColumn(Col::Amount)) {
    if (g.cell(g.row(), Col::EditFlag) == QLatin1String("N")) g.Advance();
  }
}

bool OutPatientPolicy::enterKey(ChargeGrid& g) {
  const int r = g.row();
  if (g.atColumn(Col::Department)) {
    // With revenue ID "XR" the list reads "[XR][SN]"; a cell of "sn" searches for "[sn]" and is
    // found because case is ignored, while an empty cell searches for "[]" and is refused.
    const QString taken = QStringLiteral("[") + ChargeGrid::revenueID() + QStringLiteral("][SN]");
    if (!taken.contains(QStringLiteral("[") + g.cell(r, Col::Department) + QStringLiteral("]"), Qt::CaseInsensitive)) {
      ui::msg(QStringLiteral("Invalid Department Code"), QMessageBox::Ok, ui::Icon::Exclamation);
      // Leaving, setting the column and entering again puts the editor back on Department;
      // returning false stops the default Enter move.
      g.LeaveCell();
      g.grdTable->setCol(g.column(Col::Department));
      g.EnterCell();
      return false;
    }
  } else if (g.atColumn(Col::Code) && g.cell(r, Col::Department) == QLatin1String("SN")) {
    if (g.LookupDoctorFee(g.cell(r, Col::Code))) {
      // The fee is typed into Price, opened for this one move.
      const int price = g.column(Col::Price);
      // Price is unlocked only while the cursor moves onto it, so the fee can be typed there.
      ChargeGrid::ColumnLocks keep(g, {price});
      keep.set(price, false);
      g.LeaveCell();
      g.grdTable->setCol(price);
      g.EnterCell();
    } else {
      ui::msg(QStringLiteral("Invalid Doctor Code."), QMessageBox::Ok, ui::Icon::Exclamation);
      g.LeaveCell();
      g.grdTable->setCol(g.column(Col::Code));
      g.EnterCell();
    }
    // Both outcomes return false, so the default Enter handling never runs on the Code cell of an
    // SN line.
    return false;
  }
  return ChargePolicy::enterKey(g);
}

// Unlike the in-patient window, Escape only leaves the cell and does not open the editor again.
void OutPatientPolicy::escape(ChargeGrid& g) { g.LeaveCell(); }

double OutPatientPolicy::examRate(ChargeGrid& g, const clsQuillon& q) {
  const QString number = g.patient().patientNumber;
  // Counts as HMO only when the patient's isHmo check is set and accepts the untrimmed patient
  // number; the rate chosen by that is then passed through the client's special HMO rates for the
  // exam's result code.
  const bool hmo = g.patient().isHmo && g.patient().isHmo(number);
  return specialHmoRate(outPatientRate(q.OtherRevenueRecord, hmo), q.OtherRevenueRecord.ResultCode, number);
}

void OutPatientPolicy::fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) {
  const int r = g.row();
  g.setCell(r, Col::Code, d.ResultCode);
  // Price and Quantity are left empty for the fee to be typed in; unlike the in-patient line, no
  // prompt opens and the total is not recomputed here.
  g.setCell(r, Col::Name, QStringLiteral("PROF. FEE: DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName);
  g.setCell(r, Col::Price, QString());
  g.setCell(r, Col::Quantity, QString());
}

}  // namespace requests
