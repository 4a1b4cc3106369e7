#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmRequestMaster;
}

// "Request Inquiry": the first step of the film road's request picker. Finds a patient of
// the department's requests by admission number or last name and hands back the patient's
// hospital number and name.
//
// Hand-over: showModal(), then read Valid, ResultCode (the hospital number), RecordName
// ("LAST, FIRST MIDDLE") and RequestCode (the patient's latest request). Every showing
// starts empty, on "Last Name", with Valid false, the list's one empty row and "&Select"
// available (choosing that row hands back an empty hospital number).
class frmRequestMaster : public ui::Dialog, public ui::SingleInstance<frmRequestMaster> {
  Q_OBJECT
 public:
  frmRequestMaster();
  ~frmRequestMaster() override;

  bool Valid = false;
  QString ResultCode;
  QString RecordName;
  QString RequestCode;

  // The patient search with the chosen mode and the search text.
  void SearchPatients();
  // "&Select" (also a double-click or Enter on the list while Select is available).
  void cmdSelect_Click();
  // "&Close" (also Esc).
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmRequestMaster> ui;

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  void setColumnWidths();
};
