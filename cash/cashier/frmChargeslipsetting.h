#pragma once
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmChargeslipsetting;
}

namespace cash::cashier {

// The charge-slip number series: the number the series continues from, taken only when it
// is a whole number above every charge slip already issued and no slip of that number
// exists, and the switch that shows the next number on the main window ("Activate upon
// Login", offered when the window was opened from the menu). Opened modally (opener
// "frmChargeslipsetting"); nothing is handed back.
class frmChargeslipsetting : public ui::Dialog, public ui::SingleInstance<frmChargeslipsetting> {
  Q_OBJECT
 public:
  frmChargeslipsetting();
  ~frmChargeslipsetting() override;

  // Whether the charge slip "C" + number + "W" already exists (the laboratory's check).
  bool Get_Refnum(const QString& number);
  // Writes the display switch and shows or hides the main window's next number.
  void chkActive_Click();
  // Sets the series to the number typed, closing the window; a refused number leaves it open.
  void Proceed();

  const std::unique_ptr<Ui::frmChargeslipsetting> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace cash::cashier
