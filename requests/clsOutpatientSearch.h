#pragma once
#include <QString>

namespace requests {

// One out-patient registration found from a typed admission number: a number that names
// exactly one registration is taken at once; otherwise the picker "Registered Outpatients"
// opens with the number as its search text. The properties are empty until a registration
// is taken.
class clsOutpatientSearch {
 public:
  // True when a registration was taken and the properties filled; false when the picker
  // was left without a choice (the properties then stay as they were).
  bool ValidatePatient(const QString& admissionNumber);

  const QString& IdNumber() const { return idNumber_; }
  const QString& HospitalNumber() const { return hospitalNumber_; }
  const QString& LastName() const { return lastName_; }
  const QString& FirstName() const { return firstName_; }
  const QString& MiddleName() const { return middleName_; }
  const QString& AccountNum() const { return accountNum_; }
  const QString& Company() const { return company_; }
  // "mm/dd/yyyy", and the time as "hh:mmAM" / "hh:mmPM".
  const QString& AdmDate() const { return admDate_; }
  const QString& AdmTime() const { return admTime_; }
  const QString& DcrDate() const { return dcrDate_; }
  const QString& DcrTime() const { return dcrTime_; }
  const QString& BillingDate() const { return billingDate_; }
  const QString& Sex() const { return sex_; }
  const QString& BirthDate() const { return birthDate_; }
  const QString& Age() const { return age_; }
  const QString& HouseStreet() const { return houseStreet_; }
  const QString& Barangay() const { return barangay_; }
  const QString& Town() const { return town_; }
  const QString& Province() const { return province_; }
  // The civil-status code; a registration without one reads "1" (single).
  const QString& CivilStatus() const { return civilStatus_; }

 private:
  QString idNumber_, hospitalNumber_, lastName_, firstName_, middleName_, accountNum_, company_, admDate_, admTime_,
      dcrDate_, dcrTime_, billingDate_, sex_, birthDate_, age_, houseStreet_, barangay_, town_, province_, civilStatus_;
};

}  // namespace requests
