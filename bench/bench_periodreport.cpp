// The period reports over a year of a busy department: 24,000 examinations of the
// women's-care unit in 2025 (some 66 a day), a reader's fee with every other one, 9,000
// patients, 40 referring doctors and some from outside, 5 sonologists, one line in a hundred
// cancelled. Every template of the period report launcher is printed once for the whole year,
// as the launcher prints it (its tables read through the connection, the layout expanded,
// the pages laid out and the PDF written), and its pages and time are listed; the largest of
// them is then timed by Google Benchmark against the target of 1 s.
//
//   bench_periodreport [Google Benchmark options]
//   bench_periodreport --keep DIR     also writes each report's PDF into DIR for a look
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

namespace {

constexpr int kExaminations = 24000;
constexpr double kTargetMs = 1000.0;

// The launcher's templates.
const char* kTemplates[] = {"MonthlyReport.rpt", "AuditReport.rpt", "RadioIncome.rpt", "IncomeReport.rpt",
                            "IncomeReport_OPDNewer.rpt", "StatisticalReport.rpt", "RadioStatisticalGrouped.rpt",
                            "RadioStatisticalGroupedExams.rpt", "StatQuorvel.rpt", "MRIStatDoc.rpt",
                            "DoctorsContribution.rpt", "ReportWomensPF_ALL.rpt", "ReportWomensPF_AR.rpt",
                            "ReportWomensMonthly.rpt", "ReportWomenSona.rpt", "RadioWomensWeekly.rpt",
                            "ReportMonthlyWomens.rpt", "ReportStatisticalWomens.rpt", "AccomplishmentReport_Income.rpt",
                            "AccomplishmentReport_Stat.rpt", "Annual Report.rpt", "Annual Report_Detailed.rpt"};

QTemporaryDir* g_dir = nullptr;
std::shared_ptr<db::SqliteConnection> g_conn;

// The year's data, made by the database itself from bench/period_year.sql.
void prepareData() {
  g_dir = new QTemporaryDir;
  db::ensureDatabase(g_dir->path());
  g_conn = db::openDatabase(g_dir->path());
  QFile script(QStringLiteral(SONAVEL_PERIOD_YEAR_SQL));
  if (!script.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench_periodreport: cannot read %s\n", SONAVEL_PERIOD_YEAR_SQL);
    std::exit(1);
  }
  g_conn->executeScript(QString::fromUtf8(script.readAll()));
}

// A template opened as the launcher opens it, for the whole of 2025.
std::shared_ptr<report::Report> openReport(const QString& file) {
  auto r = report::Report::open(file);
  r->setTitle(QStringLiteral("SAN ISIDRO MEDICAL CENTER"));
  r->setComments(QStringLiteral("1200 Rizal Avenue, Dalvoro City"));
  for (auto& table : r->tables())
    table.logOn({QStringLiteral("local"), QStringLiteral("RADIOLOGY"), QStringLiteral("bench"), g_conn.get()});
  const QMap<QString, QVariant> byName{{QStringLiteral("@STARTDATE"), QDate(2025, 1, 1)},
                                       {QStringLiteral("@ENDDATE"), QDate(2025, 12, 31)},
                                       {QStringLiteral("@FIRSTDAY"), QStringLiteral("01/01/2025")},
                                       {QStringLiteral("@LASTDAY"), QStringLiteral("12/31/2025")},
                                       {QStringLiteral("@REVENUEID"), QStringLiteral("WC")},
                                       {QStringLiteral("HOSPITAL"), QStringLiteral("SAN ISIDRO MEDICAL CENTER")},
                                       {QStringLiteral("ADDRESS"), QStringLiteral("1200 Rizal Avenue, Dalvoro City")},
                                       {QStringLiteral("TITLE"), QStringLiteral("ZEZIDU VOVO SONAVEL")},
                                       {QStringLiteral("PREPAREDBY"), QStringLiteral("MARIA REYES")},
                                       {QStringLiteral("SECTION"), QStringLiteral("MS")}};
  for (auto& field : r->parameterFields())
    if (byName.contains(field.name().toUpper())) field.setCurrentValue(byName.value(field.name().toUpper()));
  return r;
}

QString g_largest;

void BM_LargestPeriodReportToPdf(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) {
    auto doc = openReport(g_largest)->prepare();
    QByteArray pdf = doc->pdf();
    benchmark::DoNotOptimize(pdf.data());
    pages = doc->pageCount();
  }
  state.counters["pages"] = pages;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QString keep;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--keep") == 0) {
      keep = QString::fromLocal8Bit(argv[i + 1]);
      for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
      argc -= 2;
      break;
    }
  prepareData();
  std::printf("%d examinations in 2025; each report once for the whole year:\n", kExaminations);
  int most = -1;
  for (const char* name : kTemplates) {
    const QString file = QString::fromLatin1(name);
    // The best of three runs, as the machine may be busy with other work.
    double readMs = 1e9, ms = 1e9, layoutMs = 1e9;
    std::shared_ptr<const report::RenderedDocument> doc;
    for (int run = 0; run < 3; ++run) {
      QElapsedTimer t;
      t.start();
      openReport(file)->readScope();
      readMs = std::min(readMs, double(t.nsecsElapsed()) / 1e6);
      t.restart();
      doc = openReport(file)->prepare();
      layoutMs = std::min(layoutMs, double(t.nsecsElapsed()) / 1e6);
      const QByteArray pdf = doc->pdf();
      ms = std::min(ms, double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-36s %3d pages %8.1f ms (reading the tables %6.1f ms, with the layout %6.1f ms)\n", name,
                doc->pageCount(), ms, readMs, layoutMs);
    if (doc->pageCount() > most) {
      most = doc->pageCount();
      g_largest = file;
    }
    if (!keep.isEmpty()) doc->writePdf(QDir(keep).filePath(file.chopped(4) + QStringLiteral(".pdf")));
  }
  std::printf("The largest: %s, %d pages.\n", qPrintable(g_largest), most);
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_LargestPeriodReportToPdf", BM_LargestPeriodReportToPdf)
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  struct Reporter : benchmark::ConsoleReporter {
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs) ms = r.GetAdjustedRealTime();
      ConsoleReporter::ReportRuns(runs);
    }
    double ms = 0;
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("%s over a year: %.0f ms to PDF (target %.0f ms): %s\n", qPrintable(g_largest), reporter.ms, kTargetMs,
              reporter.ms < kTargetMs ? "met" : "NOT met");
  g_conn.reset();
  delete g_dir;
  return 0;
}
