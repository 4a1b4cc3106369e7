/*
 * Builds a ten-year benchmark database and the arguments of the calls timed on it. makeData loads
 * the demo master files, then writes patients, admissions, registrations, request lines, results
 * and the unit's side tables in one transaction; every random choice comes from unit or pick with
 * a fixed stream and index, so each run makes the same rows. callValues then reads keys out of
 * that data, and resolveCalls puts them in place of the waited calls' $ arguments, ending the
 * process when one has no value. Surnames supplies names weighted by rank, so a few are common and
 * most are rare.
 */
#include "bench/TenYears.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "bench/WaitedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"

namespace bench {
namespace {

// How many of the unit's newest read requests the pending update turns back to pending; being no
// longer read, they get no result row.
constexpr int kPending = 200;          // the unit's requests still waiting for their result

// Deterministic pseudo-random numbers: the same data at every run.
quint64 mix(quint64 x) {
  // A fixed increment, two xor-shift-and-multiply rounds and a last xor-shift; no state is kept,
  // so the output depends only on x, and neighbouring inputs give unrelated outputs.
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}
// The top 53 bits divided by 2^53 lie in [0, 1); multiplying the stream before adding k keeps
// streams such as 11 and 12 apart for the same k.
double unit(quint64 stream, quint64 k) { return double(mix(stream * 0x100000001b3ULL + k) >> 11) / 9007199254740992.0; }
// Always below n because unit is below 1: a draw of 0.73 with n = 28 gives int(20.44) = 20.
int pick(quint64 stream, quint64 k, int n) { return int(unit(stream, k) * n); }

// Thirty-two common surnames, placed first in the list so they take the heaviest weights.
const char* kCommon[] = {"SANTOS",   "REYES",   "CRUZ",     "BAUTISTA", "OCAMPO",  "GARCIA",   "MENDOZA", "TORRES",
                         "TOMAS",    "ANDRADE", "CASTILLO", "FLORES",   "VILLANUEVA", "RAMOS", "CASTRO",  "RIVERA",
                         "AQUINO",   "NAVARRO", "SALAZAR",  "MERCADO",  "DELA CRUZ", "DE LEON", "DEL ROSARIO", "SAN JOSE",
                         "GONZALES", "LOPEZ",   "HERNANDEZ", "PEREZ",   "DIAZ",    "MORALES", "ROXAS",   "LAUREL"};
// Heads, middles (one empty) and tails that Surnames joins into further names: 18 × 10 × 32 allows
// 5,760 of them.
const char* kHead[] = {"BA", "CA", "DA", "GA", "LA", "MA", "NA", "PA", "SA", "TA", "VI", "DU", "LU", "MO", "SO",
                       "RO", "TI", "BE"};
const char* kMid[] = {"", "LI", "RA", "NO", "GU", "BI", "TO", "ME", "SI", "DA"};
const char* kTail[] = {"LANGCA", "RINGAN", "NOBAN", "GUIAO", "SILAG", "MBAYAN", "TUBIG", "LINAO", "BAYOG", "DIONG",
                       "PALAD", "MUNDA", "GALLO", "RASCO", "QUITO", "LACSON", "MOGAN", "BUHAY", "YAPIT", "SADIA",
                       "LUNAS", "HIMAN", "PUNAY", "GAMBOA", "TABAL", "SIPAT", "RUBIO", "NAVIA", "ABAO", "LIRIO", "MACAS",
                       "DALAN"};
// Twenty-eight given names, matching the % 28 and pick(..., 28) that index them.
const char* kGiven[] = {"MARIA", "ANA", "ROSALIE", "MILAGROS", "THERESA", "ANGELICA", "CRISTINA", "DIANA", "ELENA",
                        "JOCELYN", "MARICEL", "LORNA", "GRACE", "JENNIFER", "ROWENA", "CHERRY", "NORMA", "LIZA",
                        "CARMELA", "FE", "LUZ", "REGINA", "SHEILA", "IMELDA", "ROSARIO", "TERESITA", "JOY", "PRECIOUS"};
// kExams, kExamNames and kExamPrices are read with one index, so entry e of each describes the
// same examination.
const char* kExams[] = {"WC001", "WC002", "WC003", "WC004", "WC005", "WC006", "WC007", "WC008"};
const char* kExamNames[] = {"OB ULTRASOUND (PELVIC)",  "FIRST TRIMESTER ULTRASOUND", "BIOPHYSICAL PROFILE",
                            "BPS WITH DOPPLER",        "TRANSVAGINAL ULTRASOUND",    "GYNECOLOGIC ULTRASOUND",
                            "CONGENITAL ANOMALY SCAN", "TWIN PREGNANCY ULTRASOUND"};
const int kExamPrices[] = {1200, 1500, 1800, 2800, 1600, 1400, 3500, 2500};
// Seventeen form types, matching pick(..., 17) on the request lines.
const char* kFormTypes[] = {"3", "5", "6", "7", "8", "9", "10", "11", "13", "15", "16", "T", "O", "P", "F", "B", "X"};


// Prints SQLite's last error with at most 300 characters of the statement and ends the process, so
// each later step may assume the earlier ones succeeded.
[[noreturn]] void fail(sqlite3* h, const char* sql) {
  std::fprintf(stderr, "bench_search: %s\n  in: %.300s\n", sqlite3_errmsg(h), sql);
  std::exit(1);
}

// A statement prepared once and run once per row, its values bound in order: whole numbers,
// real numbers, texts, and an invalid QVariant for NULL.
class Rows {
 public:
  // A prepare failure ends the process, so a constructed Rows always holds a statement.
  Rows(sqlite3* h, const char* sql) : h_(h), sql_(sql) {
    if (sqlite3_prepare_v2(h, sql, -1, &st_, nullptr) != SQLITE_OK) fail(h, sql);
  }
  ~Rows() { sqlite3_finalize(st_); }
  // A copy would finalize the same statement a second time.
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  // Binds by position from 1, and the number of values must equal the statement's parameter count.
  // A QString, null or not, is bound as text, so QString() stores an empty text where QVariant()
  // stores NULL.
  void run(std::initializer_list<QVariant> values) {
    if (int(values.size()) != sqlite3_bind_parameter_count(st_)) fail(h_, sql_);
    int k = 0;
    for (const QVariant& v : values) {
      ++k;
      // Int and LongLong go in as 64-bit integers, Double as real, anything else as UTF-8 text
      // that SQLite copies (SQLITE_TRANSIENT), since the byte array holding it is gone when the
      // statement ends.
      if (!v.isValid()) sqlite3_bind_null(st_, k);
      else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) sqlite3_bind_int64(st_, k, v.toLongLong());
      else if (v.typeId() == QMetaType::Double) sqlite3_bind_double(st_, k, v.toDouble());
      else sqlite3_bind_text(st_, k, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    // Every statement run here writes or controls the transaction, so any result but SQLITE_DONE,
    // a constraint failure for one, ends the run.
    if (sqlite3_step(st_) != SQLITE_DONE) fail(h_, sql_);
    // Reset readies the statement for the next row; the old bindings stay, but the count check
    // means each run overwrites all of them.
    sqlite3_reset(st_);
  }

 private:
  sqlite3* h_;
  // Kept only for fail's message, so it must outlive the object, as the string literals passed in
  // do.
  const char* sql_;
  sqlite3_stmt* st_ = nullptr;
};

// One statement run once with its values.
void runOnce(sqlite3* h, const char* sql, std::initializer_list<QVariant> values = {}) { Rows(h, sql).run(values); }

// The patient of admission a, registration o: hospital patients drawn at random.
int admittedPatient(int a) { return pick(11, quint64(a), kHospitalPatients); }
// Streams 11 and 12 draw admissions' and registrations' patients separately, each an index below
// kHospitalPatients; a patient may get several or none.
int registeredPatient(int o) { return pick(12, quint64(o), kHospitalPatients); }

}  // namespace

// Built names follow the common ones, tail outermost and head innermost, so the first is BA + "" +
// LANGCA, BALANGCA.
Surnames::Surnames() {
    for (const char* s : kCommon) names_ << QString::fromLatin1(s);
    for (const char* t : kTail)
      for (const char* m : kMid)
        for (const char* h : kHead) {
          // The break leaves only the innermost loop, but each later inner loop breaks at once, so
          // no built name is added once the list holds kSurnames.
          if (names_.size() >= kSurnames) break;
          names_ << QString::fromLatin1(h) + QString::fromLatin1(m) + QString::fromLatin1(t);
        }
    // Rank r weighs 1/r and the running sums are divided by their total, so the last entry is 1:
    // three names give 1, 1.5 and 1.833, about 0.545, 0.818 and 1.
    double sum = 0;
    for (int r = 1; r <= names_.size(); ++r) cumulative_.push_back(sum += 1.0 / r);
    for (double& c : cumulative_) c /= sum;
}

const QString& Surnames::draw(double u) const {
    // upper_bound finds the first weight above u, so with the three names above u = 0.6 picks the
    // second; the min covers u at or above the last entry, where rounding may leave it just under
    // 1.
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), u);
    return names_[std::min<qsizetype>(it - cumulative_.begin(), names_.size() - 1)];
}

// Zero-based indices become keys: patient 0 is 2000001, walk-in 0 W0000001, admission 0 3000001,
// registration 0 O0000001; the zero padding keeps text order equal to number order.
QString hospitalPatient(int p) { return QString::number(2000001 + p); }
QString walkIn(int w) { return QStringLiteral("W%1").arg(w + 1, 7, 10, QLatin1Char('0')); }
QString admission(int a) { return QString::number(3000001 + a); }
QString registration(int o) { return QStringLiteral("O%1").arg(o + 1, 7, 10, QLatin1Char('0')); }

// 3,652 days is ten 365-day years and two leap days. The rows are the same at each run relative to
// the end, but their dates move with the day of the run.
Span tenYears() {
  Span span;
  span.end = QDateTime::currentDateTime();
  span.start = span.end.addDays(-3652);
  span.seconds = span.start.secsTo(span.end);
  return span;
}
// Later phases read rows earlier ones wrote (results and charges from request lines, file numbers
// and names from patients), so the blocks must stay in this order.
void makeData(db::SqliteConnection& conn, const Span& span, const Surnames& surnames) {
  db::loadDemoData(conn);  // the master files: examinations, rooms, doctors, users...
  sqlite3* h = conn.handle();
  QElapsedTimer clock;
  clock.start();
  const QString wc = QStringLiteral("WC");
  // Prints the seconds since makeData began, not since the previous phase.
  const auto phase = [&clock](const char* what) {
    std::printf("  %6.1f s  %s\n", clock.elapsed() / 1000.0, what);
    std::fflush(stdout);
  };

  // One transaction for every row, so the inserts are not each committed on their own.
  runOnce(h, "BEGIN");
  // Master files beside the demo's: doctors, rooms on eight stations (a few without one),
  // towns, accounts, employees, coded interpretations and other sections' examinations.
  {
    Rows doctors(h, "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialty) "
                    "VALUES (?, ?, ?, ?, 'M.D.', 'Obstetrics')");
    // Doctors D100 to D159, the IDs that admissions, registrations and slips choose with % 60 or
    // pick(..., 60).
    for (int d = 0; d < 60; ++d)
      doctors.run({QStringLiteral("D1%1").arg(d, 2, 10, QLatin1Char('0')), surnames.at(d * 7 % 300),
                   QString::fromLatin1(kGiven[d % 28]), surnames.at(d * 11 % 300)});
    Rows rooms(h, "INSERT INTO BUILD_FILE.tbCoRoom (RoomID, RoomClassID, Station) VALUES (?, ?, ?)");
    // Rooms R500 to R659 in classes A to E on stations 2F to 9F; R539, R579, R619 and R659 get an
    // empty station text, not NULL.
    for (int r = 0; r < 160; ++r)
      rooms.run({QStringLiteral("R%1").arg(r + 500), QString(QChar('A' + r % 5)),
                 r % 40 == 39 ? QString() : QStringLiteral("%1F").arg(2 + r % 8)});
    Rows towns(h, "INSERT INTO BUILD_FILE.tbCoAddress (ZipCode, Town, Province) VALUES (?, ?, ?)");
    // Zip codes 5000 to 5299, the range the patients' addresses take from i % 300.
    for (int t = 0; t < 300; ++t)
      towns.run({QString::number(5000 + t), QStringLiteral("SAN %1").arg(surnames.at(t + 40)), QStringLiteral("LAGUNA")});
    Rows accounts(h, "INSERT INTO BUILD_FILE.tbCoAccount (AccountNum, Company) VALUES (?, ?)");
    // Accounts B100 to B149, given to every fifth admission and every seventh registration.
    for (int a = 0; a < 50; ++a) accounts.run({QStringLiteral("B%1").arg(a + 100), QStringLiteral("COMPANY %1").arg(a)});
    Rows employees(h, "INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, "
                      "DeptCode, Position) VALUES (?, ?, ?, '', 'X', ?, 'Staff')");
    // Employees 5000 to 5399; every tenth, forty in all, is in department WC, the rest in NS.
    for (int e = 0; e < 400; ++e)
      employees.run({QString::number(5000 + e), surnames.draw(unit(13, quint64(e))), QString::fromLatin1(kGiven[e % 28]),
                     e % 10 == 0 ? wc : QStringLiteral("NS")});
    Rows codes(h, "INSERT INTO RADIOLOGY.tbOBInterpretation (Code, RevenueID, Description, SectionID, Interpretation) "
                  "VALUES (?, 'WC', ?, 'US', 'NORMAL FINDINGS.')");
    for (int c = 0; c < 300; ++c) codes.run({QStringLiteral("I%1").arg(c + 100), QStringLiteral("FINDING %1").arg(c)});
    Rows exams(h, "INSERT INTO BUILD_FILE.tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA) "
                  "VALUES (?, ?, ?, 'Y', 900)");
    // Ten examinations per other section, XR001 to XR010 and so on, the IDs those sections'
    // request lines draw with 1 + pick(..., 10).
    for (const char* s : {"XR", "US", "CT"})
      for (int x = 1; x <= 10; ++x)
        exams.run({QStringLiteral("%1%2").arg(QLatin1String(s)).arg(x, 3, 10, QLatin1Char('0')), QString::fromLatin1(s),
                   QStringLiteral("%1 EXAMINATION %2").arg(QLatin1String(s)).arg(x)});
  }
  phase("master files");
  // Patients: the hospital's, then the walk-ins (each in the master file too).
  {
    Rows master(h, "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, "
                   "CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province, CompanyClassID) "
                   "VALUES (?, ?, ?, ?, ?, 'F', '2', ?, 'POBLACION', ?, 'SAN ROQUE', 'LAGUNA', ?)");
    Rows cash(h, "INSERT INTO PATIENT_DATA.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, "
                 "Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex, RegisteredDate) "
                 "VALUES (?, ?, ?, ?, ?, 'POBLACION', ?, ?, '2', ?, 'F', ?)");
    const QDate born(1960, 1, 1);
    // Hospital patients come first and walk-ins after them in one loop, so i is the patient index
    // and i - kHospitalPatients the walk-in index.
    for (int i = 0; i < kHospitalPatients + kWalkIns; ++i) {
      const bool walk = i >= kHospitalPatients;
      const int w = i - kHospitalPatients;
      const QString hosp = walk ? walkIn(w) : hospitalPatient(i);
      const QString last = surnames.draw(unit(1, quint64(i)));
      const QString first = QString::fromLatin1(kGiven[pick(2, quint64(i), 28)]);
      const QString middle = surnames.draw(unit(3, quint64(i)));
      const QDate birth = born.addDays(pick(4, quint64(i), 16000));
      const QString street = QStringLiteral("%1 MABINI ST.").arg(i % 300 + 1);
      const QString zip = QString::number(5000 + i % 300);
      // Every twentieth patient gets company class P, the others an empty text.
      master.run({hosp, last, first, middle, birth.toString(Qt::ISODate), street, zip,
                  i % 20 == 0 ? QStringLiteral("P") : QString()});
      // Only walk-ins get a cash row; age is whole 365-day years to today, and registration dates
      // sit at the midpoints of equal slices of the span, with four walk-ins at 0.125, 0.375,
      // 0.625 and 0.875 of it.
      if (walk)
        cash.run({hosp, last, first, middle, street, zip, birth.toString(Qt::ISODate),
                  QString::number(birth.daysTo(QDate::currentDate()) / 365),
                  span.textAt((w + 0.5) / kWalkIns)});
    }
  }
  phase("patients");
  // Admissions: the latest ones still in the wards; each with its admitting diagnosis, and a
  // discharge notice cleared when it left (a few of the current ones with a notice open).
  {
    Rows adm(h, "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr, "
                "AccountNum, OkeyOB) VALUES (?, ?, ?, ?, ?, ?, ?, 1)");
    Rows history(h, "INSERT INTO PATIENT_DATA.tbPatientHistory (IDNum, AdmDiagnosis) VALUES (?, ?)");
    Rows notice(h, "INSERT INTO RADIOLOGY.tbRadioDischargeNotice (IDNum, RevenueID, NoticeDate, NurseID, Status, "
                   "ClearedBy, ClearedDate) VALUES (?, 'WC', ?, '2001', ?, ?, ?)");
    for (int a = 0; a < kAdmissions; ++a) {
      // A higher index is a later admission; the last kCurrentAdmissions are current and have no
      // discharge date.
      const QDateTime in = span.at((a + 0.5) / kAdmissions);
      const bool current = a >= kAdmissions - kCurrentAdmissions;
      // A stay lasts 48 + 24 × (a % 6) hours: two to seven days.
      const QDateTime out = in.addSecs(3600 * (48 + 24 * (a % 6)));
      adm.run({admission(a), hospitalPatient(admittedPatient(a)), Span::text(in), current ? QVariant() : Span::text(out),
               QStringLiteral("R%1").arg(500 + a % 160), QStringLiteral("D1%1").arg(a % 60, 2, 10, QLatin1Char('0')),
               a % 5 == 0 ? QStringLiteral("B%1").arg(100 + a % 50) : QString()});
      history.run({admission(a), QStringLiteral("G%1P%2, PREGNANCY UTERINE").arg(1 + a % 4).arg(a % 3)});
      // A discharged admission's notice was given two hours before it left and cleared one hour
      // before; of the current ones only those with a % 25 == 0 have an open notice, dated up to
      // six hours before the span's end.
      if (!current)
        notice.run({admission(a), Span::text(out.addSecs(-7200)), QStringLiteral("C"), QStringLiteral("1002"),
                    Span::text(out.addSecs(-3600))});
      else if (a % 25 == 0)
        notice.run({admission(a), Span::text(span.end.addSecs(-3600 * (a % 7))), QStringLiteral("O"), QString(), QVariant()});
    }
  }
  phase("admissions");
  // Out-patient registrations: the latest ones open, one in fifty revoked.
  {
    Rows reg(h, "INSERT INTO PATIENT_DATA.tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, DoctorID, DcrDate) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int o = 0; o < kRegistrations; ++o) {
      const QDateTime in = span.at((o + 0.5) / kRegistrations);
      // o % 50 == 0 gets status R; the latest kCurrentRegistrations have no DcrDate, the others
      // one five hours after they were registered.
      reg.run({registration(o), hospitalPatient(registeredPatient(o)), Span::text(in),
               o % 7 == 0 ? QStringLiteral("B%1").arg(100 + o % 50) : QString(),
               o % 50 == 0 ? QStringLiteral("R") : QString(), QStringLiteral("D1%1").arg(o % 60, 2, 10, QLatin1Char('0')),
               o >= kRegistrations - kCurrentRegistrations ? QVariant() : QVariant(Span::text(in.addSecs(5 * 3600)))});
    }
  }
  phase("registrations");
  // Request lines, two to a slip: a fifth of the slips an admission's, half an out-patient
  // registration's (charge slips "C...W"), the rest walk-ins' paid at the cashier under an
  // official receipt (each from a cash assessment of two lines: the examination and a supply).
  // Most lines are the unit's examinations; a slip of another section (X-ray, ultrasound, CT)
  // is that section's, and a few lines are readers' fees and supplies charged with the unit's
  // requests. One line in a hundred is cancelled.
  {
    Rows req(h, "INSERT INTO RADIOLOGY.tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, "
                "Quantity, Amount, TransDate, RequestDocID, RoomID, UserID, Status, FormType, FileNum, RequestDept, "
                "PatientType, Film1, Film3, FilmWaste1) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, '1002', ?, ?, ?, ?, ?, ?, ?, ?)");
    Rows assess(h, "INSERT INTO BILLING.tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, "
                   "Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber, Printed, RequestFlag) "
                   "VALUES (?, ?, ?, ?, ?, 1, ?, '1002', 'CASH', ?, 'D001', 'DR. SANTIAGO, ELENA', 'WC', ?, 'Y', 'Y')");
    const char* sections[] = {"XR", "US", "CT"};
    // kRequests lines in kRequests / 2 slips; f places slip s at the midpoint of its slice of the
    // span, and s is the index of the slip's draws.
    for (int s = 0; s < kRequests / 2; ++s) {
      const double f = (s + 0.5) / (kRequests / 2);
      const QDateTime when = span.at(f);
      const double kindDraw = unit(20, quint64(s));
      // A draw below 0.2 makes an in-patient slip and one below 0.7 an out-patient slip, the rest
      // walk-ins: 20, 50 and 30 in a hundred.
      const char kind = kindDraw < 0.2 ? 'I' : kindDraw < 0.7 ? 'O' : 'W';
      QString hosp, id, room, ref;
      if (kind == 'I') {
        // An admission at about the slip's time, up to two places earlier: with f = 0.5 and 1,000
        // admissions, one of 498 to 500; the clamp keeps the index in range at both ends.
        const int a = std::clamp(int(f * kAdmissions) - pick(21, quint64(s), 3), 0, kAdmissions - 1);
        hosp = hospitalPatient(admittedPatient(a));
        id = admission(a);
        room = QStringLiteral("R%1").arg(500 + a % 160);
      } else if (kind == 'O') {
        // A registration at the slip's time or one place earlier.
        const int o = std::clamp(int(f * kRegistrations) - pick(22, quint64(s), 2), 0, kRegistrations - 1);
        hosp = hospitalPatient(registeredPatient(o));
        id = registration(o);
      } else {
        // A walk-in up to 39 places before the slip's point in time.
        const int w = std::clamp(int(f * kWalkIns) - pick(23, quint64(s), 40), 0, kWalkIns - 1);
        hosp = walkIn(w);
        id = QStringLiteral("CASH");
      }
      // Walk-in slips carry receipt numbers OR500000 + s, the rest charge slips of C, 10000 + s
      // and W; the later queries tell them apart by their first letters.
      ref = kind == 'W' ? QStringLiteral("OR%1").arg(500000 + s) : QStringLiteral("C%1W").arg(10000 + s);
      // Only in-patient and out-patient slips can belong to another section, about 15 in a
      // hundred; the section then cycles XR, US, CT with s.
      const bool other = kind != 'W' && unit(24, quint64(s)) < 0.15;
      const QString section = other ? QString::fromLatin1(sections[s % 3]) : wc;
      const QString doctor = QStringLiteral("D1%1").arg(pick(25, quint64(s), 60), 2, 10, QLatin1Char('0'));
      for (int k = 0; k < 2; ++k) {
        // Line k of slip s is request 100001 + 2s + k, so slip 0 holds 100001 and 100002.
        const int n = 2 * s + k;
        const double lineDraw = unit(26, quint64(n));
        QString revenue = section, item, description;
        int price = 900;
        // Only a unit slip's second line can be a reader's fee (draw below 0.01) or a gel supply
        // (0.01 to 0.02); the fee's item is the slip's doctor.
        if (k == 1 && !other && lineDraw < 0.01) {
          revenue = QStringLiteral("SN");
          item = doctor;
          description = QStringLiteral("READERS FEE");
          price = 500;
        } else if (k == 1 && !other && lineDraw < 0.02) {
          revenue = QStringLiteral("CS");
          item = QStringLiteral("1001");
          description = QStringLiteral("ULTRASOUND GEL 250ML");
          price = 85;
        } else if (other) {
          item = QStringLiteral("%1%2").arg(section).arg(1 + pick(27, quint64(n), 10), 3, 10, QLatin1Char('0'));
          description = QStringLiteral("%1 EXAMINATION").arg(section);
        } else {
          const int e = pick(27, quint64(n), 8);
          item = QString::fromLatin1(kExams[e]);
          description = QString::fromLatin1(kExamNames[e]);
          price = kExamPrices[e];
        }
        // False only for the fee and supply lines, whose revenue is not the slip's section.
        const bool exam = revenue == section;
        const bool cancelled = unit(28, quint64(n)) < 0.01;
        // Status C for one line in a hundred, else R; form types only on the unit's uncancelled
        // examinations; OB- plus the patient as file number on every unit line and an empty text
        // on other sections'; walk-ins count as O; the second line is one second after the first.
        req.run({qint64(100001 + n), hosp, id, ref, revenue, item, description, double(price), Span::text(when.addSecs(k)),
                 doctor, room, cancelled ? QStringLiteral("C") : QStringLiteral("R"),
                 exam && !cancelled && section == wc ? QVariant(QString::fromLatin1(kFormTypes[pick(29, quint64(n), 17)]))
                                                       : QVariant(),
                 section == wc ? QStringLiteral("OB-") + hosp : QString(), section,
                 kind == 'I' ? QStringLiteral("I") : QStringLiteral("O"), exam && n % 3 == 0 ? 1 : 0,
                 exam && n % 5 == 0 ? 2 : 0, exam && n % 97 == 0 ? 1 : 0});
        if (kind == 'W')
          assess.run({QStringLiteral("WC%1").arg(100000 + s), QString(), when.date().toString(Qt::ISODate),
                      k == 0 ? wc : QStringLiteral("CS"), k == 0 ? item : QStringLiteral("1001"),
                      double(k == 0 ? price : 85), hosp, ref});
      }
    }
  }
  phase("request lines and assessments");
  // The assessments carry their patient's name as the assessment window writes it.
  runOnce(h, "UPDATE BILLING.tbCashAssessment SET PatientName = (SELECT m.LastName || ', ' || m.FirstName || ' ' || "
             "m.MiddleName FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = tbCashAssessment.HospNum)");
  // The latest assessments: twenty not paid yet, thirty paid and waiting for their request.
  {
    // Fifty more assessments of two lines, dated at the span's end, for the last fifty walk-ins; x
    // below 20 have no receipt, the others OR9 plus x in five digits, so x = 40 gives OR900040.
    // The name comes from tbMaster in the same statement.
    Rows assess(h, "INSERT INTO BILLING.tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, "
                   "Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber) "
                   "SELECT ?, m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName, ?, ?, ?, 1, ?, '1002', 'CASH', "
                   "m.HospNum, 'D001', 'DR. SANTIAGO, ELENA', 'WC', ? FROM PATIENT_DATA.tbMaster m WHERE m.HospNum = ?");
    for (int x = 0; x < 50; ++x)
      for (int k = 0; k < 2; ++k)
        assess.run({QStringLiteral("WC%1").arg(900000 + x), span.end.date().toString(Qt::ISODate),
                    k == 0 ? wc : QStringLiteral("CS"), k == 0 ? QString::fromLatin1(kExams[x % 8]) : QStringLiteral("1001"),
                    double(k == 0 ? kExamPrices[x % 8] : 85),
                    x < 20 ? QVariant() : QVariant(QStringLiteral("OR9%1").arg(x, 5, 10, QLatin1Char('0'))),
                    walkIn(kWalkIns - 1 - x)});
  }
  phase("assessment names");
  // The unit's latest requests wait for their result, and the other sections' latest ones.
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULRequest SET Status = 'P', FormType = NULL WHERE RequestNum IN (SELECT RequestNum FROM "
          "RADIOLOGY.tbOBULRequest WHERE RevenueID = ? AND Status = 'R' ORDER BY RequestNum DESC LIMIT ?)",
          {wc, kPending});
  // The other sections' 60 newest read lines become pending too but keep their form types; the
  // results insert below takes only read lines, so neither these nor the unit's pending ones get a
  // result.
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULRequest SET Status = 'P' WHERE RequestNum IN (SELECT RequestNum FROM "
          "RADIOLOGY.tbOBULRequest WHERE RevenueID IN ('XR', 'US', 'CT') AND Status = 'R' ORDER BY RequestNum DESC LIMIT 60)");
  // Every examination read has its result, read an hour after the request and verified an
  // hour later; the unit's latest 300 await verification. Results of the structured forms
  // keep their store (a fifth the spOB sets', a fifth the spRadio set's) and a few values.
  runOnce(h,
          "INSERT INTO RADIOLOGY.tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, "
          "UserID, VerifyByID, VerifyDate, Family, Kind, RadName, R001, R002, R003, DateSaved) "
          "SELECT RequestNum, HospNum, IDNum, FormType, ?, ?, datetime(TransDate, '+1 hour'), ?, ?, "
          "datetime(TransDate, '+2 hours'), "
          "CASE RequestNum % 5 WHEN 1 THEN 'OB' WHEN 2 THEN 'RADIO' ELSE '' END, "
          "CASE WHEN RequestNum % 5 IN (1, 2) THEN 'O' ELSE '' END, ?, ?, ?, ?, "
          "datetime(TransDate, '+1 hour') "
          "FROM RADIOLOGY.tbOBULRequest WHERE Status = 'R' AND RevenueID NOT IN ('SN', 'CS') "
          "AND RequestNum > 100000",
          {QStringLiteral("NORMAL SIZED UTERUS."), QStringLiteral("D002"), QStringLiteral("1003"),
           QStringLiteral("1003"), QStringLiteral("MENDOZA, CARLOS"), QStringLiteral("1"), QStringLiteral("CEPHALIC"),
           QStringLiteral("32 WEEKS")});
  // The results insert above skips fee and supply lines and rows numbered below 100001, and sets
  // Family by RequestNum % 5, so 100006 is OB and 100007 RADIO. Here the 300 highest-numbered unit
  // results go back to unverified.
  runOnce(h,
          "UPDATE RADIOLOGY.tbOBULResult SET VerifyByID = NULL, VerifyDate = NULL WHERE RequestNum IN (SELECT "
          "s.RequestNum FROM RADIOLOGY.tbOBULResult s JOIN RADIOLOGY.tbOBULRequest r ON r.RequestNum = s.RequestNum "
          "WHERE r.RevenueID = ? ORDER BY s.RequestNum DESC LIMIT 300)",
          {wc});
  phase("results");
  // The cancelled lines' cancellations; the charges the admissions' and registrations' slips
  // posted; one file number per patient of the unit, in the order first issued.
  runOnce(h,
          "INSERT INTO RADIOLOGY.tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, UserID, CancelDate) "
          "SELECT RequestNum, IDNum, ItemID, Amount, RefNum, CASE WHEN substr(RefNum, 1, 2) = 'OR' THEN 'C' ELSE PatientType "
          "END, '1002', datetime(TransDate, '+30 minutes') FROM RADIOLOGY.tbOBULRequest WHERE Status = 'C' "
          "AND RequestNum > 100000");
  // Charges come from the uncancelled lines of C slips, the admissions' and registrations',
  // pending ones included. The cancellations above take kind C for receipt slips and the patient
  // type for the rest.
  runOnce(h,
          "INSERT INTO BILLING.tbCharges (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, "
          "DateCharge, UserID, PatientType, RequestDept, DoctorID) "
          "SELECT HospNum, IDNum, RevenueID, ItemID, Description, 1, Amount, RefNum, TransDate, UserID, PatientType, "
          "RequestDept, RequestDocID FROM RADIOLOGY.tbOBULRequest WHERE substr(RefNum, 1, 1) = 'C' AND Status <> 'C' "
          "AND RequestNum > 100000");
  // ?1 is bound once and used twice. GROUP BY HospNum keeps one FileNum per patient, all of a
  // patient's unit lines sharing OB- plus the number; ControlNum counts patients in order of first
  // request, the earliest being 1. OR IGNORE drops rows that clash with ones already there.
  runOnce(h,
          "INSERT OR IGNORE INTO RADIOLOGY.tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, "
          "ControlNum, IssuedDate) "
          "SELECT ?1, f.HospNum, f.FileNum, m.LastName, m.FirstName, m.MiddleName, row_number() OVER (ORDER BY f.First), "
          "date(f.First) FROM (SELECT HospNum, FileNum, min(TransDate) AS First FROM RADIOLOGY.tbOBULRequest "
          "WHERE RevenueID = ?1 AND FileNum <> '' GROUP BY HospNum) f JOIN PATIENT_DATA.tbMaster m ON m.HospNum = f.HospNum",
          {wc});
  phase("cancellations, charges, file numbers");
  // The nursing stations' lines for admissions: 100,000 served, the latest 20 waiting;
  // prepaid requests: 20,000 recognized, the latest 15 waiting.
  {
    Rows rows(h, "INSERT INTO RADIOLOGY.tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Amount, "
                 "NurseID, RequestDate, Status, RequestNum) VALUES (?, ?, 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1800, "
                 "1800, '2001', ?, ?, ?)");
    for (int i = 0; i < 100020; ++i) {
      const double f = (i + 0.5) / 100020;
      const int a = i >= 100000 ? kAdmissions - 1 - (i - 100000) * 7 : std::min(int(f * kAdmissions), kAdmissions - 1);
      rows.run({hospitalPatient(admittedPatient(a)), admission(a), span.textAt(f),
                i >= 100000 ? QStringLiteral("P") : QStringLiteral("S"), QStringLiteral("NR%1").arg(i / 2)});
    }
  }
  {
    Rows rows(h, "INSERT INTO RADIOLOGY.tbRadioPrepaidRequest (RefNum, RevenueID, HospNum, IDNum, PackageName, "
                 "RequestDocID, TransDate, PrintStatus) VALUES (?, 'WC', ?, ?, 'PRENATAL PACKAGE', 'D001', ?, ?)");
    // The last 15 get an empty print status rather than Y; an empty text, not NULL, is what
    // PrintStatus <> 'Y' in callValues finds.
    for (int i = 0; i < 20015; ++i) {
      const double f = (i + 0.5) / 20015;
      const int o = std::min(int(f * kRegistrations), kRegistrations - 1);
      rows.run({QStringLiteral("P%1").arg(i), hospitalPatient(registeredPatient(o)), registration(o), span.textAt(f),
                i >= 20000 ? QString() : QStringLiteral("Y")});
    }
  }
  phase("nursing lines, prepaid requests");
  // Schedules, eight a day, a dozen of them today; film loans, the latest twenty still out.
  {
    Rows rows(h, "INSERT INTO RADIOLOGY.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, "
                 "UserID, EntryDate) VALUES ('WC', ?, ?, ?, ?, '', 'MS001', '1002', ?)");
    // 29,216 is 3,652 days × 8, eight a day over the span; the times cycle 08:00 to 16:00 with i %
    // 9.
    for (int i = 0; i < 29216; ++i) {
      const double f = (i + 0.5) / 29216;
      const int o = std::min(int(f * kRegistrations), kRegistrations - 1);
      rows.run({span.at(f).date().toString(Qt::ISODate), QStringLiteral("%1:00:00").arg(8 + i % 9, 2, 10, QLatin1Char('0')),
                hospitalPatient(registeredPatient(o)), registration(o), span.textAt(f)});
    }
    // Twelve more today, at half past the hour, on the twelve newest registrations.
    for (int i = 0; i < 12; ++i)
      rows.run({span.end.date().toString(Qt::ISODate), QStringLiteral("%1:30:00").arg(8 + i % 9, 2, 10, QLatin1Char('0')),
                hospitalPatient(registeredPatient(kRegistrations - 1 - i)), registration(kRegistrations - 1 - i),
                span.textAt(0.9999)});
  }
  // Read unit lines whose number is a multiple of 199 are lent a day after the request; those
  // among the last 4,000 request numbers stay out, about 4,000 / 199 of them, and the rest come
  // back after eight days.
  runOnce(h,
          "INSERT INTO RADIOLOGY.tbRadioBorrowedFilm (RevenueID, RequestNum, BorrowedBy, Location, BorrowedDate, "
          "BorrowUserID, ReturnedBy, ReturnedDate, ReturnUserID) "
          "SELECT 'WC', RequestNum, 'DR. SANTIAGO', 'OPD CLINIC', datetime(TransDate, '+1 day'), '1002', "
          "CASE WHEN RequestNum > ?1 THEN NULL ELSE 'DR. SANTIAGO' END, "
          "CASE WHEN RequestNum > ?1 THEN NULL ELSE datetime(TransDate, '+8 days') END, "
          "CASE WHEN RequestNum > ?1 THEN NULL ELSE '1002' END "
          "FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'R' AND RequestNum % 199 = 0 "
          "AND RequestNum > 100000",
          {qint64(100001 + kRequests - 4000)});
  phase("schedules, loans");
  // Everything written since BEGIN is committed here at once.
  runOnce(h, "COMMIT");
  std::printf("Data made in %.1f s\n", clock.elapsed() / 1000.0);
}

// Needs makeData's rows. Each value is a key or date for the timed calls, read from the data or
// rebuilt from its numbering; one yields the first column of the first row, or an empty text when
// no row comes back.
std::map<QString, QString> callValues(db::Connection& conn, const Span& span, const Surnames& surnames) {
  std::map<QString, QString> v;
  const auto one = [&conn](const char* sql, QVariantList values = {}) {
    const db::Recordset rs = conn.open(db::Statement::sql(QString::fromLatin1(sql), values));
    return rs.eof() ? QString() : rs.at(0, 0).toString();
  };
  v["$employee"] = QStringLiteral("1003");
  // The newest pending unit request, then the slip it is on.
  v["$pendingRequest"] = one("SELECT max(RequestNum) FROM RADIOLOGY.tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'P'");
  v["$pendingSlip"] = one("SELECT RefNum FROM RADIOLOGY.tbOBULRequest WHERE RequestNum = ?", {v["$pendingRequest"]});
  // The bound 100001 + kRequests / 2 keeps the read, OB and RADIO requests in the older half of
  // the lines, the newest of each family there.
  v["$readRequest"] = one("SELECT max(RequestNum) FROM RADIOLOGY.tbOBULResult WHERE Family = '' AND RequestNum < ?",
                          {qint64(100001 + kRequests / 2)});
  v["$obRequest"] = one("SELECT max(RequestNum) FROM RADIOLOGY.tbOBULResult WHERE Family = 'OB' AND RequestNum < ?",
                        {qint64(100001 + kRequests / 2)});
  v["$radioRequest"] = one("SELECT max(RequestNum) FROM RADIOLOGY.tbOBULResult WHERE Family = 'RADIO' AND RequestNum < ?",
                           {qint64(100001 + kRequests / 2)});
  v["$patient"] = one("SELECT HospNum FROM RADIOLOGY.tbOBULRequest WHERE RequestNum = ?", {v["$readRequest"]});
  // Rebuilt the way the request lines write it: OB- plus the patient.
  v["$fileNum"] = QStringLiteral("OB-") + v["$patient"];
  // The current admission with the most request lines; on a tie, the lowest IDNum.
  v["$admission"] = one("SELECT r.IDNum FROM RADIOLOGY.tbOBULRequest r JOIN PATIENT_DATA.tbPatient2 p ON p.IDNum = r.IDNum "
                        "WHERE p.DischargeDate IS NULL GROUP BY r.IDNum ORDER BY count(*) DESC, r.IDNum LIMIT 1");
  // Over zero-padded IDs such as O0000123, max is the newest open registration that is not
  // revoked.
  v["$registration"] = one("SELECT max(IDNum) FROM PATIENT_DATA.tbOutPatient WHERE DcrDate IS NULL AND OPDStatus <> 'R'");
  v["$oldRegistration"] = registration(kRegistrations / 3);
  v["$walkIn"] = walkIn(kWalkIns / 2);
  // Ten from the end of the surname list, where the 1/r weights are smallest.
  v["$rareName"] = surnames.at(kSurnames - 10);
  // The assessment RefNum that slip kRequests / 2 − 10 carries when it is a walk-in slip.
  v["$assessment"] = QStringLiteral("WC%1").arg(100000 + kRequests / 2 - 10);
  // The receipt of the assessment made with x = 40: paid, and dated at the span's end.
  v["$orWaiting"] = QStringLiteral("OR900040");
  // The newest unit charge slip of $admission, then the patient on it.
  v["$chargeSlip"] = one("SELECT RefNum FROM RADIOLOGY.tbOBULRequest WHERE substr(RefNum, 1, 1) = 'C' AND RevenueID = 'WC' "
                         "AND IDNum = ? ORDER BY RequestNum DESC LIMIT 1", {v["$admission"]});
  v["$slipPatient"] = one("SELECT HospNum FROM RADIOLOGY.tbOBULRequest WHERE RefNum = ?", {v["$chargeSlip"]});
  // LIMIT 1 without ORDER BY takes whichever matching row SQLite returns first.
  v["$nurseAdmission"] = one("SELECT IDNum FROM RADIOLOGY.tbOBNurseRequest WHERE Status = 'P' LIMIT 1");
  v["$nurseRequest"] = one("SELECT RequestNum FROM RADIOLOGY.tbOBNurseRequest WHERE Status = 'P' LIMIT 1");
  v["$prepaidRef"] = one("SELECT RefNum FROM RADIOLOGY.tbRadioPrepaidRequest WHERE PrintStatus <> 'Y' LIMIT 1");
  v["$noticeAdmission"] = one("SELECT IDNum FROM RADIOLOGY.tbRadioDischargeNotice WHERE Status = 'O' LIMIT 1");
  v["$loanRequest"] = one("SELECT RequestNum FROM RADIOLOGY.tbRadioBorrowedFilm WHERE ReturnedDate IS NULL LIMIT 1");
  // Today and thirty days before the span's end, as MM/dd/yyyy.
  v["$today"] = span.end.date().toString(QStringLiteral("MM/dd/yyyy"));
  v["$monthAgo"] = span.end.date().addDays(-30).toString(QStringLiteral("MM/dd/yyyy"));

  return v;
}

// Keeps the waited calls' order; an argument whose text starts with $ is replaced from values, and
// any other, an invalid QVariant included, is passed on as it is.
std::vector<Call> resolveCalls(const std::map<QString, QString>& values) {
  std::vector<Call> out;
  for (const WaitedCall& w : waitedCalls()) {
    Call c{w.label, QString::fromLatin1(w.procedure), {}};
    // The procedure is looked up in periodReports without regard to case.
    c.periodReport = periodReports().contains(c.procedure, Qt::CaseInsensitive);
    for (const QVariant& a : w.args) {
      const QString s = a.toString();
      // isValid is tested first, since an invalid QVariant converts to an empty text; it stays
      // NULL.
      if (a.isValid() && s.startsWith(QLatin1Char('$'))) {
        const auto it = values.find(s);
        // A missing or empty value, such as from a query that found no row, ends the run with the
        // key and the call's label.
        if (it == values.end() || it->second.isEmpty()) {
          std::fprintf(stderr, "no value for %s (%s)\n", qPrintable(s), w.label);
          std::exit(1);
        }
        c.args << it->second;
      } else {
        c.args << a;
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace bench
