// Every procedure a window waits on (bench/WaitedProcedures.h), timed on a department's ten
// years up to today: 1,000,000 request lines, 303,000 patients (101,000 of them walk-ins)
// whose surnames are as skewed as real ones (the commonest on about one patient in ten),
// 60,000 admissions (the latest still in the wards), 240,000 out-patient registrations,
// 150,000 cash assessments of two lines each, nearly a million results, and the nursing
// stations' lines, prepaid requests, discharge notices, schedules, film loans, file numbers
// and posted charges that go with them. Each call runs through the connection as the client
// calls it, so a time includes reading the rows into the client's record set. Before the
// timings every procedure's plan is printed with its whole-table scans (the SCAN lines of
// EXPLAIN QUERY PLAN); after them a summary against the goals: a call that returns a
// screenful (at most 100 rows) under 5 ms, a longer list or a period report under 50 ms.
//
//   bench_search [--benchmark_filter=REGEX] [other Google Benchmark options]
//   SONAVEL_DEFINITIONS=DIR bench_search     measures another set of procedures and indexes
//   bench_search --keep                       keeps the data folder (its path is printed)
//   bench_search --data DIR                   times the data of a kept folder (its schema brought up
//                                             to date first), without making the data again
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/TenYears.h"
#include "bench/WaitedProcedures.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteConnection.h"

namespace {

using namespace bench;  // the ten years

QTemporaryDir* g_dir = nullptr;
std::shared_ptr<db::SqliteConnection> g_conn;
std::map<QString, QString> g_values;  // the "$name" values of the calls

QString firstValue(const QString& sql, const QVariantList& values = {}) {
  const db::Recordset rs = g_conn->open(db::Statement::sql(sql, values));
  return rs.eof() ? QString() : rs.at(0, 0).toString();
}

// The data of a folder made earlier (--data DIR, kept with --keep), or ten years made now.
void prepareData(const QString& dataDir) {
  const Span span = tenYears();
  const Surnames surnames;
  if (dataDir.isEmpty()) {
    g_dir = new QTemporaryDir;
    db::ensureDatabase(g_dir->path());
    g_conn = db::openDatabase(g_dir->path());
    g_conn->skipDiskSyncs();
    makeData(*g_conn, span, surnames);
  } else {
    QElapsedTimer clock;
    clock.start();
    g_conn = db::openDatabase(dataDir);  // a schema that changed is applied again here
    std::printf("Data of %s opened in %.1f s\n", qPrintable(dataDir), clock.elapsed() / 1000.0);
  }

  g_values = callValues(*g_conn, span, surnames);

  const auto count = [](const char* sql) { return firstValue(QString::fromLatin1(sql)).toStdString(); };
  std::printf("Ten years, %s to %s:\n", qPrintable(span.start.date().toString(Qt::ISODate)),
              qPrintable(span.end.date().toString(Qt::ISODate)));
  std::printf("  %s request lines (%s of the unit, %s of them pending), %s results (%s unverified)\n",
              count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC'").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'P'").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULResult").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULResult WHERE VerifyByID IS NULL").c_str());
  std::printf("  %s patients (%s walk-ins; %s named %s), %s admissions (%s in the wards), %s registrations (%s open)\n",
              count("SELECT count(*) FROM PATIENT_DATA.tbMaster").c_str(), count("SELECT count(*) FROM PATIENT_DATA.tbCashPatient").c_str(),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM PATIENT_DATA.tbMaster WHERE LastName = ?"),
                                    {surnames.at(0)})),
              qPrintable(surnames.at(0)), count("SELECT count(*) FROM PATIENT_DATA.tbPatient2").c_str(),
              count("SELECT count(*) FROM PATIENT_DATA.tbPatient2 WHERE DischargeDate IS NULL").c_str(),
              count("SELECT count(*) FROM PATIENT_DATA.tbOutPatient").c_str(),
              count("SELECT count(*) FROM PATIENT_DATA.tbOutPatient WHERE DcrDate IS NULL").c_str());
  std::printf("  %s assessment lines, %s posted charges, %s file numbers, %s nursing lines, %s prepaid requests\n",
              count("SELECT count(*) FROM BILLING.tbCashAssessment").c_str(), count("SELECT count(*) FROM BILLING.tbCharges").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbOBFileNum").c_str(), count("SELECT count(*) FROM RADIOLOGY.tbOBNurseRequest").c_str(),
              count("SELECT count(*) FROM RADIOLOGY.tbRadioPrepaidRequest").c_str());
  std::fflush(stdout);
}

// The calls of WaitedProcedures.h with their "$name" values filled in.
std::vector<Call> calls() { return resolveCalls(g_values); }

// A SCAN line of a plan that reads a stored table or index, not a one-row constant, a
// subquery or a common table expression of the statement.
bool readsWholeTable(const QString& detail, const QString& statement) {
  if (!detail.startsWith(QLatin1String("SCAN ")) || detail == QLatin1String("SCAN CONSTANT ROW")) return false;
  const QString object = detail.mid(5).section(QLatin1Char(' '), 0, 0);
  if (object.startsWith(QLatin1Char('('))) return false;
  static const QRegularExpression cte(QStringLiteral("(?:\\bWITH|,)\\s*(\\w+)\\s*(?:\\([^)]*\\))?\\s+AS\\s*(?:NOT\\s+)?"
                                                     "(?:MATERIALIZED\\s*)?\\("),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression alias(QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)\\s+(?:AS\\s+)?(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  QStringList derived;
  for (auto it = cte.globalMatch(statement); it.hasNext();) derived << it.next().captured(1);
  for (auto it = alias.globalMatch(statement); it.hasNext();) {
    const auto m = it.next();
    if (derived.contains(m.captured(1), Qt::CaseInsensitive)) derived << m.captured(2);
  }
  return !derived.contains(object, Qt::CaseInsensitive);
}

// Each procedure's plan (EXPLAIN QUERY PLAN of every statement), followed by its lines that
// read a whole stored table or index (SCAN).
void printPlans(const std::vector<Call>& list) {
  std::set<QString> done;
  std::printf("\nPlans; the SCAN lines read a whole table or index:\n");
  for (const Call& s : list) {
    if (!done.insert(db::ProcedureCatalogue::key(s.procedure)).second) continue;
    const db::Procedure* p = g_conn->catalogue().find(s.procedure);
    if (!p) {
      std::printf("  %s: not in the catalogue\n", qPrintable(s.procedure));
      continue;
    }
    QStringList plan, scans;
    for (const QString& st : p->statements) {
      const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + st).toUtf8();
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(g_conn->handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        plan << QStringLiteral("(cannot explain: %1)").arg(QString::fromUtf8(sqlite3_errmsg(g_conn->handle())));
        continue;
      }
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString detail = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        plan << detail;
        if (readsWholeTable(detail, st)) scans << detail;
      }
      sqlite3_finalize(stmt);
    }
    std::printf("  %s\n", qPrintable(p->name));
    for (const QString& line : plan) std::printf("      %s\n", qPrintable(line));
    std::printf("    whole-table scans: %s\n", scans.isEmpty() ? "none" : qPrintable(scans.join(QStringLiteral("; "))));
  }
  std::printf("\n");
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  struct Time {
    std::string name;
    double ms;
    int rows;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
        const auto rows = r.counters.find("rows");
        times.push_back({r.run_name.function_name, r.GetAdjustedRealTime(),  // in ms, the unit set below
                         rows == r.counters.end() ? 0 : int(rows->second.value)});
      }
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<Time> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bool keep = false;
  QString dataDir;
  for (int i = 1; i < argc; ++i) {
    keep = keep || std::strcmp(argv[i], "--keep") == 0;
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) dataDir = QString::fromLocal8Bit(argv[++i]);
  }
  prepareData(dataDir);
  if (keep && g_dir) {
    g_dir->setAutoRemove(false);
    std::printf("Data folder kept: %s\n", qPrintable(g_dir->path()));
  }
  const std::vector<Call> list = calls();
  printPlans(list);
  for (const Call& s : list) {
    benchmark::RegisterBenchmark(s.label.c_str(), [s](benchmark::State& state) {
      for (auto _ : state) {
        try {
          const db::Recordset rs = g_conn->open(db::Statement::proc(s.procedure, s.args));
          state.counters["rows"] = rs.recordCount();
        } catch (const db::DbError& e) {
          state.SkipWithError(qPrintable(e.message()));
          break;
        }
      }
    })->Unit(benchmark::kMillisecond)->MinTime(0.2);
  }
  // A long list its window shows as it is read: the time to its first screen, the read then
  // let go (the window reads the rest while it answers).
  const std::string kFirst = "first screen: ";
  for (const Call& s : list) {
    if (!bench::streamedLists().contains(s.procedure, Qt::CaseInsensitive)) continue;
    benchmark::RegisterBenchmark((kFirst + s.label).c_str(), [s](benchmark::State& state) {
      for (auto _ : state) {
        try {
          const auto rows = g_conn->openStream(db::Statement::proc(s.procedure, s.args), kFirstScreen);
          state.counters["rows"] = rows->rowCount();
          rows->close();
        } catch (const db::DbError& e) {
          state.SkipWithError(qPrintable(e.message()));
          break;
        }
      }
    })->Unit(benchmark::kMillisecond)->MinTime(0.2);
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::map<std::string, double> firstScreen;
  for (const auto& t : reporter.times)
    if (t.name.rfind(kFirst, 0) == 0) firstScreen[t.name.substr(kFirst.size())] = t.ms;
  std::set<std::string> reports;
  for (const Call& c : list)
    if (c.periodReport) reports.insert(c.label);
  int over = 0, timed = 0;
  std::printf("\nGoals at %d request lines: a screenful (at most %d rows) under %.0f ms, a longer list or a period "
              "report under %.0f ms (a list shown as it is read: by its first screen of %d rows, which holds all of a screenful)\n",
              kRequests, kScreenful, kScreenfulMs, kListMs, kFirstScreen);
  for (const auto& t : reporter.times) {
    if (t.name.rfind(kFirst, 0) == 0) continue;
    ++timed;
    const auto first = firstScreen.find(t.name);
    const bool streamed = first != firstScreen.end();
    const bool report = reports.count(t.name) > 0;
    const bool slow = overGoal(t.ms, t.rows, first != firstScreen.end() ? first->second : -1, report);
    over += slow;
    if (streamed)
      std::printf("  %-42s %10.3f ms %8d rows, first screen %8.3f ms%s\n", t.name.c_str(), t.ms, t.rows, first->second,
                  slow ? "   OVER" : "");
    else
      std::printf("  %-42s %10.3f ms %8d rows%s%s\n", t.name.c_str(), t.ms, t.rows, report ? ", period report" : "",
                  slow ? "   OVER" : "");
  }
  std::printf("%d of %d over their goal\n", over, timed);
  g_conn.reset();
  delete g_dir;
  return 0;
}
