#pragma once
#include <QString>

#include "platform/db/Recordset.h"

namespace cash::assessment {

// The patient look-up of the cash assessment and the scheduling windows, on
// "Radiology..spMRI_CashAssessmentInfo": one patient (search mode 2) or the list that the
// patient list shows (search mode 1), of the kind the list option names.
class clsAssessInfo {
 public:
  // List options.
  static constexpr int kWalkIn = 1;
  static constexpr int kConfined = 3;
  static constexpr int kOutPatients = 4;
  // Search modes.
  static constexpr int kList = 1;
  static constexpr int kSingle = 2;

  // True when the procedure gives a row: the fields take the first row's values (empty
  // where the database has none) and gstrRoomClassID its room class when its admission
  // number is numeric, the empty text otherwise. False changes nothing.
  bool PatientInformationFound(int listOption, int searchMode, const QString& searchText);
  // The rows for the patient list (an empty record set when none).
  db::Recordset PatientList(int listOption, int searchMode, const QString& searchText);

  QString IdNumber;
  QString HospNumber;
  QString LastName;
  QString FirstName;
  QString MiddleName;
};

// The program's one patient look-up, created at its first use.
clsAssessInfo& gAssessInfo();

}  // namespace cash::assessment
