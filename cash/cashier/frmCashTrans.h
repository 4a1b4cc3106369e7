#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"

namespace Ui {
class frmCashTrans;
}
namespace requests {
class ChargeGrid;
class LeaveChecks;
}  // namespace requests

namespace cash::cashier {

struct CashRequest;
struct CashLine;

// "Cash Patient Request Entry": the cashier charges a cash patient. The cash patient
// look-up fills the patient boxes and, for a paid assessment, its O.R. number, the
// requesting doctor and the assessed examinations (then setCashRequest(true)), and shows the
// window modally. Save stores every line under the O.R. number of a paid request or a new
// charge-slip number, in one transaction, and closes; Save/Print (for a request typed from
// scratch) also previews the charge slip "ChargeSlipNew.rpt".
//
// Hand-over: touch the window (ensureLoaded(); its load step sets it up afresh), fill the
// controls through `ui` and the members, then showModal().
class frmCashTrans : public ui::Dialog, public ui::SingleInstance<frmCashTrans> {
  Q_OBJECT
 public:
  frmCashTrans();
  ~frmCashTrans() override;

  // The window's CashRequest member, set (True) by the look-up that preloads an assessment:
  // at the first activation only Department and Code stay open. Cleared when the window
  // closes. (A member of that name would hide the struct CashRequest the save is built from.)
  void setCashRequest(bool on) { cashRequest_ = on; }
  bool isCashRequest() const { return cashRequest_; }
  // No caller sets it; cleared when the window closes.
  bool NursingRequest = false;
  // Kept for the caller; nothing here uses them.
  QString IDNum;
  QString Account;
  QString CompanyClassID;
  QString RequestingNurse;
  QString NursingRemarks;

  // The HMO test of the examination prices: true when the registration's HMO check gives
  // any row.
  bool Check_IfHMO(const QString& idNumber) const;

  requests::ChargeGrid& charges() { return *charges_; }

  // The checks and the save, for Save or (`print`) Save/Print; on true `reference` holds the
  // number the request went under.
  bool SaveCharges(QString& reference, bool print);
  // The request as the window shows it.
  cash::cashier::CashRequest request() const;

  void cmdDoctor_Click();
  bool txtDoctorID_Validate();
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdClose_Click();
  void cmdFilm_Click();

  const std::unique_ptr<Ui::frmCashTrans> ui;

 protected:
  void formLoad() override;
  void formActivate() override;
  void formUnload() override;

 private:
  // The request without its lines, and one line as the grid shows it.
  cash::cashier::CashRequest requestHeader() const;
  cash::cashier::CashLine lineAt(int row) const;

  std::unique_ptr<requests::ChargeGrid> charges_;
  requests::LeaveChecks* checks_ = nullptr;
  bool activated_ = false;
  bool cashRequest_ = false;
  // The saves whose commit is in doubt, one for each patient.
  ui::SaveDoubt doubt_{QStringList{QStringLiteral("Save"), QStringLiteral("Save/Print")}};
};

}  // namespace cash::cashier
