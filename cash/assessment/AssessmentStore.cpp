/*
 * Stores cash assessments. save checks the patient once, then opens a BILLING transaction. Inside
 * it, takeNumber draws counter values until one is not yet a refnum in tbCashAssessment, and each
 * coded line goes in through one entry call under that number. dumpSlipLine fills the print buffer
 * a line at a time, and reprintLines reads an assessment back and derives each unit price.
 */
#include "cash/assessment/AssessmentStore.h"

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "requests/RequestCommon.h"

namespace cash::assessment {

using db::Statement;

// Plain concatenation without padding: "WC" and 7 give "WC7".
QString assessmentNumber(const QString& revenueID, qint64 counter) { return revenueID + QString::number(counter); }

QString takeNumber(db::Connection& conn, const QString& revenueID) {
  db::Transaction t(conn, {QStringLiteral("BILLING")});
  // Every pass takes one counter value, so the held numbers (finitely many) are passed.
  for (;;) {
    // The counter's update claims its row for this transaction: until it ends, no other
    // workstation can take a number.
    const QString number = assessmentNumber(revenueID, conn.takeCounter(QStringLiteral("BILLING..tbAssessmentNum"),
                                                                        QStringLiteral("AssessmentNum")));
    const db::Recordset used = conn.open(Statement::sql(
        QStringLiteral("select count(*) [RecCount] from BILLING..tbCashAssessment where refnum = ?"), {number}));
    // A count of zero means no stored line holds the number, so it is committed and returned.
    // Otherwise the loop draws the next value.
    if (used.field(QStringLiteral("RecCount")).toInt() == 0) {
      t.commit();
      return number;
    }
  }
}

// The first argument is passed empty. The order of the fourteen arguments is the procedure's, not
// the struct's.
Statement entryCall(const Assessment& a, const AssessmentLine& line, const QString& number) {
  return Statement::proc(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"),
                         {QString(), a.patientName, a.date, line.department, line.code, line.quantity, line.amount,
                          a.userID, number, a.idNum, a.hospNum, a.doctorID, a.doctorName, a.revenueID});
}

QString save(db::Connection& conn, const Assessment& a) {
  // The patient check runs at most once, and only when some line has a code; the break stops after
  // the first coded line.
  for (const AssessmentLine& line : a.lines)
    if (!line.code.isEmpty()) {
      requests::requirePatient({a.hospNum, a.idNum, QStringLiteral("admission number")});
      break;
    }
  db::Transaction t(conn, {QStringLiteral("BILLING")});
  const QString number = takeNumber(conn, a.revenueID);
  for (const AssessmentLine& line : a.lines)
    if (!line.code.isEmpty()) conn.execute(entryCall(a, line, number));
  t.commit(number);
  return number;
}

void dumpSlipLine(db::Connection& conn, const AssessmentLine& line, const QString& userID) {
  conn.execute(Statement::proc(QStringLiteral("REPORTS..spGlobal_DumpChargeSlip"),
                               {line.code, line.particular, line.quantity, line.price, line.amount, userID, QString()}));
}

QVector<AssessmentLine> reprintLines(db::Connection& conn, const QString& number) {
  QVector<AssessmentLine> out;
  db::Recordset rs =
      conn.open(Statement::proc(QStringLiteral("Radiology.dbo.spMRI_AssessmentReprint"), {number}));
  for (; !rs.eof(); rs.moveNext()) {
    AssessmentLine l;
    l.code = rs.text(QStringLiteral("Code"));
    l.particular = rs.text(QStringLiteral("Description"));
    l.quantity = rs.text(QStringLiteral("Quantity"));
    l.amount = rs.text(QStringLiteral("Amount"));
    const double quantity = conv::leadingNumber(l.quantity);
    // A line without a quantity has no unit price.
    if (quantity != 0) l.price = conv::plainNumber(conv::leadingNumber(l.amount) / quantity);
    out << l;
  }
  return out;
}

}  // namespace cash::assessment
