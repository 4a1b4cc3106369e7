// The department on a database server, measured (never run by `make test`):
//
//   bench_server call      a procedure call through the server connection against the same
//                          statement sent through raw libpq prepared statements
//   bench_server saves     8 client processes saving whole cash requests and assessments at
//                          once, on the server and on the embedded files: throughput, save waits
//                          (p50, p99, max), lost saves and duplicate numbers; each client's
//                          first saves, which prepare its statements, are made before the clock
//                          starts, as a running desk's are
//   bench_server kill      a client killed (SIGKILL) in the middle of 100 saves: torn saves and
//                          gaps in the counters
//   bench_server searches [DIR]
//                          every search a user waits on (bench/WaitedProcedures.h) at a
//                          department's ten years (bench/TenYears.h) copied to the server: each
//                          procedure's plan there, then each call's time beside the embedded
//                          engine's on the same data, against the goals (a list its window
//                          shows as it is read by its first screen, as bench_search counts
//                          it, both engines' first screens printed); DIR: the data folder
//                          kept by `bench_search --keep`, or one made there and kept
//   bench_server all       all four
//   bench_server plan PROCEDURE [VALUE...]
//                          a closer look at one call on the searches' kept database: each
//                          statement as the server runs it, then its plan as run (EXPLAIN
//                          ANALYZE, BUFFERS), its values bound
//   bench_server time PROCEDURE [VALUE...]
//                          one call timed on the searches' kept database as the searches time
//                          it: read whole, then to its first screen as a window reads it
//
// SONAVEL_BENCH_SERVER is the connection string of a database of the server where the
// benchmark may make databases of its own (`sonavel_bench_*`, dropped afterwards, but for the
// searches' when SONAVEL_BENCH_KEEP is set); without it `make bench-server` runs the benchmark
// on a throwaway cluster.
#include <libpq-fe.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/TenYears.h"
#include "bench/WaitedProcedures.h"
#include "cash/assessment/AssessmentStore.h"
#include "cash/cashier/CashRequestStore.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/SqliteConnection.h"

namespace {

using bench::kListMs;
using bench::kScreenful;
using bench::kScreenfulMs;
namespace c = cash::cashier;
namespace a = cash::assessment;

QString admin() { return qEnvironmentVariable("SONAVEL_BENCH_SERVER").trimmed(); }

std::shared_ptr<db::Connection> openLocation(const QString& location) {
  if (QDir(location).exists()) return std::make_shared<db::SqliteConnection>(location, db::catalogueFor());
  return db::connectServer(location, db::definitionsDir());
}

// A fresh server database with the definitions; gives its connection string.
QString makeEmptyServerDatabase(const QString& name) {
  auto adm = db::connectServer(admin(), db::definitionsDir());
  adm->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
  adm->executeServerSql(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'").arg(name));
  const QString where = admin() + QStringLiteral(" dbname=") + name;
  auto conn = db::connectServer(where, db::definitionsDir());
  db::ensureServerDatabase(*conn, db::definitionsDir());
  return where;
}

// The same with the demo data.
QString makeServerDatabase(const QString& name) {
  const QString where = makeEmptyServerDatabase(name);
  auto conn = db::connectServer(where, db::definitionsDir());
  db::loadDemoData(*conn);
  return where;
}

void dropServerDatabase(const QString& name) {
  auto adm = db::connectServer(admin(), db::definitionsDir());
  adm->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

QString makeEmbeddedDatabase(const QString& dir) {
  db::ensureDatabase(dir);
  auto conn = db::openDatabase(dir);
  db::loadDemoData(*conn);
  return dir;
}

c::CashRequest cashRequest() {
  c::CashRequest r;
  r.idNum = QStringLiteral("CASH");
  r.hospNum = QStringLiteral("BENCH");
  r.roomID = QStringLiteral("OPD");
  r.doctorID = QStringLiteral("D001");
  r.userID = QString::number(QCoreApplication::applicationPid());
  r.revenueID = QStringLiteral("WC");
  r.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1"), QStringLiteral("1200.00"), {}, {}, {}},
             {QStringLiteral("WC"), QStringLiteral("WC005"), QString(), QStringLiteral("1"), QStringLiteral("1600.00"), {}, {}, {}}};
  return r;
}

a::Assessment assessment() {
  a::Assessment e;
  e.patientName = QStringLiteral("BENCH");
  e.date = QStringLiteral("12/12/2026");
  e.idNum = QStringLiteral("CASH");
  e.hospNum = QStringLiteral("BENCH");
  e.userID = QString::number(QCoreApplication::applicationPid());
  e.revenueID = QStringLiteral("WC");
  e.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1200.00"), QStringLiteral("1"),
              QStringLiteral("1200.00")},
             {QStringLiteral("CS"), QStringLiteral("1001"), QString(), QStringLiteral("85.00"), QStringLiteral("2"),
              QStringLiteral("170.00")}};
  return e;
}

// One client process: COUNT saves, cash requests and assessments in turn; prints each number
// with the microseconds its save took. `together`: first one save of each kind, which
// prepares the client's statements as a workstation's first saves do (printed with "warm"),
// then "ready", and the timed saves start when a line comes on the input.
int saver(const QString& location, int count, bool together) {
  auto conn = openLocation(location);
  conn->setCommandTimeout(120);
  const c::CashRequest r = cashRequest();
  const a::Assessment e = assessment();
  if (together) {
    for (int i = 0; i < 2; ++i) {
      QElapsedTimer t;
      t.start();
      const QString number = i % 2 == 0 ? c::save(*conn, r) : a::save(*conn, e);
      std::printf("%s %lld warm\n", qPrintable(number), qlonglong(t.nsecsElapsed() / 1000));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 1;
  }
  for (int i = 0; i < count; ++i) {
    QElapsedTimer t;
    t.start();
    const QString number = i % 2 == 0 ? c::save(*conn, r) : a::save(*conn, e);
    std::printf("%s %lld\n", qPrintable(number), qlonglong(t.nsecsElapsed() / 1000));
    std::fflush(stdout);
  }
  return 0;
}

struct Run {
  QStringList numbers;  // of every save, the warm-up ones too
  std::vector<double> waitsMs;
  int timed = 0;
  double seconds = 0;
};

// PROCESSES clients at once: each warms up, and once all are ready they save EACH times at
// the same moment, timed from then to the last save's end.
Run runSavers(const QString& location, int processes, int each) {
  std::vector<std::unique_ptr<QProcess>> procs;
  for (int i = 0; i < processes; ++i) {
    procs.push_back(std::make_unique<QProcess>());
    procs.back()->start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--saver"), location, QString::number(each), QStringLiteral("--together")});
  }
  std::vector<QByteArray> output(procs.size());
  for (size_t i = 0; i < procs.size(); ++i)
    while (!output[i].contains("ready\n") && procs[i]->waitForReadyRead(120000)) output[i] += procs[i]->readAllStandardOutput();
  QElapsedTimer t;
  t.start();
  for (auto& p : procs) p->write("go\n");
  for (auto& p : procs) p->waitForBytesWritten(10000);
  Run out;
  for (size_t i = 0; i < procs.size(); ++i) {
    QProcess& p = *procs[i];
    p.waitForFinished(-1);
    if (p.exitCode() != 0) std::fprintf(stderr, "a client failed: %s\n", p.readAllStandardError().constData());
    output[i] += p.readAllStandardOutput();
  }
  out.seconds = t.nsecsElapsed() / 1e9;
  for (const QByteArray& all : output)
    for (const QByteArray& line : all.split('\n')) {
      const QList<QByteArray> parts = line.trimmed().split(' ');
      if (parts.size() < 2) continue;
      out.numbers << QString::fromUtf8(parts[0]);
      if (parts.size() == 3) continue;  // a warm-up save
      out.waitsMs.push_back(parts[1].toDouble() / 1000.0);
      ++out.timed;
    }
  return out;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t k = std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5));
  return v[k];
}

// Saves that landed, by their numbers in the database, and how many of them are not whole.
struct Check {
  int slips = 0, assessments = 0, tornSlips = 0, tornAssessments = 0, duplicates = 0, gaps = 0;
};

Check check(const QString& location, const QStringList& printed) {
  auto conn = openLocation(location);
  Check out;
  auto numbers = [&](const QString& sql) {
    QList<qint64> n;
    for (db::Recordset rs = conn->open(db::Statement::sql(sql)); !rs.eof(); rs.moveNext()) {
      QString s = rs.field(0).text();
      s.remove(QLatin1Char('C')).remove(QLatin1Char('W'));
      n << s.toLongLong();
      if (rs.field(1).toInt() != 2) ++(sql.contains(QLatin1String("tbOBULRequest")) ? out.tornSlips : out.tornAssessments);
    }
    return n;
  };
  QList<qint64> slips = numbers(QStringLiteral(
      "SELECT RefNum, COUNT(*) FROM RADIOLOGY..tbOBULRequest WHERE HospNum = 'BENCH' GROUP BY RefNum ORDER BY RefNum"));
  QList<qint64> assessed = numbers(QStringLiteral(
      "SELECT RefNum, COUNT(*) FROM BILLING..tbCashAssessment WHERE PatientName = 'BENCH' GROUP BY RefNum ORDER BY RefNum"));
  out.slips = int(slips.size());
  out.assessments = int(assessed.size());
  out.duplicates = int(printed.size() - QSet<QString>(printed.begin(), printed.end()).size());
  // The numbers the saves took run on from the counters' start without a hole, and the
  // counters stand one past the last.
  for (QList<qint64>* list : {&slips, &assessed}) {
    std::sort(list->begin(), list->end());
    for (int i = 1; i < list->size(); ++i)
      if ((*list)[i] != (*list)[i - 1] + 1) ++out.gaps;
  }
  const qint64 cslip = conn->open(db::Statement::sql(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"))).field(0).toInt();
  const qint64 anum =
      conn->open(db::Statement::sql(QStringLiteral("SELECT AssessmentNum FROM BILLING..tbAssessmentNum"))).field(0).toInt();
  if (!slips.isEmpty() && cslip != slips.last() + 1) ++out.gaps;
  if (!assessed.isEmpty() && anum != assessed.last() + 1) ++out.gaps;
  return out;
}

void printRun(const char* engine, const Run& r, const Check& k, int expected) {
  std::printf("%-9s %5d saves in %6.2f s = %7.1f saves/s; wait p50 %7.1f ms, p99 %7.1f ms, max %7.1f ms; "
              "lost %d, duplicate numbers %d, torn %d, gaps %d\n",
              engine, r.timed, r.seconds, r.timed / r.seconds, percentile(r.waitsMs, 0.5), percentile(r.waitsMs, 0.99),
              percentile(r.waitsMs, 1.0), expected - (k.slips + k.assessments), k.duplicates,
              k.tornSlips + k.tornAssessments, k.gaps);
}

void benchSaves() {
  const int processes = 8, each = 40;
  std::printf("\n== 8 clients saving whole cash requests and assessments (%d saves each, after two to warm up; "
              "lost, duplicates, torn and gaps over all of them) ==\n",
              each);
  {
    QTemporaryDir dir;
    const QString location = makeEmbeddedDatabase(dir.path());
    const Run r = runSavers(location, processes, each);
    printRun("embedded", r, check(location, r.numbers), processes * (each + 2));
  }
  if (admin().isEmpty()) return;
  const QString name = QStringLiteral("sonavel_bench_saves");
  const QString location = makeServerDatabase(name);
  const Run r = runSavers(location, processes, each);
  printRun("server", r, check(location, r.numbers), processes * (each + 2));
  dropServerDatabase(name);
}

void benchKill() {
  if (admin().isEmpty()) return;
  std::printf("\n== a client killed (SIGKILL) in the middle of 100 saves ==\n");
  const QString name = QStringLiteral("sonavel_bench_kill");
  const QString location = makeServerDatabase(name);
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--saver"), location, QStringLiteral("100")});
  QStringList printed;
  while (printed.size() < 50 && p.waitForReadyRead(60000))
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
      if (!line.trimmed().isEmpty()) printed << QString::fromUtf8(line.trimmed().split(' ').value(0));
  ::kill(pid_t(p.processId()), SIGKILL);
  p.waitForFinished();
  for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
    if (!line.trimmed().isEmpty()) printed << QString::fromUtf8(line.trimmed().split(' ').value(0));
  const Check k = check(location, printed);
  std::printf("killed after %d reported saves: %d saves landed, torn %d, duplicate numbers %d, gaps in the counters %d\n",
              int(printed.size()), k.slips + k.assessments, k.tornSlips + k.tornAssessments, k.duplicates, k.gaps);
  dropServerDatabase(name);
}

void benchCall() {
  if (admin().isEmpty()) {
    std::printf("SONAVEL_BENCH_SERVER is not set: no server figures\n");
    return;
  }
  std::printf("\n== a procedure call through the server connection and through raw libpq ==\n");
  const QString name = QStringLiteral("sonavel_bench_call");
  const QString location = makeServerDatabase(name);
  auto conn = db::connectServer(location, db::definitionsDir());
  // The look-ups a window waits on: a screenful of pending requests and a patient by name.
  struct Case {
    const char* procedure;
    QVariantList values;
  };
  const Case cases[] = {{"RADIOLOGY..spOB_SearchRequest", {QStringLiteral("1"), QStringLiteral("WC"), QString()}},
                        {"PATIENT_DATA..spTarnel_OutPatients", {QStringLiteral("SA")}}};
  const int rounds = 3000;
  for (const Case& cs : cases) {
    const db::Procedure* proc = db::catalogueFor()->find(QString::fromLatin1(cs.procedure));
    if (!proc || proc->statements.size() != 1) continue;
    const db::pg::Translated tr = db::pg::translate(proc->statements[0], conn->model());
    // Raw libpq: the same text prepared once, its values in the same order, every field read.
    PGconn* raw = PQconnectdb((location + QStringLiteral(" application_name=raw")).toUtf8().constData());
    QStringList path;
    for (const QString& n : db::databaseNames()) path << n.toLower();
    PQclear(PQexec(raw, ("SET search_path TO " + path.join(QStringLiteral(", ")) + QStringLiteral(", sonavel")).toUtf8().constData()));
    PQclear(PQprepare(raw, "q", tr.sql.toUtf8().constData(), int(tr.params.size()), nullptr));
    QVector<QByteArray> texts;
    for (const QString& p : tr.params) {
      int k = -1;
      for (int j = 0; j < proc->parameters.size(); ++j)
        if (proc->parameters[j].compare(p, Qt::CaseInsensitive) == 0) k = j;
      texts << cs.values.value(k).toString().toUtf8();
    }
    QVector<const char*> ptrs;
    for (int i = 0; i < texts.size(); ++i)
      ptrs << (cs.values.value(i).isNull() && texts[i].isEmpty() ? nullptr : texts[i].constData());
    auto rawCall = [&] {
      PGresult* r = PQexecPrepared(raw, "q", int(ptrs.size()), ptrs.constData(), nullptr, nullptr, 0);
      qint64 sink = 0;
      for (int row = 0; row < PQntuples(r); ++row)
        for (int col = 0; col < PQnfields(r); ++col) sink += PQgetlength(r, row, col);
      PQclear(r);
      return sink;
    };
    auto ourCall = [&] { return conn->open(db::Statement::proc(QString::fromLatin1(cs.procedure), cs.values)).recordCount(); };
    for (int i = 0; i < 50; ++i) {
      rawCall();
      ourCall();
    }
    // Alternating rounds, so that both meet the same server and machine load.
    qint64 rawNs = 0, ourNs = 0;
    int rows = 0;
    for (int i = 0; i < rounds; ++i) {
      QElapsedTimer t;
      t.start();
      rawCall();
      rawNs += t.nsecsElapsed();
      t.restart();
      rows = ourCall();
      ourNs += t.nsecsElapsed();
    }
    PQfinish(raw);
    std::printf("%-36s %3d rows: raw libpq %8.1f us, server connection %8.1f us, ratio %.3f\n", cs.procedure, rows,
                rawNs / 1000.0 / rounds, ourNs / 1000.0 / rounds, double(ourNs) / double(rawNs));
  }
  conn.reset();
  dropServerDatabase(name);
}

// ---- The searches a user waits on, at a department's ten years on the server ----

// Writes one value in COPY's text form: \N for NULL, text with its backslashes, tabs and line
// ends escaped.
void copyValue(QByteArray& out, sqlite3_stmt* st, int col) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL:
      out += "\\N";
      return;
    case SQLITE_INTEGER:
      out += QByteArray::number(sqlite3_column_int64(st, col));
      return;
    case SQLITE_FLOAT:
      out += QByteArray::number(sqlite3_column_double(st, col), 'g', 17);
      return;
    case SQLITE_BLOB: {
      const QByteArray b(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
      out += "\\\\x" + b.toHex();
      return;
    }
    default: {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
      const int n = sqlite3_column_bytes(st, col);
      for (int i = 0; i < n; ++i) {
        switch (t[i]) {
          case '\\': out += "\\\\"; break;
          case '\t': out += "\\t"; break;
          case '\n': out += "\\n"; break;
          case '\r': out += "\\r"; break;
          default: out += t[i];
        }
      }
    }
  }
}

PGresult* checked(PGconn* pg, PGresult* r, const QString& what) {
  const ExecStatusType s = PQresultStatus(r);
  if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_COPY_IN) {
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    throw db::DbError(msg.isEmpty() ? QString::fromUtf8(PQerrorMessage(pg)).trimmed() : msg, what);
  }
  return r;
}

void serverCommand(PGconn* pg, const QString& sql, const QVariantList& values = {}) {
  QVector<QByteArray> texts;
  QVector<const char*> ptrs;
  for (const QVariant& v : values) texts << v.toString().toUtf8();
  for (const QByteArray& t : texts) ptrs << t.constData();
  PQclear(checked(pg, PQexecParams(pg, sql.toUtf8().constData(), int(ptrs.size()), nullptr, ptrs.constData(), nullptr,
                                   nullptr, 0),
                  sql));
}

// Copies every table of the embedded database to the server's, each by one COPY (the values
// travel as data), with the row numbers the embedded engine gave them; the keys that number
// new rows go on from the highest copied.
void copyTables(db::SqliteConnection& from, db::PgConnection& to) {
  sqlite3* h = from.handle();
  PGconn* pg = to.handle();
  QElapsedTimer clock;
  clock.start();
  qint64 total = 0;
  for (const QString& database : db::databaseNames()) {
    QStringList tables;
    {
      // The database's name is one of our own attached names: an identifier, which cannot be bound.
      const QByteArray sql =
          QStringLiteral("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT LIKE ? ORDER BY name")
              .arg(database)
              .toUtf8();
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), QString::fromUtf8(sql));
      sqlite3_bind_text(st, 1, "sqlite_%", -1, SQLITE_STATIC);
      while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      sqlite3_finalize(st);
    }
    for (const QString& table : tables) {
      const db::pg::TableInfo* info = to.model().find(database + QLatin1Char('.') + table);
      if (!info) continue;  // a table of the embedded engine's own
      const QString target = info->schema + QLatin1Char('.') + info->name.toLower();
      QStringList columns;
      for (const QString& c : info->columns) columns << QStringLiteral("\"%1\"").arg(c);
      const QByteArray select = QStringLiteral("SELECT rowid, %1 FROM \"%2\".\"%3\" ORDER BY rowid")
                                    .arg(columns.join(QStringLiteral(", ")), database, table)
                                    .toUtf8();
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(h, select.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), QString::fromUtf8(select));
      std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
      QStringList lower;
      for (const QString& c : info->columns) lower << c.toLower();
      serverCommand(pg, QStringLiteral("BEGIN"));
      serverCommand(pg, QStringLiteral("DELETE FROM %1").arg(target));  // the rows a new database starts with
      // The key-numbering triggers would count every row: the numbers are set once, after.
      serverCommand(pg, QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(target));
      const QString copy = QStringLiteral("COPY %1 (%2, %3) FROM STDIN").arg(target, db::pg::kRowid, lower.join(QStringLiteral(", ")));
      PQclear(checked(pg, PQexec(pg, copy.toUtf8().constData()), copy));
      QByteArray buffer;
      qint64 rows = 0;
      const int n = sqlite3_column_count(st);
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
          if (c) buffer += '\t';
          copyValue(buffer, st, c);
        }
        buffer += '\n';
        ++rows;
        if (buffer.size() > (1 << 20)) {
          if (PQputCopyData(pg, buffer.constData(), int(buffer.size())) != 1)
            throw db::DbError(QString::fromUtf8(PQerrorMessage(pg)).trimmed(), copy);
          buffer.clear();
        }
      }
      if (!buffer.isEmpty() && PQputCopyData(pg, buffer.constData(), int(buffer.size())) != 1)
        throw db::DbError(QString::fromUtf8(PQerrorMessage(pg)).trimmed(), copy);
      if (PQputCopyEnd(pg, nullptr) != 1) throw db::DbError(QString::fromUtf8(PQerrorMessage(pg)).trimmed(), copy);
      while (PGresult* r = PQgetResult(pg)) PQclear(checked(pg, r, copy));
      serverCommand(pg, QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(target));
      serverCommand(pg, QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), greatest(1, (SELECT max(%1) FROM %2)))")
                            .arg(db::pg::kRowid, target),
                    {target, db::pg::kRowid});
      if (!info->integerKey.isEmpty())
        serverCommand(pg, QStringLiteral("INSERT INTO sonavel.key_numbers (table_name, last_key) SELECT $1, coalesce(max(%1), 0) "
                                         "FROM %2 ON CONFLICT (table_name) DO UPDATE SET last_key = excluded.last_key")
                              .arg(info->integerKey.toLower(), target),
                      {target});
      serverCommand(pg, QStringLiteral("COMMIT"));
      total += rows;
    }
  }
  serverCommand(pg, QStringLiteral("ANALYZE"));
  std::printf("Copied %lld rows to the server in %.1f s (analysed)\n", total, clock.elapsed() / 1000.0);
  std::fflush(stdout);
}

// The procedure the server runs for a name: its server variant where it has one.
const db::Procedure* serverProcedure(const QString& name) {
  static const auto variants = db::serverVariantsFor(db::definitionsDir());
  static const auto catalogue = db::catalogueFor();
  if (const db::Procedure* p = variants->find(name)) return p;
  return catalogue->find(name);
}

// The values of a statement's $1, $2... from a call's values, as text (nullptr: NULL).
struct Bound {
  QVector<QByteArray> texts;
  QVector<const char*> ptrs;
};
Bound bind(const db::Procedure& proc, const db::pg::Translated& tr, const QVariantList& args) {
  QVariantList values = args;
  while (values.size() < proc.parameters.size()) values << QVariant();
  for (const auto& f : proc.fixed) values << f.second;
  Bound b;
  b.texts.resize(tr.params.size());
  b.ptrs.fill(nullptr, tr.params.size());
  for (int i = 0; i < tr.params.size(); ++i) {
    QVariant v;
    if (tr.params[i] == db::pg::kChanges) v = 0;
    for (int j = 0; j < proc.parameters.size(); ++j)
      if (proc.parameters[j].compare(tr.params[i], Qt::CaseInsensitive) == 0) v = values.value(j);
    for (int j = 0; j < proc.fixed.size(); ++j)
      if (proc.fixed[j].first.compare(tr.params[i], Qt::CaseInsensitive) == 0) v = values.value(proc.parameters.size() + j);
    if (!v.isValid() || v.isNull()) continue;
    b.texts[i] = v.toString().toUtf8();
    b.ptrs[i] = b.texts[i].constData();
  }
  return b;
}

// The server's plan of each statement of a procedure, its values bound, with the sequential
// scans of tables bigger than a few thousand rows picked out. Runs in a transaction rolled
// back at the end, so the temporary tables a procedure makes are gone afterwards. `asRun`:
// each statement's text and values, then its plan as run (EXPLAIN ANALYZE, with buffers).
struct Plan {
  QStringList lines;
  QStringList bigScans;
};
Plan explain(db::PgConnection& conn, const db::Procedure& proc, const QVariantList& args,
             const QHash<QString, double>& tableRows, bool asRun = false) {
  PGconn* pg = conn.handle();
  Plan out;
  static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|DROP)\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)"));
  static const QRegularExpression untyped(QStringLiteral("could not determine data type of parameter \\$(\\d+)"));
  serverCommand(pg, QStringLiteral("BEGIN"));
  for (const QString& text : proc.statements) {
    const db::pg::Translated tr = db::pg::translate(text, conn.model());
    const Bound b = bind(proc, tr, args);
    const bool make = ddl.match(tr.sql).hasMatch();
    if (asRun) {
      out.lines << tr.sql;
      for (int i = 0; i < b.ptrs.size(); ++i)
        out.lines << QStringLiteral("  value ") + QString::number(i + 1) + QStringLiteral(": ") +
                         (b.ptrs[i] ? QString::fromUtf8(b.ptrs[i]) : QStringLiteral("NULL"));
    }
    const QString how = asRun ? QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") : QStringLiteral("EXPLAIN ");
    const QByteArray sql = ((make ? QString() : how) + tr.sql).toUtf8();
    QVector<Oid> types(b.ptrs.size(), 0);
    for (;;) {
      PQclear(PQexec(pg, "SAVEPOINT plan"));
      PGresult* r = PQexecParams(pg, sql.constData(), int(b.ptrs.size()), types.constData(), b.ptrs.constData(), nullptr,
                                 nullptr, 0);
      if (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) {
        for (int i = 0; !make && i < PQntuples(r); ++i) {
          const QString line = QString::fromUtf8(PQgetvalue(r, i, 0));
          out.lines << line;
          const auto m = seq.match(line);
          if (m.hasMatch() && tableRows.value(m.captured(1)) > 5000)
            out.bigScans << QStringLiteral("%1 (%2 rows)").arg(m.captured(1)).arg(qint64(tableRows.value(m.captured(1))));
        }
        PQclear(r);
        PQclear(PQexec(pg, "RELEASE SAVEPOINT plan"));
        break;
      }
      const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
      PQclear(r);
      PQclear(PQexec(pg, "ROLLBACK TO SAVEPOINT plan"));
      const auto m = untyped.match(msg);
      const int k = m.hasMatch() ? m.captured(1).toInt() - 1 : -1;
      if (k >= 0 && k < types.size() && types[k] == 0) {
        types[k] = 25;  // text, as the connection sends a value of no told type
        continue;
      }
      out.lines << QStringLiteral("(cannot explain: %1)").arg(msg.section(QLatin1Char('\n'), 0, 0));
      break;
    }
  }
  serverCommand(pg, QStringLiteral("ROLLBACK"));
  return out;
}

// The mean time of a call, repeated for at least a fifth of a second, and the rows it gives.
// `firstScreen`: the time to a list's first screen as its window reads it (the read then let go).
struct Timed {
  double ms = 0;
  int rows = 0;
  QString error;
};
Timed timeCall(db::Connection& conn, const QString& procedure, const QVariantList& args, bool firstScreen = false) {
  const auto once = [&] {
    const db::Statement st = db::Statement::proc(procedure, args);
    if (!firstScreen) return conn.open(st).recordCount();
    const auto rows = conn.openStream(st, bench::kFirstScreen);
    const int n = rows->rowCount();
    rows->close();
    return n;
  };
  Timed out;
  try {
    out.rows = once();  // prepares
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (n < 1 || (t.nsecsElapsed() < 200000000 && n < 2000)) {
      once();
      ++n;
    }
    out.ms = t.nsecsElapsed() / 1e6 / n;
  } catch (const db::DbError& e) {
    out.error = e.message().section(QLatin1Char('\n'), 0, 0);
  }
  return out;
}

void benchSearches(const QString& keptData) {
  if (admin().isEmpty()) return;
  std::printf("\n== every search a user waits on, at a department's ten years ==\n");
  const bench::Span span = bench::tenYears();
  const bench::Surnames surnames;
  std::unique_ptr<QTemporaryDir> dir;
  std::shared_ptr<db::SqliteConnection> embedded;
  if (keptData.isEmpty() || !QDir(keptData).exists()) {
    QString where = keptData;
    if (where.isEmpty()) {
      dir = std::make_unique<QTemporaryDir>();
      where = dir->path();
    }
    db::ensureDatabase(where);
    embedded = db::openDatabase(where);
    embedded->skipDiskSyncs();
    bench::makeData(*embedded, span, surnames);
  } else {
    embedded = db::openDatabase(keptData);
  }
  const std::map<QString, QString> values = bench::callValues(*embedded, span, surnames);
  const std::vector<bench::Call> calls = bench::resolveCalls(values);

  const QString name = QStringLiteral("sonavel_bench_search");
  auto server = db::connectServer(makeEmptyServerDatabase(name), db::definitionsDir());
  const int timeout = server->commandTimeout();
  server->setCommandTimeout(0);  // a copy of a million rows takes what it takes
  copyTables(*embedded, *server);
  server->setCommandTimeout(timeout);

  QHash<QString, double> tableRows;
  {
    PGresult* r = checked(server->handle(),
                          PQexec(server->handle(), "SELECT c.relname, c.reltuples FROM pg_class c WHERE c.relkind = 'r'"),
                          QStringLiteral("table sizes"));
    for (int i = 0; i < PQntuples(r); ++i) tableRows[QString::fromUtf8(PQgetvalue(r, i, 0))] = QByteArray(PQgetvalue(r, i, 1)).toDouble();
    PQclear(r);
  }

  std::printf("\nPlans on the server, each call's with its values; \"big scans\" read the whole of a table of more "
              "than 5,000 rows:\n");
  std::map<std::string, QStringList> bigScans;
  for (const bench::Call& c : calls) {
    const db::Procedure* proc = serverProcedure(c.procedure);
    if (!proc) continue;
    const Plan plan = explain(*server, *proc, c.args, tableRows);
    std::printf("  %s (%s)\n", c.label.c_str(), qPrintable(proc->name));
    for (const QString& line : plan.lines) std::printf("      %s\n", qPrintable(line));
    std::printf("    big scans: %s\n", plan.bigScans.isEmpty() ? "none" : qPrintable(plan.bigScans.join(QStringLiteral("; "))));
    bigScans[c.label] = plan.bigScans;
  }

  int over = 0, failed = 0;
  std::printf("\nGoals at %d request lines: a screenful (at most %d rows) under %.0f ms, a longer list or a period "
              "report under %.0f ms (a list shown as it is read: by its first screen of %d rows, \"first\" below, "
              "which holds all of a screenful; the whole read is what its window waited for before lists were read "
              "as they came)\n",
              bench::kRequests, kScreenful, kScreenfulMs, kListMs, bench::kFirstScreen);
  std::printf("  %-42s %12s %12s %8s %12s %12s\n", "call", "embedded ms", "server ms", "rows", "first: emb.", "server");
  for (const bench::Call& c : calls) {
    const Timed e = timeCall(*embedded, c.procedure, c.args);
    const Timed s = timeCall(*server, c.procedure, c.args);
    if (!s.error.isEmpty()) {
      ++failed;
      std::printf("  %-42s %12.3f %12s %8s   FAILED: %s\n", c.label.c_str(), e.ms, "-", "-", qPrintable(s.error));
      continue;
    }
    const bool streamed = bench::streamedLists().contains(c.procedure, Qt::CaseInsensitive);
    Timed ef, sf;
    if (streamed) {
      ef = timeCall(*embedded, c.procedure, c.args, true);
      sf = timeCall(*server, c.procedure, c.args, true);
    }
    const bool timedFirst = streamed && sf.error.isEmpty();
    const bool slow = bench::overGoal(s.ms, s.rows, timedFirst ? sf.ms : -1, c.periodReport);
    over += slow;
    const QString first = !streamed ? QString()
                          : timedFirst ? QStringLiteral("%1 %2").arg(ef.ms, 12, 'f', 3).arg(sf.ms, 12, 'f', 3)
                                       : QStringLiteral("   FAILED: %1").arg(sf.error);
    std::printf("  %-42s %12.3f %12.3f %8d %s%s%s%s\n", c.label.c_str(), e.ms, s.ms, s.rows, qPrintable(first),
                slow ? "   OVER" : "", e.error.isEmpty() && e.rows != s.rows ? "   (rows differ from the embedded engine's)" : "",
                bigScans[c.label].isEmpty() ? "" : "   big scan");
    std::fflush(stdout);
  }
  std::printf("%d of %zu over their goal on the server, %d failed\n", over, calls.size(), failed);
  server.reset();
  // Kept for a closer look at a plan when asked.
  if (qEnvironmentVariableIsEmpty("SONAVEL_BENCH_KEEP")) dropServerDatabase(name);
  else std::printf("Server database kept: %s\n", qPrintable(name));
}

// The searches' kept database, brought up to date with the definitions as a workstation does.
std::shared_ptr<db::PgConnection> keptDatabase() {
  auto server = db::connectServer(admin() + QStringLiteral(" dbname=sonavel_bench_search"), db::definitionsDir());
  db::checkServerDatabase(*server, db::definitionsDir());
  return server;
}

void planOf(const QString& procedure, const QStringList& texts) {
  auto server = keptDatabase();
  const db::Procedure* proc = serverProcedure(procedure);
  if (!proc) throw db::DbError(QStringLiteral("no procedure %1").arg(procedure), QString());
  QVariantList values;
  for (const QString& t : texts) values << (t == QLatin1String("NULL") ? QVariant() : QVariant(t));
  for (const QString& line : explain(*server, *proc, values, {}, true).lines) std::printf("%s\n", qPrintable(line));
}

void timeOf(const QString& procedure, const QStringList& texts) {
  auto server = keptDatabase();
  QVariantList values;
  for (const QString& t : texts) values << (t == QLatin1String("NULL") ? QVariant() : QVariant(t));
  const Timed whole = timeCall(*server, procedure, values);
  const Timed first = timeCall(*server, procedure, values, true);
  if (!whole.error.isEmpty() || !first.error.isEmpty())
    throw db::DbError(whole.error.isEmpty() ? first.error : whole.error, QString());
  std::printf("%s: %d rows, whole %.3f ms, first screen %.3f ms\n", qPrintable(procedure), whole.rows, whole.ms, first.ms);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  try {
    if (args.value(0) == QLatin1String("--saver"))
      return saver(args.value(1), args.value(2).toInt(), args.value(3) == QLatin1String("--together"));
    const QString what = args.value(0, QStringLiteral("all"));
    if (what == QLatin1String("call") || what == QLatin1String("all")) benchCall();
    if (what == QLatin1String("saves") || what == QLatin1String("all")) benchSaves();
    if (what == QLatin1String("kill") || what == QLatin1String("all")) benchKill();
    if (what == QLatin1String("searches") || what == QLatin1String("all")) benchSearches(args.value(1));
    if (what == QLatin1String("plan")) planOf(args.value(1), args.mid(2));
    if (what == QLatin1String("time")) timeOf(args.value(1), args.mid(2));
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "bench_server: %s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
