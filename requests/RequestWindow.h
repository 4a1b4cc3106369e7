#pragma once
#include <QVector>
#include <functional>
#include <memory>

#include "platform/ui/Form.h"
#include "requests/PatientBoxes.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}
namespace db {
class Connection;
}

namespace requests {

class ChargeGrid;
class ChargePolicy;
class LeaveChecks;
class SurchargePanel;

// What the in-patient and out-patient request windows have in common: the patient boxes,
// the requesting doctor, the frame "Examinations" with the charge grid, the surcharge
// picker and the buttons, the leave checks of the boxes and the colours.
class RequestWindow : public ui::Dialog, public PatientBoxes {
  Q_OBJECT
 public:
  ~RequestWindow() override;

  ChargeGrid& charges() { return *charges_; }

  // The buttons (each behind the leave check of the box that has the focus, Close apart).
  virtual void cmdDoctor_Click() = 0;
  virtual void cmdSave_Click() = 0;
  virtual void cmdPrint_Click() = 0;
  // The film counts of the current line (the button is hidden in this configuration).
  void cmdFilm_Click();
  // Closes the window; nothing is saved.
  void cmdClose_Click();

  // The patient boxes are PatientBoxes'.
  QFrame* Shape2;
  QLineEdit* txtHospNo;
  QLineEdit* txtRoomNo;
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
  SurchargePanel* pctMarkup = nullptr;
  QVector<QLabel*> lblDept;
  QPushButton* cmdSave;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

 protected:
  RequestWindow();

  // The designed controls both windows have, by their names.
  template <class Form>
  void takeControls(Form* f) {
    Shape2 = f->Shape2;
    takePatientBoxes(f);
    txtHospNo = f->txtHospNo;
    txtRoomNo = f->txtRoomNo;
    txtDoctorID = f->txtDoctorID;
    txtDoctor = f->txtDoctor;
    cmdDoctor = f->cmdDoctor;
    Frame2 = f->Frame2;
    grdTable = f->grdTable;
    txtEntry = f->txtEntry;
    cmdFilm = f->cmdFilm;
    txtTotal = f->txtTotal;
    chkHoliday = f->chkHoliday;
    chkPortable = f->chkPortable;
    cmdSave = f->cmdSave;
    cmdPrint = f->cmdPrint;
    cmdClose = f->cmdClose;
  }
  // After takeControls and lblDept: a borderless window of the designed size, the charge
  // grid with `policy`, the surcharge picker `markupLeft` twips from the frame's left, the
  // Portable box, the leave checks (Close exempt) and the buttons.
  void setUpCharges(std::unique_ptr<ChargePolicy> policy, int markupLeft);
  // Empties (and unlocks) the boxes and the grid's lines and puts the options, the Holiday box and the
  // surcharge picker back as designed.
  void resetControls();

  // The posting of a save: a request with no line that posts (`posts`) is refused and takes
  // no number; otherwise every coded line goes through `postLine` under the number that
  // `number` gives, in one transaction on the connection both are given, and `done` is shown
  // (with `busyUntilTold` the hourglass stays until the user has read it). On true `slip`
  // holds the number.
  bool postLines(const std::function<bool(int row)>& posts, const std::function<QString(db::Connection&)>& number,
                 const std::function<void(db::Connection&, int row, const QString& slip)>& postLine,
                 const QString& done, QString& slip, bool busyUntilTold = false);
  // After a save: with `print`, the charge slip of `idNumber` is previewed (the hourglass stays
  // over the program until the preview is closed); then the window
  // closes (whatever becomes of the print, so the lines cannot be posted twice) and the main
  // window shows the next number.
  void closeAfterSave(const QString& slip, const QString& idNumber, bool print);

  // The banner that takes the title colour.
  virtual QWidget* banner() const = 0;
  void applyColours();

  std::unique_ptr<ChargeGrid> charges_;
  LeaveChecks* checks_ = nullptr;
};

}  // namespace requests
