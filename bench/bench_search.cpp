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
#include <QDateTime>
#include <QTimeZone>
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

QString firstValue(const QString& sql, const QVariantList& values = {}) {
  const db::Recordset rs = g_conn->open(db::Statement::sql(sql, values));
  return rs.eof() ? QString() : rs.at(0, 0).toString();
}

[[noreturn]] void fail(sqlite3* h, const char* sql) {
  std::fprintf(stderr, "bench_search: %s\n  in: %.300s\n", sqlite3_errmsg(h), sql);
  std::exit(1);
}

// A statement prepared once and run once per row, its values bound in order: whole numbers,
// texts, and an invalid QVariant for NULL.
class Rows {
 public:
  Rows(sqlite3* h, const char* sql) : h_(h), sql_(sql) {
    if (sqlite3_prepare_v2(h, sql, -1, &st_, nullptr) != SQLITE_OK) fail(h, sql);
  }
  ~Rows() { sqlite3_finalize(st_); }
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  void run(std::initializer_list<QVariant> values) {
    if (int(values.size()) != sqlite3_bind_parameter_count(st_)) fail(h_, sql_);
    int k = 0;
    for (const QVariant& v : values) {
      ++k;
      if (!v.isValid()) sqlite3_bind_null(st_, k);
      else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) sqlite3_bind_int64(st_, k, v.toLongLong());
      else sqlite3_bind_text(st_, k, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    if (sqlite3_step(st_) != SQLITE_DONE) fail(h_, sql_);
    sqlite3_reset(st_);
  }

 private:
  sqlite3* h_;
  const char* sql_;
  sqlite3_stmt* st_ = nullptr;
};

// One statement run once with its values.
void runOnce(sqlite3* h, const char* sql, std::initializer_list<QVariant> values = {}) { Rows(h, sql).run(values); }

// The time so many minutes after the start of 2016, as the tables store times.
QString minutesIn(qint64 minutes) {
  static const QDateTime start(QDate(2016, 1, 1), QTime(0, 0), QTimeZone::utc());
  return start.addSecs(minutes * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString outPatientID(qint64 n) { return QStringLiteral("O%1").arg(n, 7, 10, QLatin1Char('0')); }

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
  const qint64 ns = surnames.size(), ng = given.size();
  const QString unit = QStringLiteral("WC"), doctor = QStringLiteral("D001");

  // Patient p has hospital number 1000000 + p; admission a belongs to patient a * 31 % P + 1
  // and registration o to patient o * 17 % P + 1.
  const auto hospNum = [](qint64 p) { return QString::number(1000000 + p); };
  const auto admitted = [&](qint64 a) { return hospNum(a * 31 % kPatients + 1); };
  const auto registered = [&](qint64 o) { return hospNum(o * 17 % kPatients + 1); };
  runOnce(h, "BEGIN");
  {
    Rows rows(h,
              "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, "
              "Town, Province) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDate born(1955, 1, 1);
    for (qint64 i = 1; i <= kPatients; ++i)
      rows.run({hospNum(i), surnames[i * 7919 % ns], given[i * 13 % ng], surnames[i * 104729 % ns],
                born.addDays(i * 37 % 20000).toString(Qt::ISODate), QStringLiteral("F"), QStringLiteral("2"),
                QStringLiteral("DALVORO CITY"), QStringLiteral("METRO MANILA")});
  }
  // Admissions: the latest 300 current; registrations: the latest 500 current, one in fifty
  // revoked.
  {
    Rows rows(h,
              "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr) "
              "VALUES (?, ?, ?, ?, ?, ?)");
    for (qint64 i = 1; i <= kAdmissions; ++i)
      rows.run({QString::number(2000000 + i), admitted(i), minutesIn(i * 80),
                i > kAdmissions - 300 ? QVariant() : QVariant(minutesIn(3 * 24 * 60 + i * 80)), QStringLiteral("501"),
                doctor});
  }
  {
    Rows rows(h,
              "INSERT INTO PATIENT_DATA.tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DoctorID, DcrDate) "
              "VALUES (?, ?, ?, ?, ?, ?)");
    for (qint64 i = 1; i <= kRegistrations; ++i)
      rows.run({outPatientID(i), registered(i), minutesIn(i * 20), i % 50 == 0 ? QStringLiteral("R") : QString(), doctor,
                i > kRegistrations - 500 ? QVariant() : QVariant(minutesIn(i * 20 + 300))});
  }
  // Requests: two lines per charge slip, one visit in five an admission's; three lines in
  // four the unit's, the rest X-ray, ultrasound and CT; one in fifty cancelled. The unit's
  // requests carry the patient's file number, issued once per patient.
  {
    Rows rows(h,
              "INSERT INTO RADIOLOGY.tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, "
              "Amount, TransDate, RequestDocID, UserID, Status, RequestDept, PatientType, FileNum) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString sections[] = {QStringLiteral("XR"), QStringLiteral("US"), QStringLiteral("CT")};
    for (qint64 i = 1; i <= kRequests; ++i) {
      const bool inPatient = i % 5 == 0;
      const QString hosp = inPatient ? admitted((i / 5) % kAdmissions + 1) : registered(i % kRegistrations + 1);
      const QString revenue = i % 4 != 0 ? unit : sections[i % 3];
      rows.run({i, hosp,
                inPatient ? QString::number(2000000 + (i / 5) % kAdmissions + 1) : outPatientID(i % kRegistrations + 1),
                QStringLiteral("C%1W").arg(i / 2 + 10000), revenue, QStringLiteral("WC00%1").arg(i % 7 + 1),
                QStringLiteral("OB ULTRASOUND"), 1100, minutesIn(i * 5), doctor, QStringLiteral("1002"),
                i % 50 == 7 ? QStringLiteral("C") : QStringLiteral("R"), unit,
                inPatient ? QStringLiteral("I") : QStringLiteral("O"),
                revenue == unit ? QStringLiteral("OB-") + hosp : QString()});
    }
  }
  runOnce(h,
          "INSERT INTO RADIOLOGY.tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum) "
          "SELECT ?1, m.HospNum, ?2 || m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.rowid "
          "FROM (SELECT DISTINCT HospNum FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = ?1) d "
          "JOIN PATIENT_DATA.tbMaster m ON m.HospNum = d.HospNum",
          {unit, QStringLiteral("OB-")});
  // The latest 200 of the unit's requests are pending, and the latest 60 of the other sections'.
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULRequest SET Status = ? WHERE RequestNum IN (SELECT RequestNum FROM "
          "RADIOLOGY.tbOBULRequest WHERE RevenueID = ? ORDER BY RequestNum DESC LIMIT ?)",
          {QStringLiteral("P"), unit, kPending});
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULRequest SET Status = ? WHERE RequestNum IN (SELECT RequestNum FROM "
          "RADIOLOGY.tbOBULRequest WHERE RevenueID <> ? ORDER BY RequestNum DESC LIMIT ?)",
          {QStringLiteral("P"), unit, 60});
  // Every request read has its result, read an hour and verified two hours after the request;
  // the unit's latest 300 await verification.
  runOnce(h,
          "INSERT INTO RADIOLOGY.tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, "
          "UserID, VerifyByID, VerifyDate) SELECT RequestNum, HospNum, IDNum, ?1, ?2, ?3, datetime(TransDate, ?4), ?5, "
          "?5, datetime(TransDate, ?6) FROM RADIOLOGY.tbOBULRequest WHERE Status = ?7",
          {QStringLiteral("X"), QStringLiteral("NORMAL SIZED UTERUS."), QStringLiteral("D002"), QStringLiteral("+1 hour"),
           QStringLiteral("1003"), QStringLiteral("+2 hours"), QStringLiteral("R")});
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULResult SET VerifyByID = NULL, VerifyDate = NULL WHERE RequestNum IN (SELECT "
          "s.RequestNum FROM RADIOLOGY.tbOBULResult s JOIN RADIOLOGY.tbOBULRequest r ON r.RequestNum = s.RequestNum "
          "WHERE r.RevenueID = ? ORDER BY s.RequestNum DESC LIMIT ?)",
          {unit, 300});
  // The nursing stations' lines: 100,000 served, 20 waiting; prepaid requests: 15 waiting.
  {
    Rows rows(h,
              "INSERT INTO RADIOLOGY.tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Amount, "
              "NurseID, RequestDate, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (qint64 i = 1; i <= 100020; ++i)
      rows.run({admitted(i % kAdmissions + 1), QString::number(2000000 + i % kAdmissions + 1), unit,
                QStringLiteral("WC003"), QStringLiteral("BIOPHYSICAL PROFILE"), 1800, 1800, QStringLiteral("2001"),
                minutesIn(i * 45), i > 100000 ? QStringLiteral("P") : QStringLiteral("S")});
  }
  {
    Rows rows(h,
              "INSERT INTO RADIOLOGY.tbRadioPrepaidRequest (RefNum, RevenueID, HospNum, IDNum, PackageName, "
              "RequestDocID, TransDate, PrintStatus) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (qint64 i = 1; i <= 20015; ++i)
      rows.run({QStringLiteral("P%1").arg(i), unit, registered(i % kRegistrations + 1), outPatientID(i % kRegistrations + 1),
                QStringLiteral("PRENATAL PACKAGE"), doctor, minutesIn(i * 240),
                i > 20000 ? QString() : QStringLiteral("Y")});
  }
  runOnce(h, "COMMIT");
  const qint64 ms = clock.elapsed();
  std::printf("Data made in %.1f s: %s requests (%s of the unit, %s of them pending), %s patients, "
              "%s results (%s unverified), %s admissions, %s registrations\n",
              ms / 1000.0, qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest"))),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = ?"),
                                    {unit})),
              qPrintable(firstValue(
                  QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = ? AND Status = ?"),
                  {unit, QStringLiteral("P")})),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMaster"))),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult"))),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE VerifyByID IS NULL"))),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbPatient2"))),
              qPrintable(firstValue(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbOutPatient"))));
  std::fflush(stdout);
}


struct Search {
  std::string label;
  QString procedure;
  QVariantList args;
};

std::vector<Search> searches() {
  const QString wc = QStringLiteral("WC");
  const QString pendingNum = firstValue(
      QStringLiteral("SELECT max(RequestNum) FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = ? AND Status = ?"),
      {wc, QStringLiteral("P")});
  const QString doneNum = QString::number(kRequests / 2 + 1);  // 'WC', with its result
  const QString pendingSlip =
      firstValue(QStringLiteral("SELECT RefNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?"), {pendingNum});
  const QString patient =
      firstValue(QStringLiteral("SELECT HospNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?"), {doneNum});
  const QString admission = firstValue(QStringLiteral("SELECT max(IDNum) FROM PATIENT_DATA..tbPatient2"));
  const QString registration = firstValue(
      QStringLiteral("SELECT max(IDNum) FROM PATIENT_DATA..tbOutPatient WHERE OPDStatus <> ? AND DcrDate IS NULL"),
      {QStringLiteral("R")});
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
