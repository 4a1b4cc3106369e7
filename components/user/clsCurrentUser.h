#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"

class QWidget;

namespace user {
// An employee whose user name and password were checked.
struct Employee {
  QString userName, employeeCode, employeeName, initial;
};
// Checks a user name and password against the employee records (PASSWORD database);
// gives the employee on success. `deptCode`, when not empty, must be the employee's.
std::optional<Employee> checkCredentials(db::Connection& conn, const QString& userName, const QString& password,
                                         const QString& deptCode = {});
// Gives every user who has a user name but no password `password`, each with a hash (and
// so a salt) of its own, in one transaction. Gives how many users got it.
int setUnsetPasswords(db::Connection& conn, const QString& password);
}  // namespace user

// The user component: shows the log-in dialog, owns the program's database connection
// and tells who is logged in.
class clsCurrentUser {
 public:
  using ConnectionFactory = std::function<std::shared_ptr<db::Connection>()>;

  clsCurrentUser();
  ~clsCurrentUser();

  // Written before showmain.
  QString PasswordDeptcode;
  QWidget* hwndParentForm = nullptr;

  // Shows the modal log-in dialog; returns when the user has logged in or given up
  // (Cancel, or three wrong tries).
  void showmain();
  bool Connected() const { return connected_; }
  // True when the last showmain could not open the database (the user was told why).
  bool databaseFailed() const { return databaseFailed_; }

  // The open connection; after a failed log-in a closed connection object.
  db::Connection& SQLConnection() const;
  // The same connection, shared: what works for this log-in can tell it from another one's.
  std::shared_ptr<db::Connection> connection() const { return conn_; }

  // Where the data is, and the database user. The embedded database has no password of
  // its own, so serverpassword() is always empty and nothing keeps the typed one.
  QString ServerName() const;
  QString UserID() const { return userName_; }
  QString serverpassword() const { return {}; }

  QString employeecode() const { return employeeCode_; }
  QString employeename() const { return employeeName_; }
  QString Initial() const { return initial_; }

  // Checks a user name and password against the employee records; on success the user
  // becomes the logged-in one. Used by the dialog.
  bool logIn(const QString& userName, const QString& password);
  int failedTries() const { return failedTries_; }
  // Makes `employee` the logged-in user on `conn` without the dialog (tests, and a
  // log-in checked elsewhere).
  void signIn(std::shared_ptr<db::Connection> conn, const user::Employee& employee);
  static constexpr int kMaxTries = 3;

  // Where connections come from: by default the embedded database in the data folder.
  // Tests hand in their own.
  static void setConnectionFactory(ConnectionFactory factory);

 private:
  std::shared_ptr<db::Connection> conn_;
  bool connected_ = false;
  bool databaseFailed_ = false;
  int failedTries_ = 0;
  QString userName_, employeeCode_, employeeName_, initial_;
};
