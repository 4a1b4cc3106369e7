// One stored-procedure call through Connection against the same query as a raw prepared
// SQLite statement; prints the ratio of the two (target: at most 1.3).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlDialect.h"

namespace {

// Created in prepareData and deleted at the end of main; both benchmarks open the same files in
// it.
QTemporaryDir* g_dir = nullptr;

void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  auto conn = db::openDatabase(g_dir->path());
  // The 5000 inserts share one transaction and commit together.
  db::Transaction t(*conn);
  // Keys run from A0 to A4999, the range the benchmarks look up.
  for (int i = 0; i < 5000; ++i)
    conn->execute(db::Statement::sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAccount VALUES (?, ?)"),
                                     {QStringLiteral("A%1").arg(i), QStringLiteral("COMPANY NUMBER %1").arg(i)}));
  t.commit();
}

const QString kProc = QStringLiteral("RADIOLOGY..spRadio_SearchAccount");

void BM_ProcedureThroughConnection(benchmark::State& state) {
  // Opened once per call of this function, outside the timed loop, so only the procedure calls are
  // timed.
  db::SqliteConnection conn(g_dir->path(), db::catalogueFor());
  int i = 0;
  for (auto _ : state) {
    // i++ % 5000 cycles through the keys, so every call finds a row: when i is 5002 the call looks
    // up A2.
    db::Recordset rs = conn.open(db::Statement::proc(kProc, {QStringLiteral("A%1").arg(i++ % 5000)}));
    benchmark::DoNotOptimize(rs.text(QStringLiteral("Company")));
  }
}
BENCHMARK(BM_ProcedureThroughConnection);

void BM_RawPreparedStatement(benchmark::State& state) {
  sqlite3* h = nullptr;
  sqlite3_open_v2(QDir(g_dir->path()).filePath(QStringLiteral("sonavel.db")).toUtf8().constData(), &h,
                  SQLITE_OPEN_READWRITE, nullptr);
  // The account table is in a file of its own; attaching it as BUILD_FILE lets this one handle
  // reach it.
  const QString attach = QStringLiteral("ATTACH DATABASE '%1' AS BUILD_FILE").arg(QDir(g_dir->path()).filePath(QStringLiteral("BUILD_FILE.db")));
  sqlite3_exec(h, attach.toUtf8().constData(), nullptr, nullptr, nullptr);
  // The procedure's first statement is translated once and prepared outside the loop, so each
  // iteration only binds, steps and resets.
  const QByteArray sql = db::translateSql(db::catalogueFor()->find(kProc)->statements.first()).toUtf8();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
  int i = 0;
  for (auto _ : state) {
    // The same work a caller does: a text argument in, the row's texts out.
    const QByteArray arg = QStringLiteral("A%1").arg(i++ % 5000).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, because arg is destroyed at the end of the
    // iteration.
    sqlite3_bind_text(st, 1, arg.constData(), arg.size(), SQLITE_TRANSIENT);
    QString company;
    while (sqlite3_step(st) == SQLITE_ROW) {
      company = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    }
    // Resetting lets the same prepared statement run again with the next binding.
    sqlite3_reset(st);
    benchmark::DoNotOptimize(company);
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(h);
}
BENCHMARK(BM_RawPreparedStatement);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Adjusted real time is per iteration, in each run's unit. Both benchmarks use the default
    // unit, so the ratio below has no unit.
    for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  prepareData();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double through = reporter.times["BM_ProcedureThroughConnection"];
  const double raw = reporter.times["BM_RawPreparedStatement"];
  // If the raw benchmark was filtered out, its time reads as 0 from the map and no ratio is
  // printed.
  if (raw > 0) std::printf("Connection / raw statement: %.2fx (target: at most 1.3x)\n", through / raw);
  delete g_dir;
  return 0;
}
