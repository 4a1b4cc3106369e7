#pragma once
#include <QString>
#include <QVector>

#include "platform/ui/SaveDoubt.h"
#include "results/road/FreeTextStore.h"

class QDateTimeEdit;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// What the two free-text result windows (frmEntry, frmRetrieve) do alike with their
// like-named controls.
namespace results::freetext {

// The controls both windows have by the same names, handed over from either window's ui.
struct Controls {
  QDialog* window;
  QLineEdit *txtSname, *txtFname, *txtMname, *txtAge, *txtHospNo, *txtAdmNo, *txtTransNo, *txtRoomNo, *txtTest,
      *txtDoctor, *txtRadioID, *txtRadio, *txtRadioID2, *txtRadio2, *txtXrayNo, *txtControlNum, *txtAddress, *txtTelNum;
  QPlainTextEdit *txtInterpret, *rtfRemarks;
  QDateTimeEdit* dtpResultDate;
  QPushButton* cmdVerifyPrint;
  QVector<QRadioButton*> optSex;    // 0 "Male", 1 "Female"
  QVector<QRadioButton*> optCivil;  // 0 "Child" .. 5 "Divorced"
};
template <class Ui>
Controls controlsOf(QDialog* window, Ui& ui) {
  return {window,
          ui.txtSname,
          ui.txtFname,
          ui.txtMname,
          ui.txtAge,
          ui.txtHospNo,
          ui.txtAdmNo,
          ui.txtTransNo,
          ui.txtRoomNo,
          ui.txtTest,
          ui.txtDoctor,
          ui.txtRadioID,
          ui.txtRadio,
          ui.txtRadioID2,
          ui.txtRadio2,
          ui.txtXrayNo,
          ui.txtControlNum,
          ui.txtAddress,
          ui.txtTelNum,
          ui.txtInterpret,
          ui.rtfRemarks,
          ui.dtpResultDate,
          ui.cmdVerifyPrint,
          {ui.optSex_0, ui.optSex_1},
          {ui.optCivil_0, ui.optCivil_1, ui.optCivil_2, ui.optCivil_3, ui.optCivil_4, ui.optCivil_5}};
}

// The window as both are made: no title bar (the band stands in for it), fixed at its size
// in twips, a small font, the result text in a fixed-pitch font so it keeps its columns as
// the report prints it, the address and telephone hidden, Alt+P for Save/Print only (which
// shares its letter with Verify/Print), and a typed apostrophe arriving as a backtick in
// every box.
void setUpWindow(const Controls& c, int widthTwips, int heightTwips);
// Every box empty (the date picker aside), the interpretation and remarks editable, "Male"
// and "Single" selected: how each showing starts.
void clearToDesign(const Controls& c);

// A civil-status code "0" to "5" selects that option; any other leaves the group as it is.
void selectCivilStatus(const Controls& c, const QString& code);
// "M" selects "Male", "F" "Female"; any other code leaves the group as it is.
void selectSex(const Controls& c, const QString& code);
// A doctor's name as the lists give it: first, middle and last name joined by single blanks.
QString fullName(const QString& first, const QString& middle, const QString& last);

// Whether the result date picker holds a date; when it does not, says so and gives it the
// focus (nothing goes on with the date it would fall back to).
bool resultDateHolds(QDateTimeEdit* picker);

// What either window asks before it saves a result that names no radiologist.
QString noRadiologistQuestion();

// The result on the window as a doubt names it: "the result of request 6 for DOMINGO, PATRICIA SY".
QString resultWords(const Controls& c);
// What a commit of the window's save stored, as a doubt names it: the result, or on the
// correction window the correction of it ("the correction of the result of request 35102 for
// DOMINGO, PATRICIA SY"); with the verification committed together, both ("… and its
// verification" were stored); without `save`, the verification alone that a save kept after
// all still took ("the verification of …").
ui::Stored savedWords(const Controls& c, bool correction, bool save, bool verify);

// Verifying takes the verification right (the right of the main window's Verify button).
bool mayVerify();
// Verify/Print enabled as the window's state says, and never for a user without that right.
void enableVerifyPrint(QPushButton* button, bool enabled);

// The print record as the entry window sends it, from the fields as they stand; the
// stored-result window changes the values it sends otherwise.
PrintRecord printRecordOf(const Controls& c);

}  // namespace results::freetext
