#pragma once
#include <QVector>

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {
class frmVerification;
}

// "Verification of Result": one saved result with its patient and request, read-only.
// "&Verify" records that the logged-in user verified it today; "&Cancel" stores nothing.
// The verification list fills its boxes and shows a new window for each result.
class frmVerification : public ui::Dialog {
  Q_OBJECT
 public:
  frmVerification();
  ~frmVerification() override;

  void cmdVerify_Click();
  void cmdCancel_Click();

  QWidget* picBand;
  QLabel* lblTitle;
  QLineEdit* txtHospNo;
  QLineEdit* txtTransNo;
  QLineEdit* txtSname;
  QLineEdit* txtFname;
  QLineEdit* txtMname;
  QLineEdit* txtTest;
  QLineEdit* txtAdmNo;
  QLineEdit* txtTransDate;
  QLineEdit* txtNoFilm;
  QLineEdit* txtRoomNo;
  QLineEdit* txtDoctor;
  QLineEdit* txtBirth;
  QLineEdit* txtAge;
  QLineEdit* txtAdmDate;
  QLineEdit* txtRadio;
  QPlainTextEdit* txtInterpret;
  QLabel* lblResultDate;
  QVector<QRadioButton*> optSex;    // 0 "Male", 1 "Female"
  QVector<QRadioButton*> optCivil;  // 0 "Child" .. 5 "Divorced"
  QPushButton* cmdVerify;
  QPushButton* cmdCancel;

 protected:
  void formActivate() override;

 private:
  Ui::frmVerification* ui_;
};
