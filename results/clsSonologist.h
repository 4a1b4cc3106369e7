#pragma once
#include <QString>

// One radiologist (sonologist) of the department, with the look-up that finds one: the code
// itself, else the radiologists that match, to choose from in the generic picker.
class clsSonologist {
 public:
  QString MiddleName;
  QString FirstName;
  QString LastName;
  QString DoctorID;

  // True when one radiologist was found or chosen: the four names then hold it. False when
  // nothing matched (after the warning "Item does not exists.") or the user left the picker
  // without a choice; the names are then unchanged.
  bool Validate(const QString& Criteria);
};
