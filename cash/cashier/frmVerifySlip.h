#pragma once
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmVerifySlip;
}

namespace cash::cashier {

// "Charge Slip Verification": the lines of the charge slip whose number is typed, or word
// that it does not exist. Opened modally (opener "frmVerifySlip"); it writes nothing.
class frmVerifySlip : public ui::Dialog, public ui::SingleInstance<frmVerifySlip> {
  Q_OBJECT
 public:
  frmVerifySlip();
  ~frmVerifySlip() override;

  // Looks the typed number up, as typed.
  void cmdSearch_Click();

  const std::unique_ptr<Ui::frmVerifySlip> ui;

 protected:
  void formLoad() override;
};

}  // namespace cash::cashier
