// How the server reads the searches: a case-blind LIKE gives what the embedded engine gives
// and can read a range of an index on the lower-case column; the dates of stored moments, read
// where their fields stand, give what the embedded engine gives, including days past the
// end of their month and the forms the tables do not keep; an ordered part written with no
// limit gives every row; the lists the server reads in their order from an index give the
// embedded engine's rows in its order. Run when SONAVEL_TEST_SERVER names a test server.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/db/PgConnection.h"
#include "tests/database/AwkwardWalkIns.h"
#include "tests/support/TestDb.h"

namespace {

using testing_support::TestDb;

class ServerPlans : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestDb::onServer()) GTEST_SKIP() << "no test server (SONAVEL_TEST_SERVER)";
    server = std::make_unique<TestDb>();
    pg = std::dynamic_pointer_cast<db::PgConnection>(server->conn);
    ASSERT_TRUE(pg);
    const QByteArray saved = qgetenv("SONAVEL_TEST_SERVER");
    qunsetenv("SONAVEL_TEST_SERVER");
    embedded = std::make_unique<TestDb>();
    qputenv("SONAVEL_TEST_SERVER", saved);
  }

  // One statement on both engines with its values bound: every cell alike.
  void expectAlike(const QString& text, const QVariantList& values = {}) {
    SCOPED_TRACE(text.toStdString());
    db::Recordset want, got;
    try {
      want = embedded->query(text, values);
      got = server->query(text, values);
    } catch (const db::DbError& e) {
      ADD_FAILURE() << e.message().toStdString() << "\n" << pg->serverText(text).toStdString();
      return;
    }
    ASSERT_EQ(got.fieldCount(), want.fieldCount());
    ASSERT_EQ(got.recordCount(), want.recordCount()) << pg->serverText(text).toStdString();
    for (int r = 0; r < want.recordCount(); ++r)
      for (int c = 0; c < want.fieldCount(); ++c)
        EXPECT_EQ(got.at(r, c).toString().toStdString(), want.at(r, c).toString().toStdString())
            << "row " << r << ", column " << c << "\n" << pg->serverText(text).toStdString();
  }

  // The server's plan of a statement of the embedded dialect, its values bound, with the
  // whole-table reads switched off: what it can read from an index.
  QString plan(const QString& text, const QVariantList& values) {
    db::Transaction t(*pg);
    pg->execute(db::Statement::sql(QStringLiteral("SET LOCAL enable_seqscan = off")));
    QStringList lines;
    const db::Recordset rs = pg->open(db::Statement::sql(QStringLiteral("EXPLAIN ") + text, values));
    for (int r = 0; r < rs.recordCount(); ++r) lines << rs.at(r, 0).toString();
    return lines.join('\n');
  }

  // One procedure call on both engines (the server's text on the server): every cell of every
  // row alike, in the same order. `rows`, when given, receives the embedded engine's count.
  void expectSameCall(const QString& procedure, const QVariantList& values, int* rows = nullptr) {
    SCOPED_TRACE(db::Statement::proc(procedure, values).display().toStdString());
    const db::Recordset want = embedded->conn->open(db::Statement::proc(procedure, values));
    const db::Recordset got = server->conn->open(db::Statement::proc(procedure, values));
    if (rows) *rows = want.recordCount();
    ASSERT_EQ(got.recordCount(), want.recordCount());
    for (int r = 0; r < want.recordCount(); ++r)
      for (int c = 0; c < want.fieldCount(); ++c)
        ASSERT_EQ(got.at(r, c).toString().toStdString(), want.at(r, c).toString().toStdString()) << "row " << r;
  }

  std::unique_ptr<TestDb> server, embedded;
  std::shared_ptr<db::PgConnection> pg;
};

TEST_F(ServerPlans, LikeIgnoresLetterCaseAsOnTheEmbeddedEngine) {
  const QString names = QStringLiteral(
      "SELECT 1 AS k, 'SANTOS' AS n UNION ALL SELECT 2, 'santos' UNION ALL SELECT 3, 'Santos, Ana' "
      "UNION ALL SELECT 4, 'PEÑA' UNION ALL SELECT 5, 'peña' UNION ALL SELECT 6, 'DE_LEON' UNION ALL SELECT 7, 'DEXLEON' "
      "UNION ALL SELECT 8, '100% SURE' UNION ALL SELECT 9, 'a\\b' UNION ALL SELECT 10, '' UNION ALL SELECT 11, NULL");
  const QString patterns[] = {QStringLiteral("san"), QStringLiteral("SAN"), QStringLiteral("peñ"), QStringLiteral("PEÑ"),
                              QStringLiteral("de_"), QStringLiteral("100%"), QStringLiteral("a\\"), QStringLiteral(""),
                              QStringLiteral("%A")};
  for (const QString& p : patterns) {
    // The pattern joined to a wildcard, the operand joined to a text, NOT LIKE, an escape.
    expectAlike(QStringLiteral("SELECT n, n LIKE ? || '%', n || 'x' LIKE ? || '%x', n NOT LIKE ? || '%', "
                               "ifnull(n, '') LIKE replace(replace(replace(?, '\\', '\\\\'), '%', '\\%'), '_', '\\_') "
                               "|| '%' ESCAPE '\\' FROM (%1) ORDER BY k")
                    .arg(names),
                {p, p, p, p});
  }
}

// The range a case-blind search reads: its start and end as the embedded engine works them
// out, for texts with wildcards, no text, letters of either case, non-ASCII letters and a last
// character that cannot be raised.
TEST_F(ServerPlans, TheRangeOfACaseBlindSearchIsTheEmbeddedEnginesRange) {
  const QVariant texts[] = {QVariant(), "", "S", "santos", "SANTOS%", "DE_LEON", "%", "_X", "AB%C_D", "a_b%", "PEÑ",
                            "peña", "Z", "z", "~", "O'", QString::fromUcs4(U"A\U0010FFFF"), QString::fromUcs4(U"\U0010FFFF")};
  for (const QVariant& t : texts)
    expectAlike(QStringLiteral("SELECT RADIOLOGY.dbo.fn_LikeLow(?), ifnull(RADIOLOGY.dbo.fn_LikeHigh(?), 'none')"), {t, t});
}

TEST_F(ServerPlans, ANameSearchReadsTheRangeOfTheLowerCaseIndex) {
  server->sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES "
                             "('H1', 'SANTOS', 'ANA'), ('H2', 'santos', 'BEA'), ('H3', 'SANTIAGO', 'CORA')"));
  pg->execute(db::Statement::sql(QStringLiteral("ANALYZE PATIENT_DATA.tbMaster")));
  const QString search = QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ? || '%'");
  const QString p = plan(search, {QStringLiteral("Santos")});
  // An index-only read shows the indexed expression in parentheses of its own.
  EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("Index Cond: \\(+lower\\(lastname\\)\\)? >= 'santos'::text"))))
      << p.toStdString();
  EXPECT_EQ(server->query(search + QStringLiteral(" ORDER BY HospNum"), {QStringLiteral("Santos")}).recordCount(), 2);
}

// The embedded engine's "no limit", which an ordered part of a list carries so that the server
// plans it for its first rows: every row, in the part's order, with or without an offset.
TEST_F(ServerPlans, NoLimitGivesEveryRowOfAnOrderedPart) {
  const QString part = QStringLiteral("(SELECT 2 AS k UNION ALL SELECT 3 UNION ALL SELECT 1 ORDER BY k LIMIT -1%1)");
  expectAlike(QStringLiteral("SELECT k FROM %1 UNION ALL SELECT 0").arg(part.arg(QString())));
  expectAlike(QStringLiteral("SELECT k FROM %1 UNION ALL SELECT 0").arg(part.arg(QStringLiteral(" OFFSET 1"))));
}

TEST_F(ServerPlans, DatesOfStoredMomentsAreTheEmbeddedEnginesDates) {
  // Stored forms of every kind of day (the ends of months, days past them, 29 February of
  // leap and other years, hour 24), other forms and no date at all.
  const char* const moments[] = {
      "2024-05-06", "2024-05-06 23:59:59", "1988-12-31 00:00:00", "2024-02-29", "2023-02-29", "1900-02-29",
      "2024-02-30", "2024-04-31", "2024-04-30", "2024-06-31", "2024-13-01", "2024-00-10", "2024-05-00",
      "2024-05-32", "2024-05-06 24:00:00", "2024-05-06 25:00:00", "2024-05-06 12:60:00", "2024-05-06T10:00:00",
      "2024-05-06 10:00", "2024-05-06 10:00:00.5", "2024-5-6", "junk", ""};
  for (const char* m : moments) {
    SCOPED_TRACE(m);
    const QString value = QString::fromLatin1(m);
    expectAlike(QStringLiteral("SELECT strftime('%Y', ?), strftime('%m-%d', ?), strftime('%m/%d/%Y', ?), date(?), "
                               "date(?, '+1 day')"),
                {value, value, value, value, value});
  }
  expectAlike(QStringLiteral("SELECT strftime('%Y', NULL), date(NULL), strftime(NULL, '2024-05-06'), "
                             "strftime('%%Y', '2024-05-06'), strftime('x%dy', '2024-05-06')"));
}

// Beside the awkward walk-ins: admissions and registrations, and file numbers held by several
// patients and departments; the demo's billing moments (the moment it was loaded) made alike.
const char* kPatientsAndFileNumbers = R"(
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES
  ('T01', 'SANTOS', 'ADA', 'Z'), ('T02', 'Santos', 'BEA', ''), ('T03', 'DE_LEON', 'MARIA', '');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate) VALUES
  ('2600_901', 'T01', '2026-12-01 08:00:00', NULL), ('2600902', 'T02', '2026-12-01 08:00:00', NULL),
  ('2600903', 'T03', '2026-11-01 08:00:00', '2026-11-05 08:00:00');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DcrDate) VALUES
  ('O2600921', 'T01', '2026-12-01 09:00:00', '', NULL), ('O2600_22', 'T03', '2026-12-01 09:00:00', '', NULL),
  ('O2600923', 'T02', '2026-12-01 09:00:00', 'R', NULL);
INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum) VALUES
  ('WC', 'F01', 'OB-0713', 'SANTOS', 'ADA', '', 1), ('WC', 'F02', 'OB-0713', 'SANTOS', 'ADA', 'Z', 1),
  ('XR', 'F01', 'OB-0713', 'SANTOS', 'ADA', '', 2), ('WC', 'F03', 'ob-0714', 'Santos', 'BEA', 'Q', 1),
  ('WC', 'F04', 'OB_0703', 'DE_LEON', 'MARIA', '', 1), ('WC', 'F05', 'OB-0705', 'PEÑA', 'LUZ', '', 1),
  ('WC', 'F06', 'OB-0706', 'peña', 'luz', '', 1), ('WC', 'F07', '100%', '100% SURE', 'X', '', 1),
  ('CT', 'F08', 'OB-0713', 'SANTOS', 'BEA', '', 4);
UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = '2026-12-12 08:00:00' WHERE BillingDate IS NOT NULL;
)";

TEST_F(ServerPlans, PatientListsGiveTheEmbeddedEnginesRowsInItsOrder) {
  for (TestDb* t : {server.get(), embedded.get()}) {
    t->loadDemo();
    t->sql(QString::fromUtf8(kAwkwardWalkIns));
    t->sql(QString::fromUtf8(kPatientsAndFileNumbers));
  }
  const QVariantList texts = {QVariant(), "", " ", "s", "S", "SANTOS", "santos", "Santos", "SANTOSW", "W0", "w0", "W_",
                              "W%", "%", "_", "PEÑ", "peñ", "100%", "O'", "DE_", "de_", "ZAMORA", "T01", "2600_", "o26",
                              "OB-0713", "ob-0714", "OB_0703"};
  for (const QVariant& text : texts) {
    for (const QVariant& by : {QVariant("0"), QVariant("1"), QVariant()})
      expectSameCall(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"), {by, text});
    for (const char* option : {"1", "3", "4"})
      for (const QVariant& mode : {QVariant("1"), QVariant("2"), QVariant()})
        expectSameCall(QStringLiteral("RADIOLOGY..spMRI_CashAssessmentInfo"), {QString::fromLatin1(option), mode, text});
    for (const QVariant& dept : {QVariant("WC"), QVariant(""), QVariant()})
      for (const char* mode : {"1", "2"})
        expectSameCall(QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"), {dept, QString::fromLatin1(mode), text});
    expectSameCall(QStringLiteral("PATIENT_DATA..spTarnel_OutPatients"), {text});
    for (const char* current : {"1", "0"})
      for (const char* type : {"0", "1"})
        expectSameCall(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {QString::fromLatin1(current), QString::fromLatin1(type), text});
  }
}

// Patients of the result inquiry and the film pickers: names alike letter case aside, namesakes,
// names with wildcards and non-ASCII letters, admission numbers alike letter case aside.
void addPickerPatients(TestDb& t) {
  const QVariant null;
  t.insert(QStringLiteral("PATIENT_DATA..tbMaster"),
           {"HospNum", "LastName", "FirstName", "MiddleName", "BirthDate", "Sex"},
           {{"P01", "SANTOS", "ADA", "B", "1990-01-02", "F"}, {"P02", "santos", "ada", "", null, "F"},
            {"P03", "Santos", "ADA", "A", "", "F"},          {"P04", "SANTOSA", "BEA", "", "1991-02-03", "F"},
            {"P05", "SANTOS", "ADA", "B", "1992-03-04", "F"}, {"P06", "de la cruz", "ana", "", "", "F"},
            {"P07", "DELA CRUZ", "ANA", "", "", "F"},       {"P08", "DE_LEON", "MARIA", "", "", "F"},
            {"P09", "PEÑA", "LUZ", "", "", "F"},            {"P10", "peña", "luz", "", "", "F"},
            {"P11", "Peña", "Luz", "", "", "F"}});
  t.insert(QStringLiteral("RADIOLOGY..tbOBULRequest"),
           {"RequestNum", "HospNum", "IDNum", "RefNum", "RevenueID", "ItemID", "TransDate", "Status"},
           {{9101, "P01", "O2609101", "C9101W", "WC", "WC001", "2026-12-05", "P"},
            {9102, "P02", "o2609102", "C9102W", "WC", "WC001", "2026-12-05", "R"},
            {9103, "P03", "O2609_03", "C9103W", "WC", "WC001", "2026-12-05", "P"},
            {9104, "P04", "O2609104", "C9104W", "WC", "WC001", "2026-12-05", "P"},
            {9105, "P05", "O2609105", "C9105W", "WC", "WC001", "2026-12-05", "C"},
            {9106, "P05", "O2609106", "C9106W", "WC", "WC002", "2026-12-06", "P"},
            {9107, "P06", "O2609107", "C9107W", "WC", "WC001", "2026-12-05", "P"},
            {9108, "P07", "O2609108", "C9108W", "WC", "WC001", "2026-12-05", "P"},
            {9109, "P08", "O2609109", "C9109W", "XR", "XR001", "2026-12-05", "P"},
            {9110, "P09", "O2609110", "C9110W", "WC", "WC001", "2026-12-05", "P"},
            {9111, "P10", "O2609111", "C9111W", "WC", "WC001", "2026-12-05", "P"},
            {9112, "P11", "O2609112", "C9112W", "WC", "WC001", "2026-12-05", "P"},
            {9113, "P01", "O2609101", "C9113W", "WC", "WC002", "2026-12-07", "R"}});
}

// The two pickers list patients letter case aside on both engines, the stored name breaking
// ties: the server's texts give the embedded engine's rows in its order.
TEST_F(ServerPlans, PatientPickersGiveTheEmbeddedEnginesRowsInItsOrder) {
  for (TestDb* t : {server.get(), embedded.get()}) {
    t->loadDemo();
    addPickerPatients(*t);
  }
  const QVariantList texts = {QVariant(), "", "s", "SANTOS", "santos", "Santos", "SANTOSA", "sant%", "_ANTOS", "de",
                              "DE_", "de_", "PEÑ", "peñ", "%", "o26091", "O2609_", "O2609_0"};
  int listed = 0;
  for (const char* procedure : {"RADIOLOGY..spOB_ResultMaster", "RADIOLOGY..spRadio_RequestMaster"})
    for (const QVariant& mode : {QVariant("0"), QVariant("1"), QVariant()})
      for (const QVariant& dept : {QVariant("WC"), QVariant("XR")})
        for (const QVariant& text : texts) {
          int rows = 0;
          expectSameCall(QString::fromLatin1(procedure), {mode, dept, text}, &rows);
          if (HasFatalFailure()) return;
          listed += rows > 1;
        }
  EXPECT_GE(listed, 20);  // lists of several rows, whose order the comparison checks
  // The order both give is letter case aside, the stored name breaking ties: "Santos" and
  // "santos" among the "SANTOS", before "SANTOSA" (in byte order they would come after it).
  for (const char* procedure : {"RADIOLOGY..spOB_ResultMaster", "RADIOLOGY..spRadio_RequestMaster"}) {
    const db::Recordset rs = server->conn->open(db::Statement::proc(QString::fromLatin1(procedure), {"1", "WC", "santos"}));
    QStringList pickers;
    for (const QVariantList& row : rs.rows())
      if (row.value(0).toString().startsWith(QLatin1Char('P'))) pickers << row.value(0).toString();
    EXPECT_EQ(pickers.join(QLatin1Char(' ')).toStdString(), "P01 P05 P03 P02 P04") << procedure;
  }
}

// The register of file numbers issued, each mode an ordered part of one text on both engines:
// names alike letter case aside in every letter case (one in small letters under the lowest
// number), non-ASCII capitals and small letters, issue dates alike, empty and missing, and
// numbers of a form type. No two numbers alike in every key of a mode's order.
TEST_F(ServerPlans, TheFileNumberRegisterGivesTheEmbeddedEnginesRowsInItsOrder) {
  for (TestDb* t : {server.get(), embedded.get()}) {
    t->loadDemo();
    const QVariant null;
    t->insert(QStringLiteral("RADIOLOGY..tbOBFileNum"),
              {"RevenueID", "HospNum", "FileNum", "LastName", "FirstName", "MiddleName", "ControlNum", "IssuedDate"},
              {{"WC", "F01", "OB-0713", "SANTOS", "ADA", "", 1, "2026-12-01 08:00:00"},
               {"XR", "F01", "OB-0713", "SANTOS", "ADA", "", 2, null},
               {"WC", "F02", "ob-0714", "Santos", "ADA", "Q", 1, "2026-12-03"},
               {"WC", "F03", "OB-0700", "santos", "ada", "", 1, ""},
               {"WC", "F04", "OB_0703", "DE_LEON", "MARIA", "", 1, "2026-12-01 08:00:00"},
               {"WC", "F05", "OB-0701", "de la cruz", "ana", "b", 3, null},
               {"WC", "F06", "OB-0705", "PEÑA", "LUZ", "", 1, "2026-12-03"},
               {"WC", "F07", "OB-0706", "peña", "luz", "", 1, null},
               {"WC", "F08", "100%", "100% SURE", "X", "", 1, null},
               {"CT", "F09", "OB-0712", "SANTOS", "BEA", "", 4, null}});
    t->insert(QStringLiteral("RADIOLOGY..tbOBULRequest"), {"HospNum", "RevenueID", "ItemID", "Description", "FormType"},
              {{"F01", "WC", "WC001", "OB ULTRASOUND", "OB"},
               {"F03", "WC", "WC001", "OB ULTRASOUND", "OB"},
               {"F06", "WC", "WC001", "OB ULTRASOUND", "OB"},
               {"F07", "WC", "WC001", "OB ULTRASOUND", "GY"}});
  }
  const QVariantList texts = {QVariant(), "", "s", "S", "SANTOS", "santos", "Santos", "santos a", "PEÑ", "peñ", "de",
                              "DE_", "de_", "%", "_", "100%", "OB-07", "ob-07", "OB_", "Z"};
  for (const QVariant& form : {QVariant(""), QVariant(), QVariant("OB")})
    for (const QVariant& mode : {QVariant("0"), QVariant("1"), QVariant("2"), QVariant("3"), QVariant()})
      for (const QVariant& text : texts) expectSameCall(QStringLiteral("RADIOLOGY..spRadio_ListFileNum"), {form, mode, text});
}

}  // namespace
