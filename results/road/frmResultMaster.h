#pragma once
#include <memory>
#include <QString>

#include "platform/ui/Form.h"

namespace Ui {
class frmResultMaster;
}

// "Result Inquiry": finds a patient by admission number or last name and hands back the
// patient's hospital number and name.
//
// Hand-over: showModal(), then read Valid, ResultCode (the hospital number) and RecordName
// ("LAST, FIRST MIDDLE"). Every showing starts empty, on "Last Name", with Valid false;
// only a choice in this showing sets Valid.
class frmResultMaster : public ui::Dialog, public ui::SingleInstance<frmResultMaster> {
  Q_OBJECT
 public:
  frmResultMaster();
  ~frmResultMaster() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmResultMaster> ui;

  bool Valid = false;
  QString ResultCode;
  QString RecordName;

  // Shows the window modally and unloads it when it returns.
  void runModal();

  // The patient search with the chosen mode and the search text.
  void Search();
  // "&Select" (also a double-click or Enter on the list while Select is available).
  void cmdSelect_Click();
  // "&Close" (also Esc).
  void cmdClose_Click();

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  void setColumnWidths();
  void selectFromList();
};
