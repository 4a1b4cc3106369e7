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

frmInPatient::frmInPatient() : ui_(new Ui::frmInPatient) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmInPatient"));
  takeControls(ui_);
  Label6 = ui_->Label6;
  txtAdmNo = ui_->txtAdmNo;
  txtAdmDate = ui_->txtAdmDate;
  lblDept = {ui_->lblDept_0, ui_->lblDept_1, ui_->lblDept_2};
  setUpCharges(std::make_unique<InPatientPolicy>(), 2700);

  // The prices read the admission number as the box shows it.
  connect(txtAdmNo, &QLineEdit::textChanged, this, [this](const QString& t) { charges_->patient().patientNumber = t; });

  // The surname box: typed letters upper-cased, Enter runs the look-up.
  ui::upperCase(txtSname);
  ui::onKey(txtSname, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    txtSname_LookUp();
    return true;
  });

  checks_->add(txtSname, [this] {
    txtSname_LookUp();
    return true;
  });
  checks_->add(txtDoctorID, [this] { return txtDoctorID_Validate(); });
}

frmInPatient::~frmInPatient() { delete ui_; }

void frmInPatient::setRoomClassID(const QString& roomClass) {
  roomClassID_ = roomClass;
  charges_->patient().roomClass = roomClass;
}

void frmInPatient::setIDNum(const QString& idNum) { Globals::gstrIDNum = idNum; }

bool frmInPatient::isQuorvelPatient(const QString& admissionNumber) const {
  return requests::isQuorvelPatient(admissionNumber);
}

void frmInPatient::Get_Markup() { pctMarkup->Get_Markup(); }

double frmInPatient::surchargePercentage() const { return pctMarkup->percentage(); }

// --- Load, activation, unload -------------------------------------------------------------

void frmInPatient::formLoad() {
  resetControls();
  txtAdmNo->clear();
  txtAdmDate->clear();
  txtAdmNo->setEnabled(true);
  txtAdmDate->setEnabled(true);
  Frame2->setEnabled(false);
  chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("XRAY"));
  charges_->InitChargeGrid();
  if (NursingRequest) loadNursingLines(*charges_, Globals::gstrIDNum);
  else charges_->InitChargeGrid();
  txtSname->setFocus(Qt::OtherFocusReason);
}

QWidget* frmInPatient::banner() const { return Label6; }

void frmInPatient::formActivate() { applyColours(); }

void frmInPatient::formUnload() { NursingRequest = false; }

// --- The admission ------------------------------------------------------------------------

void frmInPatient::txtSname_LookUp() {
  if (!isLoaded() || !txtFname->text().isEmpty()) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  if (!tarnel.PatientListing(txtSname->text(), clsTarnel::InPatients, true)) return;
  const TarnelPatient& p = tarnel.Inpatient();
  txtSname->setText(p.LastName);
  txtFname->setText(p.FirstName);
  txtMname->setText(p.MiddleName);
  txtHospNo->setText(p.HospitalNumber);
  txtAdmNo->setText(p.IdNumber);
  txtRoomNo->setText(p.RoomID);
  txtAdmDate->setText(conv::shownDate(p.AdmDate));
  txtBirth->setText(conv::shownDate(p.BirthDate));
  txtAge->setText(p.Age);
  txtHouse->setText(p.HouseStreet);
  txtBarangay->setText(p.Barangay);
  txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
  selectOption(optCivil, civilStatusIndex(p.CivilStatus));
  selectOption(optSex, p.Sex == QLatin1String("M") ? 0 : 1);
  setRoomClassID(p.RoomClassID);
  txtDoctorID->setText(p.AttendingDrID);
  txtDoctor->setText(p.AttendingDr);

  // The bill closed today.
  if (isBillingDateToday(p.BillingDate, StoredProcs::GetServerDate())) {
    ui::msg(QStringLiteral("Cannot post charges. The patient's account has been already closed. Please contact billing "
                           "for further instructions."),
            QMessageBox::Ok, ui::Icon::Exclamation);
    unload();
    return;
  }
  // Cash basis only (a flag of 0 or none; an admission without a row is not charged either).
  const db::Recordset rs = Globals::conn().open(Statement::sql(
      QStringLiteral("Select IsNull(OkeyOB,0) as Okeyob from Patient_Data..tbPatient2 where Idnum = ?"),
      {txtAdmNo->text().trimmed()}));
  if (rs.field(QStringLiteral("Okeyob")).toInt() == 0) {
    ui::msg(QStringLiteral("Cannot post charges because the patient has been placed under cash basis only. "
                           "If you want to post charges, please contact the credit and collections officer."),
            QMessageBox::Ok, ui::Icon::Exclamation);
    Frame2->setEnabled(false);
    unload();
    return;
  }
  Frame2->setEnabled(true);
  if (grdTable->isVisible()) checks_->quietly([this] { grdTable->setFocus(Qt::OtherFocusReason); });
}

// --- The requesting doctor ----------------------------------------------------------------

bool frmInPatient::txtDoctorID_Validate() { return checkDoctorCode(txtDoctorID, txtDoctor); }

void frmInPatient::cmdDoctor_Click() {
  pickDoctor(txtDoctorID, txtDoctor);
  if (grdTable->isVisible() && grdTable->isEnabled()) grdTable->setFocus(Qt::OtherFocusReason);
}

// --- Save ---------------------------------------------------------------------------------

void frmInPatient::cmdSave_Click() {
  QString slip;
  if (SaveCharges(slip)) closeAfterSave(slip, txtAdmNo->text(), false);
}

void frmInPatient::cmdPrint_Click() {
  QString slip;
  if (SaveCharges(slip)) closeAfterSave(slip, txtAdmNo->text(), true);
}

bool frmInPatient::postsSomething(int r) const {
  const ChargeGrid& g = *charges_;
  if (g.cell(r, Col::Code).isEmpty()) return false;
  const QString dept = g.cell(r, Col::Department);
  return dept == ChargeGrid::revenueID() || dept == QLatin1String("SN") || !g.cell(r, Col::LocationID).isEmpty();
}

bool frmInPatient::SaveCharges(QString& slip) {
  ChargeGrid& g = *charges_;
  const bool nursing = NursingRequest;
  // Every coded line needs its amount (in nursing mode its quantity).
  for (int r = 1; r < g.rows(); ++r) {
    if (g.cell(r, Col::Code).isEmpty()) continue;
    if ((nursing ? g.value(r, Col::Quantity) : g.value(r, Col::Amount)) != 0) continue;
    ui::msg(QStringLiteral("Enter the quantity for ") + g.cell(r, Col::Name) + QLatin1Char('.'), QMessageBox::Ok,
            ui::Icon::Information);
    g.EditCell(r, g.column(Col::Quantity));
    return false;
  }
  if (!g.CheckLines()) return false;
  const double percent = pctMarkup->percentage();
  return postLines([this](int r) { return postsSomething(r); },
                   [](db::Connection& conn) { return StoredProcs::TakeNextChargeSlipNo(conn); },
                   [this, percent](db::Connection& conn, int r, const QString& number) { postLine(conn, r, number, percent); },
                   QStringLiteral("Saving completed..."), slip, true);
}

void frmInPatient::postLine(db::Connection& conn, int r, const QString& slip, double percent) {
  const ChargeGrid& g = *charges_;
  const bool nursing = NursingRequest;
  const QString dept = g.cell(r, Col::Department);
  const QString code = g.cell(r, Col::Code);
  const QString revenue = ChargeGrid::revenueID();

  if (dept == revenue) {
    QVariantList args{QStringLiteral("4"),
                      txtAdmNo->text().trimmed(),
                      code,
                      g.cell(r, Col::Name),
                      g.cell(r, Col::Quantity),
                      nursing ? g.cell(r, Col::Price) : g.cell(r, Col::Amount),
                      txtHospNo->text().trimmed(),
                      txtDoctorID->text().trimmed(),
                      txtRoomNo->text().trimmed(),
                      Globals::employeeCode(),
                      slip};
    // Film counts travel only for a department that counts films.
    const bool films = revenue == QLatin1String("XR") && g.cell(r, Col::Classification) == QLatin1String("A");
    const int film1 = g.column(Col::Film1);
    for (int i = 0; i < 7; ++i) args << (films ? g.cellAt(r, film1 + i) : QString());
    args << (nursing ? g.cell(r, Col::Amount) : QString()) << txtDoctor->text() << QString() << QString() << dept
         << conv::plainNumber(percent);
    conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveInCharge"), args));
  } else if (dept == QLatin1String("SN")) {
    postDoctorFee(conn, QStringLiteral("I"), slip, txtAdmNo->text(), code, g.cell(r, Col::Amount));
    postRequestOnly(conn, {.hospNum = txtHospNo->text(),
                           .idNum = txtAdmNo->text(),
                           .itemCode = code,
                           .doctorID = txtDoctorID->text(),
                           .quantity = g.cell(r, Col::Quantity),
                           .amount = g.cell(r, Col::Amount),
                           .roomNum = txtRoomNo->text(),
                           .slip = slip,
                           .deptCode = dept});
  } else if (!g.cell(r, Col::LocationID).isEmpty()) {
    const QString amount = nursing ? g.cell(r, Col::Price) : g.cell(r, Col::Amount);
    postStockCard(conn, {.inventoryCode = nursing ? QString() : g.cell(r, Col::InventoryCode),
                         .hospNum = txtHospNo->text(),
                         .idNum = txtAdmNo->text(),
                         .itemCode = code,
                         .slip = slip,
                         .quantity = g.value(r, Col::Quantity),
                         .amount = conv::leadingNumber(amount),
                         .location = nursing ? QString() : g.cell(r, Col::LocationID),
                         .roomNum = txtRoomNo->text()});
    postRequestOnly(conn, {.hospNum = txtHospNo->text(),
                           .idNum = txtAdmNo->text(),
                           .itemCode = code,
                           .doctorID = txtDoctorID->text(),
                           .quantity = g.cell(r, Col::Quantity),
                           .amount = amount,
                           .roomNum = txtRoomNo->text(),
                           .slip = slip,
                           .deptCode = dept});
  }
  if (Globals::gstrFromNurseRequest == QLatin1String("1"))
    postNursingUpdate(conn, txtHospNo->text(), txtAdmNo->text(), code);
}

// --- The cost-centre slip -----------------------------------------------------------------

void frmInPatient::PrintCostCenterSlip(const QString& slip) {
  if (!RequestingNurse.isEmpty()) RequestingNurse = requestingNurseName(RequestingNurse);
  CostCenterSlip s;
  s.title = QStringLiteral("MAGNETIC RESONACE IMAGING");
  s.patient = txtSname->text() + QStringLiteral(", ") + txtFname->text() + QLatin1Char(' ') + txtMname->text();
  s.company = StoredProcs::GetAccountName(txtAdmNo->text());
  s.admNo = txtAdmNo->text();
  s.chargeDate = QDateTime::currentDateTime();
  s.hospNum = txtHospNo->text();
  s.roomNum = txtRoomNo->text();
  s.doctor = txtDoctor->text();
  s.age = txtAge->text();
  s.nursing = NursingRequest;
  s.slip = slip;
  s.requestingNurse = RequestingNurse;
  printCostCenterSlip(costCenterNames(s));
}

}  // namespace requests
