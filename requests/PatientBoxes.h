#pragma once
#include <QVector>

class QLineEdit;
class QRadioButton;

namespace requests {

// The patient block that the request, walk-in and cancellation windows share, under the
// same names: the frame "Patient's Name", the sex and civil-status options, birth date and
// age, and the frame "Address".
struct PatientBoxes {
  QLineEdit* txtSname = nullptr;
  QLineEdit* txtFname = nullptr;
  QLineEdit* txtMname = nullptr;
  QVector<QRadioButton*> optSex;  // 0 "Male", 1 "Female"
  QLineEdit* txtBirth = nullptr;
  QLineEdit* txtAge = nullptr;
  QVector<QRadioButton*> optCivil;  // 0 "Child" to 5 "Divorced"
  QLineEdit* txtHouse = nullptr;
  QLineEdit* txtBarangay = nullptr;
  QLineEdit* txtTown = nullptr;

 protected:
  // The designed controls of a window's form, by their names.
  template <class Form>
  void takePatientBoxes(Form* f) {
    txtSname = f->txtSname;
    txtFname = f->txtFname;
    txtMname = f->txtMname;
    optSex = {f->optSex_0, f->optSex_1};
    txtBirth = f->txtBirth;
    txtAge = f->txtAge;
    optCivil = {f->optCivil_0, f->optCivil_1, f->optCivil_2, f->optCivil_3, f->optCivil_4, f->optCivil_5};
    txtHouse = f->txtHouse;
    txtBarangay = f->txtBarangay;
    txtTown = f->txtTown;
  }
};

}  // namespace requests
