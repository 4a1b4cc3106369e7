/*
 * Adapts the out-patient charge grid to the cashier's window. columns() starts from the
 * out-patient layout and opens column 8 only where the revenue ID is "XR". The cell hooks
 * enterCell, editorFocus and leaveCell move the cursor past cells a line should not take, and they
 * place or hide the film button. examRate and editFlag choose a line's price and whether it can be
 * changed. A film button shown by enterCell stays up until leaveCell hides it.
 */
#include "cash/cashier/CashPolicy.h"

#include <QPushButton>

#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGrid.h"
#include "shell/Globals.h"

namespace cash::cashier {

using requests::ChargeGrid;
using requests::Col;
using requests::ColumnDef;

bool CashPolicy::countsFilms() { return Globals::gstrRevenueID == QLatin1String("XR"); }

QVector<ColumnDef> CashPolicy::columns() const {
  QVector<ColumnDef> c = OutPatientPolicy::columns();
  // Column 8 is 500 wide and unlocked only when films are counted; otherwise it has width 0 and is
  // locked.
  c[8].width = countsFilms() ? 500 : 0;
  c[8].locked = !countsFilms();
  return c;
}

bool CashPolicy::enterCell(ChargeGrid& g) {
  const int r = g.row();
  // The film column: the button stands over the cell of a line that takes film.
  if (g.atColumn(Col::Film)) {
    if (g.cell(r, Col::Classification) == QLatin1String("A") && cmdFilm_) {
      const QRect cell = g.grdTable->cellRect();
      QWidget* host = cmdFilm_->parentWidget();
      const QPoint at = host ? host->mapFromGlobal(g.grdTable->mapToGlobal(cell.topLeft())) : cell.topLeft();
      cmdFilm_->setGeometry(at.x(), at.y(), cell.height(), cell.height());
      cmdFilm_->show();
      cmdFilm_->raise();
      cmdFilm_->setFocus(Qt::OtherFocusReason);
      // Stops here with false and leaves the focus on the button just placed.
      return false;
    }
    // A line not classified "A", or a window without a film button, passes over the film cell.
    g.MoveToNextCell();
  }
  // An examination at a fixed rate skips its price.
  if (g.cell(g.row(), Col::EditFlag) == QLatin1String("N") && g.atColumn(Col::Price)) g.MoveToNextCell();
  // Without the department's option every line is the department's own.
  if (g.atColumn(Col::Department)) {
    // The cell is filled with the department's revenue ID every time the cursor enters it, even
    // when the cursor then moves on.
    g.setCell(g.row(), Col::Department, ChargeGrid::revenueID());
    if (!Globals::gblnIncludeDoctorFee) g.MoveToNextCell();
  }
  const int c = g.col();
  // True only when the cursor ended on a column past 0 that is inside the locked-flags range and
  // is not locked.
  return c > 0 && c < g.ColumnLocked.size() && !g.ColumnLocked[c];
}

void CashPolicy::editorFocus(ChargeGrid& g) {
  const int r = g.row();
  if (g.atColumn(Col::Quantity)) {
    // An empty quantity starts at "1".
    if (g.editorText().isEmpty()) g.SetOpeningQuantity(QStringLiteral("1"));
    // A line that takes film takes the quantity 1 at once.
    if (g.cell(r, Col::Classification) == QLatin1String("A")) g.EnterKey();
  } else if (g.atColumn(Col::Amount)) {
    // A fixed-rate line (EditFlag "N") moves past Amount without being typed into.
    if (g.cell(r, Col::EditFlag) == QLatin1String("N")) g.Advance();
  }
}

void CashPolicy::leaveCell(ChargeGrid&) {
  if (cmdFilm_) cmdFilm_->hide();
}

double CashPolicy::examRate(ChargeGrid& g, const clsQuillon& q) {
  // isHmo is tested for being set before it is called; with no test set, every patient gets rate
  // A.
  const bool hmo = g.patient().isHmo && g.patient().isHmo(g.patient().patientNumber);
  return hmo ? q.OtherRevenueRecord.RateB : q.OtherRevenueRecord.RateA;
}

QString CashPolicy::editFlag(const QString& fixrate) const {
  // In the "ULTRA" section kind, every examination is editable whatever its Fixrate.
  if (Globals::gstrSectionKind == QLatin1String("ULTRA")) return QStringLiteral("Y");
  return RequestPolicy::editFlag(fixrate);
}

}  // namespace cash::cashier
