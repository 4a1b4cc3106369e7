/*
 * Builds the database statements of the result road (save, form-type stamp, auto-print, verify and
 * print) and formats the names and texts that go into them. It also reads a stored result back and
 * prints a result through a report template. The statement builders only assemble values; running
 * them is left to the caller. printResult checks the verified radiologist, then the template, then
 * prints, and it reports each failure with wording that depends on whether a save came first.
 */
#include "results/road/FreeTextStore.h"

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"

namespace results::freetext {

namespace {

QString shownDate(const db::Field& f) {
  // Null and unparseable values give an empty string; otherwise only the date part is kept and
  // shown through conv::mdy.
  const QDateTime when = f.isNull() ? QDateTime() : conv::parseDateTime(f.text().trimmed());
  return when.isValid() ? conv::mdy(when.date()) : QString();
}

}  // namespace

db::Statement saveStatement(const ResultRow& r) {
  // The values follow the procedure's parameter order: five empty strings stand between userID and
  // fileNum, and doctorID is passed twice, seventh and nineteenth.
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveResult"),
                             {r.hospNum, r.admNo, r.requestNum, r.examCode, r.requestDate, r.resultDate, r.doctorID,
                              r.radCode, r.interpretation, r.roomNo, r.userID, QString(), QString(), QString(),
                              QString(), QString(), r.fileNum, r.controlNum, r.doctorID, r.examination, r.coRadCode,
                              r.remarks});
}

db::Statement stampStatement(const QString& formType, const QString& requestNum) {
  return db::Statement::sql(QStringLiteral("Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?"),
                            {formType, requestNum});
}

db::Statement autoPrintStatement(const QString& requestNum, const QString& admNo, const QString& hospNum,
                                 const QString& roomNo, const QString& examCode) {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SaveComm_AutoPrint"),
                             {requestNum, admNo.trimmed(), hospNum.trimmed(), roomNo.trimmed(), examCode,
                              Globals::gstrRevenueID, Globals::employeeCode(), QStringLiteral("N")});
}

db::Statement verifyStatement(const QString& requestNum, const QDate& day) {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spMRI_VerifyResult"),
                             {requestNum, Globals::employeeCode(), day.toString(QStringLiteral("MM/dd/yyyy"))});
}

db::Statement printStatement(PrintKind kind, const PrintRecord& p) {
  // Only SavePrint uses the OB print procedure; every other kind goes to the MRI one, with the
  // same twenty values.
  const QString proc = kind == PrintKind::SavePrint ? QStringLiteral("RADIOLOGY..spOB_ResultPrint")
                                                    : QStringLiteral("RADIOLOGY..spMRI_ResultPrint");
  return db::Statement::proc(proc, {p.patientName, p.hospNum, p.doctor, p.exam, p.civilStatus, p.age, p.sex, p.admNo,
                                    p.requestNum, p.roomNo, p.resultDate, p.interpretation, p.radiologist, p.address,
                                    p.telNum, p.fileNum, p.controlNum, p.userID, p.coRadiologist, p.remarks});
}

QString patientName(const QString& last, const QString& first, const QString& middle) {
  // Each part is trimmed: " A ", "B" and "C" give "A, B C".
  return last.trimmed() + QStringLiteral(", ") + first.trimmed() + QLatin1Char(' ') + middle.trimmed();
}

QString civilStatusWord(int index) {
  static const QStringList words{QStringLiteral("CHILD"),   QStringLiteral("SINGLE"),    QStringLiteral("MARRIED"),
                                 QStringLiteral("WIDOW/ER"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")};
  // Index 2 gives "MARRIED"; an index outside 0 to 5 gives an empty string.
  return words.value(index);
}

QString readerWithTitle(const QString& name, const QString& doctorID) {
  return name.trimmed() + QStringLiteral(", ") + ModFunc::GetDoctorTitle(doctorID);
}

QString coReaderWithTitle(const QString& name, const QString& doctorID) {
  // An empty co-reader name gives an empty string, without a title look-up.
  return name.isEmpty() ? QString() : readerWithTitle(name, doctorID);
}

// The address is cut to its first 60 characters before single quotes become backticks.
QString printedAddress(const QString& address) { return address.left(60).replace(QLatin1Char('\''), QLatin1Char('`')); }

QString withoutSoftBreaks(QString text) { return text.remove(QStringLiteral("\u00EC\n")); }

// Pads with zeros to ten digits, so 1 gives "0000000001"; a number longer than ten digits is not
// cut.
QString tenDigits(qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

StoredResult loadStored(const QString& requestNum) {
  StoredResult s;
  db::Connection& conn = Globals::conn();
  const db::Recordset interp = conn.open(
      db::Statement::proc(QStringLiteral("RADIOLOGY..spOBUL_InquiryInterpret"), {requestNum.trimmed()}));
  // The interpretation and the stored result are read independently, each with its own flag, so a
  // request can have one without the other.
  if (!interp.eof()) {
    s.hasInterpretation = true;
    s.interpretation = withoutSoftBreaks(interp.text(QStringLiteral("Interpretation")));
    // When the result row exists too, its Remarks replace these.
    s.remarks = interp.text(QStringLiteral("Remarks"));
  }
  const db::Recordset rs =
      conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_InquiryResult"), {requestNum}));
  if (rs.eof()) return s;
  s.hasResult = true;
  auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
  s.controlNum = t("ControlNum");
  s.examination = t("Examination");
  const db::Field date = rs.field(QStringLiteral("ResultDate"));
  // resultDate keeps the field's raw text; resultDateText is its shown form, empty when it does
  // not parse.
  s.resultDate = date.text();
  s.resultDateText = shownDate(date);
  s.transDateText = shownDate(rs.field(QStringLiteral("TransDate")));
  s.doctorID = t("DoctorID");
  s.doctor = t("Doctor");
  s.radiologistID = t("RadiologistID");
  s.radiologist = t("Radiologist");
  s.fileNum = t("FileNum");
  s.roomID = t("RoomID");
  s.transcribedByID = t("TranscribedByID");
  s.verifyByID = t("VerifyByID");
  s.remarks = t("Remarks");
  s.coRadiologistID = t("CoRadiologistID");
  return s;
}

QString userName(const QString& userID, bool full) {
  if (userID.isEmpty()) return {};
  const db::Recordset rs =
      Globals::conn().open(db::Statement::proc(QStringLiteral("PASSWORD..spPass_GetUserName"), {userID}));
  // An unknown user gives the ID itself as the full name and an empty string as the initial.
  if (rs.eof()) return full ? userID : QString();
  if (!full) return rs.text(QStringLiteral("Initial"));
  // The full name reads "Last, First Middle", without trimming.
  return rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.text(QStringLiteral("FirstName")) +
         QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName"));
}

bool printResult(const QString& templateFile, const QString& patientName, const QString& requestNum,
                 const ReportNames& names, bool afterSave) {
  const QString notPrinted = afterSave ? QStringLiteral("The result was saved, but it was not printed.")
                                       : QStringLiteral("The result was not printed.");
  QString doctorID;
  try {
    // The verified radiologist's code is fetched first; a database error here stops the print
    // before the template is opened.
    doctorID = ModFunc::GetVerifiedRadCode(requestNum.trimmed());
  } catch (const db::DbError& e) {
    ui::msg(notPrinted + QStringLiteral("\n\n") + e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  const QString path = ModFunc::ReportPath(templateFile);
  // The result is saved by now: a template that cannot be opened must not make it look lost.
  try {
    report::Report::open(path);
  } catch (const report::ReportError& e) {
    ui::msg(notPrinted + QStringLiteral("\n\n") + e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  ModFunc::PrintTable t;
  t.templateFile = path;
  t.database = QStringLiteral("RADIOLOGY");
  t.caption = QStringLiteral("Result: ") + patientName;
  t.secondDisplayOption = true;
  // These values are handed to the template by name; REPORTHEADER depends on whether the section
  // is "Q".
  t.names = {{QStringLiteral("STRDEPARTMENT"), QStringLiteral("ZEZUDE RID IVERU")},
             {QStringLiteral("HOSPITAL"), Globals::gstrCompany},
             {QStringLiteral("ADDRESS"), Globals::gstrAddress},
             {QStringLiteral("HOSPITALTITLE"), Globals::gstrTitle},
             {QStringLiteral("USERID"), Globals::employeeCode()},
             {QStringLiteral("FILENO"), names.fileNo},
             {QStringLiteral("ENCODER"), names.encoder},
             {QStringLiteral("VERIFIER"), names.verifier},
             {QStringLiteral("RADIOTITLE"), QStringLiteral("RADIOLOGIST")},
             {QStringLiteral("REPORTHEADER"), Globals::gstrSectionID == QLatin1String("Q")
                                                  ? QStringLiteral("MAMMOGRAPHY REPORT")
                                                  : QStringLiteral("INTERPRETATION")},
             {QStringLiteral("DOCTORID"), doctorID}};
  // A failed print gives only the short message, with no further detail.
  if (ModFunc::PrintByNames(t)) return true;
  ui::msg(notPrinted, QMessageBox::Ok, ui::Icon::Exclamation);
  return false;
}

}  // namespace results::freetext
