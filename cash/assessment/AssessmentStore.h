#pragma once
#include <QString>
#include <QVector>

#include "platform/db/Statement.h"

namespace db {
class Connection;
}

// Where cash assessments are stored: the assessment number from the counter
// BILLING..tbAssessmentNum, one row per charge line through RADIOLOGY..spRadio_AssessmentEntry,
// and the lines of an assessment's charge slip in the user's print buffer.
namespace cash::assessment {

// One charge line as the grid shows it.
struct AssessmentLine {
  QString department;  // the line's department ("WC", "SN", a supplying department)
  QString code;
  QString particular;
  QString price;
  QString quantity;
  QString amount;
};

// An assessment: the patient, the requesting doctor and the lines, in the order of the
// entry procedure's arguments.
struct Assessment {
  QString patientName;  // last name, ", ", first name, " ", middle name
  QString date;         // "MM/dd/yyyy"
  QString userID;       // the employee who assesses
  QString idNum;        // admission or registration number, trimmed
  QString hospNum;      // trimmed
  QString doctorID;     // trimmed
  QString doctorName;   // as shown
  QString revenueID;    // the assessing department, the prefix of the number
  QVector<AssessmentLine> lines;
};

// The assessment number of a counter value: the revenue ID and the value in plain digits
// ("WC" and 57 give "WC57").
QString assessmentNumber(const QString& revenueID, qint64 counter);

// Takes the next free assessment number inside the caller's transaction: the counter is
// claimed and advanced atomically, so no other workstation can take the same value, and a
// transaction that rolls back spends none. A number already held by stored lines is
// skipped, each skip spending its counter value, until a free one comes.
QString takeNumber(db::Connection& conn, const QString& revenueID);

// The entry call of one line under `number`.
db::Statement entryCall(const Assessment& a, const AssessmentLine& line, const QString& number);

// Saves an assessment as one transaction: the number is taken and every line whose code
// is not empty is stored under it (none at all when no line has a code); gives the number.
// Lines for a patient without both numbers throw requests::PatientMissing before anything
// is stored or taken. On a database error nothing is stored and no number is spent.
QString save(db::Connection& conn, const Assessment& a);

// Puts one slip line into the user's print buffer (code, description, quantity, price,
// amount, as shown).
void dumpSlipLine(db::Connection& conn, const AssessmentLine& line, const QString& userID);

// The stored lines of an assessment for its reprint: code, description, quantity and
// amount as the database gives them, and the unit price (amount divided by quantity, as a
// plain number; empty for a line whose quantity is zero or no number).
QVector<AssessmentLine> reprintLines(db::Connection& conn, const QString& number);

}  // namespace cash::assessment
