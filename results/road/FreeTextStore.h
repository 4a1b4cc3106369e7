#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/db/Statement.h"

// What the free-text result windows (frmEntry, frmRetrieve) send to the database and print:
// the result row, the form-type stamp, the automatic-print record, the verification, the
// print record and the result report, and the stored result read back. The windows fill the
// structs; every value travels bound.
namespace results::freetext {

// The free-text result row (RADIOLOGY..spOB_SaveResult), in the procedure's order. Dates are
// the "mm/dd/yyyy" texts the window shows.
struct ResultRow {
  QString hospNum;         // 1
  QString admNo;           // 2
  QString requestNum;      // 3
  QString examCode;        // 4
  QString requestDate;     // 5
  QString resultDate;      // 6
  QString doctorID;        // 7 (and 19)
  QString radCode;         // 8
  QString interpretation;  // 9
  QString roomNo;          // 10
  QString userID;          // 11 (12 to 16 are empty)
  QString fileNum;         // 17
  QString controlNum;      // 18
  QString examination;     // 20
  QString coRadCode;       // 21
  QString remarks;         // 22
};
db::Statement saveStatement(const ResultRow& row);
// The form type that the result of `requestNum` was entered with, stamped on the request.
db::Statement stampStatement(const QString& formType, const QString& requestNum);
// The result put into the wards' automatic printing (flag "N", the department's revenue ID).
db::Statement autoPrintStatement(const QString& requestNum, const QString& admNo, const QString& hospNum,
                                 const QString& roomNo, const QString& examCode);
// The verification of `requestNum` by the logged-in user on `day`.
db::Statement verifyStatement(const QString& requestNum, const QDate& day);

// The print record: the twenty values the result report shows, in the procedure's order.
struct PrintRecord {
  QString patientName;     // 1
  QString hospNum;         // 2
  QString doctor;          // 3
  QString exam;            // 4
  QString civilStatus;     // 5
  QString age;             // 6
  QString sex;             // 7
  QString admNo;           // 8
  QString requestNum;      // 9
  QString roomNo;          // 10
  QString resultDate;      // 11
  QString interpretation;  // 12
  QString radiologist;     // 13
  QString address;         // 14
  QString telNum;          // 15
  QString fileNum;         // 16
  QString controlNum;      // 17
  QString userID;          // 18
  QString coRadiologist;   // 19
  QString remarks;         // 20
};
enum class PrintKind {
  SavePrint,   // RADIOLOGY..spOB_ResultPrint
  VerifyPrint  // RADIOLOGY..spMRI_ResultPrint (also a print of a stored result as it stands)
};
db::Statement printStatement(PrintKind kind, const PrintRecord& record);

// Pieces of the print record that both windows build alike.
// "LAST, FIRST MIDDLE", each part trimmed.
QString patientName(const QString& last, const QString& first, const QString& middle);
// The civil status word of option `index` (0 "CHILD" .. 5 "DIVORCED"); empty for -1.
QString civilStatusWord(int index);
// The reader's name trimmed, ", " and the doctor's title (ModFunc::GetDoctorTitle).
QString readerWithTitle(const QString& name, const QString& doctorID);
// The same for the co-reader; empty when no name is shown.
QString coReaderWithTitle(const QString& name, const QString& doctorID);
// The patient's address as printed: its first 60 characters, apostrophes as backticks.
QString printedAddress(const QString& address);
// A stored interpretation without the soft line breaks of the old editor (the character 236
// followed by a line feed); other line feeds stay.
QString withoutSoftBreaks(QString text);
// A number shown with ten digits ("0000000042").
QString tenDigits(qint64 n);

// The stored result of a request (RADIOLOGY..spOBUL_InquiryInterpret and spOB_InquiryResult).
struct StoredResult {
  bool hasInterpretation = false;  // the interpretation record came back
  bool hasResult = false;          // the result record came back
  QString interpretation, remarks;
  QString controlNum, examination, doctorID, doctor, radiologistID, radiologist, fileNum, roomID;
  QString coRadiologistID, transcribedByID, verifyByID;
  QString resultDate;    // as stored, empty when none
  QString resultDateText, transDateText;  // "MM/dd/yyyy", empty when none
  bool verified() const { return !verifyByID.isEmpty(); }
};
// `requestNum` as the window holds it: the interpretation is looked up with it trimmed, the
// result record as it is.
StoredResult loadStored(const QString& requestNum);

// A user's full name ("LAST, FIRST MIDDLE"; the ID itself for an unknown user) or initials
// (empty for an unknown user); empty for an empty ID, without asking the database.
QString userName(const QString& userID, bool full);

// What the result report names besides the print record.
struct ReportNames {
  QString fileNo;    // FILENO
  QString encoder;   // ENCODER
  QString verifier;  // VERIFIER
};
// Prints the result report `templateFile` ("OBResult.rpt") of `requestNum` by parameter names
// into the preview captioned "Result: " and the patient's name. When the report cannot be
// shown the user is told that the result was not printed (and, `afterSave`, that it was
// saved all the same). Gives whether it was shown.
bool printResult(const QString& templateFile, const QString& patientName, const QString& requestNum,
                 const ReportNames& names, bool afterSave = true);

}  // namespace results::freetext
