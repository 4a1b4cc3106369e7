#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "components/user/Password.h"
#include "platform/db/DatabaseSetup.h"

namespace testing_support {
namespace {
// The schema is built once per test program; each test copies the files.
QString templateDir() {
  static QTemporaryDir tmpl;
  static bool built = false;
  if (!built) {
    db::ensureDatabase(tmpl.path(), db::definitionsDir());
    built = true;
  }
  return tmpl.path();
}
}  // namespace

TestDb::TestDb() {
  dir_ = tmp_.path();
  const QDir src(templateDir());
  for (const QString& f : src.entryList({QStringLiteral("*.db")}, QDir::Files))
    QFile::copy(src.filePath(f), QDir(dir_).filePath(f));
  conn = std::make_shared<db::SqliteConnection>(dir_, db::catalogueFor(db::definitionsDir()));
  // Throw-away data: no waiting for the disk.
  conn->skipDiskSyncs();
  rec = std::make_shared<db::RecordingConnection>(conn);
}

TestDb::~TestDb() {
  rec.reset();
  if (conn) conn->close();
}

void TestDb::sql(const QString& script) { conn->executeScript(script); }

db::Recordset TestDb::query(const QString& text, const QVariantList& values) {
  return conn->open(db::Statement::sql(text, values));
}

QString TestDb::scalar(const QString& text, const QVariantList& values) {
  db::Recordset rs = query(text, values);
  return rs.field(0).text();
}

void TestDb::loadDemo() { db::loadDemoData(*conn, db::definitionsDir()); }

void TestDb::addUser(const QString& employeeID, const QString& userName, const QString& password,
                     const QString& initial, const QString& lastName, const QString& firstName) {
  conn->execute(db::Statement::sql(
      QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Initial, UserName, "
                     "PasswordHash, DeptCode) VALUES (?, ?, ?, ?, ?, ?, 'WC')"),
      {employeeID, lastName, firstName, initial, userName, user::hashPassword(password, user::HashCost::Minimal)}));
}

}  // namespace testing_support
