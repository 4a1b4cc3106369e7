#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmScheduling;
}

namespace cash::assessment {

// "Scheduling of Patient": books an examination of an out-patient or a confined patient for
// a date and a time, lists the schedules of a date, loads a listed schedule for editing,
// revokes it, and prints the schedules of a date range ("Report_Schedule.rpt"). Opened
// modally (opener "frmScheduling"); nothing is handed back.
//
// The schedule that Save changes and "&Cancel/Revoke Schedule" removes is the one loaded
// from the list (double-click); the revoke button works only while that schedule's row is
// the list's current row.
class frmScheduling : public ui::Dialog, public ui::SingleInstance<frmScheduling> {
  Q_OBJECT
 public:
  frmScheduling();
  ~frmScheduling() override;

  void cmdFind_Click();
  void cmdDoctor_Click();
  // The examination look-up of the "MS" section's items.
  void LookupScheduleExam();
  void cmdGo_Click();
  void grdSchedule_DblClick();
  void cmdAdd_Click();
  void cmdSave_Click();
  void cmdRevoke_Click();
  void cmdViewReport_Click();
  // Empties the patient and examination boxes and the schedule's number; the schedule date
  // becomes today.
  void ClearFields();
  // Clears the list and gives its columns their widths.
  void FormatScheduleGrid();

  const std::unique_ptr<Ui::frmScheduling> ui;

 protected:
  void formLoad() override;

 private:
  void updateRevoke();
  void setWidths();
  // The number of the schedule loaded from the list; empty when none is.
  QString loaded_;
  // The saves whose commit is in doubt, one for each schedule.
  ui::SaveDoubt doubt_;
};

}  // namespace cash::assessment
