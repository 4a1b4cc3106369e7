// The page rules of every report: a page break never cuts a line and never leaves a heading
// last on its page. The result reports of the demo requests, and a template shaped like the
// period reports, are laid out on pages of every height from a full page down to a quarter
// of one, so that the breaks fall everywhere, and their PDF text is compared with the same
// report on one long page.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

struct PagedCase {
  const char* name;
  QString path;        // the template
  QVariantList values; // by position
  QString title;       // the last line of the page's header
};

void PrintTo(const PagedCase& c, std::ostream* os) { *os << c.name; }

// The body lines of each page of a PDF's text: between the header's last line and the
// footer ("Page n of m"), blank lines left out, runs of spaces made one. Text the layout puts
// beside the header's last line or the footer (a line drawn where it does not belong) stays.
QList<QStringList> bodies(const QString& pdf, const QString& title) {
  QList<QStringList> pages;
  QStringList sheets = pdf.split(QLatin1Char('\f'));
  if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty()) sheets.removeLast();
  static const QRegularExpression footer(QStringLiteral("(Request \\S+ - )?Page \\d+ of \\d+"));
  for (const QString& sheet : sheets) {
    QStringList body;
    bool inHeader = true;
    for (const QString& raw : sheet.split(QLatin1Char('\n'))) {
      QString line = raw.simplified();
      if (inHeader) {
        if (!line.contains(title)) continue;
        inHeader = false;
        line = line.remove(title).simplified();
      }
      const bool atFooter = footer.match(line).hasMatch();
      if (atFooter) line = line.remove(footer).simplified();
      if (!line.isEmpty()) body << line;
      if (atFooter) break;
    }
    pages << body;
  }
  return pages;
}

// What the template shows as headings (bold text alone on its line, or <hN>) and as column
// headings (a <thead>'s cells, which repeat on every page of their table).
struct Marks {
  QSet<QString> headings, columnHeadings;
};

Marks marksOf(const QString& xml) {
  Marks m;
  static const QRegularExpression heading(QStringLiteral(
      "(?:<p>|<br/>|<td[^>]*>)<b>([^<{]+)</b>(?:</p>|<br/>|</td>)|<h\\d>([^<{]+)</h\\d>"));
  for (auto it = heading.globalMatch(xml); it.hasNext();) {
    const auto match = it.next();
    m.headings << (match.captured(1) + match.captured(2)).simplified();
  }
  static const QRegularExpression thead(QStringLiteral("<thead>(.*?)</thead>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression cell(QStringLiteral("<th[^>]*>([^<]*)</th>"));
  for (auto it = thead.globalMatch(xml); it.hasNext();) {
    QStringList cells;
    for (auto c = cell.globalMatch(it.next().captured(1)); c.hasNext();) cells << c.next().captured(1);
    m.columnHeadings << cells.join(QLatin1Char(' ')).simplified();
  }
  return m;
}

class PageRules : public ShellTest, public ::testing::WithParamInterface<PagedCase> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    db->loadDemo();
    Globals::gstrCompany = QStringLiteral("ST. ANNE HOSPITAL");
    Globals::gstrAddress = QStringLiteral("12 MAIN ST., CEBU");
  }

  // The template's text with its page set to `page` (the XML of a <page/> element).
  static QString withPage(const QString& xml, const QString& page) {
    QString out = xml;
    out.replace(QRegularExpression(QStringLiteral("<page [^>]*/>")), page);
    return out;
  }

  // The report printed from the template text, as the report service prints it.
  std::shared_ptr<const report::RenderedDocument> render(const QString& xml, const PagedCase& c) {
    auto r = std::make_shared<report::Report>(report::parseTemplate(xml.toUtf8(), report::templateFileName(c.path)));
    r->setTitle(Globals::gstrCompany);
    r->setComments(Globals::gstrAddress);
    for (auto& table : r->tables()) ModFunc::LogOnReportTable(table, QStringLiteral("RADIOLOGY"));
    auto& fields = r->parameterFields();
    for (int i = 0; i < c.values.size() && i < int(fields.size()); ++i) fields[i].setCurrentValue(c.values[i]);
    return r->prepare();
  }
};

TEST_P(PageRules, NoLineIsCutAndNoHeadingEndsAPage) {
  const PagedCase& c = GetParam();
  QFile file(c.path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.path.toStdString();
  const QString xml = QString::fromUtf8(file.readAll());
  const Marks marks = marksOf(xml);
  ASSERT_FALSE(marks.headings.isEmpty());

  // On one long page: the lines in order.
  const auto whole = render(withPage(xml, QStringLiteral(R"(<page size="Legal" margins="5 15 5 15"/>)")), c);
  ASSERT_EQ(whole->pageCount(), 1) << "the reference fits on one page";
  const QList<QStringList> one = bodies(pdfText(*whole), c.title);
  ASSERT_EQ(one.size(), 1);
  const QStringList expected = one[0];
  ASSERT_GT(expected.size(), 40) << expected.join(QLatin1Char('\n')).toStdString();
  for (const QString& h : marks.headings) EXPECT_TRUE(expected.contains(h)) << "heading " << h.toStdString();

  // Letter pages, the top and bottom margins growing 2 mm at a time: the breaks move by
  // less than a line each time.
  for (double margin = 15; margin <= 75; margin += 0.5) {
    const auto doc = render(withPage(xml, QStringLiteral(R"(<page size="Letter" margins="%1 15 %1 15"/>)").arg(margin)), c);
    const QString pdf = pdfText(*doc);
    const QList<QStringList> pages = bodies(pdf, c.title);
    ASSERT_EQ(pages.size(), doc->pageCount()) << "margins " << margin;
    ASSERT_GE(pages.size(), 2) << "margins " << margin << ": the report breaks";
    const std::string at = "margins " + QString::number(margin).toStdString() + " mm";

    // Every line once, in order: a line cut by a break would show on both pages, a lost one
    // nowhere. A table's column heading repeats at the top of the pages it goes on to.
    int next = 0;
    for (int p = 0; p < pages.size(); ++p) {
      for (int l = 0; l < pages[p].size(); ++l) {
        const QString& line = pages[p][l];
        if (next < expected.size() && line == expected[next]) {
          ++next;
          continue;
        }
        const bool repeatedColumnHeading = p > 0 && l == 0 && marks.columnHeadings.contains(line);
        EXPECT_TRUE(repeatedColumnHeading) << at << ", page " << p + 1 << ": \"" << line.toStdString()
                                           << "\" where \"" << expected.value(next).toStdString() << "\" was due";
        if (!repeatedColumnHeading) break;
      }
    }
    EXPECT_EQ(next, expected.size()) << at << ": lines missing from \"" << expected.value(next).toStdString() << "\"";

    // A heading goes on with what follows it.
    for (int p = 0; p + 1 < pages.size(); ++p) {
      ASSERT_FALSE(pages[p].isEmpty()) << at << ": page " << p + 1 << " is empty";
      EXPECT_FALSE(marks.headings.contains(pages[p].last()))
          << at << ": page " << p + 1 << " ends with the heading \"" << pages[p].last().toStdString() << "\"";
    }
    if (HasFailure()) {
      ADD_FAILURE() << pdf.toStdString();
      return;
    }
  }
}

const QString kReports = QStringLiteral(SONAVEL_TEST_BIN_DIR "/Report/");

INSTANTIATE_TEST_SUITE_P(
    Reports, PageRules,
    ::testing::Values(
        PagedCase{"FetoPlacental", kReports + QStringLiteral("FetoPlacental.rpt"),
                  {QStringLiteral("50013"), QStringLiteral("ST. ANNE HOSPITAL"), QStringLiteral("12 MAIN ST., CEBU"),
                   QStringLiteral("OBSTETRICS & GYNECOLOGY")},
                  QStringLiteral("FETO-PLACENTAL DOPPLER VELOCIMETRY")},
        PagedCase{"CongenitalAnomaly", kReports + QStringLiteral("CongenitalAnomaly_new.rpt"),
                  {QStringLiteral("50014")},
                  QStringLiteral("CONGENITAL ANOMALY SCAN")},
        PagedCase{"PeriodShapes", QStringLiteral(REPORT_TEST_TEMPLATES "/PeriodShapes.rpt"), {},
                  QStringLiteral("PERIOD SUMMARY")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
