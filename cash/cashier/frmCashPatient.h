#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QRadioButton;
struct TarnelPatient;
namespace Ui {
class frmCashPatient;
}
namespace db {
class Recordset;
}
namespace requests {
class ChargeGrid;
class clsLoadExam;
}

namespace cash::cashier {

// "Listing": the cash patient look-up between the cashier's list and the charge entry. It
// finds the patient of the chosen assessment (registered out-patients and in-patients
// through the record search component, walk-ins by name), fills the charge entry
// frmCashTrans with the patient and the assessment's examinations not yet requested, and
// opens it; an in-patient's request is filled into the out-patient request window, which
// opens instead.
//
// Hand-over: set PatientName and the hidden ui->txtAssessNum (the assessment's O.R.
// number), then showModal(); the opening search runs before the window shows.
class frmCashPatient : public ui::Dialog, public ui::SingleInstance<frmCashPatient> {
  Q_OBJECT
 public:
  frmCashPatient();
  ~frmCashPatient() override;

  // Surname first, a comma before the given names, as the cashier's list shows it.
  QString PatientName;

  // The search of the mode box's mode: the component's out-patient or in-patient list, or
  // the walk-ins of that name.
  void cmdSearch_Click();
  // The charge entry of the walk-in row chosen.
  void cmdDisplay_Click();
  void cmdAddNew_Click();
  void cmdClose_Click();
  // Fill the charge entry from the out-patient chosen in the component's list, or the
  // out-patient request window from the in-patient; false when there was nothing to fill
  // (the user was told why).
  bool FillCashTransFromOutpatient();
  bool FillOutPatientFormFromInpatient();

  // The section number the walk-in and in-patient examination lists are asked with.
  static QString sectionNumber();
  // The text the name box starts with: `name` up to its first comma, else up to its first
  // blank, else all of it.
  static QString searchText(const QString& name);

  const std::unique_ptr<Ui::frmCashPatient> ui;

  // The controls of a window the look-up fills (the charge entry or the out-patient
  // request window), by their names there.
  struct Target {
    QLabel* lblRequestCaption = nullptr;
    QLineEdit *txtHospNo, *txtOPDNo, *txtSname, *txtFname, *txtMname, *txtRoomNo, *txtBirth, *txtAge, *txtHouse,
        *txtBarangay, *txtTown, *txtDoctor, *txtDoctorID, *txtORNo;
    QVector<QRadioButton*> optSex, optCivil;
    requests::ChargeGrid* charges;
    std::function<void(bool)> setCashRequest;
    bool* NursingRequest;
  };

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  void modeChosen();
  void fillPatient(const Target& t, const TarnelPatient& p);
  // The assessment's examinations not yet requested into `t`, from the list `procedure`;
  // false when it has none (the user was told). Nothing to do without an assessment.
  bool fillExams(const Target& t, const QString& procedure, bool outPatient);

  std::unique_ptr<requests::clsLoadExam> exam_;
};

}  // namespace cash::cashier
