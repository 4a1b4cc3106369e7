#pragma once
#include <memory>
#include <QString>

#include "platform/ui/Form.h"

namespace Ui {
class frmResultsFile;
}

// "Results File": one patient's saved results, from which the user picks one.
//
// Hand-over: set HospNum and PatientName, showModal(), then read Valid, ResultCode (the
// request number of the chosen result) and FormType(). Select stores the chosen result's
// form type in gstrSelectedFormType, and FormType() reads that variable, which the result
// road also sets. Every showing starts with Valid false and ResultCode empty.
class frmResultsFile : public ui::Dialog, public ui::SingleInstance<frmResultsFile> {
  Q_OBJECT
 public:
  frmResultsFile();
  ~frmResultsFile() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmResultsFile> ui;

  QString HospNum;
  QString PatientName;

  bool Valid = false;
  QString ResultCode;
  static QString FormType();

  // Shows the window modally and unloads it when it returns.
  void runModal();

  // "&Select" (also a double-click or Enter on the list while Select is available).
  void cmdSelect_Click();
  // "&Close" (also Esc).
  void cmdClose_Click();

 protected:
  void formLoad() override;
  void formActivate() override;

 private:
  void selectFromList();
};
