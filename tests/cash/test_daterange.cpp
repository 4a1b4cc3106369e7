// The period report launcher worked as a user works it: its dates, their checks, the report
// codes, a missing template and a report that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/report/Template.h"
#include "tests/cash/PeriodFixture.h"

using namespace testing_support;
using cash::cashier::frmDateRange;

namespace {

class DateRange : public PeriodReportTest {
 protected:
  void TearDown() override {
    report::setTemplateFolder({});
    PeriodReportTest::TearDown();
  }
  static void setDates(frmDateRange& w, const QString& first, const QString& last) {
    w.ui->mskRange1->setText(first);
    w.ui->mskRange2->setText(last);
  }
  // A click as a hand gives it: the program gets to run between the press and the release.
  static void clickSlowly(QWidget* button) {
    QTest::mousePress(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // The report previews still open on their own.
  static QList<frmReport*> openPreviews() {
    QList<frmReport*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmReport*>(w); f && f->isVisible()) out << f;
    return out;
  }
};

TEST_F(DateRange, OpensOnTheCurrentMonthEachTime) {
  const struct {
    QDate today;
    const char* first;
    const char* last;
  } cases[] = {{QDate(2028, 2, 10), "02/01/2028", "02/29/2028"},
               {QDate(2027, 2, 28), "02/01/2027", "02/28/2027"},
               {QDate(2026, 12, 31), "12/01/2026", "12/31/2026"},
               {QDate(2027, 1, 1), "01/01/2027", "01/31/2027"}};
  for (const auto& c : cases) {
    requests::walkin::setWorkstationClock([d = c.today] { return d; });
    launch(QStringLiteral("stat"), [&](frmDateRange& w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Reports"));
      EXPECT_EQ(w.ui->mskRange1->text(), QLatin1String(c.first)) << qPrintable(c.today.toString());
      EXPECT_EQ(w.ui->mskRange2->text(), QLatin1String(c.last)) << qPrintable(c.today.toString());
      // What was typed is gone at the next opening.
      setDates(w, QStringLiteral("05/05/2020"), QStringLiteral("05/06/2020"));
      w.ui->cmdCancel->click();
    });
  }
  EXPECT_TRUE(printed.isEmpty());
}

TEST_F(DateRange, OneDayPrintsAndAPeriodEndingBeforeItBeginsIsRefused) {
  launch(QStringLiteral("incomeipd"), [&](frmDateRange& w) {
    setDates(w, QStringLiteral("11/30/2026"), QStringLiteral("11/29/2026"));
    w.ui->cmdOk->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, QStringLiteral("The ending date must be equal or greater than ending date."));
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(w.isLoaded());

    setDates(w, QStringLiteral("11/30/2026"), QStringLiteral("11/30/2026"));
    w.ui->cmdOk->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].values.value(QStringLiteral("Section")), QStringLiteral("MS"));
    EXPECT_TRUE(printed[0].pdf.contains(QLatin1String("1,000.00"))) << "the one day's examination";
    EXPECT_FALSE(printed[0].pdf.contains(QLatin1String("1,200.00"))) << "another day's";
    // The window stays with its dates, for another print of the same period.
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.ui->mskRange1->text(), QStringLiteral("11/30/2026"));
    w.ui->cmdOk->click();
    EXPECT_EQ(printed.size(), 2);
    w.ui->cmdCancel->click();
  });
  EXPECT_EQ(script->messages.size(), 1);
}

TEST_F(DateRange, ADateThatIsNoDateCannotLeaveItsBoxButCancelCloses) {
  launch(QStringLiteral("stat"), [&](frmDateRange& w) {
    QLineEdit* first = w.ui->mskRange1;
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(focused(), w.ui->mskRange2) << "Enter moves on";
    EXPECT_EQ(w.ui->mskRange2->text(), QStringLiteral("12/31/2026")) << "and is no key of the box";

    for (const char* bad : {"13/01/2026", "02/30/2026", "12/1 /2026"}) {
      script->messages.clear();
      first->setFocus();
      first->setText(QLatin1String(bad));
      QTest::keyClick(first, Qt::Key_Tab);
      QCoreApplication::processEvents();
      ASSERT_EQ(script->messages.size(), 1) << bad;
      EXPECT_EQ(script->messages[0].text, QStringLiteral("Invalid date %1.").arg(QLatin1String(bad)));
      EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
      EXPECT_EQ(focused(), first) << bad;
    }
    // A good date leaves quietly.
    script->messages.clear();
    first->setText(QStringLiteral("11/01/2026"));
    QTest::keyClick(first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(script->messages.isEmpty());

    // Cancel, clicked while the box holds no date, closes without a word.
    first->setFocus();
    first->setText(QStringLiteral("99/99/2026"));
    clickSlowly(w.ui->cmdCancel);
    EXPECT_FALSE(w.isLoaded());
  });
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(printed.isEmpty());
}

// Ok checks both dates before anything runs, however it is reached, and says so once.
TEST_F(DateRange, OkChecksBothDatesFirst) {
  launch(QStringLiteral("stat"), [&](frmDateRange& w) {
    setDates(w, QStringLiteral("11/01/2026"), QStringLiteral("02/30/2026"));
    w.ui->cmdOk->click();  // as Alt+O does: the focus stays where it is
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, QStringLiteral("Invalid date 02/30/2026."));
    EXPECT_EQ(focused(), w.ui->mskRange2);

    script->messages.clear();
    w.ui->mskRange1->setText(QStringLiteral("  /  /    "));
    w.ui->mskRange1->setFocus();
    clickSlowly(w.ui->cmdOk);
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, QStringLiteral("Invalid date   /  /    ."));
    EXPECT_EQ(focused(), w.ui->mskRange1);
    w.ui->cmdCancel->click();
  });
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_TRUE(db->rec->matching(QStringLiteral("spRadio_Period")).isEmpty()) << "nothing was read";
}

TEST_F(DateRange, ACodeOfNoReportPrintsNothing) {
  launch(QStringLiteral("INCOMEXR"), [&](frmDateRange& w) {
    w.ui->cmdOk->click();
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdCancel->click();
  });
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(printed.isEmpty());
}

// A missing template: the reports that look for it first name the file; the monthly report,
// which does not, gets the report service's message. Either way the launcher stays usable.
TEST_F(DateRange, AMissingTemplateIsReportedAndTheLauncherStays) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Report"));
  ASSERT_TRUE(QDir().mkpath(folder));
  report::setTemplateFolder(folder);
  launch(QStringLiteral("stat"), [&](frmDateRange& w) {
    w.ui->cmdOk->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text,
              QStringLiteral("The file %1 does not exists. Please inform Technical Support.")
                  .arg(QDir::toNativeSeparators(folder + QStringLiteral("/StatisticalReport.rpt"))));
    EXPECT_EQ(script->messages[0].title, QStringLiteral("Sonavel 0.1"));
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdCancel->click();
  });
  script->messages.clear();
  launch(QStringLiteral("MONTH"), [&](frmDateRange& w) {
    w.ui->cmdOk->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("MonthlyReport.rpt"))) << qPrintable(script->messages[0].text);
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdCancel->click();
  });
  EXPECT_TRUE(printed.isEmpty());
}

// A table that cannot be read: the report service's one message, and the launcher stays open,
// also for the reports that close it once their preview shows.
TEST_F(DateRange, AReportThatCannotBeReadLeavesTheLauncherOpen) {
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("spRadio_Period")); },
                    QStringLiteral("no such table"));
  for (const char* code : {"wc_monthly", "audit", "income"}) {
    script->messages.clear();
    launch(QLatin1String(code), [&](frmDateRange& w) {
      setDates(w, QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"));
      w.ui->cmdOk->click();
      ASSERT_EQ(script->messages.size(), 1) << code;
      EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical) << code;
      EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("no such table"))) << code;
      EXPECT_TRUE(w.isLoaded()) << code;
      EXPECT_EQ(w.ui->mskRange1->text(), QStringLiteral("11/01/2026")) << code;
      w.ui->cmdCancel->click();
    });
  }
  EXPECT_TRUE(openPreviews().isEmpty());
  EXPECT_TRUE(printed.isEmpty());
}

// The audit and income reports close the launcher; their preview stays open on its own with
// the values given by name.
TEST_F(DateRange, AuditAndIncomeCloseTheLauncherAndTheirPreviewStays) {
  launch(QStringLiteral("audit"), [&](frmDateRange& w) {
    setDates(w, QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"));
    w.ui->cmdOk->click();
    EXPECT_FALSE(w.isLoaded());
  });
  const auto previews = openPreviews();
  ASSERT_EQ(previews.size(), 1);
  frmReport* audit = previews[0];
  EXPECT_FALSE(audit->isModal());
  EXPECT_EQ(audit->windowTitle(), QStringLiteral("Audit Report"));
  EXPECT_FALSE(audit->crvReport->displaySwitch(2));
  EXPECT_TRUE(audit->crvReport->displaySwitch(3));
  const PrintedReport p = caught(audit);
  const QMap<QString, QString> expected{{"Hospital", "SAN ISIDRO MEDICAL CENTER"},
                                        {"Address", "1200 Rizal Avenue, Dalvoro City"},
                                        {"@FirstDay", "11/01/2026"},
                                        {"@LastDay", "11/30/2026"},
                                        {"Title", "Zezidu Vovo Audit Report"},
                                        {"@RevenueID", "WC"}};
  EXPECT_EQ(p.values, expected);
}

TEST_F(DateRange, IncomeNamesTheDepartmentOfThreeSectionsOnly) {
  const struct {
    const char* revenue;
    const char* department;  // nullptr: left unset
  } cases[] = {{"XR", "X-RAY SECTION"}, {"CT", "C.T. SCAN SECTION"}, {"US", "ULTRASOUND SECTION"}, {"WC", nullptr}};
  for (const auto& c : cases) {
    Globals::gstrRevenueID = QLatin1String(c.revenue);
    launch(QStringLiteral("INCOME"), [&](frmDateRange& w) { w.ui->cmdOk->click(); });
    const auto previews = openPreviews();
    ASSERT_EQ(previews.size(), 1) << c.revenue;
    auto r = previews[0]->crvReport->reportSource();
    ASSERT_TRUE(r) << c.revenue;
    const report::ParameterField* department = r->parameter(QStringLiteral("Department"));
    ASSERT_NE(department, nullptr);
    EXPECT_EQ(department->hasCurrentValue(), c.department != nullptr) << c.revenue;
    if (c.department) {
      EXPECT_EQ(department->currentValue().toString(), QLatin1String(c.department));
    }
    EXPECT_EQ(r->parameter(QStringLiteral("@RevenueID"))->currentValue().toString(), QLatin1String(c.revenue));
    closeModelessPreviews();
  }
}

}  // namespace
