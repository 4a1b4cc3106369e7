#pragma once
#include "requests/RequestWindow.h"

namespace Ui {
class frmInPatient;
}

namespace requests {

// In-patient request entry: an admission is found through the record search component
// (refused when its bill is closed today or it is on cash basis only), the charge grid takes
// the examinations, readers' fees and supplies, and a save posts every line to the
// admission's account under a new charge-slip number, in one transaction. Save/Print then
// previews the charge slip.
//
// Hand-over (the nursing-station queue): set the members, then showModal(). The main
// window sets nothing.
class frmInPatient : public RequestWindow, public ui::SingleInstance<frmInPatient> {
  Q_OBJECT
 public:
  frmInPatient();
  ~frmInPatient() override;

  // The admission's room class: chooses the examination rate; kept until set again.
  void setRoomClassID(const QString& roomClass);
  QString RoomClassID() const { return roomClassID_; }
  // The requesting nurse's employee ID (read by the cost-centre slip).
  QString RequestingNurse;
  // Nursing mode: load fetches the station's waiting lines; cleared at unload.
  bool NursingRequest = false;
  QString NursingRemarks;
  // The admission number of a queued request (kept in gstrIDNum, which load reads).
  void setIDNum(const QString& idNum);

  // Whether the admission belongs to the sponsored patient category.
  bool isQuorvelPatient(const QString& admissionNumber) const;
  // The surcharge table into the picker.
  void Get_Markup();
  // The surcharge percentage last picked (0 until one is).
  double surchargePercentage() const;

  // The quantity check and the posting, for Save or (`print`) Save/Print; on true `slip` holds
  // the number the save took.
  bool SaveCharges(QString& slip, bool print);
  // The cost-centre slip of a charge slip, printed at once on the default printer.
  void PrintCostCenterSlip(const QString& slip);

  // Handlers.
  void txtSname_LookUp();
  bool txtDoctorID_Validate();
  void cmdDoctor_Click() override;
  void cmdSave_Click() override;
  void cmdPrint_Click() override;

  // The window's controls, by their names (ui->txtAdmNo, ui->grdTable, ...).
  const std::unique_ptr<Ui::frmInPatient> ui;

 protected:
  RequestControls controls() const override;
  void formLoad() override;
  void formActivate() override;
  void formUnload() override;
  QWidget* banner() const override;

 private:
  // Whether a line posts anything (an examination, a reader's fee, a supply with a location).
  bool postsSomething(int row) const;
  void postLine(db::Connection& conn, int row, const QString& slip, double percent);

  QString roomClassID_;
};

}  // namespace requests
