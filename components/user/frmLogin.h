#pragma once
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

  Ui::frmLogin* form() const { return ui_; }

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  Ui::frmLogin* ui_;
  clsCurrentUser& user_;
};
