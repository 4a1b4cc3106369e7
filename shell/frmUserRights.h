#pragma once
#include <memory>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "platform/ui/Form.h"

namespace Ui {
class frmUserRights;
}

// "User Rights": an administrator finds an employee, picks one and marks that employee's
// rights. Save stores them for the picked employee only; every pick starts from that
// employee's own saved rights.
class frmUserRights : public ui::Dialog, public ui::SingleInstance<frmUserRights> {
  Q_OBJECT
 public:
  frmUserRights();
  ~frmUserRights() override;

  // The designed form: every control drawn in Designer (ui->cmdOK, ...).
  const std::unique_ptr<Ui::frmUserRights> ui;

  // "...", or Enter in the employee box: lists the matching employees.
  void cmdSearch_Click();
  // Double-click, or Enter, on the employee list: picks the current row's employee.
  void grdUsers_Pick();
  void chkSelectAll_Click();
  void cmdSave_Click();
  void cmdClose_Click();

  // The employee whose rights are shown; empty until one is picked.
  QString pickedEmployee() const { return picked_; }
  // The key of a rights list item: its last two characters, blanks trimmed.
  static QString itemKey(const QString& itemText);
  // The rights text of the marked items, in list order: "|1|2|5|19".
  QString rightsText() const;


 protected:
  void formLoad() override;

 private:
  void loadEmployeeRights();
  void dropPick();

  QString picked_;
};
