#pragma once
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
class frmWalkIn;
}

namespace requests {

// "Walk-In Patient Entry": registers a cash patient who has no registration in the hospital
// under a new walk-in hospital number. Opened modally (opener "frmWalkIn") with nothing
// passed in; afterwards NewEntry tells whether a patient was registered.
class frmWalkIn : public ui::Dialog, public ui::SingleInstance<frmWalkIn> {
  Q_OBJECT
 public:
  frmWalkIn();
  ~frmWalkIn() override;

  // True when the window last closed through Save (a patient was registered).
  bool NewEntry = false;
  // The town's address code of the last address pick (none at each opening).
  QString TownCode() const { return townCode_; }

  // Handlers.
  void cmdTown_Click();
  void cmdSave_Click();
  void cmdClose_Click();
  // Enter in the birth-date box: the age from a birth date. A text that is not a birth date
  // gets a message and keeps the focus (false).
  bool txtBirth_Enter();

  // The window's controls, by their names (ui->cmdClose, ...).
  const std::unique_ptr<Ui::frmWalkIn> ui;

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  // A box's problem shown, the focus on the box; true when there is none.
  bool checkBox(QLineEdit* box, const QString& problem);

  QString townCode_;
  // The registrations whose commit is in doubt, one for each name.
  ui::SaveDoubt doubt_;
};

}  // namespace requests
