#pragma once
#include <QString>

namespace requests {

// "Charge Patient Entry": a registered out-patient is picked from the record search
// component's list; a registration whose bill closed today, a patient on a personal account
// and a registration no longer active are refused; otherwise the out-patient request window
// opens, clean, with the patient filled in.
void ChargePatientEntry();

// Whether an out-patient registration exists and is not revoked (status "R").
bool IsRegistrationActive(const QString& idNumber);

}  // namespace requests
