/*
 * Runs the out-patient request window: the caller fills the patient, the user gives a doctor and
 * charge lines, and a save posts each line. Load resets the window and, in nursing mode, fetches
 * the station's queued lines and the patient's specialized rates. Activation puts focus on the
 * doctor once per load. SaveCharges checks the lines and hands postLines both the source of the
 * slip number and postLine, which routes each line by its department code. isPaid (an O.R. number
 * is given) changes both the number used and which lines post, and unload clears the nursing and
 * cash members for the next caller.
 */
#include "requests/frmOutPatient.h"

#include <QDate>
#include <QKeyEvent>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "requests/ChargeGrid.h"
#include "requests/RequestCommon.h"
#include "requests/RequestPolicy.h"
#include "requests/SurchargePanel.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmOutPatient.h"

namespace requests {

using db::Statement;

frmOutPatient::frmOutPatient() : ui(std::make_unique<Ui::frmOutPatient>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmOutPatient"));
  setUpCharges(std::make_unique<OutPatientPolicy>(), 1920);
  // The grid asks this window whether a patient is billed at the HMO rate.
  charges_->patient().isHmo = [this](const QString& id) { return Check_IfHMO(id); };
  // The total counts the lines the save posts.
  charges_->setSavedLines([this](int r) { return postsSomething(r, isPaid()); });
  // The grid's patient number follows the OPD box on every keystroke, so the grid always holds the
  // number shown.
  connect(ui->txtOPDNo, &QLineEdit::textChanged, this,
          [this](const QString& t) { charges_->patient().patientNumber = t; });

  // Enter in the doctor box runs the doctor check and moves into the grid; every other key gets
  // the box's usual handling.
  ui::onKey(ui->txtDoctorID, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    txtDoctorID_Enter();
    return true;
  });

  // The doctor check is registered under its box, so txtDoctorID_Enter can run it through
  // checks_->run.
  checks_->add(ui->txtDoctorID, [this] { return txtDoctorID_Validate(); });
}

frmOutPatient::~frmOutPatient() = default;

RequestControls frmOutPatient::controls() const { return requestControlsOf(*ui, {ui->lblDept_0, ui->lblDept_1}); }

// --- Load, activation, unload -------------------------------------------------------------

void frmOutPatient::formLoad() {
  activated_ = false;
  // Nothing of an earlier fill stays: boxes, lines, the O.R. number, the banner.
  resetControls();
  ui->txtOPDNo->clear();
  ui->txtOPDNo->setEnabled(true);
  ui->txtORNo->clear();
  ui->lblRequestCaption->setText(QStringLiteral("Out-Patient Request Entry"));
  ui->Frame2->setEnabled(true);
  ui->grdTable->setEnabled(true);
  ui->cmdPrint->setEnabled(true);
  ui->chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("OB"));
  charges_->InitChargeGrid();
  // In nursing mode the lines come from the station's queue for IDNum, which the caller set before
  // the load.
  if (NursingRequest) {
    loadNursingLines(*charges_, IDNum);
    InitSpecializedRates(IDNum);
  } else {
    charges_->InitChargeGrid();
  }
}

QWidget* frmOutPatient::banner() const { return ui->lblRequestCaption; }

void frmOutPatient::formActivate() {
  // activated_ limits the O.R. and focus step to the first activation after each load; colours are
  // applied on every activation.
  if (!activated_) {
    // A request that arrives with an O.R. number shows its total and is saved with Save only.
    if (!ui->txtORNo->text().isEmpty()) {
      charges_->ComputeTotal();
      ui->cmdPrint->setEnabled(false);
    }
    // The patient boxes are the caller's: the user starts at the doctor.
    ui->txtDoctorID->setFocus(Qt::ActiveWindowFocusReason);
    activated_ = true;
  }
  applyColours();
}

void frmOutPatient::formUnload() {
  CompanyClassID.clear();
  CashRequest = false;
  NursingRequest = false;
  activated_ = false;
}

// --- Prices -------------------------------------------------------------------------------

bool frmOutPatient::Check_IfHMO(const QString& strIDNum2) const {
  const db::Recordset rs = Globals::conn().open(
      Statement::proc(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {strIDNum2.trimmed()}));
  // The ID is trimmed first. No row means not HMO, and so does any class other than "P".
  return !rs.eof() && rs.text(QStringLiteral("Class")) == QLatin1String("P");
}

void frmOutPatient::Get_Markup() { pctMarkup->Get_Markup(); }

void frmOutPatient::InitSpecializedRates(const QString& idNumber) { charges_->InitSpecializedRates(idNumber); }

void frmOutPatient::ToolbarButton1_Click() { pctMarkup->ToolbarButton1_Click(); }

// --- The requesting doctor ----------------------------------------------------------------

bool frmOutPatient::txtDoctorID_Validate() { return checkDoctorCode(ui->txtDoctorID, ui->txtDoctor); }

void frmOutPatient::txtDoctorID_Enter() {
  checks_->run(ui->txtDoctorID);
  // Whatever the check gave, the editor opens on the grid's current cell.
  checks_->quietly([this] { charges_->EnterCell(); });
}

void frmOutPatient::cmdDoctor_Click() { pickDoctor(ui->txtDoctorID, ui->txtDoctor); }

// --- Save ---------------------------------------------------------------------------------

void frmOutPatient::cmdSave_Click() {
  QString slip;
  if (doctorGiven(ui->txtDoctorID, ui->txtDoctor) && SaveCharges(slip, false))
    closeAfterSave(slip, ui->txtOPDNo->text(), false);
}

void frmOutPatient::cmdPrint_Click() {
  QString slip;
  if (doctorGiven(ui->txtDoctorID, ui->txtDoctor) && SaveCharges(slip, true))
    closeAfterSave(slip, ui->txtOPDNo->text(), true);
}

bool frmOutPatient::isPaid() const { return paidAtCashier(ui->txtORNo->text()); }

// For example, a coded line in the revenue department always posts. The same line under "SN" posts
// only while unpaid, and under any other department only with a LocationID. A line with no code
// never posts.
bool frmOutPatient::postsSomething(int r, bool paid) const {
  const ChargeGrid& g = *charges_;
  if (g.cell(r, Col::Code).isEmpty()) return false;
  const QString dept = g.cell(r, Col::Department);
  if (dept == ChargeGrid::revenueID()) return true;
  if (dept == QLatin1String("SN")) return !paid;
  return !g.cell(r, Col::LocationID).isEmpty();
}

bool frmOutPatient::SaveCharges(QString& slip, bool print) {
  ChargeGrid& g = *charges_;
  // The cell being edited counts as left: its line reads as it will be saved.
  g.SettleCell();
  const bool paid = isPaid();
  const bool nursing = NursingRequest;

  bool entries = false;
  // Row 0 is skipped, and the scan ends at the first row whose name is not blank.
  for (int r = 1; r < g.rows() && !entries; ++r) entries = !g.cell(r, Col::Name).trimmed().isEmpty();
  if (!entries) {
    tellNothingToSave();
    return false;
  }
  // A request not yet paid needs the amount (in nursing mode the quantity) of every coded line.
  if (!paid) {
    for (int r = 1; r < g.rows(); ++r) {
      if (g.cell(r, Col::Code).trimmed().isEmpty()) continue;
      // A coded line passes when its number is nonzero. For example, quantity 2 with amount 0
      // passes in nursing mode, while amount 0 outside nursing mode stops the save at that line.
      if ((nursing ? g.value(r, Col::Quantity) : g.value(r, Col::Amount)) != 0) continue;
      ui::msg(QStringLiteral("Please indicate the quantity for the exam '") + g.cell(r, Col::Name).trimmed() +
                  QStringLiteral("'."),
              QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Outpatient Charges"));
      // The editor opens on the Quantity column of the grid's current row, and nothing is posted.
      g.EditCell(g.row(), g.column(Col::Quantity));
      return false;
    }
  }
  if (!g.CheckLines()) return false;
  // The number is taken on the same connection the posting runs on. A paid request reuses its
  // trimmed O.R. number, otherwise a new charge-slip number is taken. The O.R. number is passed
  // again as the last argument only when the request is paid.
  return postLines(
      {ui->txtHospNo->text(), ui->txtOPDNo->text(), QStringLiteral("registration number")},
      [this, paid](db::Connection& conn) {
        return paid ? ui->txtORNo->text().trimmed() : StoredProcs::TakeNextChargeSlipNo(conn);
      },
      [this, paid](db::Connection& conn, int r, const QString& number) { postLine(conn, r, number, paid); },
      QStringLiteral("Requests have been saved."), slip, print, false,
      paid ? ui->txtORNo->text().trimmed() : QString());
}

void frmOutPatient::postLine(db::Connection& conn, int r, const QString& slip, bool paid) {
  const ChargeGrid& g = *charges_;
  const QString dept = g.cell(r, Col::Department);
  const QString code = g.cell(r, Col::Code);
  const QString revenue = ChargeGrid::revenueID();

  // Lines of the window's own revenue department go to spOB_SaveOutCharge. When paid, takePaidLine
  // first takes the line from the cashier's payment.
  if (dept == revenue) {
    if (paid)
      takePaidLine(conn, ui->txtORNo->text(), revenue, r, code, g.cell(r, Col::Name), g.cell(r, Col::Quantity),
                   g.cell(r, Col::Amount));
    QVariantList args{ui->txtOPDNo->text(),     code,
                      g.cell(r, Col::Quantity), g.cell(r, Col::Amount),
                      ui->txtHospNo->text(),    ui->txtDoctorID->text(),
                      Globals::employeeCode(),  slip,
                      ui->txtRoomNo->text()};
    // Film counts travel only for a department that counts films.
    const bool films = revenue == QLatin1String("XR");
    const int film1 = g.column(Col::Film1);
    // Seven film columns follow Film1. Outside "XR", empty strings are sent instead, so the
    // procedure always gets the same number of arguments.
    for (int i = 0; i < 7; ++i) args << (films ? g.cellAt(r, film1 + i) : QString());
    args << QString() << ui->txtDoctor->text() << QStringLiteral("0") << dept;
    conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveOutCharge"), args));
    // Only lines of the own department get the nursing update.
    if (NursingRequest) postNursingUpdate(conn, ui->txtHospNo->text(), ui->txtOPDNo->text(), code);
    return;
  }
  if (dept == QLatin1String("SN")) {
    // A paid request's fees were settled at the cashier.
    if (paid) return;
    postDoctorFee(conn, QStringLiteral("O"), slip, ui->txtOPDNo->text(), code, g.cell(r, Col::Amount));
    postRequestOnly(conn, requestOnlyLine(r, ui->txtOPDNo->text(), slip));
  } else if (!g.cell(r, Col::LocationID).isEmpty()) {
    postStockCard(conn, stockCardLine(r, ui->txtOPDNo->text(), slip));
    postRequestOnly(conn, requestOnlyLine(r, ui->txtOPDNo->text(), slip));
  }
}

// --- The cost-centre slip -----------------------------------------------------------------

void frmOutPatient::PrintCostCenterSlip(const QString& slip) {
  // Before the slip is built, RequestingNurse is replaced by the nurse's name and Account by the
  // account name of the OPD number.
  if (!RequestingNurse.isEmpty()) RequestingNurse = requestingNurseName(RequestingNurse);
  Account = StoredProcs::GetAccountName(ui->txtOPDNo->text());
  CostCenterSlip s;
  s.title = QStringLiteral("OB COST CENTER SLIP");
  s.patient =
      ui->txtSname->text() + QStringLiteral(", ") + ui->txtFname->text() + QLatin1Char(' ') + ui->txtMname->text();
  s.company = Account;
  s.admNo = ui->txtOPDNo->text();
  s.chargeDate = QDate::currentDate();
  s.hospNum = ui->txtHospNo->text();
  s.roomNum = ui->txtRoomNo->text();
  s.doctor = ui->txtDoctor->text();
  s.age = ui->txtAge->text();
  s.nursing = NursingRequest;
  s.slip = slip;
  s.requestingNurse = RequestingNurse;
  // The slip is previewed, not sent to a printer.
  previewCostCenterSlip(costCenterNames(s), slip);
}

}  // namespace requests
