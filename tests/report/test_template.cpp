/*
 * Tests how report templates are read, chosen and found. `wrap` builds an XML document, and
 * `parseTemplate` turns it into a shared definition or throws a `ReportError` that names the file
 * and the fault. A `Report` built over that definition has its parameters set, is given a layout
 * name, and produces its document through `prepare`. The `TemplateFolder` fixture writes one
 * template file into a temporary folder and installs that folder with `setTemplateFolder` before
 * `resolveTemplate`, `templateExists` and `loadTemplate` are used. Its `TearDown` clears the
 * folder again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/Template.h"

using namespace report;

namespace {

// Puts `body` between an XML declaration and a `<report>` root, so each case writes only the
// elements it tests. The body is appended as raw bytes, so it has to be well-formed XML on its
// own.
QByteArray wrap(const char* body) {
  return QByteArray("<?xml version=\"1.0\"?>\n<report>\n") + body + "\n</report>\n";
}

TEST(Template, ReadsEveryPartInOrder) {
  const auto def = parseTemplate(wrap(R"(
    <page size="A4" orientation="landscape" margins="10 20 30 40"/>
    <document title="T" comments="C"/>
    <parameters>
      <parameter name="@StartDate" type="date"/>
      <parameter name="Amount" type="number" default="0"/>
      <parameter name="Note"/>
    </parameters>
    <tables>
      <table name="Slip" kind="procedure" location="RADIOLOGY.dbo.spX"><argument parameter="@startdate"/><argument value="MONTH"/></table>
      <table name="Lines" location="BILLING..tbLines" order="LineNo, Item DESC"><filter column="RefNum" parameter="Note"/></table>
    </tables>
    <subreport name="Bill"><parameters><parameter name="ID"/></parameters><layout><![CDATA[<p>{{ID}}</p>]]></layout></subreport>
    <header><![CDATA[<b>head</b>]]></header>
    <layout><![CDATA[<p>{{Note}}</p>]]></layout>
    <footer><![CDATA[{{Page}}]]></footer>)"),
                                 QStringLiteral("Full.rpt"));
  // Parameters keep their declared order. "Note" has no type attribute and comes back as `Text`,
  // with `hasDefault` false.
  ASSERT_EQ(def->parameters.size(), 3u);
  EXPECT_EQ(def->parameters[0].name, QStringLiteral("@StartDate"));
  EXPECT_EQ(def->parameters[0].type, ValueType::Date);
  EXPECT_EQ(def->parameters[1].type, ValueType::Number);
  EXPECT_TRUE(def->parameters[1].hasDefault);
  EXPECT_EQ(def->parameters[2].type, ValueType::Text);
  EXPECT_FALSE(def->parameters[2].hasDefault);
  ASSERT_EQ(def->tables.size(), 2u);
  EXPECT_TRUE(def->tables[0].procedure);
  EXPECT_EQ(def->tables[0].arguments.size(), 2);
  // The argument keeps the parameter name exactly as written ("@startdate"), even though it was
  // declared as "@StartDate". The template is still accepted, so the declared name is matched
  // without regard to case.
  EXPECT_EQ(def->tables[0].arguments.value(0), QStringLiteral("@startdate"));
  // A `value` argument is stored by its position among the arguments. Here it is the second
  // argument, so it is stored as {1: "MONTH"}.
  EXPECT_EQ(def->tables[0].fixedArguments, (QHash<int, QString>{{1, QStringLiteral("MONTH")}}));
  EXPECT_EQ(def->tables[1].location, QStringLiteral("BILLING..tbLines"));
  EXPECT_EQ(def->tables[1].filters.at(0).column, QStringLiteral("RefNum"));
  EXPECT_EQ(def->title, QStringLiteral("T"));
  EXPECT_EQ(def->comments, QStringLiteral("C"));
  EXPECT_EQ(def->page.size, QPageSize::A4);
  EXPECT_EQ(def->page.orientation, QPageLayout::Landscape);
  // `QMarginsF` takes left, top, right, bottom. So "10 20 30 40" is read as top 10, right 20,
  // bottom 30, left 40.
  EXPECT_EQ(def->page.marginsMm, QMarginsF(40, 10, 20, 30));
  ASSERT_EQ(def->subreports.size(), 1u);
  EXPECT_EQ(def->subreports[0]->name, QStringLiteral("Bill"));
  EXPECT_FALSE(def->header.empty());
  // The footer holds {{Page}}, yet `mentions("page")` is true, so field names are compared without
  // regard to case.
  EXPECT_TRUE(def->footer.mentions(QStringLiteral("page")));
}

TEST(Template, BrokenTemplatesSayWhatIsWrong) {
  struct Bad {
    QByteArray xml;
    const char* says;
  };
  // Each case pairs a broken template with a phrase its error message must contain. For example,
  // "A" and "a" count as the same parameter, and a location without three dotted parts, or with
  // anything after the object name, is refused.
  const Bad cases[] = {
      {"<?xml version=\"1.0\"?><rpt/>", "root element"},
      {"not xml at all", "not valid"},
      {wrap(R"(<parameters><parameter name="A" type="money"/></parameters>)"), "unknown type \"money\""},
      {wrap(R"(<parameters><parameter name="A"/><parameter name="a"/></parameters>)"), "declared twice"},
      {wrap(R"(<tables><table name="T" location="tbLines"/></tables>)"), "DB.owner.object"},
      {wrap(R"(<tables><table name="T" location="RADIOLOGY.dbo.tb; DROP TABLE x"/></tables>)"), "DB.owner.object"},
      {wrap(R"(<tables><table name="T" location="RADIOLOGY.dbo.tb" order="1; DROP TABLE x"/></tables>)"), "order"},
      {wrap(R"(<tables><table name="T" kind="procedure" location="A.dbo.sp"><argument parameter="X"/></table></tables>)"),
       "undeclared parameter \"X\""},
      {wrap(R"(<tables><table name="T" kind="procedure" location="A.dbo.sp"><argument logon="server"/></table></tables>)"),
       "logon=\"user\""},
      {wrap(R"(<tables><table name="T" kind="procedure" location="A.dbo.sp"><argument logon="user" value="1"/></table></tables>)"),
       "one of them"},
      {wrap(R"(<tables><table name="Document" location="A.dbo.t"/></tables>)"), "reserved"},
      {wrap("<layout><p>{{Name}}</p></layout>"), "CDATA"},
      {wrap("<layout><![CDATA[<p>{{#Rows}}</p>]]></layout>"), "not closed"},
      {wrap(R"(<page size="B5"/>)"), "page size"},
      {wrap("<chart/>"), "unexpected element <chart>"},
      {wrap("<layout name=\"frmA\"><![CDATA[a]]></layout><layout name=\"FRMA\"><![CDATA[b]]></layout>"),
       "layout FRMA is declared twice"},
      {wrap("<subreport name=\"S\"><layout name=\"frmA\"><![CDATA[a]]></layout></subreport>"),
       "one <layout> without a name"},
  };
  // `parseTemplate` has to throw for every case. If it returns, `ADD_FAILURE` records the accepted
  // XML and the loop goes on with the next case.
  for (const Bad& b : cases) {
    try {
      parseTemplate(b.xml, QStringLiteral("Bad.rpt"));
      ADD_FAILURE() << "accepted: " << b.xml.constData();
    } catch (const ReportError& e) {
      // Every message has to name the file it came from ("Bad.rpt"), as well as contain the
      // expected phrase.
      EXPECT_TRUE(e.message().contains(QStringLiteral("Bad.rpt"))) << e.message().toStdString();
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(b.says))) << e.message().toStdString();
    }
  }
}

// A template that several windows print holds a layout for each, chosen by name; a window
// without one of its own gets the unnamed layout, never another window's.
TEST(Template, ALayoutIsChosenByName) {
  const auto def = parseTemplate(wrap(R"(
    <parameters><parameter name="RequestNum"/></parameters>
    <layout><![CDATA[<p>PLAIN {{RequestNum}}</p>]]></layout>
    <layout name="frmTwin"><![CDATA[<p>TWIN A / TWIN B {{RequestNum}}</p>]]></layout>
    <layout name="frmTVS"><![CDATA[<p>ENDOMETRIUM {{RequestNum}}</p>]]></layout>)"),
                                 QStringLiteral("Shared.rpt"));
  struct Case {
    const char* chosen;
    const char* shows;
  };
  // "FRMTVS" finds "frmTVS" without regard to case. "frmHSSG" has no layout of its own, and the
  // empty name chooses none, so both of them print the unnamed layout.
  for (const Case& c : {Case{"frmTwin", "TWIN A / TWIN B 41"}, Case{"FRMTVS", "ENDOMETRIUM 41"},
                        Case{"frmHSSG", "PLAIN 41"}, Case{"", "PLAIN 41"}}) {
    // A new `Report` is built for each case, so the layout chosen in one case cannot carry over
    // into the next.
    Report r(def);
    r.parameter(QStringLiteral("RequestNum"))->setCurrentValue(QStringLiteral("41"));
    r.chooseLayout(QString::fromUtf8(c.chosen));
    EXPECT_EQ(r.prepare()->text().trimmed(), QString::fromUtf8(c.shows)) << c.chosen;
  }
}

class TemplateFolder : public ::testing::Test {
 protected:
  // Writes ChargeSlipNew.rpt into the temporary folder and makes that folder the template folder.
  // The test bodies look up this file.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("ChargeSlipNew.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wrap("<layout><![CDATA[x]]></layout>"));
    f.close();
    setTemplateFolder(dir.path());
  }
  // Clears the template folder, so later tests don't look in a folder that `QTemporaryDir`
  // deletes.
  void TearDown() override { setTemplateFolder({}); }
  QTemporaryDir dir;
};

TEST_F(TemplateFolder, NamesResolveWithoutRegardToCaseInTheReportFolder) {
  const QString expected = dir.filePath(QStringLiteral("ChargeSlipNew.rpt"));
  const QString beside = QCoreApplication::applicationDirPath();
  // Each spelling resolves to the one file in the template folder: a bare name in any case, a
  // "\Report\" path, a "Report" or "report" folder beside the executable, and the full path
  // written in capitals.
  for (const QString& path : {QStringLiteral("chargeslipnew.RPT"), QStringLiteral("\\Report\\CHARGESLIPNEW.rpt"),
                              beside + QStringLiteral("\\Report\\ChargeSlipNew.rpt"),
                              beside + QStringLiteral("/report/chargeSlipNew.rpt"), dir.filePath(QStringLiteral("CHARGESLIPNEW.RPT"))})
    EXPECT_EQ(resolveTemplate(path), expected) << path.toStdString();
  EXPECT_TRUE(templateExists(QStringLiteral("CHARGESLIPNEW.RPT")));
  EXPECT_FALSE(templateExists(QStringLiteral("Missing.rpt")));
  // This path names a folder other than the report folder, so it resolves to an empty string even
  // though a file with that name exists in the template folder.
  EXPECT_EQ(resolveTemplate(QStringLiteral("/nowhere/ChargeSlipNew.rpt")), QString());
}

TEST_F(TemplateFolder, MissingAndChangedTemplates) {
  try {
    // A template that can't be found throws, and the message has to name the requested file.
    loadTemplate(QStringLiteral("Missing.rpt"));
    ADD_FAILURE() << "a missing template loaded";
  } catch (const ReportError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("Missing.rpt"))) << e.message().toStdString();
  }
  const auto first = loadTemplate(QStringLiteral("ChargeSlipNew.rpt"));
  // Loading the same name again, in another case, returns the same pointer, which shows the parsed
  // definition is kept and reused.
  EXPECT_EQ(loadTemplate(QStringLiteral("chargeslipnew.rpt")), first) << "the parsed template is kept";
  QFile f(dir.filePath(QStringLiteral("ChargeSlipNew.rpt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wrap("<document title=\"changed\"/><layout><![CDATA[y]]></layout>"));
  f.close();
  // Once the file on disk is rewritten, loading it returns a fresh parse with the new title
  // instead of the kept definition.
  EXPECT_EQ(loadTemplate(QStringLiteral("ChargeSlipNew.rpt"))->title, QStringLiteral("changed"));
}

}  // namespace
