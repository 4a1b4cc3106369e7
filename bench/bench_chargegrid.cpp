// Typing into a charge grid that already holds 200 lines: the keystrokes of one line
// (department, code and its look-up, quantity with the line amount and the total), and a
// quantity alone. Prints the time per keystroke; editing stays instant when it is far below
// the 50 ms a typist notices.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/DatabaseSetup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "requests/ChargeGridHost.h"
#include "requests/RequestPolicy.h"
#include "shell/Globals.h"

namespace {

using requests::Col;

// Lines seeded before timing: rows 1 to 200 hold them, and row 201 is the line that gets typed
// into.
constexpr int kLines = 200;

// Built once in main and shared by both benchmarks, so the second benchmark works on the grid as
// the first one left it. The temporary directory holds the database and is removed with the
// struct.
struct Setup {
  QTemporaryDir dir;
  std::unique_ptr<requests::ChargeGridHost> host;

  Setup() {
    db::ensureDatabase(dir.path());
    auto conn = db::openDatabase(dir.path());
    conn->skipDiskSyncs();
    db::loadDemoData(*conn);
    Globals::gobjUser = std::make_unique<clsCurrentUser>();
    Globals::gobjUser->signIn(conn, user::Employee{QStringLiteral("bench"), QStringLiteral("B1"), QStringLiteral("BENCH"),
                                                   QStringLiteral("BN")});
    Globals::gstrRevenueID = QStringLiteral("WC");
    Globals::gobjQuillon = std::make_unique<clsQuillon>();
    Globals::gobjQuillon->Initialize_Classes();
    Globals::gobjQuillon->setConnection(Globals::conn);
    Globals::gobjSelvik = std::make_unique<clsSelvik>();
    Globals::gobjSelvik->InitConnection(Globals::conn);
    Globals::gobjMorvane = std::make_unique<clsDrug>();
    Globals::gobjMorvane->InitConnect(Globals::conn);
    // Every message box is answered with Ok at once, so no dialog can stop the typing.
    ui::setMessageHandler([](const ui::Message&) { return QMessageBox::Ok; });

    host = std::make_unique<requests::ChargeGridHost>(std::make_unique<requests::InPatientPolicy>());
    host->show();
    requests::ChargeGrid& g = host->charges();
    g.patient().patientNumber = QStringLiteral("2600101");
    g.patient().roomClass = QStringLiteral("A");
    g.InitChargeGrid();
    // Row 0 is left alone, rows 1 to 200 are filled below, and row 201 stays empty for typing.
    host->grdTable->setRows(kLines + 2);
    for (int r = 1; r <= kLines; ++r) {
      g.setCell(r, Col::Department, QStringLiteral("WC"));
      // Codes are zero-padded to three digits: row 7 gets X007 and row 200 gets X200.
      g.setCell(r, Col::Code, QStringLiteral("X%1").arg(r, 3, 10, QLatin1Char('0')));
      g.setCell(r, Col::Name, QStringLiteral("EXAMINATION %1").arg(r));
      g.setCell(r, Col::Price, QStringLiteral("1000.00"));
      g.setCell(r, Col::Quantity, QStringLiteral("1"));
      g.setCell(r, Col::Amount, QStringLiteral("1000.00"));
      g.setCell(r, Col::EditFlag, QStringLiteral("N"));
    }
  }
  // The host goes before the message handler is cleared and the globals are reset, so it is torn
  // down while what it was built with still exists.
  ~Setup() {
    host.reset();
    ui::setMessageHandler(nullptr);
    Globals::reset();
  }

  // The empty line after the 200, with the editor on its Department.
  void freshLine() {
    requests::ChargeGrid& g = host->charges();
    // Setting the count back to 202 and blanking row 201 from column 1 on gives each iteration the
    // same starting grid, whatever the previous typing left. This runs with timing paused.
    host->grdTable->setRows(kLines + 2);
    for (int c = 1; c < host->grdTable->cols(); ++c) host->grdTable->setTextMatrix(kLines + 1, c, QString());
    g.EditCell(kLines + 1, 1);
  }
};

Setup* g_setup = nullptr;

void typeKeys(QLineEdit* editor, const QString& text) {
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
}

void BM_TypeOneLine(benchmark::State& state) {
  QLineEdit* editor = g_setup->host->txtEntry;
  // Eleven keystrokes: WC and Return (3), WC001 and Return (6), 2 and Return (2).
  const int keys = 2 + 1 + 5 + 1 + 1 + 1;
  for (auto _ : state) {
    state.PauseTiming();
    g_setup->freshLine();
    state.ResumeTiming();
    typeKeys(editor, QStringLiteral("WC"));
    typeKeys(editor, QStringLiteral("WC001"));
    typeKeys(editor, QStringLiteral("2"));
  }
  // 202400.00 is the 200 seeded amounts of 1000.00 plus 2400.00 from the typed line with its
  // quantity of 2.
  if (g_setup->host->txtTotal->text() != QStringLiteral("202400.00"))
    state.SkipWithError("the line was not typed as expected");
  // An iteration-invariant rate, inverted, divides the measured time by iterations times 11, which
  // gives seconds per keystroke.
  state.counters["keystroke"] =
      benchmark::Counter(keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeOneLine)->Unit(benchmark::kMillisecond);

void BM_TypeQuantityAndTotal(benchmark::State& state) {
  QLineEdit* editor = g_setup->host->txtEntry;
  requests::ChargeGrid& g = g_setup->host->charges();
  for (auto _ : state) {
    state.PauseTiming();
    g.EditCell(kLines, 5);
    state.ResumeTiming();
    typeKeys(editor, QStringLiteral("3"));
  }
  if (g.cell(kLines, Col::Amount) != QStringLiteral("3000.00")) state.SkipWithError("the quantity was not typed");
  // Two keystrokes per iteration: the digit and Return.
  state.counters["keystroke"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeQuantityAndTotal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is chosen unless the caller picked one. The QApplication must exist
  // before Setup builds the grid's widgets.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Setup is built after the benchmark flags are parsed and deleted before Shutdown, while the
  // QApplication still exists.
  g_setup = new Setup;
  benchmark::RunSpecifiedBenchmarks();
  delete g_setup;
  benchmark::Shutdown();
  return 0;
}
