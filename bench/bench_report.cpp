// Renders a 500-row report to PDF (reading its table, expanding the layout, laying out
// the pages and writing the PDF) and prints the time per page.
// `bench_report --keep FILE` also writes one PDF of the report to FILE for a look, and
// `--screenshot FILE` saves a picture of its preview window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/frmReport.h"

namespace {

// All 500 rows carry RevenueID WC, so the template's filter keeps every one.
constexpr int kRows = 500;

// The Lines table is filtered on the RevenueID parameter and ordered by LineNo. The layout repeats
// one table row per line between the Lines markers, the closing paragraph sums Amount and counts
// the lines, and the footer numbers the pages.
const char* kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <page size="Letter" margins="12.7"/>
  <parameters>
    <parameter name="RevenueID" type="text"/>
    <parameter name="StartDate" type="date"/>
  </parameters>
  <tables>
    <table name="Lines" location="RADIOLOGY.dbo.tbBenchLines" order="LineNo">
      <filter column="RevenueID" parameter="RevenueID"/>
    </table>
  </tables>
  <header><![CDATA[<p align="center"><b>{{Document.Title}}</b><br/>{{Document.Comments}}<br/>
    Statistical Report from {{StartDate|MMMM dd, yyyy}}</p>]]></header>
  <layout><![CDATA[
<table width="100%" border="1" cellspacing="0" cellpadding="2">
<thead><tr><th>No.</th><th>Hospital No.</th><th>Patient</th><th>Examination</th><th>Date</th><th align="right">Amount</th></tr></thead>
{{#Lines}}<tr><td>{{LineNo}}</td><td>{{HospNum}}</td><td>{{PatientName}}</td><td>{{ExamName}}</td>
<td>{{ExamDate|MM/dd/yyyy}}</td><td align="right">{{Amount|#,##0.00}}</td></tr>
{{/Lines}}</table>
<p align="right"><b>Total: {{sum:Lines.Amount|#,##0.00}} ({{count:Lines}} examinations)</b></p>
]]></layout>
  <footer><![CDATA[<p align="right">Page {{Page}} of {{Pages}}</p>]]></footer>
</report>
)";

QTemporaryDir* g_dir = nullptr;
std::shared_ptr<db::SqliteConnection> g_conn;
// Parsed once in prepareData; each openReport builds a new Report over this shared definition.
std::shared_ptr<const report::ReportDef> g_def;

void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  g_conn = db::openDatabase(g_dir->path());
  g_conn->execute(db::Statement::sql(QStringLiteral(
      "CREATE TABLE RADIOLOGY..tbBenchLines (RevenueID TEXT, LineNo INTEGER, HospNum TEXT, PatientName TEXT, "
      "ExamName TEXT, ExamDate TEXT, Amount REAL)")));
  // All 500 inserts commit in one transaction.
  db::Transaction t(*g_conn);
  // Worked values for i = 30: hospital number 100030, examination BIOPHYSICAL PROFILE WITH DOPPLER
  // (30 is divisible by 3), date 2026-01-03 (1 + 30 % 28), and amount 850 + 2 × 125.5 = 1101.00.
  for (int i = 1; i <= kRows; ++i)
    g_conn->execute(db::Statement::sql(
        QStringLiteral("INSERT INTO RADIOLOGY..tbBenchLines VALUES ('WC', ?, ?, ?, ?, ?, ?)"),
        {i, QStringLiteral("%1").arg(100000 + i), QStringLiteral("DELA CRUZ & SONS, MARIA %1").arg(i),
         i % 3 ? QStringLiteral("PELVIC ULTRASOUND") : QStringLiteral("BIOPHYSICAL PROFILE WITH DOPPLER"),
         QStringLiteral("2026-01-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), 850.0 + (i % 7) * 125.5}));
  t.commit();
  g_def = report::parseTemplate(kTemplate, QStringLiteral("BenchList.rpt"));
}

// Each call makes a fresh report logged on to the shared connection. RevenueID WC selects the
// rows, and StartDate 2026-01-01 is printed only by the header.
std::shared_ptr<report::Report> openReport() {
  auto r = std::make_shared<report::Report>(g_def);
  r->setTitle(QStringLiteral("ST. ANNE HOSPITAL"));
  r->setComments(QStringLiteral("12 MAIN ST., CEBU"));
  for (auto& table : r->tables()) table.logOn({QStringLiteral("local"), QStringLiteral("RADIOLOGY"), QStringLiteral("bench"), g_conn.get()});
  r->parameter(QStringLiteral("RevenueID"))->setCurrentValue(QStringLiteral("WC"));
  r->parameter(QStringLiteral("StartDate"))->setCurrentValue(QDate(2026, 1, 1));
  return r;
}

void BM_Render500RowsToPdf(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) {
    // The whole pipeline is timed: a new report, reading the table, the layout and the PDF bytes.
    auto doc = openReport()->prepare();
    QByteArray pdf = doc->pdf();
    benchmark::DoNotOptimize(pdf.data());
    pages = doc->pageCount();
  }
  // pages comes from the last iteration. The inverted iteration-invariant rate gives time /
  // (iterations × pages), in seconds per page: 20 pages in 100 ms gives 0.005 s.
  state.counters["pages"] = pages;
  // Seconds per page.
  state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_Render500RowsToPdf)->Unit(benchmark::kMillisecond);

class PageReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Only the last run's values remain, and main turns per_page into milliseconds.
      if (r.counters.count("per_page")) perPage = r.counters.at("per_page").value;
      if (r.counters.count("pages")) pages = r.counters.at("pages").value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double perPage = 0, pages = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Takes the first NAME VALUE pair out of argv and returns VALUE, or an empty string, so
  // benchmark::Initialize never sees the pair. A flag given last, with no value after it, is not
  // matched and stays in argv.
  auto option = [&](const char* name) {
    for (int i = 1; i + 1 < argc; ++i)
      if (std::strcmp(argv[i], name) == 0) {
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        // Shifting by two also copies the terminating null. With prog --keep out.pdf
        // --benchmark_filter=x (argc 4), argv becomes prog --benchmark_filter=x and argc becomes
        // 2.
        for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
        argc -= 2;
        return value;
      }
    return QString();
  };
  const QString keep = option("--keep");
  const QString screenshot = option("--screenshot");
  prepareData();
  // This PDF is written before timing starts, so it adds nothing to the measured runs.
  if (!keep.isEmpty()) openReport()->prepare()->writePdf(keep, QStringLiteral("Bench report"));
  if (!screenshot.isEmpty()) {
    frmReport preview;
    preview.setWindowTitle(QStringLiteral("Statistical Report"));
    preview.crvReport->setDisplaySwitch(1, true);
    preview.crvReport->setReportSource(openReport());
    preview.show();
    preview.crvReport->viewReport();
    preview.resize(1200, 800);
    // Pending events are processed so the window is laid out and painted at its new size before it
    // is grabbed.
    QApplication::processEvents();
    preview.grab().save(screenshot);
  }
  benchmark::Initialize(&argc, argv);
  PageReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // pages stays 0 if the benchmark was filtered out, and then nothing is printed.
  if (reporter.pages > 0)
    std::printf("500-row report: %.0f pages, %.2f ms per page\n", reporter.pages, reporter.perPage * 1000.0);
  // The connection is released before the temporary directory holding its files is deleted.
  g_conn.reset();
  delete g_dir;
  return 0;
}
