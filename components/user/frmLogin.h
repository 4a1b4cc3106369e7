#pragma once
#include <memory>
#include <QDialog>

#include "platform/ui/Form.h"

namespace Ui {
class frmLogin;
}
class clsCurrentUser;

// The component's own log-in dialog.
class frmLogin : public ui::Dialog {
  Q_OBJECT
 public:
  explicit frmLogin(clsCurrentUser& user, QWidget* parent = nullptr);
  ~frmLogin() override;

  // The designed form: every control drawn in Designer (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmLogin> ui;

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  clsCurrentUser& user_;
};
