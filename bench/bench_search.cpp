// The searches a user waits on, at hospital scale: 1,000,000 examination requests (three in
// four of the women's-care unit, 200 of them pending), 300,000 patients, their admissions,
// registrations, results, nursing-station lines and prepaid requests. Each search runs
// through the connection as the client calls it; before the timings every procedure's plan
// is printed with its whole-table scans (the SCAN lines of EXPLAIN QUERY PLAN), and after
// them a summary against the target of 5 ms per search.
//
//   bench_search [--benchmark_filter=REGEX] [other Google Benchmark options]
//   SONAVEL_DEFINITIONS=DIR bench_search     measures another set of procedures and indexes
//   bench_search --keep                       keeps the data folder (its path is printed)
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteConnection.h"

namespace {

constexpr int kRequests = 1000000;
constexpr int kPatients = 300000;
constexpr int kAdmissions = 60000;
constexpr int kRegistrations = 240000;
constexpr int kPending = 200;
constexpr double kTargetMs = 5.0;

// Surnames and given names the patients are drawn from: common ones and made-up two-part
// ones, about 600 surnames in all, each worn by some 500 patients.
const char* kCommon[] = {"SANTOS",   "REYES",   "CRUZ",     "BAUTISTA", "OCAMPO",  "GARCIA",   "MENDOZA", "TORRES",
                         "TOMAS",    "ANDRADE", "CASTILLO", "FLORES",   "VILLANUEVA", "RAMOS", "CASTRO",  "RIVERA",
                         "AQUINO",   "NAVARRO", "SALAZAR",  "MERCADO",  "DELA CRUZ", "DE LEON", "DEL ROSARIO", "SAN JOSE",
                         "GONZALES", "LOPEZ",   "HERNANDEZ", "PEREZ",   "DIAZ",    "MORALES", "ROXAS",   "LAUREL"};
const char* kHead[] = {"BA", "CA", "DA", "GA", "LA", "MA", "NA", "PA", "SA", "TA", "VI", "DU", "LU", "MO", "SO",
                       "RO", "TI", "BE"};
const char* kTail[] = {"LANGCA", "RINGAN", "NOBAN", "GUIAO", "SILAG", "MBAYAN", "TUBIG", "LINAO", "BAYOG", "DIONG",
                       "PALAD", "MUNDA", "GALLO", "RASCO", "QUITO", "LACSON", "MOGAN", "BUHAY", "YAPIT", "SADIA",
                       "LUNAS", "HIMAN", "PUNAY", "GAMBOA", "TABAL", "SIPAT", "RUBIO", "NAVIA", "ABAO", "LIRIO", "MACAS",
                       "DALAN"};
const char* kGiven[] = {"MARIA", "ANA", "ROSALIE", "MILAGROS", "THERESA", "ANGELICA", "CRISTINA", "DIANA", "ELENA",
                        "JOCELYN", "MARICEL", "LORNA", "GRACE", "JENNIFER", "ROWENA", "CHERRY", "NORMA", "LIZA",
                        "CARMELA", "FE", "LUZ", "REGINA", "SHEILA", "IMELDA", "ROSARIO", "TERESITA", "JOY", "PRECIOUS"};

QTemporaryDir* g_dir = nullptr;
std::shared_ptr<db::SqliteConnection> g_conn;

void exec(sqlite3* h, const QString& sql) {
  char* err = nullptr;
  if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "bench_search: %s\n  in: %s\n", err ? err : "?", qPrintable(sql.left(300)));
    std::exit(1);
  }
}

QString quoted(const QString& s) { return QLatin1Char('\'') + QString(s).replace('\'', QStringLiteral("''")) + '\''; }

// The rows 1..n of a counter, for INSERT ... SELECT.
QString upTo(int n) {
  return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
}

void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  g_conn = db::openDatabase(g_dir->path());
  sqlite3* h = g_conn->handle();
  QElapsedTimer clock;
  clock.start();

  QStringList surnames, given;
  for (const char* s : kCommon) surnames << QString::fromLatin1(s);
  for (const char* a : kHead)
    for (const char* b : kTail) surnames << QString::fromLatin1(a) + QString::fromLatin1(b);
  for (const char* s : kGiven) given << QString::fromLatin1(s);
  auto listTable = [&](const QString& name, const QStringList& items) {
    exec(h, QStringLiteral("CREATE TEMP TABLE %1 (k INTEGER PRIMARY KEY, name TEXT)").arg(name));
    QStringList rows;
    for (int i = 0; i < items.size(); ++i) rows << QStringLiteral("(%1, %2)").arg(i).arg(quoted(items[i]));
    exec(h, QStringLiteral("INSERT INTO %1 VALUES %2").arg(name, rows.join(QLatin1Char(','))));
  };
  listTable(QStringLiteral("bench_surname"), surnames);
  listTable(QStringLiteral("bench_given"), given);
  const int ns = int(surnames.size()), ng = int(given.size());

  // Patient p has hospital number 1000000 + p; admission a belongs to patient a * 31 % P + 1
  // and registration o to patient o * 17 % P + 1.
  auto run = [&](int count, QString sql) {
    sql.replace(QStringLiteral("$NS"), QString::number(ns)).replace(QStringLiteral("$NG"), QString::number(ng));
    sql.replace(QStringLiteral("$ADMS"), QString::number(kAdmissions))
        .replace(QStringLiteral("$OPDS"), QString::number(kRegistrations))
        .replace(QStringLiteral("$P"), QString::number(kPatients));
    exec(h, (count > 0 ? upTo(count) : QString()) + sql);
  };
  exec(h, QStringLiteral("BEGIN"));
  run(kPatients, QStringLiteral(
      "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, Town, "
      "Province) SELECT CAST(1000000 + i AS TEXT), (SELECT name FROM bench_surname WHERE k = i * 7919 % $NS), "
      "(SELECT name FROM bench_given WHERE k = i * 13 % $NG), (SELECT name FROM bench_surname WHERE k = i * 104729 % $NS), "
      "date('1955-01-01', '+' || (i * 37 % 20000) || ' days'), 'F', '2', 'DALVORO CITY', 'METRO MANILA' FROM n"));
  // Admissions: the latest 300 current; registrations: the latest 500 current, one in fifty
  // revoked.
  run(kAdmissions, QStringLiteral(
      "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr) "
      "SELECT CAST(2000000 + i AS TEXT), CAST(1000000 + i * 31 % $P + 1 AS TEXT), datetime('2016-01-01', '+' || (i * 80) || ' minutes'), "
      "CASE WHEN i > $ADMS - 300 THEN NULL ELSE datetime('2016-01-04', '+' || (i * 80) || ' minutes') END, "
      "'501', 'D001' FROM n"));
  run(kRegistrations, QStringLiteral(
      "INSERT INTO PATIENT_DATA.tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DoctorID, DcrDate) "
      "SELECT 'O' || printf('%07d', i), CAST(1000000 + i * 17 % $P + 1 AS TEXT), datetime('2016-01-01', '+' || (i * 20) || ' minutes'), "
      "CASE WHEN i % 50 = 0 THEN 'R' ELSE '' END, 'D001', "
      "CASE WHEN i > $OPDS - 500 THEN NULL ELSE datetime('2016-01-01', '+' || (i * 20 + 300) || ' minutes') END FROM n"));
  // Requests: two lines per charge slip, one visit in five an admission's; three lines in
  // four the unit's ('WC'), the rest X-ray, ultrasound and CT; one in fifty cancelled.
  run(kRequests, QStringLiteral(
      "INSERT INTO RADIOLOGY.tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Amount, "
      "TransDate, RequestDocID, UserID, Status, RequestDept, PatientType, FileNum) "
      "SELECT i, CASE WHEN i % 5 = 0 THEN CAST(1000000 + ((i / 5) % $ADMS + 1) * 31 % $P + 1 AS TEXT) ELSE CAST(1000000 + (i % $OPDS + 1) * 17 % $P + 1 AS TEXT) END, "
      "CASE WHEN i % 5 = 0 THEN CAST(2000000 + (i / 5) % $ADMS + 1 AS TEXT) ELSE 'O' || printf('%07d', i % $OPDS + 1) END, "
      "'C' || (i / 2 + 10000) || 'W', "
      "CASE WHEN i % 4 <> 0 THEN 'WC' WHEN i % 3 = 0 THEN 'XR' WHEN i % 3 = 1 THEN 'US' ELSE 'CT' END, "
      "'WC00' || (i % 7 + 1), 'OB ULTRASOUND', 1100, datetime('2016-01-01', '+' || (i * 5) || ' minutes'), 'D001', "
      "'1002', CASE WHEN i % 50 = 7 THEN 'C' ELSE 'R' END, 'WC', CASE WHEN i % 5 = 0 THEN 'I' ELSE 'O' END, '' FROM n"));
  // The unit's requests carry the patient's file number, issued once per patient.
  run(0, QStringLiteral("UPDATE RADIOLOGY.tbOBULRequest SET FileNum = 'OB-' || HospNum WHERE RevenueID = 'WC'"));
  run(0, QStringLiteral(
      "INSERT INTO RADIOLOGY.tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum) "
      "SELECT 'WC', m.HospNum, 'OB-' || m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.rowid "
      "FROM (SELECT DISTINCT HospNum FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC') d "
      "JOIN PATIENT_DATA.tbMaster m ON m.HospNum = d.HospNum"));
  // The latest 200 of the unit's requests are pending, and the latest 60 of the other sections'.
  run(0, QStringLiteral("UPDATE RADIOLOGY.tbOBULRequest SET Status = 'P' WHERE RequestNum IN (SELECT RequestNum FROM "
                        "RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC' ORDER BY RequestNum DESC LIMIT ")
                 + QString::number(kPending) + ')');
  run(0, QStringLiteral("UPDATE RADIOLOGY.tbOBULRequest SET Status = 'P' WHERE RequestNum IN (SELECT RequestNum FROM "
                        "RADIOLOGY.tbOBULRequest WHERE RevenueID <> 'WC' ORDER BY RequestNum DESC LIMIT 60)"));
  // Every request read has its result; the unit's latest 300 await verification.
  run(0, QStringLiteral(
      "INSERT INTO RADIOLOGY.tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, UserID, "
      "VerifyByID, VerifyDate) SELECT RequestNum, HospNum, IDNum, 'X', 'NORMAL SIZED UTERUS.', 'D002', "
      "datetime(TransDate, '+1 hour'), '1003', '1003', datetime(TransDate, '+2 hours') "
      "FROM RADIOLOGY.tbOBULRequest WHERE Status = 'R'"));
  run(0, QStringLiteral(
      "UPDATE RADIOLOGY.tbOBULResult SET VerifyByID = NULL, VerifyDate = NULL WHERE RequestNum IN (SELECT s.RequestNum "
      "FROM RADIOLOGY.tbOBULResult s JOIN RADIOLOGY.tbOBULRequest r ON r.RequestNum = s.RequestNum "
      "WHERE r.RevenueID = 'WC' ORDER BY s.RequestNum DESC LIMIT 300)"));
  // The nursing stations' lines: 100,000 served, 20 waiting; prepaid requests: 15 waiting.
  run(100020, QStringLiteral(
      "INSERT INTO RADIOLOGY.tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Amount, NurseID, "
      "RequestDate, Status) SELECT CAST(1000000 + (i % $ADMS + 1) * 31 % $P + 1 AS TEXT), CAST(2000000 + i % $ADMS + 1 AS TEXT), 'WC', 'WC003', "
      "'BIOPHYSICAL PROFILE', 1800, 1800, '2001', datetime('2016-01-01', '+' || (i * 45) || ' minutes'), "
      "CASE WHEN i > 100000 THEN 'P' ELSE 'S' END FROM n"));
  run(20015, QStringLiteral(
      "INSERT INTO RADIOLOGY.tbRadioPrepaidRequest (RefNum, RevenueID, HospNum, IDNum, PackageName, RequestDocID, "
      "TransDate, PrintStatus) SELECT 'P' || i, 'WC', CAST(1000000 + (i % $OPDS + 1) * 17 % $P + 1 AS TEXT), 'O' || printf('%07d', i % $OPDS + 1), "
      "'PRENATAL PACKAGE', 'D001', datetime('2016-01-01', '+' || (i * 240) || ' minutes'), "
      "CASE WHEN i > 20000 THEN '' ELSE 'Y' END FROM n"));
  exec(h, QStringLiteral("COMMIT"));
  const qint64 ms = clock.elapsed();
  auto count = [&](const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    const long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
  };
  std::printf("Data made in %.1f s: %lld requests (%lld of the unit, %lld of them pending), %lld patients, "
              "%lld results (%lld unverified), %lld admissions, %lld registrations\n",
              ms / 1000.0, count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest"),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC'"),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'P'"),
              count("SELECT count(*) FROM PATIENT_DATA.tbMaster"), count("SELECT count(*) FROM RADIOLOGY.tbOBULResult"),
              count("SELECT count(*) FROM RADIOLOGY.tbOBULResult WHERE VerifyByID IS NULL"),
              count("SELECT count(*) FROM PATIENT_DATA.tbPatient2"), count("SELECT count(*) FROM PATIENT_DATA.tbOutPatient"));
  std::fflush(stdout);
}

QString firstValue(const QString& sql, const QVariantList& values = {}) {
  const db::Recordset rs = g_conn->open(db::Statement::sql(sql, values));
  return rs.eof() ? QString() : rs.at(0, 0).toString();
}

struct Search {
  std::string label;
  QString procedure;
  QVariantList args;
};

std::vector<Search> searches() {
  const QString pendingNum = firstValue(QStringLiteral(
      "SELECT max(RequestNum) FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'P'"));
  const QString doneNum = QString::number(kRequests / 2 + 1);  // 'WC', with its result
  const QString pendingSlip =
      firstValue(QStringLiteral("SELECT RefNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?"), {pendingNum});
  const QString patient =
      firstValue(QStringLiteral("SELECT HospNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?"), {doneNum});
  const QString admission = firstValue(QStringLiteral("SELECT max(IDNum) FROM PATIENT_DATA..tbPatient2"));
  const QString registration = firstValue(
      QStringLiteral("SELECT max(IDNum) FROM PATIENT_DATA..tbOutPatient WHERE OPDStatus <> 'R' AND DcrDate IS NULL"));
  const QString wc = QStringLiteral("WC");
  const QString search = QStringLiteral("RADIOLOGY..spOB_SearchRequest");
  const QString cancel = QStringLiteral("RADIOLOGY..spOB_SearchRequestCancel");
  return {
      {"poll: pending count", QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {wc}},
      {"poll: prepaid requests", QStringLiteral("RADIOLOGY..spRadio_CheckPrepaidRequest"), {wc}},
      {"poll: discharge notices", QStringLiteral("RADIOLOGY..spRadio_LoadDischargeNoticeCount"), {wc}},
      {"pending search 0: pending number", search, {QStringLiteral("0"), wc, pendingNum}},
      {"pending search 0: read number", search, {QStringLiteral("0"), wc, doneNum}},
      {"pending search 0: no such number", search, {QStringLiteral("0"), wc, QStringLiteral("SANTOS")}},
      {"pending search 1: last name", search, {QStringLiteral("1"), wc, QStringLiteral("SANTOS")}},
      {"pending search 1: every pending", search, {QStringLiteral("1"), wc, QString()}},
      {"pending search 2: slip", search, {QStringLiteral("2"), wc, pendingSlip}},
      {"pending search 2: every pending", search, {QStringLiteral("2"), wc, QString()}},
      {"cancel search 0: number", cancel, {QStringLiteral("0"), wc, pendingNum}},
      {"cancel search 1: last name", cancel, {QStringLiteral("1"), wc, QStringLiteral("SANTOS")}},
      {"cancel search 2: slip", cancel, {QStringLiteral("2"), wc, pendingSlip}},
      {"load request", QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {pendingNum}},
      {"file numbers: last name", QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"),
       {wc, QStringLiteral("2"), QStringLiteral("SANTOS")}},
      {"file numbers: number", QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"),
       {wc, QStringLiteral("1"), QStringLiteral("OB-") + patient}},
      {"patient of request", QStringLiteral("RADIOLOGY..spRadio_PatientInfo"), {patient}},
      {"file number of patient", QStringLiteral("RADIOLOGY..spOB_SearchFileNum"), {wc, QStringLiteral("2"), patient}},
      {"patient of file number", QStringLiteral("RADIOLOGY..spOB_SearchFileNum"),
       {wc, QStringLiteral("1"), QStringLiteral("OB-") + patient}},
      {"result format of request", QStringLiteral("RADIOLOGY..spRadio_GetResultFormat"), {QStringLiteral("US"), pendingNum}},
      {"verification list: all", QStringLiteral("RADIOLOGY..spMRI_VerificationList"), {QString()}},
      {"verification list: last name", QStringLiteral("RADIOLOGY..spMRI_VerificationList"), {QStringLiteral("SANTOS")}},
      {"inquiry patients 0: admission", QStringLiteral("RADIOLOGY..spOB_ResultMaster"), {QStringLiteral("0"), wc, admission}},
      {"inquiry patients 0: registration", QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
       {QStringLiteral("0"), wc, registration}},
      {"inquiry patients 1: last name", QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
       {QStringLiteral("1"), wc, QStringLiteral("SANTOS")}},
      {"inquiry patients 1: name start", QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
       {QStringLiteral("1"), wc, QStringLiteral("MALU")}},
      {"inquiry results of patient", QStringLiteral("RADIOLOGY..spOB_ResultFile"), {patient, wc}},
      {"queue: nursing stations", QStringLiteral("RADIOLOGY..spOB_NurseRequest"), {}},
      {"queue: prepaid requests", QStringLiteral("RADIOLOGY..spRadio_SearchPrepaidRequest"), {wc}},
      {"queue: request forms", QStringLiteral("RADIOLOGY..spOB_RequestTransaction"), {wc}},
      {"cashier's list", QStringLiteral("RADIOLOGY..spRadio_CashList"), {QStringLiteral("4"), QString()}},
      {"patient look-up: admitted", QStringLiteral("PATIENT_DATA..spTarnel_InPatients"), {QStringLiteral("SANTOS")}},
      {"patient look-up: out-patients", QStringLiteral("PATIENT_DATA..spTarnel_OutPatients"), {QStringLiteral("SANTOS")}},
      {"registered OPD: last name", QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
       {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("SANTOS")}},
      {"registered OPD: number", QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"),
       {QStringLiteral("1"), QStringLiteral("1"), registration}},
  };
}

// A SCAN line of a plan that reads a stored table or index, not a one-row constant, a
// subquery or a common table expression of the statement.
bool readsWholeTable(const QString& detail, const QString& statement) {
  if (!detail.startsWith(QLatin1String("SCAN ")) || detail == QLatin1String("SCAN CONSTANT ROW")) return false;
  const QString object = detail.mid(5).section(QLatin1Char(' '), 0, 0);
  if (object.startsWith(QLatin1Char('('))) return false;
  static const QRegularExpression cte(QStringLiteral("(?:\\bWITH|,)\\s*(\\w+)\\s*(?:\\([^)]*\\))?\\s+AS\\s*\\("),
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
void printPlans(const std::vector<Search>& list) {
  std::set<QString> done;
  std::printf("\nPlans; the SCAN lines read a whole table or index:\n");
  for (const Search& s : list) {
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
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime());  // in ms, the unit set below
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<std::pair<std::string, double>> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bool keep = false;
  for (int i = 1; i < argc; ++i) keep = keep || std::strcmp(argv[i], "--keep") == 0;
  prepareData();
  if (keep) {
    g_dir->setAutoRemove(false);
    std::printf("Data folder kept: %s\n", qPrintable(g_dir->path()));
  }
  const std::vector<Search> list = searches();
  printPlans(list);
  std::map<std::string, int> rows;
  for (const Search& s : list) {
    const std::string name = s.label;
    benchmark::RegisterBenchmark(name.c_str(), [s](benchmark::State& state) {
      for (auto _ : state) {
        try {
          const db::Recordset rs = g_conn->open(db::Statement::proc(s.procedure, s.args));
          state.counters["rows"] = rs.recordCount();
        } catch (const db::DbError& e) {
          state.SkipWithError(qPrintable(e.message()));
          break;
        }
      }
    })->Unit(benchmark::kMillisecond);
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  int over = 0;
  std::printf("\nTarget: every search under %.0f ms at %d requests\n", kTargetMs, kRequests);
  for (const auto& [name, ms] : reporter.times) {
    const bool slow = ms >= kTargetMs;
    over += slow;
    std::printf("  %-36s %10.3f ms%s\n", name.c_str(), ms, slow ? "   OVER" : "");
  }
  std::printf("%d of %zu over the target\n", over, reporter.times.size());
  g_conn.reset();
  delete g_dir;
  return 0;
}
