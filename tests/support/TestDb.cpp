/*
 * Gives each test its own database: either files copied from an embedded schema built once per
 * process, or a server database created from a shared template named by the definitions' stamp.
 * The constructor chooses by whether SONAVEL_TEST_SERVER is set, opens a connection on the result
 * and wraps it in a recording connection. The destructor releases both connections before it drops
 * the server database.
 */
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include "components/user/Password.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "tests/support/OpenLocation.h"

namespace testing_support {
namespace {
// The schema is built once per test program; each test copies the files.
QString templateDir() {
  // The folder lives until the program ends, so every test of the process copies from the same
  // built files.
  static QTemporaryDir tmpl;
  static bool built = false;
  if (!built) {
    db::ensureDatabase(tmpl.path(), db::definitionsDir());
    built = true;
  }
  return tmpl.path();
}

QString serverAdmin() { return qEnvironmentVariable("SONAVEL_TEST_SERVER").trimmed(); }

// The connection string of one database on the test server.
QString databaseOn(const QString& name) { return serverAdmin() + QStringLiteral(" dbname=") + name; }

// The template database of the definitions as they are now: its name carries a stamp of
// their files, so a changed definition makes a new one. Made once, by whichever test process
// comes first; the others wait for it.
QString serverTemplate() {
  static QString name;
  if (!name.isEmpty()) return name;
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(db::serverDefinitionsStamp(db::definitionsDir()).toUtf8());
  // The first sixteen hex characters of the stamp's SHA-256 digest name the template, so a
  // different stamp gives a different name.
  const QString wanted = QStringLiteral("sonavel_tmpl_") + QString::fromLatin1(h.result().toHex().left(16));
  auto admin = db::connectServer(serverAdmin(), db::definitionsDir());
  // A server-wide advisory lock lets only one test process at a time check for the template and
  // build it; the others block here until it is released.
  admin->executeServerSql(QStringLiteral("SELECT pg_advisory_lock(1397715553, 1)"));
  const bool exists =
      !admin->open(db::Statement::sql(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {wanted})).eof();
  if (!exists) {
    // The template is built under a separate name and renamed only once it is filled, so the
    // wanted name never refers to a half-built database; a leftover from an interrupted build is
    // dropped first.
    const QString building = wanted + QStringLiteral("_new");
    admin->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(building));
    admin->executeServerSql(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'").arg(building));
    {
      auto c = db::connectServer(databaseOn(building), db::definitionsDir());
      db::ensureServerDatabase(*c, db::definitionsDir());
    }
    admin->executeServerSql(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, wanted));
  }
  admin->executeServerSql(QStringLiteral("SELECT pg_advisory_unlock(1397715553, 1)"));
  name = wanted;
  return name;
}
}  // namespace

bool TestDb::onServer() { return !serverAdmin().isEmpty(); }

std::shared_ptr<db::Connection> TestDb::openLocation(const QString& location) {
  return testing_support::openLocation(location);
}

std::shared_ptr<db::Connection> TestDb::openWith(std::shared_ptr<const db::ProcedureCatalogue> catalogue) const {
  return testing_support::openLocation(dir_, false, std::move(catalogue));
}

TestDb::TestDb() {
  if (onServer()) {
    static int made = 0;
    // The process id keeps apart the names of test processes that share the server, and the
    // counter keeps apart the tests of one process, e.g. sonavel_t4242_3 for the third.
    serverDatabase_ = QStringLiteral("sonavel_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    const QString tmpl = serverTemplate();
    auto admin = db::connectServer(serverAdmin(), db::definitionsDir());
    admin->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_));
    admin->executeServerSql(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(serverDatabase_, tmpl));
    dir_ = databaseOn(serverDatabase_);
  } else {
    dir_ = tmp_.path();
    const QDir src(templateDir());
    for (const QString& f : src.entryList({QStringLiteral("*.db")}, QDir::Files))
      QFile::copy(src.filePath(f), QDir(dir_).filePath(f));
  }
  conn = openLocation(dir_);
  rec = std::make_shared<db::RecordingConnection>(conn);
}

TestDb::~TestDb() {
  // The recording wrapper goes first since it holds conn; WITH (FORCE) then ends any sessions
  // still open on the database, such as those from openAnother.
  rec.reset();
  if (conn) conn->close();
  conn.reset();
  if (!serverDatabase_.isEmpty()) {
    // A failed drop is swallowed, so the destructor never throws.
    try {
      auto admin = db::connectServer(serverAdmin(), db::definitionsDir());
      admin->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_));
    } catch (const db::DbError&) {
    }
  }
}

void insertRows(db::Connection& conn, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows) {
  // Builds one statement with a "?" per column, e.g. columns A, B give "INSERT INTO t (A, B)
  // VALUES (?, ?)", then runs it once per row with that row's values bound.
  const QString text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")),
                                QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
  for (const QVariantList& row : rows) conn.execute(db::Statement::sql(text, row));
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
  // Stores a hash of the password made at the minimal hash cost, with the department fixed to
  // 'WC'.
  conn->execute(db::Statement::sql(
      QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Initial, UserName, "
                     "PasswordHash, DeptCode) VALUES (?, ?, ?, ?, ?, ?, 'WC')"),
      {employeeID, lastName, firstName, initial, userName, user::hashPassword(password, user::HashCost::Minimal)}));
}

}  // namespace testing_support
