/*
 * Asks for an administrator's user name and password and tells whether that employee holds a
 * right. check first verifies the credentials through user::checkCredentials. It then asks the
 * rights procedure about the employee code with PasswordDeptcode and PasswordRightCode. showmain
 * builds a modal dialog whose OK runs check and stores the outcome in Valid.
 */
#include "components/deptuser/clsMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "components/user/clsCurrentUser.h"
#include "platform/ui/Ui.h"

bool clsMain::check(const QString& userName, const QString& password) {
  // The connection comes from the function given at construction each time check runs.
  db::Connection& conn = connection_();
  auto employee = user::checkCredentials(conn, userName, password);
  // Wrong credentials return false without querying the rights.
  if (!employee) return false;
  db::Recordset rs = conn.open(db::Statement::proc(QStringLiteral("PASSWORD..spPass_HasRight"),
                                                   {employee->employeeCode, PasswordDeptcode, PasswordRightCode}));
  // A HasRight of zero, or one that is missing or not a number (toInt gives 0), means no right.
  return rs.field(QStringLiteral("HasRight")).toInt() > 0;
}

void clsMain::showmain() {
  // Reset first, so Cancel or closing the dialog leaves Valid false.
  Valid = false;
  QDialog dlg;
  dlg.setObjectName(QStringLiteral("frmAdminCheck"));
  dlg.setWindowTitle(Passwordtitle.isEmpty() ? QStringLiteral("Administrator") : Passwordtitle);
  auto* form = new QFormLayout(&dlg);
  auto* title = new QLabel(Passwordtitle, &dlg);
  form->addRow(title);
  auto* txtUserName = new QLineEdit(&dlg);
  txtUserName->setObjectName(QStringLiteral("txtUserName"));
  auto* txtPassword = new QLineEdit(&dlg);
  txtPassword->setObjectName(QStringLiteral("txtPassword"));
  txtPassword->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("&User name"), txtUserName);
  form->addRow(QStringLiteral("&Password"), txtPassword);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // Capturing by reference holds because dlg and the boxes live until showModal returns.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, [&] {
    try {
      // The user name is trimmed, the password is not.
      Valid = check(txtUserName->text().trimmed(), txtPassword->text());
    } catch (const db::DbError& e) {
      ui::showError(e.message(), dlg.windowTitle());
      Valid = false;
    }
    txtPassword->clear();
    // The dialog closes after one attempt, whatever the result; the caller reads Valid.
    dlg.accept();
  });
  ui::showModal(&dlg);
}
