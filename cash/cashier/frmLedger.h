#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmLedger;
}

namespace cash::cashier {

// "Patient's Ledger": the user picks in-patient or out-patient, finds the admission or
// registration through the record search component (Enter in the ID box) and previews its
// statement of account, "StatementOfAccountPatientsLedgerByDepartment.rpt" with its
// sub-reports "HospitalBill" and "MedicalFee", from the billing database. Opened modally
// (opener "frmLedger"); it writes nothing and stays open for another patient.
class frmLedger : public ui::Dialog, public ui::SingleInstance<frmLedger> {
  Q_OBJECT
 public:
  frmLedger();
  ~frmLedger() override;

  // The patient last found: every search that finds one replaces it whole, and the print
  // uses it (not the boxes). Empty until the first search that finds one.
  struct LedgerPatient {
    QString IDNum, HospNum, PatientName, Company, RoomID, AdmDate, AdmTime, DcrDate, DcrTime;
  };
  const LedgerPatient& ledgerPatient() const { return patient_; }

  // Enter in the ID box: the record search component's list of the chosen patient type.
  void SearchPatient();
  // "&View": previews the ledger of the patient last found.
  void cmdView_Click();

  const std::unique_ptr<Ui::frmLedger> ui;

 protected:
  void formLoad() override;

 private:
  LedgerPatient patient_;
};

}  // namespace cash::cashier
