#pragma once
#include <QString>
#include <functional>

#include <memory>

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetStream.h"

class QLineEdit;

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
  // The same rows as they are read: `firstRows` at once, the rest as the list that shows them
  // reads on (db::Connection::openStream).
  std::shared_ptr<db::RecordsetStream> PatientRows(int listOption, int searchMode, const QString& searchText,
                                                   int firstRows);

  QString IdNumber;
  QString HospNumber;
  QString LastName;
  QString FirstName;
  QString MiddleName;
};

// The program's one patient look-up, created at its first use.
clsAssessInfo& gAssessInfo();

// The boxes of a window that a patient found fills.
struct FoundPatientBoxes {
  QLineEdit* lastName;
  QLineEdit* firstName;
  QLineEdit* hospNumber;
  QLineEdit* idNumber;
  QLineEdit* middleName;
};

// How a patient find ended.
enum class Find { Found, Chosen, Cancelled, Failed };

// The patient find of the assessment and scheduling windows. The single look-up of `text`:
// a patient found fills the boxes (last name, first name, hospital number, admission number,
// middle name, in this order). Otherwise the patient list of `listOption` opens searching
// `listText`; when it closes its number is put into `searchBox` (after a list left without a
// choice, that of the last patient taken there), and when a patient was chosen `again` runs
// the window's find once more (Chosen), otherwise nothing more (Cancelled). A database error
// is shown (Failed).
Find findPatient(int listOption, const QString& text, const QString& listText, const FoundPatientBoxes& boxes,
                 QLineEdit* searchBox, const std::function<void()>& again);

}  // namespace cash::assessment
