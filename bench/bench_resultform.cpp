// Opens the largest structured result forms of the families, each for a request that has a
// stored result (the request load, the file number, the check, the read-back with the 50-column
// shift, the editors), and saves them (the file number, the result, the form-type stamp where the
// form stamps and the activity-log row in one transaction, then the clearing), on the embedded
// database:
//  - frmBPSDoppler, the biophysical scoring form with Doppler (78 boxes, 97 values);
//  - frmObstetricsUS, the obstetric scan form with its Doppler page (75 boxes, 94 values).
// The save is measured twice: with the disk syncs of every commit, as the program runs, and
// without them (BM_SaveWork, run last), which is the form's and the database's own work apart
// from the disk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/Ui.h"
#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/obstetric/frmObstetricsUS.h"
#include "shell/Globals.h"

namespace {

using resultforms::ResultForm;

// A form of the bench with the request whose stored result it opens.
struct BenchForm {
  const char* name;
  std::function<ResultForm&()> form;
  int boxes;             // result boxes, stored in R001.. as "1 cm", "2 cm", ...
  const char* request;
  const char* formType;  // the road's form type ("": nothing opens the form)
};

const BenchForm kForms[] = {
    {"frmBPSDoppler", [] { return std::ref<ResultForm>(frmBPSDoppler::instance()); }, 78, "5001", "15"},
    {"frmObstetricsUS", [] { return std::ref<ResultForm>(frmObstetricsUS::instance()); }, 75, "5002", ""},
};

QTemporaryDir* g_dir = nullptr;
std::shared_ptr<db::SqliteConnection> g_conn;

void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  g_conn = db::openDatabase(g_dir->path());
  db::Connection& conn = *g_conn;
  const QString hosp = QStringLiteral("H500"), opd = QStringLiteral("O-500");
  conn.execute(db::Statement::sql(
      QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex,"
                     " CivilStatus) VALUES (?, ?, ?, ?, ?, ?, ?)"),
      {hosp, QStringLiteral("VILLANUEVA"), QStringLiteral("ROSA"), QStringLiteral("LIM"), QStringLiteral("1992-04-11"),
       QStringLiteral("F"), QStringLiteral("2")}));
  for (const BenchForm& b : kForms) {
    const QString request = QString::fromLatin1(b.request);
    conn.execute(db::Statement::sql(
        QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description,"
                       " TransDate, RequestDocID, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {request, hosp, opd, QStringLiteral("WC"), QStringLiteral("US15"), QStringLiteral("ULTRASOUND"),
         QStringLiteral("2026-12-12 09:00:00"), QStringLiteral("0"), QStringLiteral("P")}));
    // The stored result: the named columns, then one column R001, R002, ... per box.
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("HospNum"), QStringLiteral("IDNum"),
                        QStringLiteral("Family"),     QStringLiteral("Kind"),    QStringLiteral("Result"),
                        QStringLiteral("Remarks"),    QStringLiteral("RadCode"), QStringLiteral("RadName")};
    QVariantList values{request,
                        hosp,
                        opd,
                        QStringLiteral("OB"),
                        QStringLiteral("O"),
                        QStringLiteral("NORMAL FINDINGS"),
                        QStringLiteral("REPEAT IN ONE WEEK"),
                        QStringLiteral("D001"),
                        QStringLiteral("ELENA R. SANTIAGO")};
    for (int i = 1; i <= b.boxes; ++i) {
      columns << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
      values << QStringLiteral("%1 cm").arg(i);
    }
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
    conn.execute(db::Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (%1) VALUES (%2)")
                                        .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                    values));
  }
  Globals::gobjUser = std::make_unique<clsCurrentUser>();
  Globals::gobjUser->signIn(g_conn, user::Employee{QStringLiteral("bench"), QStringLiteral("1003"),
                                                   QStringLiteral("TINA TESTER"), QStringLiteral("TT")});
  Globals::gstrRevenueID = QStringLiteral("WC");
  // Closing a window with a name on it asks; the bench answers Yes.
  ui::setMessageHandler([](const ui::Message&) { return QMessageBox::Yes; });
}

void open(const BenchForm& b, ResultForm& f) {
  Globals::gstrFormType = Globals::gstrSelectedFormType = QString::fromLatin1(b.formType);
  f.setResultRequestNum(QString::fromLatin1(b.request));
  f.ensureLoaded();
  f.show();
}

void openWithStoredResult(benchmark::State& state, const BenchForm& b) {
  ResultForm& f = b.form();
  for (auto _ : state) {
    open(b, f);
    state.PauseTiming();
    if (f.resultText(b.boxes - 1) != QStringLiteral("%1 cm").arg(b.boxes)) state.SkipWithError("no read-back");
    f.unload();
    state.ResumeTiming();
  }
}

void save(benchmark::State& state, const BenchForm& b) {
  ResultForm& f = b.form();
  for (auto _ : state) {
    state.PauseTiming();
    open(b, f);
    f.setResultText(0, QStringLiteral("typed"));
    state.ResumeTiming();
    f.cmdSave->click();
    state.PauseTiming();
    if (!f.txtSname->text().isEmpty()) state.SkipWithError("not saved");
    f.unload();
    state.ResumeTiming();
  }
}

void registerBenchmarks() {
  for (const BenchForm& b : kForms) {
    benchmark::RegisterBenchmark((std::string("BM_OpenWithStoredResult/") + b.name).c_str(),
                                 [&b](benchmark::State& s) { openWithStoredResult(s, b); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Save/") + b.name).c_str(),
                                 [&b](benchmark::State& s) { save(s, b); })
        ->Unit(benchmark::kMillisecond);
  }
  for (const BenchForm& b : kForms)
    benchmark::RegisterBenchmark((std::string("BM_SaveWork/") + b.name).c_str(),
                                 [&b](benchmark::State& s) {
                                   g_conn->skipDiskSyncs();  // for the rest of the run
                                   save(s, b);
                                 })
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareData();
  registerBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Globals::reset();
  g_conn.reset();
  delete g_dir;
  return 0;
}
