/*
 * The log-in dialog's buttons. OK trims the typed name and hands name and password to the current
 * user's logIn. Success accepts the dialog. Once the user's failed-try count reaches kMaxTries the
 * dialog is rejected; below that it warns and waits for another try. A database error is shown and
 * the dialog stays open. Cancel and Escape reject it.
 */
#include "components/user/frmLogin.h"

#include "components/user/clsCurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "ui_frmLogin.h"

frmLogin::frmLogin(clsCurrentUser& user, QWidget* parent) : ui::Dialog(parent), ui(std::make_unique<Ui::frmLogin>()), user_(user) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmLogin"));
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  setEscapeCloses(true);
}

frmLogin::~frmLogin() = default;

void frmLogin::cmdOK_Click() {
  const QString name = ui->txtUserName->text().trimmed();
  const QString password = ui->txtPassword->text();
  // The password box is emptied before the check, so every outcome, an error included, leaves it
  // blank.
  ui->txtPassword->clear();
  bool ok = false;
  try {
    // A blank name gives false by short-circuit, without logIn being called.
    ok = !name.isEmpty() && user_.logIn(name, password);
  } catch (const db::DbError& e) {
    ui::showError(e.message(), QStringLiteral("Log In"));
    return;
  }
  if (ok) {
    accept();
    return;
  }
  if (user_.failedTries() >= clsCurrentUser::kMaxTries) {
    ui::msg(QStringLiteral("Log-in failed three times."), QMessageBox::Ok, ui::Icon::Critical,
            QStringLiteral("Log In"));
    reject();
    return;
  }
  ui->lblMessage->setText(QStringLiteral("Invalid user name or password."));
  ui::msg(QStringLiteral("Invalid user name or password."), QMessageBox::Ok, ui::Icon::Exclamation,
          QStringLiteral("Log In"));
  ui->txtPassword->setFocus();
}

void frmLogin::cmdCancel_Click() { reject(); }
