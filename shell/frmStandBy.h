#pragma once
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

  // "&UNLOCK": a new user component and its log-in dialog.
  void cmdOK_Click();
  // True once this opening ended with a successful log-in.
  bool Unlocked = false;

  QPushButton* cmdOK;

 protected:
  void formLoad() override;
  bool queryUnload() override;

 private:
  Ui::frmStandBy* ui_;
};
