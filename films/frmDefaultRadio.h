#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmDefaultRadio;
}

// "Default Radiologist": the radiologist that the result forms put on a new result. The
// window opens on the row of RADIOLOGY..tbMRIDefaultRadiologist, looks a doctor up by last
// name and saves that doctor as the default of the ultrasound section (the row start-up
// reads). Save takes the doctor shown, unless the last name was typed over without the
// look-up confirming a doctor for it, so that a typed name is never saved under another
// doctor's code; it writes the row (adding it when there is none) and only then changes the
// program's default radiologist.
class frmDefaultRadio : public ui::Dialog, public ui::SingleInstance<frmDefaultRadio> {
  Q_OBJECT
 public:
  frmDefaultRadio();
  ~frmDefaultRadio() override;

  // The doctor look-up with the last-name box's text (run when the box is left for the
  // first-name or middle-name box); gives whether a doctor was chosen.
  bool LookUpDoctor();
  // "&Save".
  void cmdOk_Click();
  void cmdClose_Click();

  // Whether the boxes hold one doctor: the stored row shown, or a doctor the look-up
  // confirmed, and the last name was not typed over since.
  bool confirmed() const { return confirmed_; }

  const std::unique_ptr<Ui::frmDefaultRadio> ui;

 protected:
  void formLoad() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool confirmed_ = false;
};
