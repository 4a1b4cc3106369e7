#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmDischargeNotice;
class frmClearPatient;
}  // namespace Ui

namespace cash::assessment {

// A date of a notice as the discharge windows show it: the workstation's general date
// ("12/12/2026 7:45:00 AM"; the time is left out at midnight); empty for none, and a text
// that is no date as it came.
QString generalDate(const QString& text);

// "Discharge Notice": the department's discharge notices, each with its state (not
// cleared, cleared); the user chooses one to clear. While the list is open the main
// window's notice check and its discharge-button timer are paused; closing the list starts
// the notice check again. Opened modally (opener "frmDischargeNotice"); afterwards Valid
// tells whether a notice was chosen and IDNum is its admission number.
class frmDischargeNotice : public ui::Dialog, public ui::SingleInstance<frmDischargeNotice> {
  Q_OBJECT
 public:
  frmDischargeNotice();
  ~frmDischargeNotice() override;

  QString IDNum;
  bool Valid = false;

  void cmdSelect_Click();
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmDischargeNotice> ui;

 protected:
  void formLoad() override;
  void formUnload() override;
};

// "Clear Patient": the discharge notice of the admission IDNum in full; Save records the
// department's clearance with the user's remarks. A cleared notice opens read-only. The
// main window's notice timers are paused at the end of the load and started again when the
// window closes. Opened modally (opener "frmClearPatient", with IDNum).
class frmClearPatient : public ui::Dialog, public ui::SingleInstance<frmClearPatient> {
  Q_OBJECT
 public:
  frmClearPatient();
  ~frmClearPatient() override;

  QString IDNum;

  void cmdSave_Click();
  void cmdIgnore_Click();

  const std::unique_ptr<Ui::frmClearPatient> ui;

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace cash::assessment
