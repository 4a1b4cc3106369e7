#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmRequestFile;
}

// "Requests File": one patient's requests in the department, from which the user picks one.
//
// Hand-over: set HospNum and PatientName, showModal(), then read Valid and ResultCode (the
// chosen request's number). Every showing starts with Valid false and ResultCode empty;
// "&Select" is on only while the list holds a request.
class frmRequestFile : public ui::Dialog, public ui::SingleInstance<frmRequestFile> {
  Q_OBJECT
 public:
  frmRequestFile();
  ~frmRequestFile() override;

  QString HospNum;
  QString PatientName;

  bool Valid = false;
  QString ResultCode;

  // "&Select" (also a double-click or Enter on the list while Select is available).
  void cmdSelect_Click();
  // "&Close" (also Esc).
  void cmdClose_Click();

  const std::unique_ptr<Ui::frmRequestFile> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
};
