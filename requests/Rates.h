#pragma once
#include <QString>

#include "components/search/clsQuillon.h"

// The rate rules of the charge grids.
namespace requests {

// A portable examination costs this much more than the regular one.
constexpr double kPortableExtra = 100.0;
// Lines of other departments take this surcharge, whatever percentage was picked.
constexpr double kOtherDepartmentSurcharge = 30.0;
// The client whose out-patients may have special HMO rates.
inline const QString kSpecialHmoClient = QStringLiteral("ZEPRA");

// The rate of a room class "A" to "H" (any case); 0 for any other class, empty included.
double roomClassRate(const clsQuillon::OtherRevenue& exam, const QString& roomClass);
// The out-patient rate: RateH for an HMO patient, RateA otherwise.
double outPatientRate(const clsQuillon::OtherRevenue& exam, bool hmo);
// The client's special HMO rate of the examination for the patient, when the client is
// "ZEPRA", the patient is under a special HMO and that HMO's rate is not 0; else `rate`.
double specialHmoRate(double rate, const QString& examCode, const QString& patientNumber);
// The portable price of a rate.
inline double portablePrice(double rate) { return rate + kPortableExtra; }
// "Y" when the examination's price may be changed (Fixrate exactly "N"), else "N".
inline QString canEditFlag(const QString& fixrate) {
  return fixrate == QLatin1String("N") ? QStringLiteral("Y") : QStringLiteral("N");
}
// What a surcharge multiplies an amount by: 1 + `percent` / 100 for own examinations, 1.3
// for other departments.
double surchargeFactor(bool ownDepartment, double percent);
// Whether an admission belongs to the sponsored patient category (admission type "QV").
bool isQuorvelPatient(const QString& admissionNumber);

}  // namespace requests
