/*
 * Picks an out-patient through the record search component and then applies three refusals, in
 * order: a bill closed today, a personal account, and a revoked registration. IsRegistrationActive
 * reads the registration's status and is the last of these gates. Each refusal shows a message and
 * returns before the out-patient window is touched. Only a patient who passes all three gets the
 * window reset, filled and shown modally.
 */
#include "requests/ChargePatientEntry.h"

#include <QLineEdit>
#include <QRadioButton>

#include "platform/conv/Conv.h"
#include "platform/ui/Ui.h"
#include "requests/RequestCommon.h"
#include "requests/frmOutPatient.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmOutPatient.h"

namespace requests {

// A missing registration counts as inactive. Any other status, empty included, counts as active
// unless it trims to "R".
bool IsRegistrationActive(const QString& idNumber) {
  const db::Recordset rs = Globals::conn().open(db::Statement::sql(
      QStringLiteral("SELECT OPDStatus FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {idNumber.trimmed()}));
  if (rs.eof()) return false;
  return rs.text(QStringLiteral("OPDStatus")).trimmed() != QLatin1String("R");
}

void ChargePatientEntry() {
  clsTarnel& tarnel = *Globals::gobjTarnel;
  // A listing that gives no patient ends here, with nothing shown.
  if (!tarnel.PatientListing(QString(), clsTarnel::OutPatients, true)) return;
  const TarnelPatient p = tarnel.Outpatient();

  // The billing date is compared with the server's date, not the workstation's.
  if (isBillingDateToday(p.BillingDate, StoredProcs::GetServerDate())) {
    ui::msg(QStringLiteral("Cannot post charges because the patient's account has already been closed. \n"
                           "Please contact BILLING DEPARTMENT for further instructions."),
            QMessageBox::Ok, ui::Icon::Exclamation, QStringLiteral("Closed Bill"));
    return;
  }
  // A hospital number equal to the account number is what marks a personal account.
  if (p.HospitalNumber == p.AccountNum) {
    ui::msg(QStringLiteral("Patient`s with Personal Account is Not Allowed.\n"
                           "Please Use Cash Assessment Entry Option for this Patient."),
            QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
    return;
  }
  if (!IsRegistrationActive(p.IdNumber)) {
    ui::msg(QStringLiteral("Registration for the selected patient is revoked."), QMessageBox::Ok,
            ui::Icon::Information, QStringLiteral("Message"));
    return;
  }

  // A window left filled by another caller (and never shown) is put away first: every
  // patient starts from a clean window, without an earlier O.R. number, lines or cash flag.
  frmOutPatient& w = frmOutPatient::instance();
  w.unload();
  w.ensureLoaded();
  w.ui->txtHospNo->setText(p.HospitalNumber);
  w.ui->txtOPDNo->setText(p.IdNumber);
  w.ui->txtSname->setText(p.LastName);
  w.ui->txtFname->setText(p.FirstName);
  w.ui->txtMname->setText(p.MiddleName);
  w.ui->txtRoomNo->setText(QStringLiteral("OPD"));
  w.ui->txtBirth->setText(conv::shownDate(p.BirthDate));
  w.ui->txtAge->setText(p.Age);
  // Any sex other than exactly "M", empty included, selects Female (index 1).
  selectOption(optSexOf(*w.ui), p.Sex == QLatin1String("M") ? 0 : 1);
  // No civil status reads as single; a code other than 0 to 5 leaves the options as they are.
  selectOption(optCivilOf(*w.ui), p.CivilStatus.trimmed().isEmpty() ? 1 : civilStatusIndex(p.CivilStatus));
  w.ui->txtHouse->setText(p.HouseStreet);
  w.ui->txtBarangay->setText(p.Barangay);
  // The ", " separator is written even when the town or the province is empty.
  w.ui->txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
  w.Account = p.Company;
  w.CompanyClassID = p.CompanyClassID;
  // The doctor boxes are emptied so that no doctor is carried over to this patient.
  w.ui->txtDoctorID->clear();
  w.ui->txtDoctor->clear();
  // The call returns only once the window is closed.
  w.showModal();
}

}  // namespace requests
