/*
 * Builds the ordered value list of a save procedure from a ResultRecord: a 16-value head, a tail
 * picked by the record's Tail kind, then the result values. It also wraps that list as a procedure
 * statement.
 */
#include "resultforms/template/ResultRecord.h"

namespace resultforms {

QVariantList saveValues(const ResultRecord& r) {
  QVariantList v{r.formType,       r.hospNum,        r.admissionNum,     r.requestNum,
                 r.examCode,       r.doctorID,       r.sonologistID,     r.coSonologistID,
                 r.sonologistName, r.coSonologistName, r.examDate,       r.today,
                 r.today,          r.resultDate,     QString(),          r.employeeCode};
  switch (r.tail) {
    case Tail::EmptyPair: v << QString() << QString() << r.interpretation; break;
    case Tail::Remarks: v << QString() << r.remarks << r.interpretation; break;
    // The labelled tail sends two fixed label texts and ignores the record's remarks.
    case Tail::Labelled: v << QStringLiteral("Diagnosis") << QStringLiteral("Remarks") << r.interpretation; break;
    // With no result values, Bare yields 17 values and every other tail 19.
    case Tail::Bare: v << r.interpretation; break;
  }
  // Results keep the vector's order, so one added to profile_.save.values lengthens the call by
  // one.
  for (const QString& value : r.results) v << value;
  return v;
}

db::Statement saveCall(const QString& procedure, const ResultRecord& r) {
  return db::Statement::proc(procedure, saveValues(r));
}

}  // namespace resultforms
