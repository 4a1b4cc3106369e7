#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmBuildFormFormats;
}

// "BUILD FILE: Result Form Formats": the result form format of each examination of the
// department, shown and reassigned, and the department's list of formats, to which F10
// opens a panel that adds new ones. The formats kept here are the ones the result-format
// chooser of the result road offers.
class frmBuildFormFormats : public ui::Dialog, public ui::SingleInstance<frmBuildFormFormats> {
  Q_OBJECT
 public:
  frmBuildFormFormats();
  ~frmBuildFormFormats() override;

  // The examination search ("..." beside the code, or Enter in it) and the examination's
  // format: an examination without one leaves the format boxes as they are.
  void LoadExamFormat();
  // The format picker ("..." beside the format code, or Enter in it).
  void PickFormat();
  // "&Save": assigns the format code to the examination code, as the boxes hold them.
  void cmdSave_Click();
  // The panel of new formats: F10 shows it, "&Cancel" hides it.
  void ShowNewFormatPanel();
  void EnableNewFormat();
  void DisableNewFormat();
  // "&Save" in the panel: adds the new format unless the department has its code already.
  void cmdSave2_Click();
  // The department's formats for the new-code box's text.
  void LoadFormatList();
  // Whether the department has a format of this code.
  bool FormatExists(const QString& code) const;

  // The examination the last successful search picked (kept while the program runs).
  const QString& pickedExamID() const { return pickedExamID_; }
  const QString& pickedExam() const { return pickedExam_; }

  const std::unique_ptr<Ui::frmBuildFormFormats> ui;

 protected:
  void formLoad() override;

 private:
  QString pickedExamID_, pickedExam_;
  // The saves whose commit is in doubt, one for each format.
  ui::SaveDoubt doubt_;
};
