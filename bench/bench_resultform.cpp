// Opens the largest structured result form, frmBPSDoppler, for a request that has a stored
// result (the request load, the file number, the check, the read-back of 97 values with the
// 50-column shift, the editors) and saves it (the file number, the result, the form-type stamp
// and the activity-log row in one transaction, then the clearing), on the embedded database.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "components/user/clsCurrentUser.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/Ui.h"
#include "resultforms/biophysical/BiophysicalForms.h"
#include "shell/Globals.h"

namespace {

using resultforms::ResultForm;

constexpr int kBoxes = 78;
const QString kRequest = QStringLiteral("5001");

QTemporaryDir* g_dir = nullptr;

void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  std::shared_ptr<db::Connection> conn = db::openDatabase(g_dir->path());
  conn->execute(db::Statement::sql(QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus)"
      " VALUES ('H500', 'VILLANUEVA', 'ROSA', 'LIM', '1992-04-11', 'F', '2')")));
  conn->execute(db::Statement::sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description, TransDate,"
      " RequestDocID, Status) VALUES (5001, 'H500', 'O-500', 'WC', 'US15', 'BPS WITH DOPPLER', '2026-12-12 09:00:00',"
      " '0', 'P')")));
  QStringList columns, marks;
  QVariantList values;
  for (int i = 1; i <= kBoxes; ++i) {
    columns << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
    marks << QStringLiteral("?");
    values << QStringLiteral("%1 cm").arg(i);
  }
  conn->execute(db::Statement::sql(
      QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, Remarks,"
                     " RadCode, RadName, %1) VALUES (5001, 'H500', 'O-500', 'OB', 'O', 'NORMAL BIOPHYSICAL PROFILE',"
                     " 'REPEAT IN ONE WEEK', 'D001', 'ELENA R. SANTIAGO', %2)")
          .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
      values));
  Globals::gobjUser = std::make_unique<clsCurrentUser>();
  Globals::gobjUser->signIn(conn, user::Employee{QStringLiteral("bench"), QStringLiteral("1003"),
                                                 QStringLiteral("TINA TESTER"), QStringLiteral("TT")});
  Globals::gstrRevenueID = QStringLiteral("WC");
  Globals::gstrFormType = QStringLiteral("15");
  Globals::gstrSelectedFormType = QStringLiteral("15");
  // Closing a window with a name on it asks; the bench answers Yes.
  ui::setMessageHandler([](const ui::Message&) { return QMessageBox::Yes; });
}

ResultForm& form() { return frmBPSDoppler::instance(); }

void open(ResultForm& f) {
  f.setResultRequestNum(kRequest);
  f.ensureLoaded();
  f.show();
}

void BM_OpenWithStoredResult(benchmark::State& state) {
  ResultForm& f = form();
  for (auto _ : state) {
    open(f);
    state.PauseTiming();
    if (f.resultText(kBoxes - 1) != QStringLiteral("%1 cm").arg(kBoxes)) state.SkipWithError("no read-back");
    f.unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWithStoredResult)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  ResultForm& f = form();
  for (auto _ : state) {
    state.PauseTiming();
    open(f);
    f.setResultText(0, QStringLiteral("typed"));
    state.ResumeTiming();
    f.cmdSave->click();
    state.PauseTiming();
    if (!f.txtSname->text().isEmpty()) state.SkipWithError("not saved");
    f.unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareData();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Globals::reset();
  delete g_dir;
  return 0;
}
