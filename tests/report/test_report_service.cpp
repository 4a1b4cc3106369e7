/*
 * Drives the report service in ModFunc against probe tables that the fixture creates in two
 * databases, catching each modal frmReport and recording it as a Preview instead of showing it.
 * ShowReport fills parameter fields by position. OpenReport, PrepareSubreport and
 * ShowOrPrintReport build one report over several calls that share Globals::gobjReport, so they
 * must run in that order. PrintByNames fills fields by name from a PrintTable, modally or not. The
 * tests check the rendered text and which database each table reads. They also check that
 * gobjReport is held during a preview and released after, that any failure gives one critical
 * message naming the template, and that the viewer pages, zooms, prints and exports.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/Document.h"
#include "platform/report/ReportError.h"
#include "platform/report/frmReport.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

// What a preview showed.
struct Preview {
  // The window title of the preview, which the service sets from its caption argument.
  QString caption;
  // Kept so a test can read parameter values after the dialog has closed.
  std::shared_ptr<report::Report> report;
  std::shared_ptr<const report::RenderedDocument> doc;
  // Indexed 1 to 4 to match displaySwitch's numbering; element 0 stays false.
  bool switches[5] = {};
  // A preview without a document yields empty text, so a text check fails instead of dereferencing
  // null.
  QString text() const { return doc ? doc->text() : QString(); }
};

class ReportService : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    // Points templates at the test folder; TearDown sets it back to empty so later tests do not
    // inherit it.
    report::setTemplateFolder(QStringLiteral(REPORT_TEST_TEMPLATES));
    Globals::gstrCompany = QStringLiteral("ST. ANNE HOSPITAL");
    Globals::gstrAddress = QStringLiteral("12 MAIN ST., CEBU");
    // The same table exists in RADIOLOGY and BILLING with different rows, so the rows that show
    // reveal which database was read. ID7 has one RADIOLOGY row and two BILLING rows. C999W is a
    // second slip that narrowing must leave out. C815W's lines are inserted in reverse so sorting
    // is visible. The co-account row gives A1 a name for the stored-procedure case.
    db->sql(QStringLiteral(
        "CREATE TABLE RADIOLOGY..tbReportProbe (RefNum TEXT, LineNo INTEGER, Item TEXT, Price REAL);"
        "CREATE TABLE BILLING..tbReportProbe (RefNum TEXT, LineNo INTEGER, Item TEXT, Price REAL);"
        "INSERT INTO RADIOLOGY..tbReportProbe VALUES ('C815W', 2, 'DOPPLER', 900), ('C815W', 1, 'OB US', 1500.5),"
        " ('C999W', 1, 'OTHER SLIP', 1), ('ID7', 1, 'RADIOLOGY ROW', 5);"
        "INSERT INTO BILLING..tbReportProbe VALUES ('ID7', 1, 'ROOM', 3000), ('ID7', 2, 'PHARMACY', 450);"
        "INSERT INTO BUILD_FILE..tbCoAccount VALUES ('A1', 'ACME HMO')"));
    // Each modal preview is recorded, then the optional inspect hook runs while it is up.
    // Returning Rejected closes it, so the call under test can go on and release its report.
    script->allowModal(QStringLiteral("frmReport"), [this](QDialog* d) {
      auto* f = static_cast<frmReport*>(d);
      Preview p;
      p.caption = f->windowTitle();
      p.report = f->crvReport->reportSource();
      p.doc = f->crvReport->document();
      for (int n = 1; n <= 4; ++n) p.switches[n] = f->crvReport->displaySwitch(n);
      shown << p;
      // Checked while the dialog is up, so the test can tell the report was held during the
      // preview and not only before it.
      heldDuringPreview = Globals::gobjReport != nullptr;
      if (inspect) inspect(f);
      return int(QDialog::Rejected);
    });
  }
  // Deletes leftover previews, modeless ones included, before clearing the global report and
  // template folder, so no window or report carries into the next test.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmReport")) delete w;
    Globals::gobjReport.reset();
    report::setTemplateFolder({});
    ShellTest::TearDown();
  }

  // Modeless previews never pass through the modal hook, so they are found among the visible
  // top-level frmReport windows.
  QList<frmReport*> modelessPreviews() const {
    QList<frmReport*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmReport*>(w); f && f->isVisible()) out << f;
    return out;
  }

  // Only modal previews are appended, in the order they were shown.
  QList<Preview> shown;
  bool heldDuringPreview = false;
  // What a test does with the preview while it is shown.
  std::function<void(frmReport*)> inspect;
};

// The fifth value, SURPLUS, has no field to fill, so the text must not contain it.
TEST_F(ReportService, ValuesByPositionFillFieldsInOrder) {
  // More values than fields: the fifth is not used.
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                      QStringLiteral("CHARGESLIP"), false,
                      {QStringLiteral("C815W"), QStringLiteral("03/05/2011"), QStringLiteral("JUANA"), 2400.5,
                       QStringLiteral("SURPLUS")});
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(script->messages.isEmpty());
  // Held while the preview was up and released once it closed.
  EXPECT_TRUE(heldDuringPreview);
  EXPECT_EQ(Globals::gobjReport, nullptr) << "released when the preview closes";
  const Preview& p = shown[0];
  EXPECT_EQ(p.caption, QStringLiteral("CHARGESLIP"));
  EXPECT_FALSE(p.switches[1]) << "the viewer flag sets switch 1";
  const QString text = p.text();
  for (const char* expected : {"ST. ANNE HOSPITAL", "12 MAIN ST., CEBU", "Slip: [C815W]", "Date: [03/05/2011]",
                               "Long date: [March 05, 2011]", "Patient: [JUANA]", "Amount: [2,400.50]",
                               "Total: [2400.50] Lines: [2]", "Page 1 of 1"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("SURPLUS")));
  EXPECT_FALSE(text.contains(QLatin1String("OTHER SLIP"))) << "the table is narrowed to the slip";
  EXPECT_LT(text.indexOf(QLatin1String("OB US")), text.indexOf(QLatin1String("DOPPLER"))) << "sorted by line";
  // The text 03/05/2011 becomes the QDate of 5 March 2011, so the text is read month first.
  EXPECT_EQ(p.report->parameter(QStringLiteral("ChargeDate"))->currentValue(), QVariant(QDate(2011, 3, 5)));

  // Fewer values than fields: the later fields get no value (the template's default shows).
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("chargeprobe.RPT")),
                      QStringLiteral("CHARGESLIP"), true, {QStringLiteral("C815W"), QDate(2011, 3, 5)});
  // The second call names the template in other letter case, still finds it, and passes the date
  // as a QDate.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[1].switches[1]);
  EXPECT_FALSE(shown[1].report->parameter(QStringLiteral("PatientName"))->hasCurrentValue());
  EXPECT_FALSE(shown[1].report->parameter(QStringLiteral("Amount"))->hasCurrentValue());
  EXPECT_TRUE(shown[1].text().contains(QLatin1String("Patient: [(no patient)] Amount: []"))) << shown[1].text().toStdString();

  // No values at all: no field is given one.
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                      QStringLiteral("CHARGESLIP"), false, {});
  ASSERT_EQ(shown.size(), 3);
  // With no values, the slip matches no rows, so the template's empty-table text shows.
  for (const auto& field : shown[2].report->parameterFields()) EXPECT_FALSE(field.hasCurrentValue()) << field.name().toStdString();
  EXPECT_TRUE(shown[2].text().contains(QLatin1String("No lines.")));
}

// ShowReport turns the text 2011-03-05 into a QDate and fills the title and comments from the
// globals. Going through OpenReport keeps the string as given and leaves the template's own title
// and comments.
TEST_F(ReportService, OnlyShowReportConvertsDates) {
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Ledger.rpt")),
                      QStringLiteral("Patient Ledger"), false, {QStringLiteral("ID7"), QStringLiteral("2011-03-05")});
  ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("Ledger.rpt")), QStringLiteral("RADIOLOGY"),
                      {QStringLiteral("ID7"), QStringLiteral("2011-03-05")});
  // Previews the report that OpenReport left in gobjReport; calling it first would find nothing to
  // show.
  ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"));
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].report->parameter(QStringLiteral("AdmDate"))->currentValue(), QVariant(QDate(2011, 3, 5)));
  EXPECT_TRUE(shown[0].text().contains(QLatin1String("admitted [03/05/2011]")));
  EXPECT_EQ(shown[1].report->parameter(QStringLiteral("AdmDate"))->currentValue(), QVariant(QStringLiteral("2011-03-05")));
  EXPECT_TRUE(shown[1].text().contains(QLatin1String("admitted [2011-03-05]")));
  // OpenReport sets no document text: the template's own show.
  EXPECT_TRUE(shown[1].text().contains(QLatin1String("for [Design title] [Design comments]"))) << shown[1].text().toStdString();
  EXPECT_TRUE(shown[0].text().contains(QLatin1String("for [ST. ANNE HOSPITAL] [12 MAIN ST., CEBU]")));
}

TEST_F(ReportService, TablesArePointedAtTheCallersDatabase) {
  // Clears the recorded statements so the ones checked below come only from this print.
  db->rec->clear();
  ModFunc::ShowReport(QStringLiteral("BILLING"), ModFunc::ReportPath(QStringLiteral("Ledger.rpt")), QStringLiteral("LEDGER"),
                      false, {QStringLiteral("ID7")});
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].text().contains(QLatin1String("Main: (ROOM)(PHARMACY)"))) << shown[0].text().toStdString();
  EXPECT_FALSE(shown[0].text().contains(QLatin1String("RADIOLOGY ROW")));
  ASSERT_FALSE(shown[0].report->tables().empty());
  const auto& table = shown[0].report->tables().at(0);
  // The location is rewritten as database.dbo.table for the caller's database, and the log-on
  // carries that database and the signed-in user.
  EXPECT_EQ(table.location(), QStringLiteral("BILLING.dbo.tbReportProbe"));
  EXPECT_EQ(table.logOnInfo().database, QStringLiteral("BILLING"));
  EXPECT_EQ(table.logOnInfo().user, QStringLiteral("tester"));
  // The value travels bound; the statement reads the billing table.
  const auto sent = db->rec->matching(QStringLiteral("BILLING.dbo.tbReportProbe"));
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_EQ(sent[0].values(), QVariantList{QStringLiteral("ID7")});

  // A location that already names the database is rewritten to the same text.
  report::Report r(report::loadTemplate(QStringLiteral("Ledger.rpt")));
  // Loads and logs on a template directly, without the print path, to see the rewritten location
  // alone.
  ModFunc::LogOnReportTable(r.tables()[0], QStringLiteral("RADIOLOGY"));
  EXPECT_EQ(r.tables()[0].location(), QStringLiteral("RADIOLOGY.dbo.tbReportProbe"));
}

// Setting gobjReport to an earlier report and watching it through a weak_ptr shows that OpenReport
// drops it before loading the new one.
TEST_F(ReportService, SubreportsTakeTheirOwnValues) {
  auto earlier = std::make_shared<report::Report>(report::loadTemplate(QStringLiteral("NoParams.rpt")));
  std::weak_ptr<report::Report> watch = earlier;
  Globals::gobjReport = std::move(earlier);

  ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("Ledger.rpt")), QStringLiteral("BILLING"), {QStringLiteral("C815W")});
  EXPECT_TRUE(watch.expired()) << "the report still held is released first";
  // Each subreport reads its own database with its own values. HospitalBill reads BILLING for ID7,
  // and the lower-case name medicalfee still finds its subreport, which reads RADIOLOGY for C815W.
  ModFunc::PrepareSubreport(QStringLiteral("HospitalBill"), QStringLiteral("BILLING"), {QStringLiteral("ID7")});
  ModFunc::PrepareSubreport(QStringLiteral("medicalfee"), QStringLiteral("RADIOLOGY"), {QStringLiteral("C815W")});
  ASSERT_NE(Globals::gobjReport, nullptr);
  // The final call shows the assembled report and then releases gobjReport.
  ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"));
  EXPECT_EQ(Globals::gobjReport, nullptr);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(script->messages.isEmpty());
  const QString text = shown[0].text();
  EXPECT_EQ(shown[0].caption, QStringLiteral("Patient Ledger"));
  EXPECT_TRUE(text.contains(QLatin1String("Statement of [C815W]"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("Main: ("))) << "C815W has no billing rows";
  // The subreport's first document text becomes the hospital's name; its second stays.
  EXPECT_TRUE(text.contains(QLatin1String("Bill of [ID7] by [ST. ANNE HOSPITAL] [Bill comments]: (ROOM)(PHARMACY)")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("Fees of [C815W]: (OB US)(DOPPLER)")));
}

// With the default matching, the upper-case names fill their fields. NOSUCHFIELD matches no field
// and is ignored. @ACCOUNTNUM passes A1 to a stored procedure, whose result is the name stored for
// A1.
TEST_F(ReportService, NamedParametersMatchUpperCasedOrExactly) {
  ModFunc::PrintTable t;
  t.templateFile = QStringLiteral("Named.rpt");
  t.caption = QStringLiteral("Income Report");
  t.names = {{QStringLiteral("@STARTDATE"), QStringLiteral("03/01/2011")},
             {QStringLiteral("Hospital"), QStringLiteral("NOT MATCHED WHEN EXACT")},
             {QStringLiteral("HOSPITAL"), Globals::gstrCompany},
             {QStringLiteral("ADDRESS"), Globals::gstrAddress},
             {QStringLiteral("@ACCOUNTNUM"), QStringLiteral("A1")},
             {QStringLiteral("NOSUCHFIELD"), QStringLiteral("ignored")}};
  // The second display option turns on switch 3 alone of switches 2 to 4.
  t.secondDisplayOption = true;
  ModFunc::PrintByNames(t);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].caption, QStringLiteral("Income Report"));
  EXPECT_FALSE(shown[0].switches[2]);
  EXPECT_TRUE(shown[0].switches[3]);
  EXPECT_FALSE(shown[0].switches[4]);
  QString text = shown[0].text();
  EXPECT_TRUE(text.contains(QLatin1String("From [03/01/2011] hospital [ST. ANNE HOSPITAL] address [12 MAIN ST., CEBU]")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("department [ALL SECTIONS]"))) << "an unmatched field keeps the template's value";
  EXPECT_TRUE(text.contains(QLatin1String("Account [ACME HMO]"))) << "the procedure gets its argument";
  EXPECT_EQ(Globals::gobjReport, nullptr);

  // Exact matching: "hospital" is not "Hospital", and "@StartDate" is not "@STARTDATE".
  t.matching = ModFunc::Matching::Exact;
  // Under exact matching, only names spelled as in the template apply. The start date comes out
  // empty and the hospital shows the template's value, while Address takes EXACT ADDRESS.
  t.names.append({QStringLiteral("Address"), QStringLiteral("EXACT ADDRESS")});
  t.secondDisplayOption = false;
  // The third display option turns on switch 4.
  t.thirdDisplayOption = true;
  ModFunc::PrintByNames(t);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[1].switches[4]);
  text = shown[1].text();
  EXPECT_TRUE(text.contains(QLatin1String("From [] hospital [(design hospital)] address [EXACT ADDRESS]"))) << text.toStdString();
}

// A template with no parameters ignores the given names and prints once its tables are logged on.
// Its table is not narrowed, so all four RADIOLOGY rows show, in item order.
TEST_F(ReportService, ATemplateWithoutParametersShowsAfterTheLogOnAlone) {
  ModFunc::PrintTable t;
  t.templateFile = QStringLiteral("NOPARAMS.rpt");
  t.caption = QStringLiteral("Census Report");
  t.names = {{QStringLiteral("HOSPITAL"), QStringLiteral("X")}};
  ModFunc::PrintByNames(t);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].text().contains(QLatin1String("All lines: (DOPPLER)(OB US)(OTHER SLIP)(RADIOLOGY ROW)")))
      << shown[0].text().toStdString();
}

// With modeless set, each print stays open on its own, maximized and with its own Address value.
// The calling window is closed, and gobjReport is released while both previews stay up.
TEST_F(ReportService, ModelessPreviewsLiveOnTheirOwn) {
  QDialog caller;
  caller.show();
  ModFunc::PrintTable t;
  t.templateFile = QStringLiteral("Named.rpt");
  t.caption = QStringLiteral("Audit Report");
  t.matching = ModFunc::Matching::Exact;
  t.modeless = true;
  t.callingWindow = &caller;
  t.names = {{QStringLiteral("Address"), QStringLiteral("FIRST")}};
  ModFunc::PrintByNames(t);
  t.names = {{QStringLiteral("Address"), QStringLiteral("SECOND")}};
  // The second print passes no calling window and must still open its preview.
  t.callingWindow = nullptr;
  ModFunc::PrintByNames(t);

  EXPECT_TRUE(shown.isEmpty()) << "not shown modally";
  EXPECT_FALSE(caller.isVisible()) << "the calling window is closed";
  EXPECT_EQ(Globals::gobjReport, nullptr) << "released while the previews stay open";
  const auto previews = modelessPreviews();
  ASSERT_EQ(previews.size(), 2);
  QStringList texts;
  for (frmReport* f : previews) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Audit Report"));
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    ASSERT_NE(f->crvReport->document(), nullptr);
    texts << f->crvReport->document()->text();
  }
  EXPECT_TRUE(texts.join(QString()).contains(QLatin1String("address [FIRST]")));
  EXPECT_TRUE(texts.join(QString()).contains(QLatin1String("address [SECOND]")));
  for (frmReport* f : previews) f->close();
  // Runs the deferred deletions the closed previews queued, before checking that none are left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(modelessPreviews().isEmpty());
}

// Each case fails at a different step: a missing file, an unclosed template, a value that is not a
// date, an unknown database, a missing main template behind a subreport, an unknown subreport
// name, and a modeless print to an unknown database. Every one must give a single critical message
// that starts by naming the template and contains the reason, with nothing previewed and
// gobjReport released.
TEST_F(ReportService, FailuresShowOneMessageNamingTheTemplate) {
  struct Failure {
    std::function<void()> print;
    const char* templateName;
    const char* reason;
  };
  QDialog caller;
  const Failure cases[] = {
      {[] { ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Missing.rpt")),
                                QStringLiteral("X"), false, {}); },
       "Missing.rpt", "was not found"},
      {[] { ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Broken.rpt")),
                                QStringLiteral("X"), false, {}); },
       "Broken.rpt", "not closed"},
      {[] { ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                                QStringLiteral("X"), false, {QStringLiteral("C815W"), QStringLiteral("next tuesday")}); },
       "ChargeProbe.rpt", "\"next tuesday\" given for the parameter ChargeDate is not a date"},
      {[] { ModFunc::ShowReport(QStringLiteral("NO_SUCH_DB"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                                QStringLiteral("X"), false, {QStringLiteral("C815W")}); },
       "ChargeProbe.rpt", "The table Lines of ChargeProbe.rpt cannot be read"},
      {[] {
         // The missing main template must still give only one message, even though a subreport and
         // a show call follow it.
         ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("Missing.rpt")), QStringLiteral("BILLING"), {});
         ModFunc::PrepareSubreport(QStringLiteral("HospitalBill"), QStringLiteral("BILLING"), {});
         ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"));
       },
       "Missing.rpt", "was not found"},
      {[] {
         ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("Ledger.rpt")), QStringLiteral("BILLING"), {});
         ModFunc::PrepareSubreport(QStringLiteral("DoctorsFee"), QStringLiteral("BILLING"), {});
         ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"));
       },
       "Ledger.rpt", "no subreport named \"DoctorsFee\""},
      {[&caller] {
         caller.show();
         ModFunc::PrintTable t;
         t.templateFile = QStringLiteral("Named.rpt");
         t.database = QStringLiteral("NO_SUCH_DB");
         t.modeless = true;
         t.callingWindow = &caller;
         ModFunc::PrintByNames(t);
       },
       "Named.rpt", "cannot be read"},
  };
  for (const Failure& f : cases) {
    // Cleared for each case, so the count of one applies to that case alone.
    script->messages.clear();
    f.print();
    EXPECT_TRUE(shown.isEmpty()) << f.templateName << ": nothing is previewed";
    EXPECT_EQ(Globals::gobjReport, nullptr) << f.templateName;
    ASSERT_EQ(script->messages.size(), 1) << f.templateName << ": " << script->texts().join(QLatin1String(" | ")).toStdString();
    const ui::Message& m = script->messages[0];
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The report %1 cannot be printed.").arg(QLatin1String(f.templateName))))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QString::fromUtf8(f.reason))) << m.text.toStdString();
  }
  EXPECT_TRUE(caller.isVisible()) << "a modeless print that fails leaves its window open";
  EXPECT_TRUE(modelessPreviews().isEmpty());
}

// Makes every statement naming the probe table fail. The driver's text must reach the single
// message, together with the template name.
TEST_F(ReportService, ATableThatFailsToReadIsReported) {
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("tbReportProbe")); },
                    QStringLiteral("Timeout expired"));
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                      QStringLiteral("CHARGESLIP"), false, {QStringLiteral("C815W")});
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("ChargeProbe.rpt")));
  EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("Timeout expired")));
}

// The name holds &, < and ', and the amount holds bold tags; both must appear in the PDF as
// literal characters, not as formatting.
TEST_F(ReportService, MarkupInValuesPrintsLiterally) {
  const QString name = QStringLiteral("DELA CRUZ & SONS <JR> O'NEIL");
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                      QStringLiteral("CHARGESLIP"), false,
                      {QStringLiteral("C815W"), QDate(2011, 3, 5), name, QStringLiteral("<b>1</b>")});
  ASSERT_EQ(shown.size(), 1);
  // Reads the text back from the PDF so that escaping and rendering are checked together, not only
  // the document's own text.
  const QString text = pdfText(*shown[0].doc);
  EXPECT_TRUE(text.contains(QStringLiteral("Patient: [") + name + QLatin1Char(']'))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("Amount: [<b>1</b>]"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("ST. ANNE HOSPITAL")));
}

// 150 LONG rows push the slip to at least three pages. The inspect hook works the viewer inside
// the preview, then prints page 2 to one PDF and exports the whole report to another.
TEST_F(ReportService, ThePreviewPagesZoomsPrintsAndExports) {
  QString rows;
  // Prices run 1 to 150, so the total is 150 × 151 / 2 = 11325, which the check on the exported
  // text expects.
  for (int i = 1; i <= 150; ++i) rows += QStringLiteral("('LONG', %1, 'ITEM NUMBER %1', %1),").arg(i);
  // Drops the comma after the last tuple so the VALUES list is valid SQL.
  rows.chop(1);
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbReportProbe VALUES ") + rows);

  QTemporaryDir dir;
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
  inspect = [&](frmReport* f) {
    report::ReportViewer* v = f->crvReport;
    EXPECT_GE(v->pageCount(), 3);
    EXPECT_EQ(v->currentPage(), 1);
    EXPECT_FALSE(v->actPreviousPage->isEnabled());
    v->actNextPage->trigger();
    EXPECT_EQ(v->currentPage(), 2);
    v->actLastPage->trigger();
    EXPECT_EQ(v->currentPage(), v->pageCount());
    EXPECT_FALSE(v->actNextPage->isEnabled());
    // Asking for page 99, past the end, must leave the viewer on the last page.
    v->showPage(99);
    EXPECT_EQ(v->currentPage(), v->pageCount());
    v->firstPage();
    EXPECT_EQ(v->spnPage->value(), 1);
    v->setZoomPercent(150);
    EXPECT_EQ(v->zoomPercent(), 150);
    EXPECT_EQ(v->cboZoom->currentText(), QStringLiteral("150%"));
    EXPECT_TRUE(v->lblStatus->text().startsWith(QStringLiteral("Page 1 of %1").arg(v->pageCount())));
    EXPECT_TRUE(v->lstPages->isHidden()) << "switch 1 off hides the page list";
    EXPECT_EQ(v->lstPages->count(), v->pageCount());

    // Answers the print dialog by sending the printer's output to a PDF file limited to page 2.
    script->onModal(QStringLiteral("dlgPrint"), [&](QDialog* pd) {
      QPrinter* printer = static_cast<QPrintDialog*>(pd)->printer();
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(printed);
      printer->setPrintRange(QPrinter::PageRange);
      printer->setFromTo(2, 2);
      return int(QDialog::Accepted);
    });
    EXPECT_TRUE(v->printReport());
    script->onModal(QStringLiteral("dlgExport"), [&](QDialog* fd) {
      static_cast<QFileDialog*>(fd)->selectFile(exported);
      return int(QDialog::Accepted);
    });
    v->actExport->trigger();
  };
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeProbe.rpt")),
                      QStringLiteral("LONG LIST"), false, {QStringLiteral("LONG")});
  ASSERT_EQ(shown.size(), 1) << "the preview was inspected";
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1String(" | ")).toStdString();

  const QString all = pdfText(exported);
  // The whitespace after 1 keeps ITEM NUMBER 10 or 100 from passing as item 1.
  EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("ITEM NUMBER 1\\s")))) << all.left(400).toStdString();
  EXPECT_TRUE(all.contains(QLatin1String("ITEM NUMBER 150")));
  EXPECT_TRUE(all.contains(QLatin1String("Total: [11325.00] Lines: [150]")));
  const QString second = pdfText(printed);
  EXPECT_TRUE(second.contains(QLatin1String("Page 2 of"))) << second.toStdString();
  EXPECT_FALSE(second.contains(QLatin1String("ITEM NUMBER 150")));
  // The printed page 2 must still carry the table's No. heading.
  EXPECT_TRUE(second.contains(QLatin1String("No."))) << "the table's heading repeats on every page";
}

}  // namespace
