#pragma once
#include <QDate>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"
#include "requests/PatientBoxes.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Ui {
class frmCancellation;
}
namespace ui {
class FlexGrid;
}

namespace requests {

// "Request Cancellation Entry": one examination request, given by its request number, with
// the patient's particulars and the charged examination; Save cancels the charge through
// the cash, in-patient or out-patient cancellation procedure. A request whose bill was
// closed today is refused. Hand-over (opener "frmCancellation", args RequestNum): set
// RequestNum, then showModal(); nothing comes back.
class frmCancellation : public ui::Dialog, public ui::SingleInstance<frmCancellation> {
  Q_OBJECT
 public:
  frmCancellation();
  ~frmCancellation() override;

  // The request to show; set before the window loads.
  QString RequestNum;
  // The loaded request's billing date; 01/01/1900 for a request paid at the cashier.
  QDate BillingDate() const { return billingDate_; }

  // The last-name box received the focus: the closed-account check.
  void txtSname_GotFocus();
  // Handlers.
  void cmdSave_Click();
  void cmdClose_Click();

  // The window's controls, by their names (ui->cmdClose, ...).
  const std::unique_ptr<Ui::frmCancellation> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool queryUnload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void prepareGrid();

  QDate billingDate_;
  bool checking_ = false;
  bool quietFocus_ = false;
  // The load made the check of the first showing.
  bool loadChecked_ = false;
  // The cancellations whose commit is in doubt, one for each examination.
  ui::SaveDoubt doubt_;
};

}  // namespace requests
