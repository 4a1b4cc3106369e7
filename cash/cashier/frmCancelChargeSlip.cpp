/*
 * Cancels one unpaid charge slip. formLoad fills the boxes from the fields the opener set, looks
 * up the patient and binds the slip's lines to the grid. cmdSave_Click then cancels every grid row
 * in one transaction: ruleOf picks a rule from each row's department, and cancelRow runs the
 * matching cancellation. cancelRow reports whether anything had been charged or issued, and the
 * lines reported as not are named in the closing message. The work runs through the save-doubt
 * helper with the slip number and the lines' cells.
 */
#include "cash/cashier/frmCancelChargeSlip.h"

#include <QPushButton>
#include <QStyle>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "requests/clsPatientInfo.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmCancelChargeSlip.h"

namespace cash::cashier {

using db::Statement;

namespace {
// Grid columns by position; column 0 is the fixed column, so kRequestNum starts at 1.
enum Column { kRequestNum = 1, kCode, kDescription, kQuantity, kAmount, kDepartment, kLocation };
}  // namespace

frmCancelChargeSlip::frmCancelChargeSlip() : ui(new Ui::frmCancelChargeSlip) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCancelChargeSlip"));
  setWindowTitle(QStringLiteral("Form1"));
  setFixedSize(size());
  setEscapeCloses(true);
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(28, 28));
  ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
  ui->grdExams->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmCancelChargeSlip::~frmCancelChargeSlip() = default;

void frmCancelChargeSlip::formLoad() {
  ui->txtHospNo->setText(HospNum);
  ui->txtAdmNo->setText(IDNum);
  ui->txtCSlip->setText(RefNum);
  ui->txtTransDate->setText(TransDate);
  for (QLineEdit* box : {ui->txtSname, ui->txtFname, ui->txtMname}) box->clear();
  ui::FlexGrid* g = ui->grdExams;
  // The grid is reset to one header row and one fixed column before the load, so a failed look-up
  // leaves it empty.
  g->setCols(2);
  g->setRows(1);
  g->setFixedRows(1);
  g->setFixedCols(1);
  try {
    requests::clsPatientInfo patient;
    patient.Search(HospNum);
    ui->txtSname->setText(patient.LastName());
    ui->txtFname->setText(patient.FirstName());
    ui->txtMname->setText(patient.MiddleName());
    LoadChargeSlip();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmCancelChargeSlip::formActivate() { ColorScheme::apply(this, ui->Shape2, ui->Label6); }

void frmCancelChargeSlip::LoadChargeSlip() {
  ui::FlexGrid* g = ui->grdExams;
  g->bind(Globals::conn().open(
      Statement::proc(QStringLiteral("RADIOLOGY..spOBUL_LoadChargeSlip"), {Globals::gstrRevenueID, RefNum})));
  // Zero widths hide the request number, department, location and a ninth column; the loop stops
  // at the bound column count.
  const int widths[] = {200, 0, 1500, 3750, 1500, 1500, 0, 0, 0};
  for (int c = 0; c < 9 && c < g->cols(); ++c) g->setColWidth(c, widths[c]);
}

frmCancelChargeSlip::Rule frmCancelChargeSlip::ruleOf(int row) const {
  const ui::FlexGrid* g = ui->grdExams;
  const QString department = g->textMatrix(row, kDepartment);
  if (department == Globals::gstrRevenueID) return Rule::Own;
  if (department == QLatin1String("SN")) return Rule::DoctorFee;
  // A row of another department with no stock location is skipped: nothing is cancelled for it.
  return g->textMatrix(row, kLocation).isEmpty() ? Rule::Skip : Rule::Supply;
}

double frmCancelChargeSlip::charged(const QString& department, const QString& code) const {
  // Sums what BILLING charged under this slip and registration number for the department and item;
  // the result is 0 when no row matches.
  return Globals::conn()
      .open(Statement::sql(QStringLiteral("SELECT ifnull(sum(Amount), 0) AS Charged FROM BILLING..tbCharges "
                                          "WHERE RefNum = ? AND IDNum = ? AND RevenueID = ? AND ItemID = ?"),
                           {ui->txtCSlip->text(), ui->txtAdmNo->text(), department, code}))
      .field(QStringLiteral("Charged"))
      .toDouble();
}

bool frmCancelChargeSlip::cancelRow(int row, Rule rule, const QString& kind) {
  const ui::FlexGrid* g = ui->grdExams;
  db::Connection& conn = Globals::conn();
  const QString requestNum = g->textMatrix(row, kRequestNum);
  const QString code = g->textMatrix(row, kCode);
  const QString amount = g->textMatrix(row, kAmount);
  const QString user = Globals::employeeCode();
  // Each line is cancelled as it was loaded: one cancelled meanwhile (from another
  // workstation) finds nothing to cancel, and the slip's cancellation is refused whole.
  switch (rule) {
    case Rule::Own: {
      // The procedures take back only what the slip charged; the line is cancelled either way.
      const bool wasCharged = charged(g->textMatrix(row, kDepartment), code) > 0;
      // kind "I" selects the in-patient procedure, and any other kind the out-patient one.
      conn.executeKeyed(Statement::proc(kind == QLatin1String("I") ? QStringLiteral("RADIOLOGY..spOB_InCancellation2")
                                                                   : QStringLiteral("RADIOLOGY..spOB_OutCancellation2"),
                                        {requestNum, ui->txtAdmNo->text(), code, amount, ui->txtCSlip->text(), user,
                                         g->textMatrix(row, kDepartment)}));
      return wasCharged;
    }
    case Rule::DoctorFee: {
      const bool wasCharged = charged(QStringLiteral("SN"), code) > 0;
      conn.executeKeyed(Statement::proc(QStringLiteral("RADIOLOGY..spOBUL_DoctorChargeCancel"),
                                        {kind, ui->txtCSlip->text(), ui->txtAdmNo->text(), code,
                                         conv::money(0.0 - conv::leadingNumber(amount)), user}));
      return wasCharged;
    }
    case Rule::Supply: {
      // Only a supply the slip issued goes back to stock (and not at all when its line was
      // cancelled meanwhile: the cancellation below finds nothing and the whole is undone).
      const bool wasIssued =
          conn.open(Statement::sql(QStringLiteral("SELECT ifnull(sum(Quantity), 0) AS Issued FROM BUILD_FILE..tbInvStockCard "
                                                  "WHERE RefNum = ? AND ItemID = ? AND LocationID = ?"),
                                   {ui->txtCSlip->text(), code, g->textMatrix(row, kLocation)}))
              .field(QStringLiteral("Issued"))
              .toDouble() > 0;
      if (wasIssued) {
        QString stockType;
        // Through the cancellation's own connection, inside its transaction.
        ModFunc::PostStockCard(conn, stockType, ui->txtHospNo->text(), ui->txtAdmNo->text(), code,
                               ui->txtCSlip->text(), 0.0 - conv::leadingNumber(g->textMatrix(row, kQuantity)),
                               conv::roundHalfUp(0.0 - conv::leadingNumber(amount), 2), QString(),
                               g->textMatrix(row, kLocation), QString());
      }
      conn.executeKeyed(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"),
                                        {Globals::gstrRevenueID, requestNum}));
      return wasIssued;
    }
    case Rule::Skip:
      break;
  }
  // Skipped rows return true, so they are never listed as not charged.
  return true;
}

void frmCancelChargeSlip::cmdSave_Click() {
  // A slip starting "OR" was paid at the cashier, and its cancellation is refused before anything
  // is read.
  if (ui->txtCSlip->text().trimmed().startsWith(QLatin1String("OR"))) {
    ui::msg(QStringLiteral("Cannot cancel paid charges."), QMessageBox::Ok, ui::Icon::Information,
            QStringLiteral("Message"));
    return;
  }
  const ui::FlexGrid* g = ui->grdExams;
  // A numeric registration number selects the "I" procedures; for example, "12345" gives "I" and
  // "OPD-7" gives "O".
  const QString kind = conv::isNumeric(ui->txtAdmNo->text().trimmed()) ? QStringLiteral("I") : QStringLiteral("O");
  const QString slip = ui->txtCSlip->text().trimmed();
  // A cancellation is its charge slip's, and takes back the lines shown.
  QVariantList lines;
  // Every cell from request number to location of every data row goes to the doubt helper along
  // with the slip number.
  for (int r = 1; r < g->rows(); ++r)
    for (int c = kRequestNum; c <= kLocation; ++c) lines << g->textMatrix(r, c);
  // The list is kept per slip and cleared at the start of each run, so a retry does not repeat
  // names from a rolled-back attempt.
  QStringList& notCharged = notCharged_[slip];
  try {
    const bool cancelled = doubt_.run(
        Globals::conn(), {slip, lines, 0, true}, QStringLiteral("the cancellation of charge slip %1").arg(slip),
        [&] {
          ui::WaitCursor wait;
          notCharged.clear();
          // One transaction spans all three databases; an exception from any row throws before
          // commit is reached.
          db::Transaction t(Globals::conn(),
                            {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING"), QStringLiteral("BUILD_FILE")});
          for (int r = 1; r < g->rows(); ++r)
            if (!cancelRow(r, ruleOf(r), kind))
              notCharged << g->textMatrix(r, kCode) + QLatin1Char(' ') + g->textMatrix(r, kDescription).trimmed();
          t.commit();
        },
        QStringLiteral("Message"));
    // When run reports that the cancellation was not done, the window stays open without the
    // completion message.
    if (!cancelled) return;
  } catch (const db::DbError& e) {
    ui::msg(QStringLiteral("The charge slip was not cancelled: nothing was changed.\n\n") + e.message(), QMessageBox::Ok,
            ui::Icon::Critical, QStringLiteral("Message"));
    return;
  }
  QString done = QStringLiteral("Charge slip cancellation completed.");
  // Each line is named by its code and trimmed description, joined with commas.
  if (!notCharged.isEmpty())
    done += QStringLiteral("\n\nNo charge had been posted to the patient's account for %1, so none was taken back.")
                .arg(notCharged.join(QStringLiteral(", ")));
  ui::msg(done, QMessageBox::Ok, ui::Icon::Information);
  // The window closes only after a completed cancellation.
  unload();
}

}  // namespace cash::cashier
