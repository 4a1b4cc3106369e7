#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "components/user/clsCurrentUser.h"
#include "platform/db/RecordingConnection.h"
#include "platform/db/SqliteConnection.h"

namespace testing_support {

// A fresh embedded database in a temporary folder, built from database/ (schema and
// procedures, no demo data). `sql` runs a fixture script with qualified names.
class TestDb {
 public:
  TestDb();
  ~TestDb();

  const QString& dir() const { return dir_; }
  // The database itself, and a recording wrapper over it.
  std::shared_ptr<db::SqliteConnection> conn;
  std::shared_ptr<db::RecordingConnection> rec;

  void sql(const QString& script);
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
};

}  // namespace testing_support
