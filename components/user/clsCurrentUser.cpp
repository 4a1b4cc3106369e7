/*
 * Runs the log-in. showmain opens the database through the injected factory or the configured
 * setup, then shows the log-in dialog, and credentials are checked against salted hashes read from
 * the PASSWORD database. The session's connection, user fields and failed-try count live in
 * clsCurrentUser. logIn checks on the current connection, while signIn takes an already checked
 * employee together with a new connection.
 */
#include "components/user/clsCurrentUser.h"

#include "components/user/Password.h"
#include "components/user/frmLogin.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/NullConnection.h"
#include "platform/ui/Ui.h"

#include <cstdio>

namespace {
// One factory for the process; empty until setConnectionFactory sets one.
clsCurrentUser::ConnectionFactory& factory() {
  static clsCurrentUser::ConnectionFactory f;
  return f;
}
}  // namespace

void clsCurrentUser::setConnectionFactory(ConnectionFactory f) { factory() = std::move(f); }

// Starts on a NullConnection, so SQLConnection and ServerName have an object before showmain.
clsCurrentUser::clsCurrentUser() : conn_(std::make_shared<db::NullConnection>()) {}

clsCurrentUser::~clsCurrentUser() = default;

db::Connection& clsCurrentUser::SQLConnection() const { return *conn_; }

QString clsCurrentUser::ServerName() const { return conn_->serverName(); }

void clsCurrentUser::showmain() {
  connected_ = false;
  databaseFailed_ = false;
  failedTries_ = 0;
  try {
    // The resets above run first, so a failed open also leaves connected_ false and the try count
    // at zero.
    conn_ = factory() ? factory()() : db::openConfiguredDatabase();
  } catch (const db::DbError& e) {
    const QString message = QStringLiteral("Cannot open the database: ") + e.message();
    // Also for the log of a workstation's start script.
    std::fprintf(stderr, "sonavel: %s\n", qPrintable(message));
    ui::showError(message, QStringLiteral("Log In"));
    conn_ = std::make_shared<db::NullConnection>();
    databaseFailed_ = true;
    return;
  }
  frmLogin dlg(*this, hwndParentForm);
  const int r = ui::showModal(&dlg);
  // A cancelled dialog, or one closed while connected_ is still false, leaves the user
  // disconnected and closes an open connection.
  if (r != QDialog::Accepted || !connected_) {
    connected_ = false;
    if (conn_->state() != db::Connection::Closed) conn_->close();
  }
}

namespace user {
std::optional<Employee> checkCredentials(db::Connection& conn, const QString& userName, const QString& password,
                                         const QString& deptCode) {
  db::Recordset rs =
      conn.open(db::Statement::proc(QStringLiteral("PASSWORD..spPass_GetLogin"), {userName, deptCode}));
  // An unknown name costs what a wrong password costs.
  if (rs.eof()) {
    verifyWithoutHash(password);
    return std::nullopt;
  }
  if (!verifyPassword(rs.text(QStringLiteral("PasswordHash")), password)) return std::nullopt;
  return Employee{rs.text(QStringLiteral("UserName")), rs.text(QStringLiteral("EmployeeID")),
                  rs.text(QStringLiteral("EmployeeName")), rs.text(QStringLiteral("Initial"))};
}

int setUnsetPasswords(db::Connection& conn, const QString& password) {
  // Row ids are read before the transaction begins. Each user gets its own hash of the same
  // password, with a fresh random salt from each call, and n sums what execute returns.
  db::Recordset users = conn.open(db::Statement::sql(QStringLiteral(
      "SELECT rowid FROM PASSWORD..tbPasswordMain WHERE UserName IS NOT NULL AND PasswordHash IS NULL")));
  db::Transaction t(conn, {QStringLiteral("PASSWORD")});
  int n = 0;
  for (; !users.eof(); users.moveNext())
    n += conn.execute(db::Statement::sql(QStringLiteral("UPDATE PASSWORD..tbPasswordMain SET PasswordHash = ? WHERE rowid = ?"),
                                         {hashPassword(password), users.field(0).value()}));
  // Committed only after every listed row has been updated.
  t.commit();
  return n;
}
}  // namespace user

bool clsCurrentUser::logIn(const QString& userName, const QString& password) {
  if (auto e = user::checkCredentials(*conn_, userName, password, PasswordDeptcode)) {
    userName_ = e->userName;
    employeeCode_ = e->employeeCode;
    employeeName_ = e->employeeName;
    initial_ = e->initial;
    connected_ = true;
    failedTries_ = 0;
    return true;
  }
  // Counts consecutive failures; a success, signIn or a new showmain resets it.
  ++failedTries_;
  return false;
}

void clsCurrentUser::signIn(std::shared_ptr<db::Connection> conn, const user::Employee& employee) {
  conn_ = std::move(conn);
  userName_ = employee.userName;
  employeeCode_ = employee.employeeCode;
  employeeName_ = employee.employeeName;
  initial_ = employee.initial;
  connected_ = true;
  failedTries_ = 0;
}
