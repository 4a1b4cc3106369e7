#pragma once
#include <QVector>
#include <memory>

#include "platform/ui/Form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Ui {
class frmOutPatient;
}
namespace ui {
class FlexGrid;
}

namespace requests {

class ChargeGrid;
class LeaveChecks;
class SurchargePanel;

// Out-patient request entry: the caller fills the patient boxes, the user names the
// requesting doctor and fills the charge grid, and a save posts every line under a new
// charge-slip number, or under the O.R. number of a request already paid at the cashier, in
// one transaction. Save/Print then previews the charge slip.
//
// Hand-over: touch the window with ensureLoaded() (its load step sets it up afresh), fill the
// boxes and members, then showModal(). Every load starts from a clean window: no box, line,
// O.R. number or cash flag of an earlier fill remains.
class frmOutPatient : public ui::Dialog, public ui::SingleInstance<frmOutPatient> {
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

  // The checks and the posting; on true `slip` holds the number the request was saved under.
  bool SaveCharges(QString& slip);
  // The cost-centre slip of a charge slip, previewed.
  void PrintCostCenterSlip(const QString& slip);

  // Handlers.
  bool txtDoctorID_Validate();
  void txtDoctorID_Enter();
  void cmdDoctor_Click();
  void cmdFilm_Click();
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdClose_Click();
  void ToolbarButton1_Click();

  ChargeGrid& charges() { return *charges_; }

  // Controls.
  QFrame* Shape2;
  QLabel* lblRequestCaption;
  QLabel* lblQuorvel;
  QLineEdit* txtSname;
  QLineEdit* txtFname;
  QLineEdit* txtMname;
  QVector<QRadioButton*> optSex;
  QLineEdit* txtBirth;
  QLineEdit* txtAge;
  QVector<QRadioButton*> optCivil;
  QLineEdit* txtHouse;
  QLineEdit* txtBarangay;
  QLineEdit* txtTown;
  QLineEdit* txtHospNo;
  QLineEdit* txtRoomNo;
  QLineEdit* txtOPDNo;
  QLineEdit* txtORNo;
  QLineEdit* txtDoctorID;
  QLineEdit* txtDoctor;
  QPushButton* cmdDoctor;
  QGroupBox* Frame2;
  ui::FlexGrid* grdTable;
  QLineEdit* txtEntry;
  QPushButton* cmdFilm;
  QLineEdit* txtTotal;
  QCheckBox* chkHoliday;
  QCheckBox* chkPortable;
  SurchargePanel* pctMarkup;
  QVector<QLabel*> lblDept;
  QPushButton* cmdSave;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

 protected:
  void formLoad() override;
  void formActivate() override;
  void formUnload() override;
  void changeEvent(QEvent* e) override;

 private:
  void applyColours();
  void resetControls();
  bool doctorGiven();
  bool isPaid() const;
  bool postsSomething(int row, bool paid) const;
  void postLine(int row, const QString& slip, bool paid);

  Ui::frmOutPatient* ui_;
  std::unique_ptr<ChargeGrid> charges_;
  LeaveChecks* checks_;
  bool activated_ = false;
};

}  // namespace requests
