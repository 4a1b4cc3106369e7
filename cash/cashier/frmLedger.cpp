/*
 * Shows a patient's ledger report: the user picks in-patient or out-patient, searches by ID, and
 * previews the statement of account for the patient found. formLoad clears the boxes and disables
 * "&View". Enter in the ID box runs SearchPatient, which asks Globals::gobjTarnel for a listing of
 * the chosen type. A patient chosen there is copied both into the boxes and into patient_.
 * cmdView_Click builds the report's parameters from patient_ alone, prepares two sub-reports with
 * the same ID and previews the report, so View is only enabled after a search has found a patient.
 */
#include "cash/cashier/frmLedger.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmLedger.h"

namespace cash::cashier {

namespace {

constexpr int kInpatient = 0;  // the patient type's position in the list

}  // namespace

frmLedger::frmLedger() : ui(new Ui::frmLedger) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmLedger"));
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  // The patient type: Enter goes on to the ID box; I and O choose the type and go on too.
  ui::onKey(ui->cmbPatientCode, [this](QKeyEvent* e) {
    // Upper-casing lets lower-case i and o work too; the three keys are taken over and every other
    // key gets false back.
    const QString t = e->text().toUpper();
    if (!ui::isEnter(e) && t != QLatin1String("I") && t != QLatin1String("O")) return false;
    if (t == QLatin1String("I")) ui->cmbPatientCode->setCurrentIndex(kInpatient);
    else if (t == QLatin1String("O")) ui->cmbPatientCode->setCurrentIndex(1);
    // Focus moves to the ID box after the choice, so the user can choose a type and then type the
    // ID without the mouse.
    ui->txtIDNum->setFocus(Qt::TabFocusReason);
    return true;
  });
  ui::upperCase(ui->txtIDNum);
  ui::onKey(ui->txtIDNum, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    // Enter both runs the search and is consumed, so nothing else reacts to that key press.
    SearchPatient();
    return true;
  });
  // Enter on the focused "&View" prints, as after a search.
  ui::onKey(ui->cmdView, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    // click() goes through the connection made below, so Enter and the mouse share one print path.
    ui->cmdView->click();
    return true;
  });
  connect(ui->cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmLedger::~frmLedger() = default;

void frmLedger::formLoad() {
  // Emptied so that a report can never use a patient from the form's earlier showing.
  patient_ = {};
  for (QLineEdit* box : {ui->txtIDNum, ui->txtHospNum, ui->txtLastName, ui->txtFirstName, ui->txtMiddleName}) box->clear();
  ui->cmbPatientCode->setCurrentIndex(kInpatient);
  // View stays off until SearchPatient finds a patient.
  ui->cmdView->setEnabled(false);
  ui->cmbPatientCode->setFocus(Qt::OtherFocusReason);
}

void frmLedger::SearchPatient() {
  // Read once so the listing type and the record read back after the choice always agree.
  const bool inpatient = ui->cmbPatientCode->currentIndex() == kInpatient;
  bool chosen = false;
  try {
    // A missing search component counts the same as a search where nothing was chosen.
    chosen = Globals::gobjTarnel &&
             Globals::gobjTarnel->PatientListing(ui->txtIDNum->text(),
                                                 inpatient ? clsTarnel::InPatients : clsTarnel::OutPatients, true);
  } catch (const db::DbError& e) {
    // On a database error the boxes, patient_ and View are all left as they were.
    ui::showError(e.message());
    return;
  }
  if (!chosen) {
    // A cancelled in-patient search takes the ledger away; an out-patient one keeps it.
    if (inpatient) ui->cmdView->setEnabled(false);
    return;
  }
  // The record read back matches the listing type that was asked for.
  const TarnelPatient& p = inpatient ? Globals::gobjTarnel->Inpatient() : Globals::gobjTarnel->Outpatient();
  ui->txtIDNum->setText(p.IdNumber);
  ui->txtHospNum->setText(p.HospitalNumber);
  ui->txtLastName->setText(p.LastName);
  ui->txtFirstName->setText(p.FirstName);
  ui->txtMiddleName->setText(p.MiddleName);
  // The name is built as "Last, First Middle". Out-patients have no room, so "OP" goes into RoomID
  // instead.
  patient_ = {p.IdNumber,
              p.HospitalNumber,
              p.LastName + QStringLiteral(", ") + p.FirstName + QLatin1Char(' ') + p.MiddleName,
              p.Company,
              inpatient ? p.RoomID : QStringLiteral("OP"),
              p.AdmDate,
              p.AdmTime,
              p.DcrDate,
              p.DcrTime};
  // Focus on the enabled View means a second Enter previews at once through the key handler above.
  ui->cmdView->setEnabled(true);
  ui->cmdView->setFocus(Qt::OtherFocusReason);
}

void frmLedger::cmdView_Click() {
  // The public method can be reached other than by the button, and without a found patient there
  // is nothing to print.
  if (!ui->cmdView->isEnabled()) return;
  ui::WaitCursor wait;
  // The trimmed ID keys the main report and both sub-reports.
  const QString id = patient_.IDNum.trimmed();
  const QString database = QStringLiteral("BILLING");
  // The parameters are positional, and seventeen values go in this order. With no logged-in user,
  // the employee name is empty.
  ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.rpt")), database,
                      {id, patient_.Company, Globals::gstrAddress, patient_.PatientName, QStringLiteral("Company Address"),
                       patient_.Company, patient_.HospNum, patient_.AdmDate, patient_.DcrDate, patient_.RoomID,
                       QStringLiteral("RoomRate"), patient_.AdmTime, patient_.DcrTime,
                       Globals::gobjUser ? Globals::gobjUser->employeename() : QString(), QString(), QString(),
                       Globals::gstrRevenueID});
  ModFunc::PrepareSubreport(QStringLiteral("HospitalBill"), database, {id});
  ModFunc::PrepareSubreport(QStringLiteral("MedicalFee"), database, {id});
  // The hourglass stands until the preview has been closed.
  ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"), 0);
}

}  // namespace cash::cashier
