#pragma once
#include "requests/RequestWindow.h"

namespace Ui {
class frmOutPatient;
}

namespace requests {

// Out-patient request entry: the caller fills the patient boxes, the user names the
// requesting doctor and fills the charge grid, and a save posts every line under a new
// charge-slip number, or under the O.R. number of a request already paid at the cashier, in
// one transaction. Save/Print then previews the charge slip.
//
// Hand-over: touch the window with ensureLoaded() (its load step sets it up afresh), fill the
// boxes and members, then showModal(). Every load starts from a clean window: no box, line,
// O.R. number or cash flag of an earlier fill remains.
class frmOutPatient : public RequestWindow, public ui::SingleInstance<frmOutPatient> {
  Q_OBJECT
 public:
  frmOutPatient();
  ~frmOutPatient() override;

  // Kept for the caller; nothing here uses them.
  QString Account;
  QString CompanyClassID;
  bool CashRequest = false;
  // Nursing mode: load fetches the queued lines of IDNum; the quantity check reads Quantity;
  // own lines get the nursing update. Cleared at unload.
  bool NursingRequest = false;
  QString RequestingNurse;
  QString NursingRemarks;
  QString IDNum;

  // Whether the registration is billed at the HMO rate (its account's class is "P").
  bool Check_IfHMO(const QString& strIDNum2) const;
  void Get_Markup();
  void InitSpecializedRates(const QString& idNumber);

  // The checks and the posting, for Save or (`print`) Save/Print; on true `slip` holds the
  // number the request was saved under.
  bool SaveCharges(QString& slip, bool print);
  // The cost-centre slip of a charge slip, previewed.
  void PrintCostCenterSlip(const QString& slip);

  // Handlers.
  bool txtDoctorID_Validate();
  void txtDoctorID_Enter();
  void cmdDoctor_Click() override;
  void cmdSave_Click() override;
  void cmdPrint_Click() override;
  void ToolbarButton1_Click();

  // The window's controls, by their names (ui->txtOPDNo, ui->grdTable, ...).
  const std::unique_ptr<Ui::frmOutPatient> ui;

 protected:
  RequestControls controls() const override;
  void formLoad() override;
  void formActivate() override;
  void formUnload() override;
  QWidget* banner() const override;

 private:
  bool isPaid() const;
  bool postsSomething(int row, bool paid) const;
  void postLine(db::Connection& conn, int row, const QString& slip, bool paid);

  bool activated_ = false;
};

}  // namespace requests
