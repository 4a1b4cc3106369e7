#pragma once
#include <QString>
#include <functional>

#include "platform/db/Connection.h"

// The department user component: asks for an administrator's user name and password and
// tells whether that employee holds the right asked for.
class clsMain {
 public:
  // `connection` gives the connection to check against when showmain runs.
  explicit clsMain(std::function<db::Connection&()> connection) : connection_(std::move(connection)) {}

  QString PasswordDeptcode;
  QString PasswordRightCode;
  QString EmployeeRightCode;
  QString Passwordtitle;

  // Shows the modal check; Valid then tells the outcome.
  void showmain();
  bool Valid = false;

  // The check itself: the credentials are right and the employee holds
  // PasswordRightCode in PasswordDeptcode.
  bool check(const QString& userName, const QString& password);

 private:
  std::function<db::Connection&()> connection_;
};
