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
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmOutPatient.h"

namespace requests {

using db::Statement;

frmOutPatient::frmOutPatient() : ui_(new Ui::frmOutPatient) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmOutPatient"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());

  Shape2 = ui_->Shape2;
  lblRequestCaption = ui_->lblRequestCaption;
  lblQuorvel = ui_->lblQuorvel;
  txtSname = ui_->txtSname;
  txtFname = ui_->txtFname;
  txtMname = ui_->txtMname;
  optSex = {ui_->optSex_0, ui_->optSex_1};
  txtBirth = ui_->txtBirth;
  txtAge = ui_->txtAge;
  optCivil = {ui_->optCivil_0, ui_->optCivil_1, ui_->optCivil_2, ui_->optCivil_3, ui_->optCivil_4, ui_->optCivil_5};
  txtHouse = ui_->txtHouse;
  txtBarangay = ui_->txtBarangay;
  txtTown = ui_->txtTown;
  txtHospNo = ui_->txtHospNo;
  txtRoomNo = ui_->txtRoomNo;
  txtOPDNo = ui_->txtOPDNo;
  txtORNo = ui_->txtORNo;
  txtDoctorID = ui_->txtDoctorID;
  txtDoctor = ui_->txtDoctor;
  cmdDoctor = ui_->cmdDoctor;
  Frame2 = ui_->Frame2;
  grdTable = ui_->grdTable;
  txtEntry = ui_->txtEntry;
  cmdFilm = ui_->cmdFilm;
  txtTotal = ui_->txtTotal;
  chkHoliday = ui_->chkHoliday;
  chkPortable = ui_->chkPortable;
  lblDept = {ui_->lblDept_0, ui_->lblDept_1};
  cmdSave = ui_->cmdSave;
  cmdPrint = ui_->cmdPrint;
  cmdClose = ui_->cmdClose;

  charges_ = std::make_unique<ChargeGrid>(grdTable, txtEntry, txtTotal, lblDept, std::make_unique<OutPatientPolicy>());
  charges_->patient().isHmo = [this](const QString& id) { return Check_IfHMO(id); };
  pctMarkup = new SurchargePanel(*charges_, chkHoliday, Frame2);
  pctMarkup->move(ui::tw(1920), ui::tw(900));
  connect(chkPortable, &QCheckBox::clicked, this, [this](bool on) { charges_->ApplyPortable(on); });
  connect(txtOPDNo, &QLineEdit::textChanged, this, [this](const QString& t) { charges_->patient().patientNumber = t; });

  ui::upperCase(txtDoctorID);
  ui::upperCase(txtDoctor);
  ui::onKey(txtDoctorID, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    txtDoctorID_Enter();
    return true;
  });

  checks_ = new LeaveChecks(this, [this] { return isLoaded(); });
  checks_->add(txtDoctorID, [this] { return txtDoctorID_Validate(); });
  checks_->exempt(cmdClose);
  checks_->onClick(cmdClose, [this] { cmdClose_Click(); });
  checks_->onClick(cmdDoctor, [this] { cmdDoctor_Click(); });
  checks_->onClick(cmdFilm, [this] { cmdFilm_Click(); });
  checks_->onClick(cmdSave, [this] { cmdSave_Click(); });
  checks_->onClick(cmdPrint, [this] { cmdPrint_Click(); });
}

frmOutPatient::~frmOutPatient() { delete ui_; }

// --- Load, activation, unload -------------------------------------------------------------

void frmOutPatient::resetControls() {
  for (QLineEdit* box : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay, txtTown, txtHospNo,
                         txtRoomNo, txtOPDNo, txtORNo, txtDoctorID, txtDoctor, txtTotal})
    box->clear();
  lblRequestCaption->setText(QStringLiteral("Out-Patient Request Entry"));
  selectOption(optSex, 0);
  selectOption(optCivil, 1);
  Frame2->setEnabled(true);
  grdTable->setEnabled(true);
  cmdPrint->setEnabled(true);
  chkHoliday->setChecked(false);
  chkPortable->setChecked(false);
  pctMarkup->hide();
  cmdFilm->hide();
  clearLines(*charges_);
}

void frmOutPatient::formLoad() {
  activated_ = false;
  resetControls();
  chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("OB"));
  charges_->InitChargeGrid();
  if (NursingRequest) {
    loadNursingLines(*charges_, IDNum);
    InitSpecializedRates(IDNum);
  } else {
    charges_->InitChargeGrid();
  }
}

void frmOutPatient::applyColours() { ColorScheme::apply(this, Shape2, lblRequestCaption); }

void frmOutPatient::formActivate() {
  if (!activated_) {
    // A request that arrives with an O.R. number shows its total and is saved with Save only.
    if (!txtORNo->text().isEmpty()) {
      charges_->ComputeTotal();
      cmdPrint->setEnabled(false);
    }
    activated_ = true;
  }
  applyColours();
}

void frmOutPatient::changeEvent(QEvent* e) {
  ui::Dialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isLoaded()) applyColours();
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
  return !rs.eof() && rs.text(QStringLiteral("Class")) == QLatin1String("P");
}

void frmOutPatient::Get_Markup() { pctMarkup->Get_Markup(); }

void frmOutPatient::InitSpecializedRates(const QString& idNumber) { charges_->InitSpecializedRates(idNumber); }

void frmOutPatient::ToolbarButton1_Click() { pctMarkup->ToolbarButton1_Click(); }

// --- The requesting doctor ----------------------------------------------------------------

bool frmOutPatient::txtDoctorID_Validate() { return checkDoctorCode(txtDoctorID, txtDoctor); }

void frmOutPatient::txtDoctorID_Enter() {
  txtDoctorID_Validate();
  // Whatever the check gave, the editor opens on the grid's current cell.
  checks_->quietly([this] { charges_->EnterCell(); });
}

void frmOutPatient::cmdDoctor_Click() { pickDoctor(txtDoctorID, txtDoctor); }

void frmOutPatient::cmdFilm_Click() { editFilms(*charges_); }

// --- Save ---------------------------------------------------------------------------------

bool frmOutPatient::doctorGiven() {
  if (!txtDoctor->text().isEmpty() && !txtDoctorID->text().isEmpty()) return true;
  ui::msg(QStringLiteral("Cannot save charges withour requesting doctor."), QMessageBox::Ok, ui::Icon::Critical,
          QStringLiteral("Message"));
  return false;
}

void frmOutPatient::cmdClose_Click() { unload(); }

void frmOutPatient::cmdSave_Click() {
  if (!doctorGiven()) return;
  QString slip;
  if (!SaveCharges(slip)) return;
  unload();
  showNextChargeSlip();
}

void frmOutPatient::cmdPrint_Click() {
  if (!doctorGiven()) return;
  QString slip;
  if (!SaveCharges(slip)) return;
  // The lines are posted: the window closes whatever becomes of the print.
  try {
    previewChargeSlip(slip, txtOPDNo->text());
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
  unload();
  showNextChargeSlip();
}

bool frmOutPatient::isPaid() const { return txtORNo->text().left(2) == QLatin1String("OR"); }

bool frmOutPatient::postsSomething(int r, bool paid) const {
  const ChargeGrid& g = *charges_;
  if (g.cell(r, Col::Code).isEmpty()) return false;
  const QString dept = g.cell(r, Col::Department);
  if (dept == ChargeGrid::revenueID()) return true;
  if (dept == QLatin1String("SN")) return !paid;
  return !g.cell(r, Col::LocationID).isEmpty();
}

bool frmOutPatient::SaveCharges(QString& slip) {
  ChargeGrid& g = *charges_;
  const bool paid = isPaid();
  const bool nursing = NursingRequest;

  bool entries = false;
  for (int r = 1; r < g.rows() && !entries; ++r) entries = !g.cell(r, Col::Name).trimmed().isEmpty();
  if (!entries) {
    tellNothingToSave();
    return false;
  }
  // A request not yet paid needs the amount (in nursing mode the quantity) of every coded line.
  if (!paid) {
    for (int r = 1; r < g.rows(); ++r) {
      if (g.cell(r, Col::Code).trimmed().isEmpty()) continue;
      if ((nursing ? g.value(r, Col::Quantity) : g.value(r, Col::Amount)) != 0) continue;
      ui::msg(QStringLiteral("Please indicate the quantity for the exam '") + g.cell(r, Col::Name).trimmed() +
                  QStringLiteral("'."),
              QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Outpatient Charges"));
      g.EditCell(g.row(), g.column(Col::Quantity));
      return false;
    }
  }
  // A request with nothing to post takes no number.
  bool any = false;
  for (int r = 1; r < g.rows() && !any; ++r) any = postsSomething(r, paid);
  if (!any) {
    tellNothingToSave();
    return false;
  }

  const std::optional<QString> taken = postSave(
      [&] { return paid ? txtORNo->text().trimmed() : StoredProcs::TakeNextChargeSlipNo(); },
      [&](const QString& number) {
        for (int r = 1; r < g.rows(); ++r)
          if (!g.cell(r, Col::Code).isEmpty()) postLine(r, number, paid);
      });
  if (!taken) return false;
  slip = *taken;
  ui::msg(QStringLiteral("Requests have been saved."), QMessageBox::Ok, ui::Icon::Information);
  return true;
}

void frmOutPatient::postLine(int r, const QString& slip, bool paid) {
  const ChargeGrid& g = *charges_;
  const QString dept = g.cell(r, Col::Department);
  const QString code = g.cell(r, Col::Code);
  const QString revenue = ChargeGrid::revenueID();

  if (dept == revenue) {
    if (paid)
      Globals::conn().execute(
          Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CashUpdate"), {txtORNo->text(), code, revenue}));
    QVariantList args{txtOPDNo->text(),   code,         g.cell(r, Col::Quantity), g.cell(r, Col::Amount),
                      txtHospNo->text(),  txtDoctorID->text(), Globals::employeeCode(), slip,
                      txtRoomNo->text()};
    // Film counts travel only for a department that counts films.
    const bool films = revenue == QLatin1String("XR");
    const int film1 = g.column(Col::Film1);
    for (int i = 0; i < 7; ++i) args << (films ? g.cellAt(r, film1 + i) : QString());
    args << QString() << txtDoctor->text() << QStringLiteral("0") << dept;
    Globals::conn().execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveOutCharge"), args));
    if (NursingRequest) postNursingUpdate(txtHospNo->text(), txtOPDNo->text(), code);
  } else if (dept == QLatin1String("SN")) {
    // A paid request's fees were settled at the cashier.
    if (paid) return;
    postDoctorFee(QStringLiteral("O"), slip, txtOPDNo->text(), code, g.cell(r, Col::Amount));
    postRequestOnly(txtHospNo->text(), txtOPDNo->text(), code, txtDoctorID->text(), g.cell(r, Col::Quantity),
                    g.cell(r, Col::Amount), txtRoomNo->text(), slip, dept);
  } else if (!g.cell(r, Col::LocationID).isEmpty()) {
    postStockCard(g.cell(r, Col::InventoryCode), txtHospNo->text(), txtOPDNo->text(), code, slip,
                  g.value(r, Col::Quantity), g.value(r, Col::Amount), g.cell(r, Col::LocationID), txtRoomNo->text());
    postRequestOnly(txtHospNo->text(), txtOPDNo->text(), code, txtDoctorID->text(), g.cell(r, Col::Quantity),
                    g.cell(r, Col::Amount), txtRoomNo->text(), slip, dept);
  }
}

// --- The cost-centre slip -----------------------------------------------------------------

void frmOutPatient::PrintCostCenterSlip(const QString& slip) {
  if (!RequestingNurse.isEmpty()) RequestingNurse = requestingNurseName(RequestingNurse);
  Account = StoredProcs::GetAccountName(txtOPDNo->text());
  CostCenterSlip s;
  s.title = QStringLiteral("OB COST CENTER SLIP");
  s.patient = txtSname->text() + QStringLiteral(", ") + txtFname->text() + QLatin1Char(' ') + txtMname->text();
  s.company = Account;
  s.admNo = txtOPDNo->text();
  s.chargeDate = QDate::currentDate();
  s.hospNum = txtHospNo->text();
  s.roomNum = txtRoomNo->text();
  s.doctor = txtDoctor->text();
  s.age = txtAge->text();
  s.nursing = NursingRequest;
  s.slip = slip;
  s.requestingNurse = RequestingNurse;
  previewCostCenterSlip(costCenterNames(s), slip);
}

}  // namespace requests
