#pragma once
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Ui {
class frmWalkInUpdate;
}
namespace ui {
class FlexGrid;
}

namespace requests {

class OptionalDateEdit;

// "Update Walk-In File": a walk-in patient is found by last name or hospital number, the
// record is opened on the edit page, corrected and saved back. Opened modally from the
// main window (opener "frmWalkInUpdate"); nothing is passed in or read back.
class frmWalkInUpdate : public ui::Dialog, public ui::SingleInstance<frmWalkInUpdate> {
  Q_OBJECT
 public:
  frmWalkInUpdate();
  ~frmWalkInUpdate() override;

  enum Page { SearchPage = 0, EditPage = 1 };

  // Handlers.
  void Search();
  void cmdEdit_Click();
  void cmdSave_Click();
  void cmdClose_Click();
  // The address list: `criterion` empty from the pick button, the zip code's text on Enter.
  void PickAddress(const QString& criterion);
  // The birth-date picker lost the focus: the age follows the birth date.
  void dtpBirthDate_LostFocus();

  // The window's controls, by their names (ui->cmdClose, ...).
  const std::unique_ptr<Ui::frmWalkInUpdate> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void formatGrid();
  void clearEditPage();
  // The updates whose commit is in doubt, one for each walk-in.
  ui::SaveDoubt doubt_;
};

}  // namespace requests
