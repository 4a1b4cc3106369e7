#pragma once
#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// Walk-in patients: cash patients who have no registration in the hospital. They get a
// walk-in hospital number from the counter PATIENT_DATA..tbLastWalkInNum and are saved as
// one record (RADIOLOGY..spRadio_AddCashPatient).
namespace requests::walkin {

// A walk-in patient as the registration window sends it: every value as typed.
struct Patient {
  QString lastName, firstName, middleName;
  QString houseStreet, barangay;
  QString townCode;     // the address code of the town; empty when none was picked
  QString birthDate;    // as typed
  QString civilStatus;  // "0" child to "5" divorced
  QString age;          // as typed
  QString sex;          // "M" or "F"
};

// The walk-in number that follows `lastopd`, the last one given: its first character is
// the prefix (dropped when blank); the rest is read as a number from its start (blanks
// skipped, no digits read as 0); the new number is the prefix and that number plus one in
// plain digits ("W0099" gives "W100", "W" gives "W1", " 17" gives "18"). `digits` receives
// the digits alone.
QString nextNumber(const QString& lastopd, QString* digits = nullptr);

// How many taken numbers that already belong to a patient are skipped before a
// registration gives up.
inline constexpr int kMaxSkips = 50;

// Raised when no free number was found within kMaxSkips + 1 takes; nothing is kept.
struct NoFreeNumber {
  QString lastTried;
};

// Takes the next free walk-in number inside the caller's transaction: the counter row is
// claimed and advanced atomically (Connection::takeCounter), so no other workstation can
// take the same number, and a transaction that rolls back spends none. A number already
// held by a saved patient is skipped, at most kMaxSkips times (then NoFreeNumber).
QString takeNumber(db::Connection& conn);

// Registers a walk-in patient as one transaction: the number is taken and the record
// written; gives the hospital number. On any error (db::DbError, NoFreeNumber) nothing is
// written and no number is spent.
QString registerPatient(db::Connection& conn, const Patient& p);

// Calendar years from a birth date to `today`: that year minus the birth year, whether or
// not the birthday has come.
int calendarYears(const QDate& birth, const QDate& today);

// The checks of the birth-date and age boxes before a save. Each gives the message for the
// user, or empty text when the box may be saved as it is. Empty boxes pass. A birth date
// must read as a real date ("02/30/2026" does not), not later than `today` and not more
// than kMaxAge years before it; an age must not be negative nor above kMaxAge years.
inline constexpr int kMaxAge = 150;
QString birthDateProblem(const QString& text, const QDate& today);
QString birthDateProblem(const QDate& birth, const QDate& today);
QString ageProblem(const QString& text);

// The workstation's date (the age boxes count from it); tests may set their own clock.
QDate workstationDate();
void setWorkstationClock(std::function<QDate()> clock);

}  // namespace requests::walkin
