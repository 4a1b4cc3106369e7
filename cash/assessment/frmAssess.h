#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmAssess;
}
namespace requests {
class ChargeGrid;
class LeaveChecks;
class SurchargePanel;
}  // namespace requests

namespace cash::assessment {

struct Assessment;

// "Assessment Entry": a patient who pays at the cashier (walk-in, out-patient or confined)
// is found, the examinations, doctors' fees and supplies are typed into the charge grid,
// and Save (or Save/Print, which also previews the charge slip) stores them under one new
// assessment number. Opened modally (opener "frmAssess"); nothing is handed back.
class frmAssess : public ui::Dialog, public ui::SingleInstance<frmAssess> {
  Q_OBJECT
 public:
  frmAssess();
  ~frmAssess() override;

  // True once a patient has been chosen from the patient list; kept for the program's run.
  bool SearchNow = false;

  requests::ChargeGrid& charges() { return *charges_; }
  requests::SurchargePanel& markup() { return *pctMarkup_; }

  // The list option of the patient type chosen (clsAssessInfo::kWalkIn, ...).
  int listOption() const;
  // Empties the admission number, the names and the doctor, and puts the focus in the
  // last-name box (a last name emptied takes the hospital number with it).
  void ClearPatient();
  // The patient find (the button beside the last name, or Enter in it).
  void cmdFind_Click();
  // The doctor look-ups: Enter in the code box, the "..." button, and the code check when
  // the focus leaves the code box (false: refused, the focus stays).
  void txtDoctorID_Enter();
  void cmdDoctor_Click();
  bool txtDoctorID_Validate();
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdClose_Click();
  // Checks the entry and stores it, for Save or (`print`) Save/Print; gives the assessment
  // number, nothing when refused.
  std::optional<QString> SaveAssessment(bool print);

  const std::unique_ptr<Ui::frmAssess> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool queryUnload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Saves, previews the slip when `print`, then closes.
  void saveAndClose(bool print);
  Assessment entry() const;

  std::unique_ptr<requests::ChargeGrid> charges_;
  requests::SurchargePanel* pctMarkup_ = nullptr;
  requests::LeaveChecks* checks_ = nullptr;
  // The saves whose commit is in doubt, one for each patient; Save and Save/Print save.
  ui::SaveDoubt doubt_{QStringList{QStringLiteral("Save"), QStringLiteral("Save/Print")}};
  // The entry of the last save, whose lines the charge slip of its number shows: a held save
  // that the server kept after all ends only a save of the same entry.
  std::unique_ptr<Assessment> sent_;
};

}  // namespace cash::assessment
