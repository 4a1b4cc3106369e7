/*
 * Rate rules of the charge grids: the rate of a room class, the out-patient rate, a client's
 * special HMO rate, the surcharge factor, and the test of whether an admission is sponsored. The
 * special HMO rate and the sponsored test are the only rules that read the database.
 */
#include "requests/Rates.h"

#include "shell/Globals.h"
#include "shell/StoredProcs.h"

namespace requests {

double roomClassRate(const clsQuillon::OtherRevenue& exam, const QString& roomClass) {
  const QString c = roomClass.toUpper();
  // An empty class, or one longer than a letter such as "AB", gives 0.
  if (c.size() != 1) return 0;
  const double rates[] = {exam.RateA, exam.RateB, exam.RateC, exam.RateD,
                          exam.RateE, exam.RateF, exam.RateG, exam.RateH};
  // For example "c" becomes "C", giving index 2 and so RateC. "I" gives 8, which is out of range
  // and gives 0.
  const int i = c[0].unicode() - 'A';
  return i >= 0 && i < 8 ? rates[i] : 0;
}

double outPatientRate(const clsQuillon::OtherRevenue& exam, bool hmo) { return hmo ? exam.RateH : exam.RateA; }

double specialHmoRate(double rate, const QString& examCode, const QString& patientNumber) {
  // Any other client returns the rate unchanged, without reaching the database.
  if (Globals::gstrClientName != kSpecialHmoClient) return rate;
  const QString hmo = StoredProcs::GetSpecialHmo(patientNumber.trimmed());
  if (hmo.isEmpty()) return rate;
  const double special = StoredProcs::GetSpecialHmoRate(examCode, hmo);
  // A special rate of 0 counts as none, and the given rate stands.
  return special != 0 ? special : rate;
}

double surchargeFactor(bool ownDepartment, double percent) {
  // For example, own department at 20 gives (100 + 20) / 100 = 1.2. Another department gives 1.3
  // whatever the percent.
  return (100.0 + (ownDepartment ? percent : kOtherDepartmentSurcharge)) / 100.0;
}

bool isQuorvelPatient(const QString& admissionNumber) {
  const db::Recordset rs = Globals::conn().open(db::Statement::sql(
      QStringLiteral("Select isnull(AdmissionTypeID,'') as Quorvel  From Patient_Data..tbPatient2  Where Idnum = ?"),
      {admissionNumber}));
  // isnull turns a missing admission type into "", which is not "QV". No row at all also gives
  // false.
  return !rs.eof() && rs.text(QStringLiteral("Quorvel")) == QLatin1String("QV");
}

}  // namespace requests
