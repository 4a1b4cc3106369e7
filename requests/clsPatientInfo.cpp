/*
 * Looks up patients through two stored procedures. One maps an admission number to a hospital
 * number; the other fills the demographic members from the patient row of a hospital number.
 */
#include "requests/clsPatientInfo.h"

#include "shell/Globals.h"

namespace requests {

QString clsPatientInfo::GetHospnum(const QString& admissionNumber) const {
  const db::Recordset rs = Globals::conn().open(
      db::Statement::proc(QStringLiteral("Radiology.dbo.spRadio_GetHospitalNumber"), {admissionNumber}));
  // No row gives the literal "CASH" instead of an empty string.
  if (rs.eof()) return QStringLiteral("CASH");
  return rs.text(QStringLiteral("HospNum"));
}

bool clsPatientInfo::Search(const QString& hospitalNumber) {
  const db::Recordset rs =
      Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_PatientInfo"), {hospitalNumber}));
  // Only the first row is read; without one, the members keep their earlier values.
  if (rs.eof()) return false;
  auto t = [&](const char* column) { return rs.text(QLatin1String(column)); };
  hospNum_ = t("HospNum");
  lastName_ = t("LastName");
  firstName_ = t("FirstName");
  middleName_ = t("MiddleName");
  civilStatus_ = t("CivilStatus");
  sex_ = t("Sex");
  birthDate_ = t("BirthDate");
  age_ = t("Age");
  xRayNum_ = t("XRayNum");
  ultraNum_ = t("UltraNum");
  ctNum_ = t("CTNum");
  telNum_ = t("TelNum");
  houseStreet_ = t("HouseStreet");
  barangay_ = t("Barangay");
  zipCode_ = t("ZipCode");
  town_ = t("Town");
  province_ = t("Province");
  return true;
}

}  // namespace requests
