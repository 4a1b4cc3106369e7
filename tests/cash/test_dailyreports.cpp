// The daily report window and the in-patient census, worked as a user works them: each
// report's figures against the small department of ReportsFixture.h, what each print sends,
// the day's check, and failed prints.
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include "cash/cashier/frmCensus.h"
#include "cash/cashier/frmDaily.h"
#include "platform/report/Template.h"
#include "platform/ui/Settings.h"
#include "shell/ColorScheme.h"
#include "tests/cash/ReportsFixture.h"
#include "ui_frmCensus.h"
#include "ui_frmDaily.h"

using cash::cashier::frmCensus;
using cash::cashier::frmDaily;

namespace testing_support {
namespace {

class DailyReports : public ReportsTest {
 protected:
  // Opens the daily window in `mode`, as the main window does, and lets `fn` work it.
  void openDaily(const QString& mode, const std::function<void(frmDaily&)>& fn,
                 std::source_location where = std::source_location::current()) {
    // The mode goes into the global before the window opens. The second test changes it between Ok
    // presses and each press then prints the new mode's report, so the window reads the global at
    // every press, not only when it opens.
    Globals::gstrDailyReportType = mode;
    // The source location is passed through so that a failure points at the test that called
    // openDaily rather than at this helper.
    script->drive(QStringLiteral("frmDaily"), shownActive<frmDaily>([&](frmDaily& w) { fn(w); }),
                  [] { shell::open(shell::opener::frmDaily); }, where);
  }
  // Types `day` over the box's text and presses Ok.
  static void printDay(frmDaily& w, const QString& day) {
    // Selecting first makes the typed day replace the prefilled date in the masked box instead of
    // mixing with it.
    w.ui->mskRange1->selectAll();
    typeInto(w.ui->mskRange1, day);
    w.ui->cmdOk->click();
  }
};

// Each report of the day: its preview's caption and, from its PDF, counts, sums and grand
// totals worked out by hand from the fixture. Every case also proves that lines of another
// day or cancelled lines stay out: they would change the figures.
TEST_F(DailyReports, EachModePrintsTheFiguresOfTheDay) {
  // One row per value of the daily report type: the mode to open, the preview caption it must
  // show, and the PDF text that must and must not appear.
  struct Case {
    const char* mode;
    const char* caption;
    QStringList shown;   // in the PDF (words in this order, any blanks between)
    QStringList absent;  // not in the PDF
  };
  // The totals add up by hand. IN is 3,000.00 + 500.00 = 3,500.00 over 3 lines, and OUT is
  // 2,800.00 + 35.00 = 2,835.00. An unknown mode falls back to the OPD report with OUT's figures.
  // Film totals are 2+3+1+0+1+0+0 = 7. For the 24-hour report, 2+3+1+1 = 7 and 1+2 = 3 make 10.
  // DIPS sums each code, e.g. 1,200.00 + 1,800.00 = 3,000.00.
  const Case cases[] = {
      {"IN",
       "In-Patient Daily Report",
       {"IN-PATIENT DAILY REPORT", "December 12, 2026", "WOMENS CARE ULTRASOUND", "ABAD, ANA B", "BAUTISTA, BELEN C",
        "Womens Care Ultrasound: 2 line(s) 3,000.00", "READERS FEE", "Readers Fee: 1 line(s) 500.00",
        "GRAND TOTAL: 3 line(s) 3,500.00"},
       {"TRANSVAGINAL", "CRUZ", "ESTRADA"}},
      {"OUT",
       "OPD Daily Report",
       {"OUT-PATIENT DAILY REPORT", "CRUZ, CORA D", "FLORES, FE G", "Womens Care Ultrasound: 2 line(s) 2,800.00",
        "Central Supply: 1 line(s) 35.00", "GRAND TOTAL: 3 line(s) 2,835.00"},
       {"ABAD", "BAUTISTA"}},
      {"anything else",
       "OPD Daily Report",
       {"OUT-PATIENT DAILY REPORT", "GRAND TOTAL: 3 line(s) 2,835.00"},
       {}},
      {"XRAY-FILM",
       "DAILY CENSUS REPORT ( 12/12/2026)",
       {"XRAY-FILM CONSUMPTION REPORTS", "As of December 12, 2026", "TOTAL FILMS 2 3 1 0 1 0 0 7", "Requests: 3",
        "Prepared by: TINA TESTER"},
       {"TRANSVAGINAL"}},
      {"XRAY-WASTE",
       "DAILY CENSUS REPORT ( 12/12/2026)",
       {"XRAY-FILM WASTAGE REPORT", "ABAD, ANA B", "BAUTISTA, BELEN C", "TOTAL FILMS 1 2 0 0 0 0 0 3", "Requests: 2"},
       {"CRUZ", "TRANSVAGINAL"}},
      {"24HOURS",
       "24 Hours Report",
       {"24 HOURS FILM REPORT", "8x10 2 1 3", "10x12 3 2 5", "11x14 1 0 1", "14x17 1 0 1", "TOTAL 7 3 10",
        "Requests: 3"},
       {"TRANSVAGINAL"}},
      {"DIPS-REPORT",
       "DIPS REPORT",
       {"D.I.P.S. REPORT", "WC001 OB ULTRASOUND 1 1,200.00 1 1,200.00 2 2,400.00",
        "WC003 BIOPHYSICAL PROFILE 1 1,800.00 0 0.00 1 1,800.00", "WC005 TRANSVAGINAL 0 0.00 1 1,600.00 1 1,600.00",
        "GRAND TOTAL 2 3,000.00 2 2,800.00 4 5,800.00"},
       {"READERS", "PROBE"}},
  };
  // previews is cleared for each case, so previews[0] is always the print of the current mode.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    previews.clear();
    openDaily(QLatin1String(c.mode), [&](frmDaily& w) {
      // The box opens on the workstation's day, which here matches the fixture's data day, so
      // pressing Ok without typing prints that day.
      EXPECT_EQ(w.ui->mskRange1->text(), QStringLiteral("12/12/2026")) << "today, as the workstation has it";
      w.ui->cmdOk->click();
      // Printing must not close the window; only Cancel does, at the next line.
      EXPECT_TRUE(w.isLoaded()) << "the window stays for another day";
      w.ui->cmdCancel->click();
    });
    // Each Ok press must produce exactly one preview.
    ASSERT_EQ(previews.size(), 1);
    const CaughtPreview& p = previews[0];
    EXPECT_EQ(p.caption, QLatin1String(c.caption));
    // holds allows any blanks between the words, so PDF column spacing does not matter; the absent
    // check uses plain contains, so any fragment of a stray line fails it.
    for (const QString& part : c.shown) EXPECT_TRUE(holds(p.pdf, part)) << qPrintable(part) << "\n" << qPrintable(p.pdf);
    for (const QString& part : c.absent) EXPECT_FALSE(p.pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(p.pdf);
  }
  // Messages are not cleared per case, so this proves no mode raised any message.
  EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
}

// What each print sends: the film reports' procedure and names, the DIPS report's date as
// typed, the 24-hour report's one day twice, the census reports' day put into mm/dd/yyyy.
TEST_F(DailyReports, EachModeSendsTheDayAsItsReportTakesIt) {
  // The clock is fixed to a day other than the fixture's data day. The two film prints then run
  // for 03/05/2011, and the later prints only see 12/12/2026 because it is typed.
  requests::walkin::setWorkstationClock([] { return QDate(2011, 3, 5); });
  openDaily(QStringLiteral("XRAY-FILM"), [&](frmDaily& w) {
    EXPECT_EQ(w.ui->mskRange1->text(), QStringLiteral("03/05/2011"));
    w.ui->cmdOk->click();
    Globals::gstrDailyReportType = QStringLiteral("XRAY-WASTE");
    w.ui->cmdOk->click();
    Globals::gstrDailyReportType = QStringLiteral("DIPS-REPORT");
    // After this the box keeps 12/12/2026, so the 24HOURS and IN prints that follow use the typed
    // day.
    printDay(w, QStringLiteral("12/12/2026"));
    Globals::gstrDailyReportType = QStringLiteral("24HOURS");
    w.ui->cmdOk->click();
    Globals::gstrDailyReportType = QStringLiteral("IN");
    w.ui->cmdOk->click();
    w.ui->cmdCancel->click();
  });
  ASSERT_EQ(previews.size(), 5);
  // The film caption wraps the day in parentheses with a leading space.
  EXPECT_EQ(previews[0].caption, QStringLiteral("DAILY CENSUS REPORT ( 03/05/2011)"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("STRASOF")), QStringLiteral("As of March 05, 2011"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("STRCENSUS")), QStringLiteral("XRAY-FILM CONSUMPTION REPORTS"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("USERID")), QStringLiteral("9001"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("ENCODER")), QStringLiteral("TINA TESTER"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("HOSPITAL")), QStringLiteral("SAN ISIDRO MEDICAL CENTER"));
  EXPECT_EQ(previews[1].values.value(QStringLiteral("STRCENSUS")), QStringLiteral("XRAY-FILM WASTAGE REPORT"));
  // matching selects recorded statements by substring. Both the consumption and the wastage
  // procedure names contain this text, hence two.
  const auto used = db->rec->matching(QStringLiteral("spRadio_InOutDailyRep"));
  ASSERT_EQ(used.size(), 2) << "each film report gathers its rows first, the wastage with its own procedure";
  EXPECT_EQ(used[0].text(), QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"));
  // The film procedure takes the day as mm/dd/yyyy and the user id as text, in that order.
  EXPECT_EQ(used[0].values(), (QVariantList{QStringLiteral("03/05/2011"), QStringLiteral("9001")}));
  EXPECT_EQ(used[1].text(), QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"));

  const QMap<QString, QString>& dips = previews[2].values;
  // DIPS sends the typed text unchanged as both ends of its range, plus the revenue id WC.
  EXPECT_EQ(dips.value(QStringLiteral("@STARTDATE")), QStringLiteral("12/12/2026"));
  EXPECT_EQ(dips.value(QStringLiteral("@ENDDATE")), QStringLiteral("12/12/2026"));
  EXPECT_EQ(dips.value(QStringLiteral("@REVENUEID")), QStringLiteral("WC"));
  EXPECT_EQ(dips.value(QStringLiteral("PREPAREDBY")), QStringLiteral("TINA TESTER"));
  const QMap<QString, QString>& film = previews[3].values;
  // The 24-hour report sends one day as start and end, in ISO form rather than as typed.
  EXPECT_EQ(film.value(QStringLiteral("@StartDate")), film.value(QStringLiteral("@EndDate")));
  EXPECT_EQ(QDate::fromString(film.value(QStringLiteral("@StartDate")), Qt::ISODate), QDate(2026, 12, 12));
  EXPECT_EQ(film.value(QStringLiteral("PreparedBy")), QStringLiteral("TINA TESTER"));
  EXPECT_EQ(previews[4].caption, QStringLiteral("In-Patient Daily Report"));
  EXPECT_EQ(QDate::fromString(previews[4].values.value(QStringLiteral("@ReportDate")), Qt::ISODate), QDate(2026, 12, 12));
}

// A day that is no date is refused with the launcher's message before anything runs, in every
// mode; Cancel still closes the window.
TEST_F(DailyReports, ADayThatIsNoDateIsRefusedBeforeAnythingRuns) {
  // One mode from each report family: film, daily and DIPS.
  for (const char* mode : {"XRAY-FILM", "IN", "DIPS-REPORT"}) {
    SCOPED_TRACE(mode);
    script->messages.clear();
    db->rec->clear();
    openDaily(QLatin1String(mode), [&](frmDaily& w) {
      // February has no 30th, so the text fits the mask but is no date.
      printDay(w, QStringLiteral("02/30/2026"));
      ASSERT_EQ(script->messages.size(), 1);
      EXPECT_EQ(script->messages[0].text, QStringLiteral("Invalid date 02/30/2026."));
      EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
      // Focus returns to the date box so the user can retype at once.
      EXPECT_EQ(focused(), w.ui->mskRange1);
      EXPECT_TRUE(w.isLoaded());
      w.ui->cmdCancel->click();
      EXPECT_FALSE(w.isLoaded());
    });
    // Nothing may be previewed or sent to the database when the date is refused; the recorder was
    // cleared before opening so earlier modes do not count.
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(db->rec->statements().isEmpty()) << qPrintable(db->rec->statements().first().display());
  }
}

// A missing template, a table that cannot be read and a film procedure that fails each give one
// message; the window stays, and the next print works.
TEST_F(DailyReports, AFailedPrintIsToldOnceAndTheWindowStaysUsable) {
  // An existing but empty folder, so any template lookup inside it fails.
  QTemporaryDir empty;
  struct Case {
    const char* mode;
    // breakIt runs after the window is open and mendIt before the second Ok press, so both the
    // failure and the recovery happen in one window session.
    std::function<void()> breakIt, mendIt;
    const char* message;  // the start of the one message
  };
  // The first case is a missing template. The second fails only statements containing
  // spRadio_DailyReport, so the OUT report cannot read its table. The third fails the wastage
  // procedure and expects the recorder's own failure text.
  const Case cases[] = {
      {"IN", [&] { report::setTemplateFolder(empty.path()); }, [] { report::setTemplateFolder(QString()); },
       "The report DailyReport.rpt cannot be printed."},
      {"OUT",
       [&] { db->rec->failWhen([](const db::Statement& s) { return s.text().contains(QLatin1String("spRadio_DailyReport")); }); },
       [&] { db->rec->clearFailures(); }, "The report DailyReportOut.rpt cannot be printed."},
      {"XRAY-WASTE",
       [&] { db->rec->failWhen([](const db::Statement& s) { return s.text().contains(QLatin1String("InOutDailyRep")); }); },
       [&] { db->rec->clearFailures(); }, "Injected failure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    script->messages.clear();
    previews.clear();
    openDaily(QLatin1String(c.mode), [&](frmDaily& w) {
      c.breakIt();
      w.ui->cmdOk->click();
      // A single message proves the failure is not reported twice, e.g. once by the data step and
      // again by the print.
      ASSERT_EQ(script->messages.size(), 1);
      EXPECT_TRUE(script->messages[0].text.startsWith(QLatin1String(c.message))) << qPrintable(script->messages[0].text);
      EXPECT_TRUE(previews.isEmpty());
      EXPECT_TRUE(w.isLoaded());
      c.mendIt();
      w.ui->cmdOk->click();
      // This shows a failure leaves no state behind that blocks the next print.
      EXPECT_EQ(previews.size(), 1) << "the next print works";
      w.ui->cmdCancel->click();
    });
  }
}

// ---- The in-patient census ----

class Census : public ReportsTest {
 protected:
  // Both user-scope QSettings formats are pointed at this test's temporary folder, so saved
  // colours stay inside the test and each test starts with no settings.
  void SetUp() override {
    ReportsTest::SetUp();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  }
  void openCensus(const std::function<void(frmCensus&)>& fn, std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmCensus"), shownActive<frmCensus>([&](frmCensus& w) { fn(w); }),
                  [] { shell::open(shell::opener::frmCensus); }, where);
  }
  // Where each of `names` stands in `text` (-1 when absent).
  static QList<qsizetype> places(const QString& text, const QStringList& names) {
    // Positions come from indexOf, so a missing name gives -1.
    QList<qsizetype> out;
    for (const QString& n : names) out << text.indexOf(n);
    return out;
  }
  // The temporary folder is a member, so it lives until the fixture is destroyed, after every
  // window that reads settings has closed.
  QTemporaryDir settings;
};

// View at once prints everyone alphabetically; the second option groups them by station with
// each station's count. The discharged patient is in neither.
TEST_F(Census, BothArrangementsListTheAdmittedPatientsInTheirOrder) {
  openCensus([&](frmCensus& w) {
    EXPECT_TRUE(w.ui->optCensus_0->isChecked());
    // The first View prints alphabetically; the second, after choosing option 1, prints by
    // station.
    w.ui->cmdView->click();
    w.ui->optCensus_1->click();
    w.ui->cmdView->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.ui->optCensus_1->isChecked()) << "the option stays as chosen";
    w.ui->cmdClose->click();
  });
  openCensus([&](frmCensus& w) {
    // A new window starts on option 0 again, however the last one was left.
    EXPECT_TRUE(w.ui->optCensus_0->isChecked()) << "each opening starts alphabetically";
    w.ui->cmdClose->click();
  });
  ASSERT_EQ(previews.size(), 2);
  const QStringList names{"ABAD", "BAUTISTA", "ESTRADA", "GOMEZ"};
  for (const CaughtPreview& p : previews) {
    EXPECT_EQ(p.caption, QStringLiteral("Census Report"));
    // The arrangement comes from which template is printed, not from a parameter.
    EXPECT_EQ(p.values.value(QStringLiteral("@Arrangement")), QString()) << "the window gives the report no value";
    EXPECT_TRUE(holds(p.pdf, QStringLiteral("SAN ISIDRO MEDICAL CENTER"))) << qPrintable(p.pdf);
    // The census has 4 admitted patients with 4 requests in all, which the station groups below
    // add up to: 2+1+1 patients and 3+1+0 requests.
    EXPECT_TRUE(holds(p.pdf, QStringLiteral("TOTAL: 4 patient(s) 4"))) << "patients and their requests\n" << qPrintable(p.pdf);
    EXPECT_FALSE(p.pdf.contains(QLatin1String("DIAZ"))) << "discharged";
  }
  const QList<qsizetype> alphabetical = places(previews[0].pdf, names);
  EXPECT_TRUE(holds(previews[0].pdf, QStringLiteral("All patients arranged alphabetically")));
  // Sorted ascending means the first position is the smallest, so a first position of 0 or more
  // shows no name is missing (-1).
  EXPECT_TRUE(std::is_sorted(alphabetical.begin(), alphabetical.end()) && alphabetical[0] >= 0) << qPrintable(previews[0].pdf);

  const QString& byStation = previews[1].pdf;
  EXPECT_TRUE(holds(byStation, QStringLiteral("All patients grouped by station")));
  const QList<qsizetype> s = places(byStation, names);
  // The stations are listed in order 3F, 4F, NO STATION, and names are sorted within each station,
  // giving ABAD, ESTRADA, BAUTISTA, GOMEZ.
  EXPECT_TRUE(s[0] >= 0 && s[0] < s[2] && s[2] < s[1] && s[1] < s[3]) << "3F: ABAD, ESTRADA; 4F: BAUTISTA; then GOMEZ\n"
                                                                        << qPrintable(byStation);
  for (const char* part : {"STATION: 3F", "3F: 2 patient(s) 3", "STATION: 4F", "4F: 1 patient(s) 1",
                           "STATION: NO STATION", "NO STATION: 1 patient(s) 0"})
    EXPECT_TRUE(holds(byStation, QLatin1String(part))) << part << "\n" << qPrintable(byStation);
}

TEST_F(Census, TakesTheColourSettingsAtActivation) {
  // The colours are saved before the window opens because it reads them when it activates.
  ui::saveSetting(ColorScheme::kApp, ColorScheme::kSection, QStringLiteral("BackColor"), QStringLiteral("255"));
  ui::saveSetting(ColorScheme::kApp, ColorScheme::kSection, QStringLiteral("BandColor"), QStringLiteral("65280"));
  ui::saveSetting(ColorScheme::kApp, ColorScheme::kSection, QStringLiteral("OtherColor"), QStringLiteral("16711680"));
  openCensus([&](frmCensus& w) {
    // The assertions show 255 read as red, 65280 as green and 16711680 as blue, so the lowest byte
    // of the number is red.
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(w.ui->Label1->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(w.ui->Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    w.ui->cmdClose->click();
  });
}

TEST_F(Census, AMissingTemplateIsToldOnceAndTheWindowStaysUsable) {
  QTemporaryDir folder;
  // Only the alphabetical template is copied, so the by-station print cannot find its template.
  ASSERT_TRUE(QFile::copy(QDir(report::templateFolder()).filePath(QStringLiteral("CensusAll.rpt")),
                          QDir(folder.path()).filePath(QStringLiteral("CensusAll.rpt"))));
  report::setTemplateFolder(folder.path());
  openCensus([&](frmCensus& w) {
    w.ui->optCensus_1->click();
    w.ui->cmdView->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_TRUE(script->messages[0].text.startsWith(QLatin1String("The report CensusStation.rpt cannot be printed.")));
    // Switching back proves the failure left the alphabetical print working.
    w.ui->optCensus_0->click();
    w.ui->cmdView->click();
    w.ui->cmdClose->click();
  });
  // The empty path is the value the other tests use to undo a template folder change.
  report::setTemplateFolder(QString());
  // The one preview is the alphabetical print; the failed station print added none.
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(holds(previews[0].pdf, QStringLiteral("All patients arranged alphabetically")));
}

}  // namespace
}  // namespace testing_support
