// A department's ten years up to today, made for the search benchmarks: 1,000,000 request
// lines, 303,000 patients (101,000 of them walk-ins) whose surnames are as skewed as real ones
// (the commonest on about one patient in ten), 60,000 admissions (the latest still in the
// wards), 240,000 out-patient registrations, 150,000 cash assessments of two lines each, nearly
// a million results, and the nursing stations' lines, prepaid requests, discharge notices,
// schedules, film loans, file numbers and posted charges that go with them. The same data at
// every run, dated back from today.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <string>
#include <vector>

namespace db {
class Connection;
class SqliteConnection;
}

namespace bench {

constexpr int kRequests = 1000000;     // request lines, two to a charge slip or receipt
constexpr int kHospitalPatients = 202000;
constexpr int kWalkIns = 101000;
constexpr int kAdmissions = 60000;
constexpr int kCurrentAdmissions = 310;
constexpr int kRegistrations = 240000;
constexpr int kCurrentRegistrations = 500;
constexpr int kSurnames = 5000;

// The goals of a search a user waits on: a call that returns a screenful (at most kScreenful
// rows) under kScreenfulMs, a longer list under kListMs. A period report's call sums every line
// of its period however few rows it gives, and its user waits for the printed preview (whose
// whole time bench_periodreport measures): it is held to the goal of a longer list.
inline constexpr double kScreenfulMs = 5.0;
inline constexpr double kListMs = 50.0;
inline constexpr int kScreenful = 100;
// The rows a list its window shows as they are read reads before it shows (ui::LazyRows::kFirstRows).
inline constexpr int kFirstScreen = 200;

// Whether a call misses its goal: a period report by its whole time; a list its window reads as
// it comes (its first screen timed: firstScreenMs >= 0) by that first screen, which holds all of
// a screenful; any other call by its whole time. A screenful has the screenful's goal, a longer
// list the list's.
inline bool overGoal(double wholeMs, int rows, double firstScreenMs = -1, bool periodReport = false) {
  if (periodReport) return wholeMs >= kListMs;
  const double waited = firstScreenMs >= 0 ? firstScreenMs : wholeMs;
  return waited >= (rows <= kScreenful ? kScreenfulMs : kListMs);
}

// Surnames: the common ones first, then made-up ones of two or three parts; a surname's share
// falls with its rank as 1/rank, so the first is worn by about one patient in nine.
class Surnames {
 public:
  Surnames();
  const QString& draw(double u) const;
  const QString& at(int rank) const { return names_[rank]; }

 private:
  QStringList names_;
  std::vector<double> cumulative_;
};

// The ten years: `at(f)` is the moment a fraction f of them has passed (f = 1: now).
struct Span {
  QDateTime start, end;
  qint64 seconds = 0;
  QDateTime at(double f) const { return start.addSecs(qint64(f * double(seconds))); }
  static QString text(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
  QString textAt(double f) const { return text(at(f)); }
};

// The ten years ending now.
Span tenYears();

QString hospitalPatient(int p);  // p from 0
QString walkIn(int w);
QString admission(int a);
QString registration(int o);

// Fills a newly made, empty embedded database (its schema in place) with the ten years,
// demo master files included, in one transaction.
void makeData(db::SqliteConnection& conn, const Span& span, const Surnames& surnames);

// The "$name" values the waited calls name (bench/WaitedProcedures.h), read from the data.
std::map<QString, QString> callValues(db::Connection& conn, const Span& span, const Surnames& surnames);

// A waited call with its "$name" values filled in.
struct Call {
  std::string label;
  QString procedure;
  QVariantList args;
  bool periodReport = false;  // held to a longer list's goal (overGoal)
};
// Every waited call with its values; a value missing from the data ends the program.
std::vector<Call> resolveCalls(const std::map<QString, QString>& values);

}  // namespace bench
