#pragma once
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmVerification;
}

// "Verification of Result": one saved result with its patient and request, read-only.
// "&Verify" records that the logged-in user verified it today; "&Cancel" stores nothing.
// The verification list fills its boxes and shows a new window for each result.
class frmVerification : public ui::Dialog {
  Q_OBJECT
 public:
  frmVerification();
  ~frmVerification() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmVerification> ui;

  void cmdVerify_Click();
  void cmdCancel_Click();

 protected:
  void formActivate() override;

 private:
  // The verifications whose commit is in doubt, one for each request: held for the whole run,
  // beyond the window that sent them.
  static ui::SaveDoubt& doubts();
};
