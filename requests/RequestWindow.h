#pragma once
#include <QVector>
#include <functional>
#include <memory>

#include "platform/ui/Form.h"
#include "requests/PatientBoxes.h"
#include "requests/RequestCommon.h"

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

// The designed controls that both request windows have under the same names, taken from
// either window's form each time they are needed (requestControlsOf).
struct RequestControls {
  PatientBoxes patient;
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
  QPushButton* cmdSave;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;
  QVector<QLabel*> lblDept;  // the department legend
};
template <class Form>
RequestControls requestControlsOf(const Form& f, QVector<QLabel*> lblDept) {
  return {patientBoxesOf(f), f.Shape2,      f.txtHospNo, f.txtRoomNo, f.txtDoctorID, f.txtDoctor,
          f.cmdDoctor,       f.Frame2,      f.grdTable,  f.txtEntry,  f.cmdFilm,     f.txtTotal,
          f.chkHoliday,      f.chkPortable, f.cmdSave,   f.cmdPrint,  f.cmdClose,    std::move(lblDept)};
}

// What the in-patient and out-patient request windows have in common: the patient boxes,
// the requesting doctor, the frame "Examinations" with the charge grid, the surcharge
// picker and the buttons, the leave checks of the boxes and the colours. Each window reaches
// its designed controls through its form (`ui`).
class RequestWindow : public ui::Dialog {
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

  // The surcharge picker (made in code, over the frame "Examinations").
  SurchargePanel* pctMarkup = nullptr;

 protected:
  RequestWindow();

  // The window's designed controls that both windows have.
  virtual RequestControls controls() const = 0;
  // Once the form is set up: a borderless window of the designed size, the charge grid with
  // `policy`, the surcharge picker `markupLeft` twips from the frame's left, the
  // Portable box, the leave checks (Close exempt) and the buttons.
  void setUpCharges(std::unique_ptr<ChargePolicy> policy, int markupLeft);
  // Empties (and unlocks) the boxes and the grid's lines and puts the options, the Holiday box and the
  // surcharge picker back as designed.
  void resetControls();

  // The posting of a save: a request with no line that the grid's save posts
  // (ChargeGrid::CheckAnyLineSaved), or for a patient without both numbers, is refused and
  // takes no number; otherwise every coded line goes through `postLine` under the number that
  // `number` gives, in one transaction on the connection both are given, and `done` is shown
  // (with `busyUntilTold` the hourglass stays until the user has read it). On true `slip`
  // holds the number. `receipt`: the O.R. number a paid request is saved under, which the
  // save stores with its lines and doctor. `print`: Save/Print was pressed, not Save.
  bool postLines(const ChargedPatient& patient, const std::function<QString(db::Connection&)>& number,
                 const std::function<void(db::Connection&, int row, const QString& slip)>& postLine,
                 const QString& done, QString& slip, bool print, bool busyUntilTold = false,
                 const QString& receipt = {});
  // The rows of grid line `row` under `slip` for the patient and doctor in the boxes, and
  // the admission or registration number `idNum`: the request-only row (its amount the
  // line's Amount) and a supply's stock-card line (the line's inventory code, quantity,
  // amount and stock location).
  RequestOnlyLine requestOnlyLine(int row, const QString& idNum, const QString& slip) const;
  StockCardLine stockCardLine(int row, const QString& idNum, const QString& slip) const;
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
  // The saves whose commit is in doubt, one for each patient; Save and Save/Print save.
  ui::SaveDoubt doubt_{QStringList{QStringLiteral("Save"), QStringLiteral("Save/Print")}};
};

}  // namespace requests
