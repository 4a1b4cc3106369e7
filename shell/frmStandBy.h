#pragma once
#include <memory>
#include <QPushButton>

#include "platform/ui/Form.h"

namespace Ui {
class frmStandBy;
}

// The lock screen: stands over the program until someone logs in again. Unlocking is a
// new log-in; it is the only way out (the window has no close box and refuses to close).
class frmStandBy : public ui::Dialog, public ui::SingleInstance<frmStandBy> {
  Q_OBJECT
 public:
  frmStandBy();
  ~frmStandBy() override;

  // The designed form: every control drawn in Designer (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmStandBy> ui;

  // "&UNLOCK": a new user component and its log-in dialog.
  void cmdOK_Click();
  // True once this opening ended with a successful log-in.
  bool Unlocked = false;


 protected:
  void formLoad() override;
  bool queryUnload() override;

 private:
};
