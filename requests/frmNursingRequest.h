#pragma once
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
namespace Ui {
class frmNursingRequest;
}
namespace ui {
class FlexGrid;
}

namespace requests {

class RequestWindow;

// "Pending Requests": the requests the nursing stations sent to the department. The chosen
// request is taken over (double-click or Enter on the list) into the in-patient or
// out-patient request window in nursing mode, revoked, or its consultation form printed.
// Opened modally (opener "frmNursingRequest"); nothing is set before.
class frmNursingRequest : public ui::Dialog, public ui::SingleInstance<frmNursingRequest> {
  Q_OBJECT
 public:
  frmNursingRequest();
  ~frmNursingRequest() override;

  // The list's columns (spOB_NurseRequest), as the window reads them.
  enum Column {
    HospNum = 1, IDNum = 2, LastName = 3, FirstName = 4, MiddleName = 5, HouseStreet = 10, Barangay = 11,
    Town = 12, Sex = 13, CivilStatus = 14, BirthDate = 15, Age = 16, AdmDate = 17, RoomID = 18, DoctorID = 19,
    DoctorName = 20, Remarks = 22, PatientType = 23, RequestNum = 24, NurseID = 25, Columns = 26
  };

  // The consultation form of a request ("RadioConsultation.rpt"), previewed.
  void PrintConsultation(const QString& requestNum);

  // Handlers.
  void LoadPendingRequests();
  void TakeOver();
  void cmdCancel_Click();
  void Command1_Click();
  void cmdClose_Click();

  // The window's controls, by their names (ui->cmdClose, ...).
  const std::unique_ptr<Ui::frmNursingRequest> ui;

 protected:
  void formLoad() override;

 private:
  void OpenInPatientRequest();
  void OpenOutPatientRequest();
  // The current request's patient, room and doctor into the boxes both request windows
  // forms have, which are then locked.
  template <class Designed>
  void FillRequestWindow(Designed& f);
  QString col(int c) const;
};

}  // namespace requests
