#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "components/user/clsCurrentUser.h"
#include "platform/db/RecordingConnection.h"
#include "platform/db/SqliteConnection.h"

namespace testing_support {

// Adds fixture rows to `table` (a qualified name), each row's values bound in the order of
// `columns`.
void insertRows(db::Connection& conn, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows);

// A fresh database for one test, built from database/ (schema and procedures, no demo
// data): an embedded one in a temporary folder, or, when SONAVEL_TEST_SERVER holds a libpq
// connection string, a database of its own on that server (made from a template database
// that holds the definitions, and dropped afterwards). `sql` runs a fixture script with
// qualified names; `insert` adds rows with their values bound.
class TestDb {
 public:
  TestDb();
  ~TestDb();

  // True when the tests run on the server.
  static bool onServer();
  // Where this test's data lives: the data folder, or the connection string of its database
  // on the server. A helper process opens it with openLocation.
  const QString& dir() const { return dir_; }
  // The database itself, and a recording wrapper over it.
  std::shared_ptr<db::Connection> conn;
  std::shared_ptr<db::RecordingConnection> rec;
  // A second connection to the same database (another workstation).
  std::shared_ptr<db::Connection> openAnother() const { return openLocation(dir_); }
  // Another connection to it that runs the procedures of `catalogue` instead of the definitions'.
  std::shared_ptr<db::Connection> openWith(std::shared_ptr<const db::ProcedureCatalogue> catalogue) const;
  // Opens a data folder or a server database that dir() named.
  static std::shared_ptr<db::Connection> openLocation(const QString& location);

  void sql(const QString& script);
  void insert(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows) {
    insertRows(*conn, table, columns, rows);
  }
  db::Recordset query(const QString& text, const QVariantList& values = {});
  // The first column of the first row as text ("" for no row).
  QString scalar(const QString& text, const QVariantList& values = {});
  // Loads the demo data (the same as `make run`).
  void loadDemo();
  // Adds an employee who can log in with `password`.
  void addUser(const QString& employeeID, const QString& userName, const QString& password,
               const QString& initial = QStringLiteral("TST"), const QString& lastName = QStringLiteral("TESTER"),
               const QString& firstName = QStringLiteral("TINA"));

 private:
  QTemporaryDir tmp_;
  QString dir_;
  QString serverDatabase_;  // the test's database on the server, dropped at the end
};

}  // namespace testing_support
