#pragma once
#include <QVector>

class QLineEdit;
class QRadioButton;

namespace requests {

// The patient block that the request, walk-in and cancellation windows share, under the
// same names in their forms: the frame "Patient's Name", the sex and civil-status options,
// birth date and age, and the frame "Address". Taken from a window's form when needed
// (patientBoxesOf), never kept.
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
};

// The sex options of a form by index (the legacy control array optSex(0..1)).
template <class Form>
QVector<QRadioButton*> optSexOf(const Form& f) {
  return {f.optSex_0, f.optSex_1};
}
// The civil-status options of a form by index (optCivil(0..5)).
template <class Form>
QVector<QRadioButton*> optCivilOf(const Form& f) {
  return {f.optCivil_0, f.optCivil_1, f.optCivil_2, f.optCivil_3, f.optCivil_4, f.optCivil_5};
}

// The patient block of a window's form.
template <class Form>
PatientBoxes patientBoxesOf(const Form& f) {
  return {f.txtSname, f.txtFname,    f.txtMname, optSexOf(f),   f.txtBirth,
          f.txtAge,   optCivilOf(f), f.txtHouse, f.txtBarangay, f.txtTown};
}

}  // namespace requests
