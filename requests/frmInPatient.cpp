/*
 * Runs the in-patient charge entry. The surname look-up fills the admission, refuses a bill closed
 * today or a cash-basis-only patient, and then opens the charge frame. The charge grid with its
 * policy and the surcharge panel price the lines, and the save posts each line through postLine
 * under one charge slip. The procedure a line goes to depends on its department cell: the form's
 * own revenue, "SN", or a line with a location. NursingRequest switches the grid to lines loaded
 * for Globals::gstrIDNum, and formUnload resets it.
 */
#include "requests/frmInPatient.h"

#include <QDateTime>
#include <QKeyEvent>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "requests/ChargeGrid.h"
#include "requests/Rates.h"
#include "requests/RequestCommon.h"
#include "requests/RequestPolicy.h"
#include "requests/SurchargePanel.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmInPatient.h"

namespace requests {

using db::Statement;

frmInPatient::frmInPatient() : ui(std::make_unique<Ui::frmInPatient>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmInPatient"));
  setUpCharges(std::make_unique<InPatientPolicy>(), 2700);
  // The total counts the lines the save posts.
  charges_->setSavedLines([this](int r) { return postsSomething(r); });

  // The prices read the admission number as the box shows it.
  connect(ui->txtAdmNo, &QLineEdit::textChanged, this,
          [this](const QString& t) { charges_->patient().patientNumber = t; });

  // The surname box: typed letters upper-cased, Enter runs the look-up.
  ui::upperCase(ui->txtSname);
  ui::onKey(ui->txtSname, [this](QKeyEvent* e) {
    // Other keys go on to the box; Enter runs the registered surname check and is consumed.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    checks_->run(ui->txtSname);
    return true;
  });

  // The surname check returns true whatever the look-up found.
  checks_->add(ui->txtSname, [this] {
    txtSname_LookUp();
    return true;
  });
  checks_->add(ui->txtDoctorID, [this] { return txtDoctorID_Validate(); });
}

frmInPatient::~frmInPatient() = default;

RequestControls frmInPatient::controls() const {
  return requestControlsOf(*ui, {ui->lblDept_0, ui->lblDept_1, ui->lblDept_2});
}

// The room class is kept both on the form and on the grid's pricing patient, the same way the
// admission number reaches that patient through textChanged.
void frmInPatient::setRoomClassID(const QString& roomClass) {
  roomClassID_ = roomClass;
  charges_->patient().roomClass = roomClass;
}

// Only the global is stored; nothing on the form changes.
void frmInPatient::setIDNum(const QString& idNum) { Globals::gstrIDNum = idNum; }

bool frmInPatient::isQuorvelPatient(const QString& admissionNumber) const {
  return requests::isQuorvelPatient(admissionNumber);
}

void frmInPatient::Get_Markup() { pctMarkup->Get_Markup(); }

double frmInPatient::surchargePercentage() const { return pctMarkup->percentage(); }

// --- Load, activation, unload -------------------------------------------------------------

void frmInPatient::formLoad() {
  resetControls();
  ui->txtAdmNo->clear();
  ui->txtAdmDate->clear();
  ui->txtAdmNo->setEnabled(true);
  ui->txtAdmDate->setEnabled(true);
  ui->Frame2->setEnabled(false);
  // The portable check box shows only for an XRAY section.
  ui->chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("XRAY"));
  charges_->InitChargeGrid();
  // In nursing mode the grid is filled with the lines loaded for the stored ID number; otherwise
  // it starts empty.
  if (NursingRequest) loadNursingLines(*charges_, Globals::gstrIDNum);
  else charges_->InitChargeGrid();
  ui->txtSname->setFocus(Qt::OtherFocusReason);
}

QWidget* frmInPatient::banner() const { return ui->Label6; }

void frmInPatient::formActivate() { applyColours(); }

void frmInPatient::formUnload() { NursingRequest = false; }

// --- The admission ------------------------------------------------------------------------

void frmInPatient::txtSname_LookUp() {
  // Runs only once the form is loaded and while the first-name box is empty, so a patient already
  // taken is not looked up again.
  if (!isLoaded() || !ui->txtFname->text().isEmpty()) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  // When PatientListing returns false, the boxes stay as they were.
  if (!tarnel.PatientListing(ui->txtSname->text(), clsTarnel::InPatients, true)) return;
  const TarnelPatient& p = tarnel.Inpatient();
  ui->txtSname->setText(p.LastName);
  ui->txtFname->setText(p.FirstName);
  ui->txtMname->setText(p.MiddleName);
  ui->txtHospNo->setText(p.HospitalNumber);
  ui->txtAdmNo->setText(p.IdNumber);
  ui->txtRoomNo->setText(p.RoomID);
  ui->txtAdmDate->setText(conv::shownDate(p.AdmDate));
  ui->txtBirth->setText(conv::shownDate(p.BirthDate));
  ui->txtAge->setText(p.Age);
  ui->txtHouse->setText(p.HouseStreet);
  ui->txtBarangay->setText(p.Barangay);
  // Town and province are always joined with ", ", even when one of them is empty.
  ui->txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
  selectOption(optCivilOf(*ui), civilStatusIndex(p.CivilStatus));
  // Any sex but "M" selects the second option.
  selectOption(optSexOf(*ui), p.Sex == QLatin1String("M") ? 0 : 1);
  setRoomClassID(p.RoomClassID);
  ui->txtDoctorID->setText(p.AttendingDrID);
  ui->txtDoctor->setText(p.AttendingDr);

  // The bill closed today.
  if (isBillingDateToday(p.BillingDate, StoredProcs::GetServerDate())) {
    ui::msg(QStringLiteral("Cannot post charges. The patient's account has been already closed. Please contact billing "
                           "for further instructions."),
            QMessageBox::Ok, ui::Icon::Exclamation);
    unload();
    return;
  }
  // Cash basis only (a flag of 0 or none; an admission without a row is not charged either).
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("Select IsNull(OkeyOB,0) as Okeyob from Patient_Data..tbPatient2 where Idnum = ?"),
                     {ui->txtAdmNo->text().trimmed()}));
  if (rs.field(QStringLiteral("Okeyob")).toInt() == 0) {
    ui::msg(QStringLiteral("Cannot post charges because the patient has been placed under cash basis only. "
                           "If you want to post charges, please contact the credit and collections officer."),
            QMessageBox::Ok, ui::Icon::Exclamation);
    ui->Frame2->setEnabled(false);
    unload();
    return;
  }
  ui->Frame2->setEnabled(true);
  if (ui->grdTable->isVisible()) checks_->quietly([this] { ui->grdTable->setFocus(Qt::OtherFocusReason); });
}

// --- The requesting doctor ----------------------------------------------------------------

bool frmInPatient::txtDoctorID_Validate() { return checkDoctorCode(ui->txtDoctorID, ui->txtDoctor); }

void frmInPatient::cmdDoctor_Click() {
  pickDoctor(ui->txtDoctorID, ui->txtDoctor);
  // The focus goes to the grid only when it is visible and enabled.
  if (ui->grdTable->isVisible() && ui->grdTable->isEnabled()) ui->grdTable->setFocus(Qt::OtherFocusReason);
}

// --- Save ---------------------------------------------------------------------------------

void frmInPatient::cmdSave_Click() {
  QString slip;
  // Save and Print share SaveCharges and closeAfterSave and differ only in this flag.
  if (SaveCharges(slip, false)) closeAfterSave(slip, ui->txtAdmNo->text(), false);
}

void frmInPatient::cmdPrint_Click() {
  QString slip;
  if (SaveCharges(slip, true)) closeAfterSave(slip, ui->txtAdmNo->text(), true);
}

bool frmInPatient::postsSomething(int r) const {
  const ChargeGrid& g = *charges_;
  // A line counts toward the total when it has a code and is one that postLine posts: own revenue,
  // "SN", or a line with a location. A coded line of another department without a location posts
  // nothing.
  if (g.cell(r, Col::Code).isEmpty()) return false;
  const QString dept = g.cell(r, Col::Department);
  return dept == ChargeGrid::revenueID() || dept == QLatin1String("SN") || !g.cell(r, Col::LocationID).isEmpty();
}

bool frmInPatient::SaveCharges(QString& slip, bool print) {
  ChargeGrid& g = *charges_;
  // The cell being edited counts as left: its line reads as it will be saved.
  g.SettleCell();
  const bool nursing = NursingRequest;
  // Every coded line needs its amount (in nursing mode its quantity).
  for (int r = 1; r < g.rows(); ++r) {
    if (g.cell(r, Col::Code).isEmpty()) continue;
    // The first zero value stops the save and opens that line's Quantity cell for editing, even in
    // amount mode.
    if ((nursing ? g.value(r, Col::Quantity) : g.value(r, Col::Amount)) != 0) continue;
    ui::msg(QStringLiteral("Enter the quantity for ") + g.cell(r, Col::Name) + QLatin1Char('.'), QMessageBox::Ok,
            ui::Icon::Information);
    g.EditCell(r, g.column(Col::Quantity));
    return false;
  }
  if (!g.CheckLines()) return false;
  // The surcharge percentage is read once before posting, so every line of the slip carries the
  // same value.
  const double percent = pctMarkup->percentage();
  return postLines({ui->txtHospNo->text(), ui->txtAdmNo->text(), QStringLiteral("admission number")},
                   [](db::Connection& conn) { return StoredProcs::TakeNextChargeSlipNo(conn); },
                   [this, percent](db::Connection& conn, int r, const QString& number) { postLine(conn, r, number, percent); },
                   QStringLiteral("Saving completed..."), slip, print, true);
}

void frmInPatient::postLine(db::Connection& conn, int r, const QString& slip, double percent) {
  const ChargeGrid& g = *charges_;
  const bool nursing = NursingRequest;
  const QString dept = g.cell(r, Col::Department);
  const QString code = g.cell(r, Col::Code);
  const QString revenue = ChargeGrid::revenueID();

  // Own-revenue lines go to spOB_SaveInCharge with mode "4". In nursing mode the price cell is
  // sent in the amount's place, and the amount itself follows later in the list.
  if (dept == revenue) {
    QVariantList args{QStringLiteral("4"),
                      ui->txtAdmNo->text().trimmed(),
                      code,
                      g.cell(r, Col::Name),
                      g.cell(r, Col::Quantity),
                      nursing ? g.cell(r, Col::Price) : g.cell(r, Col::Amount),
                      ui->txtHospNo->text().trimmed(),
                      ui->txtDoctorID->text().trimmed(),
                      ui->txtRoomNo->text().trimmed(),
                      Globals::employeeCode(),
                      slip};
    // Film counts travel only for a department that counts films.
    const bool films = revenue == QLatin1String("XR") && g.cell(r, Col::Classification) == QLatin1String("A");
    const int film1 = g.column(Col::Film1);
    // The seven film columns from Film1 onward are always sent, empty unless films apply, so the
    // argument count stays fixed.
    for (int i = 0; i < 7; ++i) args << (films ? g.cellAt(r, film1 + i) : QString());
    args << (nursing ? g.cell(r, Col::Amount) : QString()) << ui->txtDoctor->text() << QString() << QString() << dept
         << conv::plainNumber(percent);
    conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveInCharge"), args));
  } else if (dept == QLatin1String("SN")) {
    // A doctor's fee line is posted twice: as a doctor fee under "I" and as a request-only line.
    postDoctorFee(conn, QStringLiteral("I"), slip, ui->txtAdmNo->text(), code, g.cell(r, Col::Amount));
    postRequestOnly(conn, requestOnlyLine(r, ui->txtAdmNo->text(), slip));
  } else if (!g.cell(r, Col::LocationID).isEmpty()) {
    // A station's supply line is posted at its price, without an inventory code or location.
    const QString amount = nursing ? g.cell(r, Col::Price) : g.cell(r, Col::Amount);
    StockCardLine supply = stockCardLine(r, ui->txtAdmNo->text(), slip);
    supply.amount = conv::leadingNumber(amount);
    if (nursing) {
      supply.inventoryCode.clear();
      supply.location.clear();
    }
    postStockCard(conn, supply);
    RequestOnlyLine request = requestOnlyLine(r, ui->txtAdmNo->text(), slip);
    // The request-only line carries the same amount text as the stock card, which is the price in
    // nursing mode.
    request.amount = amount;
    postRequestOnly(conn, request);
  }
  // When the flag is "1", every call sends the nursing update, whichever branch ran, or none.
  if (Globals::gstrFromNurseRequest == QLatin1String("1"))
    postNursingUpdate(conn, ui->txtHospNo->text(), ui->txtAdmNo->text(), code);
}

// --- The cost-centre slip -----------------------------------------------------------------

void frmInPatient::PrintCostCenterSlip(const QString& slip) {
  // A non-empty nurse code is replaced by the nurse's name before printing.
  if (!RequestingNurse.isEmpty()) RequestingNurse = requestingNurseName(RequestingNurse);
  CostCenterSlip s;
  s.title = QStringLiteral("MAGNETIC RESONACE IMAGING");
  s.patient =
      ui->txtSname->text() + QStringLiteral(", ") + ui->txtFname->text() + QLatin1Char(' ') + ui->txtMname->text();
  s.company = StoredProcs::GetAccountName(ui->txtAdmNo->text());
  s.admNo = ui->txtAdmNo->text();
  // The printed charge date is the workstation's clock at print time, not the server date used by
  // the closed-bill check.
  s.chargeDate = QDateTime::currentDateTime();
  s.hospNum = ui->txtHospNo->text();
  s.roomNum = ui->txtRoomNo->text();
  s.doctor = ui->txtDoctor->text();
  s.age = ui->txtAge->text();
  s.nursing = NursingRequest;
  s.slip = slip;
  s.requestingNurse = RequestingNurse;
  printCostCenterSlip(costCenterNames(s));
}

}  // namespace requests
