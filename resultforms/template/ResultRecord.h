#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>

#include "platform/db/Statement.h"
#include "resultforms/template/FormProfile.h"

namespace resultforms {

// One structured result as the save procedures of the result forms take it, in the order of
// their parameters: the request and the people, the dates, the user, the tail and the result
// values. A window fills it from its boxes; saveCall() makes the statement.
struct ResultRecord {
  QString formType;        // the form type, or the fixed first value of the form's procedure set
  QString hospNum;
  QString admissionNum;
  QString requestNum;
  QString examCode;
  QString doctorID;        // the requesting physician
  QString sonologistID;
  QString coSonologistID;
  QString sonologistName;
  QString coSonologistName;
  QDateTime examDate;
  QDate today;             // sent twice
  QDateTime resultDate;
  // (a value that is always empty follows the result date)
  QString employeeCode;
  Tail tail = Tail::EmptyPair;
  QString remarks;         // the second value of the remarks tail
  QString interpretation;
  QVector<QString> results;  // the result values in save order
};

// The values of the save call, in the procedure's order: 16 for the head, the tail (three
// values, or the interpretation alone for the bare tail), then the result values.
QVariantList saveValues(const ResultRecord& r);

// The save call of `procedure` with the record's values, every one bound.
db::Statement saveCall(const QString& procedure, const ResultRecord& r);

}  // namespace resultforms
