/*
 * Tests the ModFunc helpers against a seeded test database: doctor-title and mammography look-ups,
 * file-number and verified-radiologist queries, key upper-casing, case-blind file and template
 * checks, the picker chains driven by fake window openers, and stock-card posting. Each test signs
 * in as E5 through the Lookups fixture. It seeds tables with SQL, calls a helper, and then checks
 * the returned value and, through the recording connection, the statements and parameters that
 * were sent.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

// Fixture that signs in before each test and keeps FakeOpeners, whose registered windows the
// picker helpers open in place of real ones.
class Lookups : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // E5 is the signed-in employee, later expected as the user parameter (v[8]) of the stock-card
    // posting.
    signIn(QStringLiteral("E5"));
  }
  FakeOpeners openers;
};

TEST_F(Lookups, DoctorTitleFallsBackToMD) {
  // The doubled quote stores the id O'D4, so the last case checks that a look-up on an id
  // containing an apostrophe still finds its row.
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Title) VALUES "
                         "('D1', 'M.D., FPOGS'), ('D2', ''), ('D3', NULL), ('O''D4', 'M.D., FPCR')"));
  // An empty title, a NULL title and a missing doctor all fall back to "M.D."; a stored title
  // comes back unchanged.
  const QList<std::pair<QString, QString>> cases{{"D1", "M.D., FPOGS"},
                                                 {"D2", "M.D."},
                                                 {"D3", "M.D."},
                                                 {"NOSUCH", "M.D."},
                                                 {"O'D4", "M.D., FPCR"}};
  for (const auto& [doctor, title] : cases) EXPECT_EQ(ModFunc::GetDoctorTitle(doctor), title) << qPrintable(doctor);
  // A failing look-up is trapped silently.
  db->rec->failWhen([](const db::Statement&) { return true; });
  // With every statement made to fail, the title look-up still returns the fallback and shows no
  // message.
  EXPECT_EQ(ModFunc::GetDoctorTitle(QStringLiteral("D1")), QStringLiteral("M.D."));
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(Lookups, MammographyIsSectionCapitalH) {
  // Only the exact capital H counts as mammography, so lower-case h, NULL, another section and an
  // unknown code are all false.
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioExamSection VALUES ('M1', 'H'), ('M2', 'h'), ('M3', NULL), ('U1', 'U')"));
  EXPECT_TRUE(ModFunc::IsMammographyExam(QStringLiteral("M1")));
  for (const char* code : {"M2", "M3", "U1", "NONE"}) EXPECT_FALSE(ModFunc::IsMammographyExam(QLatin1String(code))) << code;
  db->rec->failWhen([](const db::Statement&) { return true; });
  // Unlike GetDoctorTitle, this look-up lets the database error escape.
  EXPECT_THROW(ModFunc::IsMammographyExam(QStringLiteral("M1")), db::DbError) << "only the title look-up traps errors";
}

TEST_F(Lookups, FileNumberAndVerifiedRadiologist) {
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, RevenueID, FileNum) VALUES "
      "(1, '100001', 'WC', 'F-0001'), (2, '100002', 'WC', ''), (3, '100003', 'XR', 'X-9');"
      "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, RadCode, VerifyByID) VALUES (1, 'D002', 'E5'), (2, 'D001', NULL), "
      "(3, 'D003', '')"));
  // The file-number query is filtered by this global revenue ID, so 100003's XR row yields an
  // empty string.
  Globals::gstrRevenueID = QStringLiteral("WC");
  EXPECT_EQ(ModFunc::GetFileNumber(QStringLiteral("100001")), QStringLiteral("F-0001"));
  EXPECT_EQ(ModFunc::GetFileNumber(QStringLiteral("100002")), QString());
  EXPECT_EQ(ModFunc::GetFileNumber(QStringLiteral("100003")), QString()) << "another department's file number";
  // Each of the three calls above sends one spOB_SearchFileNum; the first carries "WC", "2" and
  // the hospital number, in that order.
  const auto sent = db->rec->matching(QStringLiteral("spOB_SearchFileNum"));
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[0].values(), (QVariantList{"WC", "2", "100001"}));
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("1")), QStringLiteral("D002"));
  // A result counts as verified only with a non-empty VerifyByID, so NULL, empty and an unknown
  // request all give an empty string.
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("2")), QString()) << "saved, not verified";
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("3")), QString());
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("99")), QString());
}

TEST_F(Lookups, UpperKey) {
  // Codes above 0x7F are mapped too (0xF1 becomes 0xD1 while 0xDF stays), and control codes such
  // as 13 and 8 pass through unchanged.
  const QList<std::pair<int, int>> cases{{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'5', '5'}, {13, 13}, {8, 8},
                                         {0xF1, 0xD1}, {'\'', '\''}, {0xDF, 0xDF}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ModFunc::UpperKey(in), out) << in;
}

TEST_F(Lookups, FilesAndTemplatesAreFoundWhateverTheirCase) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("Report"));
  QFile f(dir.filePath(QStringLiteral("Report/WC_Audit.rpt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(ModFunc::FileExists(dir.filePath(QStringLiteral("Report/WC_Audit.rpt"))));
  // Folder and file names that differ from the disk only in case still match.
  EXPECT_TRUE(ModFunc::FileExists(dir.filePath(QStringLiteral("REPORT/wc_audit.RPT"))));
  EXPECT_FALSE(ModFunc::FileExists(dir.filePath(QStringLiteral("Report/wc_monthly.rpt"))));
  // A directory and an empty path are both reported as absent.
  EXPECT_FALSE(ModFunc::FileExists(dir.filePath(QStringLiteral("Report")))) << "a folder is no file";
  EXPECT_FALSE(ModFunc::FileExists(QString()));

  // The program's own report folder (the templates are copied beside the test programs).
  const QDir reports(ModFunc::ReportFolder());
  ASSERT_TRUE(reports.exists());
  const QStringList templates = reports.entryList(QDir::Files);
  // Templates are checked only when the report folder holds files, first by their own name and
  // then upper-cased.
  if (!templates.isEmpty()) {
    EXPECT_TRUE(ModFunc::TemplateExists(templates.first()));
    EXPECT_TRUE(ModFunc::TemplateExists(templates.first().toUpper()));
  }
  EXPECT_FALSE(ModFunc::TemplateExists(QStringLiteral("NoSuchReport.rpt")));
  // A relative path with .. is refused even though the file it points at exists.
  EXPECT_FALSE(ModFunc::TemplateExists(QStringLiteral("../bin/test_shell"))) << "a template name is no path";
}

// PickResult opens frmResultMaster, passes the chosen patient to frmResultsFile, and returns that
// window's ResultCode.
TEST_F(Lookups, PickResultTakesTheResultOfThePickedPatient) {
  openers.add(QStringLiteral("frmResultMaster"), {{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "AQUINO, LORNA DIAZ"}});
  openers.add(QStringLiteral("frmResultsFile"), {{"Valid", true}, {"ResultCode", "42"}, {"FormType", "O"}});
  EXPECT_EQ(ModFunc::PickResult(), QStringLiteral("42"));
  // argsOf[1] holds the second window's arguments: the first window's ResultCode and RecordName,
  // renamed HospNum and PatientName.
  EXPECT_EQ(openers.argsOf[1], (QVariantMap{{"HospNum", "100001"}, {"PatientName", "AQUINO, LORNA DIAZ"}}));
}

TEST_F(Lookups, PickersGiveNothingWhenAWindowIsClosed) {
  openers.add(QStringLiteral("frmResultMaster"), {{"Valid", false}, {"ResultCode", "100001"}});
  openers.add(QStringLiteral("frmResultsFile"), {{"Valid", true}, {"ResultCode", "42"}});
  // An invalid first window ends the chain with an empty string before the second window is
  // opened.
  EXPECT_EQ(ModFunc::PickResult(), QString());
  EXPECT_EQ(openers.opened, QStringList{"frmResultMaster"}) << "the results window is not shown";
  openers.add(QStringLiteral("frmRequestMaster"), {{"Valid", true}, {"ResultCode", "100001"}});
  openers.add(QStringLiteral("frmRequestFile"), {{"Valid", false}, {"ResultCode", "17"}});
  EXPECT_EQ(ModFunc::PickRequest(), QString());
  // With no opener registered for the second window, PickRequest still returns an empty string
  // instead of failing.
  shell::unregisterOpener(QStringLiteral("frmRequestFile"));
  EXPECT_EQ(ModFunc::PickRequest(), QString());
}

TEST_F(Lookups, StockCardPostingTakesTheStockTypeFromTheDepartment) {
  // Only department "188" maps to CS; any other value, including empty and "1880", maps to PH.
  for (const auto& [dept, type] : QList<std::pair<QString, QString>>{{"188", "CS"}, {"200", "PH"}, {"", "PH"}, {"1880", "PH"}}) {
    db->rec->clear();
    // Sentinel value that proves PostStockCard overwrites the out-parameter.
    QString stockType = QStringLiteral("unchanged?");
    ModFunc::PostStockCard(*db->rec, stockType, QStringLiteral("100001"), QStringLiteral("2600101"),
                           QStringLiteral("1001"), QStringLiteral("C815W"), 2, 170, QString(), dept, QStringLiteral("301"));
    EXPECT_EQ(stockType, type) << qPrintable(dept);
    const auto sent = db->rec->matching(QStringLiteral("spMorvane_AppendStockCard"));
    ASSERT_EQ(sent.size(), 1);
    const QVariantList v = sent[0].values();
    // The stored procedure takes 22 positional values; v[3] is the posting time formatted as
    // MM/dd/yyyy HH:mm, and the stock type fills both v[15] and v[16].
    ASSERT_EQ(v.size(), 22);
    EXPECT_EQ(v[0], QStringLiteral("100001"));
    EXPECT_EQ(v[1], QStringLiteral("2600101"));
    EXPECT_EQ(v[2], QStringLiteral("1001"));
    EXPECT_TRUE(QDateTime::fromString(v[3].toString(), QStringLiteral("MM/dd/yyyy HH:mm")).isValid());
    EXPECT_EQ(v[4], QStringLiteral("C815W"));
    EXPECT_EQ(v[5].toDouble(), 2.0);
    EXPECT_EQ(v[6].toInt(), 0);
    EXPECT_EQ(v[7].toDouble(), 170.0);
    EXPECT_EQ(v[8], QStringLiteral("E5"));
    EXPECT_EQ(v[9], QStringLiteral("PRN"));
    EXPECT_EQ(v[11], dept);
    EXPECT_EQ(v[13], QStringLiteral("301"));
    EXPECT_EQ(v[15], type);
    EXPECT_EQ(v[16], type);
    EXPECT_TRUE(v[18].isNull() && v[19].isNull() && v[20].isNull());
    EXPECT_EQ(v[21], QStringLiteral("O"));
  }
}

}  // namespace
