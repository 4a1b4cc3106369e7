#pragma once
#include <QString>
#include <memory>

#include "platform/ui/Form.h"

namespace Ui {
class frmPatientList;
}

namespace cash::assessment {

// "Patient List ( IN-PATIENT )": the patients of one kind (the list option of
// clsAssessInfo) matching a search text, searched again as the user types; a walk-in
// patient can be registered from it (list option 1).
//
// Hand-over: set ListOption and SearchString, showModal(), then read isCancel and
// IdNumber (the chosen row's admission number, its hospital number for a "CASH" row).
// These members keep their values from one showing to the next; after Exit or Esc,
// IdNumber still holds the number taken with the last OK. OK does nothing while the list
// shows no patient.
class frmPatientList : public ui::Dialog, public ui::SingleInstance<frmPatientList> {
  Q_OBJECT
 public:
  frmPatientList();
  ~frmPatientList() override;

  int ListOption = 0;
  QString SearchString;
  QString IdNumber;
  bool isCancel = true;

  // Refills the list with the patients matching `searchText`.
  void PatientList(const QString& searchText, int listOption);

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdAddWalkIn_Click();

  const std::unique_ptr<Ui::frmPatientList> ui;

 protected:
  void formLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void layOut();
  // Up or Page Up on the first row returns to the search box (see the .cpp).
  bool upFromFirstRow_ = false;
};

}  // namespace cash::assessment
