#pragma once
#include <QString>

namespace requests {

// A patient's demographic record, looked up by hospital number: create one, Search, then
// read the properties (empty until a Search finds the patient; a Search that finds nothing
// leaves them as they were).
class clsPatientInfo {
 public:
  // The admission number's hospital number; "CASH" when no admission or registration has it.
  QString GetHospnum(const QString& admissionNumber) const;
  // True when the patient was found and the properties were filled.
  bool Search(const QString& hospitalNumber);

  const QString& HospNum() const { return hospNum_; }
  const QString& LastName() const { return lastName_; }
  const QString& FirstName() const { return firstName_; }
  const QString& MiddleName() const { return middleName_; }
  const QString& CivilStatus() const { return civilStatus_; }
  const QString& Sex() const { return sex_; }
  const QString& BirthDate() const { return birthDate_; }
  const QString& Age() const { return age_; }
  const QString& XRayNum() const { return xRayNum_; }
  const QString& UltraNum() const { return ultraNum_; }
  const QString& CTNum() const { return ctNum_; }
  const QString& TelNum() const { return telNum_; }
  const QString& HouseStreet() const { return houseStreet_; }
  const QString& Barangay() const { return barangay_; }
  const QString& ZipCode() const { return zipCode_; }
  const QString& Town() const { return town_; }
  const QString& Province() const { return province_; }

 private:
  QString hospNum_, lastName_, firstName_, middleName_, civilStatus_, sex_, birthDate_, age_, xRayNum_, ultraNum_, ctNum_,
      telNum_, houseStreet_, barangay_, zipCode_, town_, province_;
};

}  // namespace requests
