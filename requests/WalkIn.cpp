/*
 * Gives walk-in patients their hospital numbers and registers them, and checks the birth-date and
 * age boxes. takeNumber advances the shared counter row inside a transaction, skipping numbers
 * that already belong to a patient, and registerPatient wraps it together with the patient's
 * insert in one outer transaction. The date checks take today's date as a parameter;
 * workstationDate supplies it, from a clock that tests can replace.
 */
#include "requests/WalkIn.h"

#include <cmath>

#include "platform/conv/Conv.h"
#include "platform/conv/Count.h"
#include "platform/db/Connection.h"

namespace requests::walkin {

using db::Statement;

namespace {

const QString kCounter = QStringLiteral("PATIENT_DATA..tbLastWalkInNum");

// A function-local static, so the clock exists before any caller uses it; it stays empty until
// setWorkstationClock is called.
std::function<QDate()>& clockFn() {
  static std::function<QDate()> fn;
  return fn;
}

}  // namespace

QString nextNumber(const QString& lastopd, QString* digits) {
  QString prefix = lastopd.left(1);
  if (prefix.trimmed().isEmpty()) prefix.clear();
  const double n = conv::roundHalfUp(conv::leadingCount(lastopd.mid(1)) + 1);
  // A count that does not come out finite gives the digits "0", so the new number is the prefix
  // followed by "0".
  const QString d = std::isfinite(n) ? QString::number(n, 'f', 0) : QStringLiteral("0");
  if (digits) *digits = d;
  return prefix + d;
}

QString takeNumber(db::Connection& conn) {
  db::Transaction t(conn, {QStringLiteral("PATIENT_DATA")});
  QString number;
  // Rounds 0 to kMaxSkips make kMaxSkips + 1 tries; each try advances the counter again, so
  // skipped numbers are spent for good once the transaction commits.
  for (int round = 0; round <= kMaxSkips; ++round) {
    // The counter's update claims its row for this transaction: until it ends, no other
    // workstation can take a number, and it reads the number written here when it can.
    conn.takeCounter(kCounter, QStringLiteral("transnum"));
    const db::Recordset rs = conn.open(Statement::sql(QStringLiteral("SELECT lastopd FROM %1").arg(kCounter)));
    QString digits;
    number = nextNumber(rs.field(QStringLiteral("lastopd")).text(), &digits);
    conn.execute(Statement::sql(QStringLiteral("UPDATE %1 SET lastopd = ?, transnum = ?").arg(kCounter), {number, digits}));
    const db::Recordset used =
        conn.open(Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_WalkInNumberUsed"), {number}));
    // A RecCount of 0 means no saved patient holds the number, so it is committed and returned.
    if (used.field(QStringLiteral("RecCount")).toInt() == 0) {
      t.commit();
      return number;
    }
  }
  // The last number tried is carried in the exception, and the transaction is left uncommitted.
  throw NoFreeNumber{number};
}

QString registerPatient(db::Connection& conn, const Patient& p) {
  db::Transaction t(conn, {QStringLiteral("PATIENT_DATA")});
  // The number is taken inside this outer transaction, so a failed insert gives the number back
  // along with the record.
  const QString number = takeNumber(conn);
  conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"),
                               {number, p.lastName, p.firstName, p.middleName, p.houseStreet, p.barangay, p.townCode,
                                p.birthDate, p.civilStatus, p.age, p.sex}));
  t.commit(number);
  return number;
}

// A birth on 12/31/2000 counted on 01/01/2001 gives 1, although only a day has passed.
int calendarYears(const QDate& birth, const QDate& today) { return today.year() - birth.year(); }

QString birthDateProblem(const QDate& birth, const QDate& today) {
  if (birth > today) return QStringLiteral("The birth date %1 is later than today.").arg(conv::mdy(birth));
  // A birth exactly kMaxAge years before today passes; one day earlier is refused.
  if (birth < today.addYears(-kMaxAge))
    return QStringLiteral("The birth date %1 is more than %2 years ago.").arg(conv::mdy(birth)).arg(kMaxAge);
  return {};
}

QString birthDateProblem(const QString& text, const QDate& today) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const QDate birth = conv::parseDate(t);
  if (!birth.isValid())
    return QStringLiteral("The birth date \"%1\" is not a date. Enter it as mm/dd/yyyy, or leave it empty.").arg(t);
  return birthDateProblem(birth, today);
}

QString ageProblem(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const double years = conv::leadingNumber(t);
  // A leading minus is refused even when the number read is 0, so "-0" fails while "0" passes.
  if (!t.startsWith(QLatin1Char('-')) && years >= 0 && years <= kMaxAge) return {};
  return QStringLiteral("The age \"%1\" is not an age. Enter the years, from 0 to %2, or leave it empty.")
      .arg(t)
      .arg(kMaxAge);
}

QDate workstationDate() { return clockFn() ? clockFn()() : QDate::currentDate(); }

void setWorkstationClock(std::function<QDate()> clock) { clockFn() = std::move(clock); }

}  // namespace requests::walkin
