#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmReprint;
}

namespace cash::cashier {

// "Reprint Charge Slip": an in-patient (the record search component's list) or an
// out-patient with an active registration is found, every charge line of the department the
// patient has is listed, and the charge slip of the current line's reference number is
// printed again. Opened modally (opener "frmReprint"); it writes nothing.
class frmReprint : public ui::Dialog, public ui::SingleInstance<frmReprint> {
  Q_OBJECT
 public:
  frmReprint();
  ~frmReprint() override;

  // Enter in the admission box: the search of the chosen patient code.
  void Search();
  void LoadChargesByPatient();
  void PrintSlipCopy();
  // An out-patient registration is active when it exists and its status is not "R".
  bool IsRegistrationActive(const QString& registration);

  const std::unique_ptr<Ui::frmReprint> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadList();
  // The admission or registration number of the patient found last.
  QString patientKey_;
};

}  // namespace cash::cashier
