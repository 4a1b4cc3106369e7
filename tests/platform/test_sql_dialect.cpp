/*
 * Tests the translation of server-style SQL into the local dialect, the splitting of a script into
 * statements, and the procedure catalogue. A parameterised suite feeds input and expected pairs
 * through db::translateSql. The catalogue tests parse one procedure's text, look it up under
 * several spellings of its qualified name, and load a directory tree where one database's file
 * borrows another database's procedure.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/DbError.h"

#include "platform/db/ProcedureCatalogue.h"
#include "platform/db/SqlDialect.h"

namespace {

// One input to translateSql and the exact text it must yield.
struct DialectCase {
  const char* in;
  const char* out;
};

class SqlDialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(SqlDialect, TranslatesServerIdioms) {
  // Compared as std::string so a failure prints both texts.
  EXPECT_EQ(db::translateSql(QString::fromUtf8(GetParam().in)).toStdString(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Idioms, SqlDialect,
    ::testing::Values(
        DialectCase{"select * from PATIENT_DATA..tbHospitalInfo", "select * from PATIENT_DATA.tbHospitalInfo"},
        DialectCase{"SELECT * FROM Radiology.dbo.tbOBULOPD", "SELECT * FROM Radiology.tbOBULOPD"},
        DialectCase{"select Radiology.dbo.fn_Radio_CheckIfSpecialHMO (?) as HMO", "select fn_Radio_CheckIfSpecialHMO(?) as HMO"},
        DialectCase{"Select top 1 * From Password..tbPasswordMain Where EmployeeID = ?",
                    "Select * From Password.tbPasswordMain Where EmployeeID = ? LIMIT 1"},
        DialectCase{"DELETE REPORTS..tbChargeSlip WHERE UserID = ?", "DELETE FROM REPORTS.tbChargeSlip WHERE UserID = ?"},
        DialectCase{"delete from x..y where a = 1", "delete from x.y where a = 1"},
        DialectCase{"Select convert(varchar(10),getdate(),101) as DateToday",
                    "Select mssql_convert(getdate(), 101) as DateToday"},
        DialectCase{"select isnull(Fixrate,'') [FixRate] from Build_File..tbcootherrevenue",
                    "select ifnull(Fixrate,'') [FixRate] from Build_File.tbcootherrevenue"},
        // Text inside quotes is never rewritten.
        DialectCase{"select 'a..b TOP 5 isnull(' as x from A..B", "select 'a..b TOP 5 isnull(' as x from A.B"},
        DialectCase{"select count(*) [RecCount] from PATIENT_DATA..tbCashPatient where Hospnum = ?;",
                    "select count(*) [RecCount] from PATIENT_DATA.tbCashPatient where Hospnum = ?;"}));

// Semicolons inside quotes, comments and a trigger's BEGIN…END body do not end a statement.
TEST(SqlSplit, KeepsQuotesCommentsAndTriggerBodies) {
  const QStringList parts = db::splitStatements(QStringLiteral(
      "INSERT INTO t VALUES ('a;b'); -- a comment; here\n"
      "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE u SET n = CASE WHEN 1 THEN 2 END; SELECT 1; END;\n"
      "/* block ; */ SELECT 2"));
  // The line comment after the first statement and the block comment before the last are dropped,
  // and no part keeps its closing semicolon.
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0], QStringLiteral("INSERT INTO t VALUES ('a;b')"));
  EXPECT_TRUE(parts[1].startsWith(QStringLiteral("CREATE TRIGGER")));
  EXPECT_TRUE(parts[1].endsWith(QStringLiteral("END")));
  EXPECT_EQ(parts[2], QStringLiteral("SELECT 2"));
}

TEST(ProcedureCatalogue, ReadsParametersInOrderAndNames) {
  // Parameters come from the leading "-- @Name" comment lines in order, and any words after the
  // name are ignored. Each SELECT is one statement, and the database name is stored upper-cased.
  const db::Procedure p = db::ProcedureCatalogue::parse(QStringLiteral("radiology"), QStringLiteral("spX"),
                                                        QStringLiteral("-- What it does.\n-- @HospNum  the patient\n"
                                                                       "-- @IDNum\nSELECT @HospNum, @IDNum;\nSELECT 1;"));
  EXPECT_EQ(p.parameters, (QStringList{QStringLiteral("HospNum"), QStringLiteral("IDNum")}));
  EXPECT_EQ(p.statements.size(), 2);
  EXPECT_EQ(p.database, QStringLiteral("RADIOLOGY"));
  db::ProcedureCatalogue cat;
  cat.add(p);
  // Lookup ignores case and accepts both the "DB..name" and "DB.dbo.name" forms, but the database
  // must match.
  EXPECT_NE(cat.find(QStringLiteral("Radiology..spx")), nullptr);
  EXPECT_NE(cat.find(QStringLiteral("RADIOLOGY.dbo.spX")), nullptr);
  EXPECT_EQ(cat.find(QStringLiteral("BILLING..spX")), nullptr);
}

}  // namespace

namespace {

TEST(ProcedureCatalogue, AFileCanServeAnotherDatabasesProcedure) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("RADIOLOGY"));
  QDir(dir.path()).mkpath(QStringLiteral("REPORTS"));
  // An ASSERT inside this lambda returns only from the lambda, not from the test.
  auto write = [&](const QString& path, const QByteArray& text) {
    QFile f(QDir(dir.path()).filePath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write(QStringLiteral("RADIOLOGY/spX.sql"), "-- @A\nSELECT @A AS A;\n");
  // A "same as:" line makes REPORTS..spX take RADIOLOGY..spX's parameters while keeping REPORTS as
  // its database.
  write(QStringLiteral("REPORTS/spX.sql"), "-- The same slip for the reports database.\n-- same as: RADIOLOGY..spX\n");
  auto cat = db::ProcedureCatalogue::load(dir.path());
  const db::Procedure* p = cat->find(QStringLiteral("REPORTS..spX"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->parameters, QStringList{QStringLiteral("A")});
  EXPECT_EQ(p->database, QStringLiteral("REPORTS"));
  // Pointing at a procedure that no file defines makes the whole load throw.
  write(QStringLiteral("REPORTS/spY.sql"), "-- same as: RADIOLOGY..spNone\n");
  EXPECT_THROW(db::ProcedureCatalogue::load(dir.path()), db::DbError);
}

}  // namespace
