// Every period report of the launcher, printed as the main window asks for it over the month
// of the fixture (PeriodFixture.h), read back from its PDF: the figures counted by hand, and
// nothing of the lines on either side of the month.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/cash/PeriodFixture.h"

using namespace testing_support;

namespace {

// The PDF's text with each run of blanks made one blank, so that a row reads as its cells.
QString cells(const QString& pdf) {
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  QStringList lines;
  for (const QString& line : pdf.split(QLatin1Char('\n'))) lines << line.trimmed().replace(blanks, QStringLiteral(" "));
  return lines.join(QLatin1Char('\n'));
}

struct ReportCase {
  const char* code;  // as the main window sends it
  const char* caption;
  std::vector<const char*> rows;    // whole rows, cells apart by one blank
  std::vector<const char*> absent;  // besides what every report must not show
};

class PeriodReports : public PeriodReportTest {};

TEST_F(PeriodReports, EveryReportShowsTheMonthCountedByHand) {
  const ReportCase cases[] = {
      {"MONTH", "MonthlyReport",
       {"11/02/2026 Mon 2 1 1 0 2 2,800.00 0", "11/15/2026 Sun 0 0 0 0 0 0.00 1", "TOTAL 4 2 1 1 4 5,000.00 1",
        "OB ULTRASOUND 2 0 1 3 3,400.00 0"},
       {}},
      {"audit", "Audit Report",
       {"ZEZIDU VOVO AUDIT REPORT", "11/02/2026 2 C100W C101W 0 4 3,335.00 0 0.00 3,335.00",
        "11/09/2026 0 1 2 1,600.00 0 0.00 1,600.00", "TOTAL 4 1 9 8,035.00 1 1,800.00 6,235.00",
        "11/16/2026 10:00 AM C102W 100001 AQUINO, LORNA DIAZ BIOPHYSICAL PROFILE IN-PATIENT ANA CRUZ 1,800.00",
        "TOTAL Lines: 1 1,800.00"},
       {"C099W", "C104W"}},
      {"income", "Income Report",
       {"OB ULTRASOUND 3 2,200.00 0.00 1,200.00 3,400.00", "TOTAL 4 2,200.00 1,600.00 1,200.00 5,000.00"},
       {"SECTION"}},
      {"incomeipd", "Income Report (IPD)",
       {"OB ULTRASOUND 2 2 2,200.00 100.00", "11/30/2026 1 1 1,000.00", "TOTAL 2 2 2,200.00"},
       {"TRANSVAGINAL", "BIOPHYSICAL", "11/09/2026"}},
      {"incomeopd", "Income Report (OPD)",
       {"11/09/2026 1 0 0.00 1 1,200.00 1 1,200.00", "TRANSVAGINAL ULTRASOUND 1 1 1,600.00 0 0.00 1 1,600.00",
        "TOTAL 2 1 1,600.00 1 1,200.00 2 2,800.00"},
       {"11/30/2026"}},
      {"stat", "Statistical Report",
       {"OB ULTRASOUND 2 0 1 3 75.00 2 1 0 3", "BIOPHYSICAL PROFILE 0 0 0 0 0.00 0 0 1 0", "TOTAL 2 1 1 4 3 1 1 4",
        "Patients examined: 4"},
       {}},
      {"statgrouped", "Statistical Report",
       {"OBSTETRIC ULTRASOUND 3 2 0 1 3 75.00 3,400.00", "TOTAL 4 2 1 1 4 5,000.00", "Prepared by: TINA TESTER Page 1 of 1"},
       {}},
      {"statgroupedexams", "Statistical Report",
       {"OBSTETRIC ULTRASOUND", "OB ULTRASOUND 2 0 1 3 3,400.00", "Subtotal, OBSTETRIC ULTRASOUND 2 0 1 3 3,400.00",
        "Subtotal, GYNECOLOGIC ULTRASOUND 0 1 0 1 1,600.00", "GRAND TOTAL 2 1 1 4 5,000.00"},
       {"BIOPHYSICAL"}},
      {"statquorvel", "Statistical Report (QUORVEL)",
       {"OB ULTRASOUND 1 1 1,000.00", "11/30/2026 1 1 1,000.00", "TOTAL 1 1 1,000.00"},
       {"TRANSVAGINAL", "11/02/2026"}},
      {"statdoc", "Statistical Report by Referring Doctor",
       {"ZEZIDU VOVO SONAVEL", "DR. OUTSIDE", "Subtotal, SANTIAGO, ELENA R. 2 0 0 2 2,200.00",
        "Subtotal, DR. OUTSIDE 0 0 1 1 1,200.00", "GRAND TOTAL 2 1 1 4 5,000.00"},
       {}},
      {"DocContribution", "Doctors Contribution Report",
       {"MENDOZA, CARLOS 1 1 1,600.00 32.00", "SANTIAGO, ELENA R. 2 2 2,200.00 44.00", "TOTAL 4 4 5,000.00"},
       {}},
      {"wc_pf_all", "Statistical Report (WC)",
       {"REYES, MARIA S. 2 500.00 0.00 400.00 900.00", "TOTAL 3 800.00 0.00 400.00 1,200.00"},
       {}},
      {"wc_pf_ar", "Statistical Report (WC)",
       {"REYES, MARIA S. 1 500.00 0.00 500.00", "NAVARRO, CECILIA U. 1 300.00 0.00 300.00", "TOTAL 2 800.00 0.00 800.00"},
       {"400.00"}},
      {"wc_audit", "Statistical Report (WC)",
       {"BIOPHYSICAL PROFILE 0 0.00 0 0 0 1 1,800.00", "OB ULTRASOUND 3 3,400.00 2 2 1 0 0.00",
        "TOTAL 4 5,000.00 3 2 1 1 1,800.00"},
       {}},
      {"wc_sonace", "Sonace Report (WC)",
       {"Subtotal, REYES, MARIA S. 2 1 2,800.00", "Subtotal, NOT YET READ 1 0 1,200.00", "GRAND TOTAL 4 2 5,000.00"},
       {}},
      {"wc_weekly", "Statistical Report (WC)",
       {"11/01/2026 - 11/07/2026 2 1 1 0 2 2,800.00", "11/29/2026 - 11/30/2026 1 1 0 0 1 1,000.00",
        "TOTAL 4 2 1 1 4 5,000.00"},
       {"11/15/2026"}},
      {"wc_monthly", "Statistical Report (WC)",
       {"OB ULTRASOUND 2 2,200.00 0 0.00 1 1,200.00 3 3,400.00", "TOTAL 2 2,200.00 1 1,600.00 1 1,200.00 4 5,000.00"},
       {}},
      {"wc_stat", "Statistical Report (WC)",
       {"Subtotal, IN-PATIENT 2 2 50.00 2,200.00", "Subtotal, CASH 1 1 25.00 1,200.00", "GRAND TOTAL 4 4 5,000.00"},
       {}},
      {"ACOMP_INCOME", "Accomplishment Report by Statistics",
       {"NOVEMBER 2026 2,200.00 1,600.00 1,200.00 5,000.00 100.00", "OB ULTRASOUND 3 3,400.00 68.00",
        "TOTAL 4 5,000.00"},
       {"OCTOBER", "DECEMBER"}},
      {"ACCOMPLISHMENT", "Accomplishment Report by Statistics",
       {"NOVEMBER 2026 4 4 3 2 4", "TRANSVAGINAL ULTRASOUND 0 1 0 1 25.00", "TOTAL 2 1 1 4"},
       {"OCTOBER", "DECEMBER"}},
      {"ANNUALSUMMARY", "Annual Summary Report",
       {"NOVEMBER 2026 4 2 1 1 4 5,000.00 1", "TOTAL 4 2 1 1 4 5,000.00 1"},
       {"OCTOBER", "DECEMBER"}},
      {"ANNUALDETAILED", "Annual Detailed Report",
       {"NOVEMBER 2026", "OB ULTRASOUND 2 0 1 3 3,400.00", "Subtotal, NOVEMBER 2026 2 1 1 4 5,000.00",
        "GRAND TOTAL 2 1 1 4 5,000.00"},
       {"OCTOBER", "DECEMBER"}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.code);
    printed.clear();
    printPeriod(QLatin1String(c.code), QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"));
    EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].caption, QLatin1String(c.caption));
    const QString text = cells(printed[0].pdf);
    // The heading: the hospital's name above its address (values given in the template's order),
    // and the period.
    const qsizetype name = text.indexOf(QLatin1String("SAN ISIDRO MEDICAL CENTER"));
    const qsizetype address = text.indexOf(QLatin1String("1200 Rizal Avenue, Dalvoro City"));
    EXPECT_TRUE(name >= 0 && address > name) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("For the period November 01, 2026 to November 30, 2026"))) << qPrintable(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const char* row : c.rows)
      EXPECT_TRUE(lines.contains(QLatin1String(row)))
          << "missing: " << row << "\n" << qPrintable(text);
    // Nothing of the lines before or after the month: their amounts are the only ones above 9,000.
    for (const char* outside : {"10/31/2026", "12/01/2026", "9,100.00", "9,200.00", "9,900.00"})
      EXPECT_FALSE(text.contains(QLatin1String(outside))) << outside << "\n" << qPrintable(text);
    for (const char* absent : c.absent)
      EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent << "\n" << qPrintable(text);
    script->messages.clear();
  }
}

// A line stored without a patient type (neither cash nor marked in- or out-patient) is an
// in-patient's when its number is an admission's, else an out-patient's.
TEST_F(PeriodReports, ALineWithoutAStoredTypeIsTypedByItsAdmission) {
  db->insert(QStringLiteral("RADIOLOGY..tbOBULRequest"),
             {"RequestNum", "HospNum", "IDNum", "RefNum", "RevenueID", "ItemID", "Description", "Quantity", "Amount",
              "TransDate", "RequestDocID", "Status", "RequestDept", "PatientType"},
             {{13, "100004", "A2", "C105W", "WC", "WC001", "OB ULTRASOUND", 1, 100, "2026-11-20 09:00:00", "D1", "R", "WC", ""},
              {14, "100001", "A1", "C106W", "WC", "WC001", "OB ULTRASOUND", 1, 100, "2026-11-21 09:00:00", "D1", "R", "WC", ""},
              {15, "100002", "O1", "C107W", "WC", "WC001", "OB ULTRASOUND", 1, 100, "2026-11-22 09:00:00", "D2", "R", "WC", ""}});
  const db::Recordset rs = db->conn->open(db::Statement::proc(
      QStringLiteral("RADIOLOGY..spRadio_PeriodStatistics"),
      {"WC", "11/01/2026", "11/30/2026", "TYPE", "ALL", "EXAM", "", ""}));
  QMap<QString, int> requests;
  for (const QVariantList& row : rs.rows()) requests[row.value(rs.columns().indexOf("GroupKey")).toString()] =
      row.value(rs.columns().indexOf("Requests")).toInt();
  // Besides the month's own lines: two in-patient and one out-patient, one cash.
  EXPECT_EQ(requests, (QMap<QString, int>{{"I", 4}, {"O", 2}, {"C", 1}}));
}

// The demo data spreads over months so that every report shows rows: none of them prints the
// words it shows for an empty period.
class PeriodReportsOfTheDemo : public PeriodReportTest {
 protected:
  PeriodReportsOfTheDemo() { demo_ = true; }
};

TEST_F(PeriodReportsOfTheDemo, EveryReportShowsRows) {
  for (const char* code : {"MONTH", "AUDIT", "INCOME", "INCOMEIPD", "INCOMEOPD", "STAT", "STATGROUPED",
                           "STATGROUPEDEXAMS", "STATQUORVEL", "STATDOC", "DOCCONTRIBUTION", "WC_PF_ALL", "WC_PF_AR",
                           "WC_AUDIT", "WC_SONACE", "WC_WEEKLY", "WC_MONTHLY", "WC_STAT", "ACOMP_INCOME",
                           "ACCOMPLISHMENT", "ANNUALSUMMARY", "ANNUALDETAILED"}) {
    printed.clear();
    printPeriod(QLatin1String(code), QStringLiteral("07/01/2026"), QStringLiteral("12/31/2026"));
    ASSERT_EQ(printed.size(), 1) << code;
    const QString& text = printed[0].pdf;
    EXPECT_FALSE(text.contains(QLatin1String("in this period"))) << code << "\n" << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("No sponsored patient"))) << code;
  }
  EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
}

}  // namespace
