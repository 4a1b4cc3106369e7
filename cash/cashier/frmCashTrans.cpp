/*
 * The charge entry: the patient's boxes and a ChargeGrid of lines, filled by the cash patient
 * look-up or typed in, and posted by Save or Print. requestHeader, lineAt and request turn the
 * window into a CashRequest, and SaveCharges checks it and hands it to requests::postSave with
 * doubt_. cashRequest_ and NursingRequest are set by the look-up before the window shows;
 * formActivate applies the column locks they call for once per load, and formUnload resets both
 * flags.
 */
#include "cash/cashier/frmCashTrans.h"

#include <QStyle>

#include "cash/cashier/CashPolicy.h"
#include "cash/cashier/CashRequestStore.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "requests/ChargeGrid.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/StoredProcs.h"
#include "ui_frmCashTrans.h"

namespace cash::cashier {

using requests::ChargeGrid;
using requests::Col;

frmCashTrans::frmCashTrans() : ui(new Ui::frmCashTrans) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCashTrans"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));
  // The grid works through a CashPolicy that is given the film button; no labels are passed.
  charges_ = std::make_unique<ChargeGrid>(ui->grdTable, ui->txtEntry, ui->txtTotal, QVector<QLabel*>{},
                                          std::make_unique<CashPolicy>(ui->cmdFilm));
  // The HMO test goes to Check_IfHMO, and the connect below keeps the grid's patient number equal
  // to the OPD box.
  charges_->patient().isHmo = [this](const QString& id) { return Check_IfHMO(id); };
  // The total counts the lines the save posts.
  charges_->setSavedLines([this](int row) { return requestHeader().posts(lineAt(row)); });
  connect(ui->txtOPDNo, &QLineEdit::textChanged, this,
          [this](const QString& t) { charges_->patient().patientNumber = t; });
  connect(ui->chkPortable, &QCheckBox::clicked, this, [this](bool on) { charges_->ApplyPortable(on); });

  checks_ = new requests::LeaveChecks(this, [this] { return isLoaded(); });
  checks_->add(ui->txtDoctorID, [this] { return txtDoctorID_Validate(); });
  // Close is exempt from the leave checks; Save and Print go through onSave, and the other buttons
  // through onClick.
  checks_->exempt(ui->cmdClose);
  checks_->onClick(ui->cmdClose, [this] { cmdClose_Click(); });
  checks_->onClick(ui->cmdDoctor, [this] { cmdDoctor_Click(); });
  checks_->onClick(ui->cmdFilm, [this] { cmdFilm_Click(); });
  checks_->onSave(ui->cmdSave, [this] { cmdSave_Click(); });
  checks_->onSave(ui->cmdPrint, [this] { cmdPrint_Click(); });
}

frmCashTrans::~frmCashTrans() = default;

// --- Load, activation, unload -------------------------------------------------------------

void frmCashTrans::formLoad() {
  // Cleared so that the first activation after this load applies the locks and the total.
  activated_ = false;
  // Every load starts from a clean window: the look-up fills it afresh.
  for (QLineEdit* box : {ui->txtSname, ui->txtFname, ui->txtMname, ui->txtBirth, ui->txtAge, ui->txtHouse,
                         ui->txtBarangay, ui->txtTown, ui->txtHospNo, ui->txtRoomNo, ui->txtOPDNo, ui->txtDoctorID,
                         ui->txtDoctor, ui->txtORNo, ui->txtTotal})
    box->clear();
  ui->optSex_0->setChecked(true);
  ui->optCivil_1->setChecked(true);
  ui->chkPortable->setChecked(false);
  // The portable box shows only in the "MRI" section.
  ui->chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("MRI"));
  ui->cmdPrint->setEnabled(true);
  ui->cmdFilm->hide();
  requests::clearLines(*charges_);
  charges_->InitChargeGrid();
}

void frmCashTrans::formActivate() {
  if (!activated_) {
    // These run on the first activation only; a later reactivation leaves the locks as the user
    // found them.
    if (cashRequest_ || NursingRequest) {
      // A preloaded request: only the department and the code of a line can be changed.
      QVector<bool>& locked = charges_->ColumnLocked;
      for (Col c : {Col::Name, Col::Price, Col::Quantity, Col::Amount}) locked[charges_->column(c)] = true;
      // Department is unlocked whatever state it was left in.
      locked[charges_->column(Col::Department)] = false;
    }
    // A request that arrives with a number shows its total and is saved with Save only.
    if (!ui->txtORNo->text().isEmpty()) {
      charges_->ComputeTotal();
      ui->cmdPrint->setEnabled(false);
    }
    activated_ = true;
  }
  // The colours are applied on every activation.
  ColorScheme::apply(this, ui->Shape2, ui->lblRequestCaption);
}

void frmCashTrans::formUnload() {
  // Values set from outside are cleared on unload, so the next load starts with both flags false.
  CompanyClassID.clear();
  cashRequest_ = false;
  NursingRequest = false;
  activated_ = false;
}

// --- Prices -------------------------------------------------------------------------------

bool frmCashTrans::Check_IfHMO(const QString& idNumber) const {
  // The patient counts as HMO when the procedure returns any row for the trimmed ID.
  return !Globals::conn()
              .open(db::Statement::proc(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {idNumber.trimmed()}))
              .isEmpty();
}

// --- The requesting doctor ----------------------------------------------------------------

void frmCashTrans::cmdDoctor_Click() { requests::pickDoctor(ui->txtDoctorID, ui->txtDoctor); }

bool frmCashTrans::txtDoctorID_Validate() { return requests::checkDoctorCode(ui->txtDoctorID, ui->txtDoctor); }

void frmCashTrans::cmdFilm_Click() { requests::editFilms(*charges_); }

// --- Save ---------------------------------------------------------------------------------

CashRequest frmCashTrans::requestHeader() const {
  cash::cashier::CashRequest r;
  r.idNum = ui->txtOPDNo->text();
  r.hospNum = ui->txtHospNo->text();
  r.roomID = ui->txtRoomNo->text();
  r.doctorID = ui->txtDoctorID->text();
  r.orNumber = ui->txtORNo->text();
  r.userID = Globals::employeeCode();
  r.revenueID = ChargeGrid::revenueID();
  return r;
}

CashLine frmCashTrans::lineAt(int row) const {
  const ChargeGrid& g = *charges_;
  CashLine l;
  l.department = g.cell(row, Col::Department);
  l.code = g.cell(row, Col::Code);
  l.name = g.cell(row, Col::Name).trimmed();
  l.quantity = g.cell(row, Col::Quantity);
  l.amount = g.cell(row, Col::Amount);
  l.location = g.cell(row, Col::LocationID);
  l.inventoryCode = g.cell(row, Col::InventoryCode);
  const int film1 = g.column(Col::Film1);
  // The seven film cells are read by position, starting at the Film1 column.
  for (int i = 0; i < 7; ++i) l.films << g.cellAt(row, film1 + i);
  return l;
}

CashRequest frmCashTrans::request() const {
  cash::cashier::CashRequest r = requestHeader();
  // Every row after the header goes in, blank ones included.
  for (int row = 1; row < charges_->rows(); ++row) r.lines << lineAt(row);
  return r;
}

bool frmCashTrans::SaveCharges(QString& reference, bool print) {
  ChargeGrid& g = *charges_;
  // The cell being edited counts as left: its line reads as it will be saved.
  g.SettleCell();
  const cash::cashier::CashRequest r = request();

  bool entries = false;
  // The scan stops at the first line that has a name.
  for (int row = 1; row < g.rows() && !entries; ++row) entries = !g.cell(row, Col::Name).trimmed().isEmpty();
  if (!entries) {
    requests::tellNothingToSave();
    return false;
  }
  // An unpaid request charges every coded line: one at 0 would be a free examination. What
  // was paid at the cashier stands as it was paid.
  if (!r.paid()) {
    for (int row = 1; row < g.rows(); ++row) {
      // Lines without a code, and lines with a nonzero amount, pass; the first coded line at 0
      // stops the save.
      if (g.cell(row, Col::Code).trimmed().isEmpty() || g.value(row, Col::Amount) != 0) continue;
      ui::msg(QStringLiteral("Please indicate the quantity for the exam '") + g.cell(row, Col::Name).trimmed() +
                  QStringLiteral("'."),
              QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Outpatient Charges"));
      g.EditCell(g.row(), g.column(Col::Quantity));
      return false;
    }
  }
  // A line whose code was emptied is left out: a save that would store no line stores nothing.
  if (!g.CheckLines() || !g.CheckAnyLineSaved()) return false;
  requests::ChargedPatient patient = r.patient();
  patient.name = requests::patientName(requests::patientBoxesOf(*ui));
  // A paid request is saved under its receipt.
  const QString receipt = r.paid() ? r.orNumber.trimmed() : QString();
  // postSave is given the entry values with the receipt appended, the print flag as 0 or 1, a
  // callback that takes the reference number and one that posts the lines under it; no value means
  // no reference was returned.
  const std::optional<QString> taken = requests::postSave(
      patient, g.entryValues(ui->txtDoctorID->text(), ui->txtDoctor->text()) << receipt, int(print),
      [&](db::Connection& conn) { return referenceNumber(conn, r); },
      [&](db::Connection& conn, const QString& number) { postLines(conn, r, number); }, r.writes(), doubt_);
  // Save and Print then leave the window open.
  if (!taken) return false;
  reference = *taken;
  ui::msg(QStringLiteral("Requests have been saved."), QMessageBox::Ok, ui::Icon::Information);
  return true;
}

void frmCashTrans::cmdSave_Click() {
  QString reference;
  // The window closes only when a doctor is given and the save succeeded.
  if (requests::doctorGiven(ui->txtDoctorID, ui->txtDoctor) && SaveCharges(reference, false)) unload();
}

void frmCashTrans::cmdPrint_Click() {
  QString reference;
  if (!requests::doctorGiven(ui->txtDoctorID, ui->txtDoctor) || !SaveCharges(reference, true)) return;
  try {
    ui::WaitCursor wait;
    // The buffer is cleared before the charge slip report is shown.
    StoredProcs::ClearChargeSlipBuffer();
    // The report is run for the new reference and the trimmed OPD number.
    ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeSlipNew.rpt")),
                        QStringLiteral("CHARGESLIP"), false, {reference, ui->txtOPDNo->text().trimmed()});
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
  // The request is saved: the window closes whatever became of the print.
  unload();
}

void frmCashTrans::cmdClose_Click() { unload(); }

}  // namespace cash::cashier
