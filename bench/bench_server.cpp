// The department on a database server, measured (never run by `make test`):
//
//   bench_server call      a procedure call through the server connection against the same
//                          statement sent through raw libpq prepared statements
//   bench_server saves     8 client processes saving whole cash requests and assessments at
//                          once, on the server and on the embedded files: throughput, save waits
//                          (p50, p99, max), lost saves and duplicate numbers
//   bench_server kill      a client killed (SIGKILL) in the middle of 100 saves: torn saves and
//                          gaps in the counters
//   bench_server all       all three
//
// SONAVEL_BENCH_SERVER is the connection string of a database of the server where the
// benchmark may make databases of its own (`sonavel_bench_*`, dropped afterwards); without it
// `make bench-server` runs the benchmark on a throwaway cluster.
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "cash/assessment/AssessmentStore.h"
#include "cash/cashier/CashRequestStore.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/SqliteConnection.h"

namespace {

namespace c = cash::cashier;
namespace a = cash::assessment;

QString admin() { return qEnvironmentVariable("SONAVEL_BENCH_SERVER").trimmed(); }

std::shared_ptr<db::Connection> openLocation(const QString& location) {
  if (QDir(location).exists()) return std::make_shared<db::SqliteConnection>(location, db::catalogueFor());
  return db::connectServer(location, db::definitionsDir());
}

// A fresh server database with the definitions and the demo data; gives its connection string.
QString makeServerDatabase(const QString& name) {
  auto adm = db::connectServer(admin(), db::definitionsDir());
  adm->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
  adm->executeServerSql(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'").arg(name));
  const QString where = admin() + QStringLiteral(" dbname=") + name;
  auto conn = db::connectServer(where, db::definitionsDir());
  db::ensureServerDatabase(*conn, db::definitionsDir());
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
  e.userID = QString::number(QCoreApplication::applicationPid());
  e.revenueID = QStringLiteral("WC");
  e.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1200.00"), QStringLiteral("1"),
              QStringLiteral("1200.00")},
             {QStringLiteral("CS"), QStringLiteral("1001"), QString(), QStringLiteral("85.00"), QStringLiteral("2"),
              QStringLiteral("170.00")}};
  return e;
}

// One client process: COUNT saves, cash requests and assessments in turn; prints each number
// with the microseconds its save took.
int saver(const QString& location, int count) {
  auto conn = openLocation(location);
  conn->setCommandTimeout(120);
  const c::CashRequest r = cashRequest();
  const a::Assessment e = assessment();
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
  QStringList numbers;
  std::vector<double> waitsMs;
  double seconds = 0;
};

Run runSavers(const QString& location, int processes, int each) {
  std::vector<std::unique_ptr<QProcess>> procs;
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < processes; ++i) {
    procs.push_back(std::make_unique<QProcess>());
    procs.back()->start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--saver"), location, QString::number(each)});
  }
  Run out;
  for (auto& p : procs) {
    p->waitForFinished(-1);
    if (p->exitCode() != 0) std::fprintf(stderr, "a client failed: %s\n", p->readAllStandardError().constData());
    for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
      const QList<QByteArray> parts = line.trimmed().split(' ');
      if (parts.size() != 2) continue;
      out.numbers << QString::fromUtf8(parts[0]);
      out.waitsMs.push_back(parts[1].toDouble() / 1000.0);
    }
  }
  out.seconds = t.nsecsElapsed() / 1e9;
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
              engine, int(r.numbers.size()), r.seconds, r.numbers.size() / r.seconds, percentile(r.waitsMs, 0.5),
              percentile(r.waitsMs, 0.99), percentile(r.waitsMs, 1.0), expected - (k.slips + k.assessments), k.duplicates,
              k.tornSlips + k.tornAssessments, k.gaps);
}

void benchSaves() {
  const int processes = 8, each = 40;
  std::printf("\n== 8 clients saving whole cash requests and assessments (%d saves each) ==\n", each);
  {
    QTemporaryDir dir;
    const QString location = makeEmbeddedDatabase(dir.path());
    const Run r = runSavers(location, processes, each);
    printRun("embedded", r, check(location, r.numbers), processes * each);
  }
  if (admin().isEmpty()) return;
  const QString name = QStringLiteral("sonavel_bench_saves");
  const QString location = makeServerDatabase(name);
  const Run r = runSavers(location, processes, each);
  printRun("server", r, check(location, r.numbers), processes * each);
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  try {
    if (args.value(0) == QLatin1String("--saver")) return saver(args.value(1), args.value(2).toInt());
    const QString what = args.value(0, QStringLiteral("all"));
    if (what == QLatin1String("call") || what == QLatin1String("all")) benchCall();
    if (what == QLatin1String("saves") || what == QLatin1String("all")) benchSaves();
    if (what == QLatin1String("kill") || what == QLatin1String("all")) benchKill();
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "bench_server: %s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
