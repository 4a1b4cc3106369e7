#pragma once
#include <QString>

namespace results {

// What Enter in a result window's file-number box decides about the number typed there for
// the patient `hospNum`: a number the register does not know starts its control numbers at
// "0000000001"; the patient's own number changes nothing; another patient's number is taken
// only when the user answers Yes to the question that names its owner, and then continues
// that number's control numbers.
struct FileNumberChoice {
  bool accepted = false;  // false: the user kept away from another patient's number
  QString controlNum;     // the control number to show next; null: the one shown stays
};
FileNumberChoice checkFileNumber(const QString& fileNum, const QString& hospNum);

}  // namespace results
