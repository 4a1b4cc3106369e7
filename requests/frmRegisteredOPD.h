#pragma once
#include <memory>

#include "platform/db/Statement.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui {
class frmRegisteredOPD;
}
namespace ui {
class FlexGrid;
}

namespace requests {

// "Registered Outpatients": the picker of an out-patient registration, searched by last
// name or by admission number, current registrations only or all.
// Hand-over: PatientRecord (the search text it opens with), showModal(), then Valid and
// ResultCode (the chosen admission number).
class frmRegisteredOPD : public ui::Dialog, public ui::SingleInstance<frmRegisteredOPD> {
  Q_OBJECT
 public:
  frmRegisteredOPD();
  ~frmRegisteredOPD() override;

  QString PatientRecord;
  QString PatientType;  // accepted and not used
  bool Valid = false;
  QString ResultCode;

  // The search: current flag "1" or "0", search type "0" last name or "1" admission number.
  db::Statement spOutpatient(const QString& currentFlag, const QString& searchType, const QString& criteria) const;
  void Search();
  void cmdSelect_Click();
  void cmdClose_Click();

  // The window's controls, by their names (ui->cmdClose, ...).
  const std::unique_ptr<Ui::frmRegisteredOPD> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void formatGrid();
  void applyColours();
};

}  // namespace requests
