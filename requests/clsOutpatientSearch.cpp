/*
 * Resolves an admission number to one out-patient registration. The registered-OPD procedure is
 * asked first. When it returns anything but exactly one row, the picker form lets the user choose,
 * and that choice is looked up again. The chosen row then fills the members, with the admission,
 * discharge and billing moments split into date and time strings.
 */
#include "requests/clsOutpatientSearch.h"

#include "platform/conv/Conv.h"
#include "requests/frmRegisteredOPD.h"
#include "shell/Globals.h"

namespace requests {
namespace {

// The first two arguments stay "0" and "1"; only the admission number differs between the direct
// look-up and the look-up of the picker's choice.
db::Recordset registrations(const QString& admissionNumber) {
  return Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
                                                  {QStringLiteral("0"), QStringLiteral("1"), admissionNumber}));
}

// A moment of the database as "mm/dd/yyyy" and as "hh:mmAM/PM"; empty for NULL.
QString datePart(const db::Field& f) {
  const QDateTime t = conv::parseDateTime(f.text().trimmed());
  return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}
QString timePart(const db::Field& f) {
  const QDateTime t = conv::parseDateTime(f.text().trimmed());
  // "hh" with "AP" gives a 12-hour clock, so a moment at 14:05 reads "02:05PM".
  return t.isValid() ? t.toString(QStringLiteral("hh:mmAP")) : QString();
}

}  // namespace

bool clsOutpatientSearch::ValidatePatient(const QString& admissionNumber) {
  db::Recordset rs = registrations(admissionNumber);
  // Zero rows and several rows both open the picker, which gets the typed number as PatientRecord.
  if (rs.recordCount() != 1) {
    frmRegisteredOPD& picker = frmRegisteredOPD::instance();
    picker.PatientRecord = admissionNumber;
    picker.showModal();
    if (!picker.Valid) return false;
    rs = registrations(picker.ResultCode);
    // The number comes from the picker's own list; should it have gone since, nothing is taken.
    if (rs.eof()) return false;
  }
  auto t = [&](const char* column) { return rs.text(QLatin1String(column)); };
  idNumber_ = t("IDNum");
  hospitalNumber_ = t("HospNum");
  lastName_ = t("LastName");
  firstName_ = t("FirstName");
  middleName_ = t("MiddleName");
  accountNum_ = t("AccountNum");
  company_ = t("Company");
  admDate_ = datePart(rs.field(QStringLiteral("AdmDate")));
  admTime_ = timePart(rs.field(QStringLiteral("AdmDate")));
  dcrDate_ = datePart(rs.field(QStringLiteral("DcrDate")));
  dcrTime_ = timePart(rs.field(QStringLiteral("DcrDate")));
  billingDate_ = datePart(rs.field(QStringLiteral("BillingDate")));
  sex_ = t("Sex");
  birthDate_ = t("BirthDate");
  age_ = t("Age");
  houseStreet_ = t("HouseStreet");
  barangay_ = t("Barangay");
  town_ = t("Town");
  province_ = t("Province");
  civilStatus_ = t("CivilStatus");
  if (civilStatus_.isEmpty()) civilStatus_ = QStringLiteral("1");
  return true;
}

}  // namespace requests
