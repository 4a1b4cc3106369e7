#pragma once
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/ui/Clickable.h"
#include "platform/ui/SaveDoubt.h"
#include "requests/PatientBoxes.h"
#include "shell/ModFuncReport.h"

class QAbstractButton;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace db {
class Connection;
}

// What the two request windows (in-patient and out-patient) share: the leave checks of their
// boxes, the requesting doctor, the posting of a save in one transaction, the rows that both
// post, the charge slip and the cost-centre slip.
namespace requests {

class ChargeGrid;

// The leave checks of a window's boxes: a box's check runs when the focus leaves it for
// another control of the window, and before the action of a button clicked while the box
// has the focus. A refused check keeps the focus in the box, and the button's action does
// not run; a check that lets the box go, a list or message it showed included, runs the
// button's action after it. Exempt controls (Close) take the focus and run their action
// without a check.
//
// A box is unchecked when the user changed it, or when the focus left it without its check
// passing for what it holds (a list or another window took the activation and the window's
// activation step put the focus elsewhere, or the window moved the focus itself). A save
// button runs the check of every unchecked box before its action: the first that refuses has
// shown its own message, gets the focus, and the save does not run. What the program puts
// into a box (a doctor chosen from a list, a record it filled in, the check's own rewrite)
// is not held against it until the user changes it or the focus leaves it unchecked.
class LeaveChecks : public QObject {
  Q_OBJECT
 public:
  // `alive` tells whether the window is loaded; nothing is checked or run while it is not.
  LeaveChecks(QWidget* window, std::function<bool()> alive);

  void add(QLineEdit* box, std::function<bool()> check);
  void exempt(QWidget* control);
  // Connects the button's click to `action`, behind the leave check of the box that has
  // the focus (none for an exempt button).
  void onClick(QAbstractButton* button, std::function<void()> action);
  // The same for a button that saves: the unchecked boxes' checks run too (pendingPass).
  void onSave(QAbstractButton* button, std::function<void()> action);
  // Runs the check of every unchecked box, in the order they were added; at the first that
  // refuses, puts the focus in its box and gives false.
  bool pendingPass();
  // Runs the check of `box` now (its Enter key, say); gives whether it passed.
  bool run(QLineEdit* box) { return passes(box); }
  // Runs `fn` with the checks off (focus moves the window makes itself).
  void quietly(const std::function<void()>& fn);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool passes(QLineEdit* box);
  // A focus-out of `box`: its check runs when the focus went to another control of the window.
  void leave(QLineEdit* box, Qt::FocusReason reason);
  void connectClick(QAbstractButton* button, std::function<void()> action, bool saves);

  QWidget* window_;
  std::function<bool()> alive_;
  QHash<QWidget*, std::function<bool()>> checks_;
  QVector<QLineEdit*> boxes_;  // in the order added
  QSet<QWidget*> unchecked_;
  // What a box held when its check last passed.
  QHash<QWidget*, QString> passed_;
  // The text of the user's last change of a box, to tell it from the program's.
  QHash<QWidget*, QString> userText_;
  QSet<QWidget*> exempt_;
  // A check refused as a mouse press took the focus: that press and its release reach
  // nothing, so the clicked control does not act.
  ui::ClickSwallower* swallower_;
  bool quiet_ = false;
};

// --- Patient boxes -------------------------------------------------------------------------

// Whether a billing date falls on the server's date (`today`, "mm/dd/yyyy").
bool isBillingDateToday(const QString& billingDate, const QString& today);
// Ticks option `index` of an option array (the others untick); an index outside the array
// changes nothing.
void selectOption(const QVector<QRadioButton*>& options, int index);
// The option array of a civil-status code: "0" to "5"; -1 for any other code.
int civilStatusIndex(const QString& code);
// Ticks option `index` of an option array; an index outside the array leaves every option
// unticked.
void selectOnly(const QVector<QRadioButton*>& options, int index);

// --- The requesting doctor -------------------------------------------------------------------

// "...": the doctor list with empty criteria; a chosen doctor fills the code and the name
// (last name, ", ", first and middle name). Gives whether one was chosen.
bool pickDoctor(QLineEdit* txtDoctorID, QLineEdit* txtDoctor);
// The doctor list searching `criteria`: a doctor found or chosen fills the name ("DR. " last
// name "," first and middle name) and the code. Gives whether one was.
bool lookUpDoctor(const QString& criteria, QLineEdit* txtDoctorID, QLineEdit* txtDoctor);
// The doctor code check: "0" passes unchanged; any other text goes to the doctor list, and
// a doctor found fills the name ("DR. " last name "," first and middle name) and the code;
// none found shows the invalid-code message and gives false.
bool checkDoctorCode(QLineEdit* txtDoctorID, QLineEdit* txtDoctor);
// The check before a save: both the doctor's code and name are filled; otherwise the user is
// told that the charges need a requesting doctor, and false.
bool doctorGiven(const QLineEdit* txtDoctorID, const QLineEdit* txtDoctor);

// --- A save --------------------------------------------------------------------------------

// A patient's name as the windows show it: the last name, ", ", the first and the middle
// name, each trimmed; empty while all three are.
QString patientName(const QString& last, const QString& first, const QString& middle);
// The name the patient block shows.
QString patientName(const PatientBoxes& p);

// The patient a save charges, by the numbers its boxes hold: the hospital number and the
// admission or registration number (a walk-in's is "CASH"). `idName` is what the window
// calls the second number ("admission number", "registration number").
struct ChargedPatient {
  QString hospNum;
  QString idNum;
  QString idName;
  QString name;  // as the window shows it, for the words of a save in doubt
};

// A save refused before anything was written or any number taken: its patient lacks a
// number (`missing`: "hospital number", the ID number's name, or both joined by "and").
struct PatientMissing {
  QString missing;
};

// Requests, charges, doctors' fees, stock and assessments are posted only to a patient
// known by both numbers: a box empty or holding only blanks throws PatientMissing.
void requirePatient(const ChargedPatient& patient);
// The message of a save refused for a patient's missing number.
void tellPatientMissing(const PatientMissing& e);

// Posts one save as one transaction on the program's connection: `number` gives the
// charge-slip number (taken inside the transaction), `post` sends every row under it, both on
// the connection they are given. Gives the number when everything landed. A save for a
// patient without both numbers (requirePatient) is refused before the transaction begins.
// After a database error, or an examination its receipt did not pay (ExaminationNotPaid),
// nothing stays posted, no number is spent, the user is told why, and nothing comes back.
// `writes`: the databases the save writes (Connection::beginTransactionWriting). A save whose
// commit is in doubt is held in the window's `doubt` for the patient, with `entry` (what the
// save stores: its lines and doctor, ChargeGrid::entryValues) and `action` (the button pressed,
// as the doubt numbers them), and each save of the patient asks there first: when the server
// kept the held save of the same entry after all, its number comes back and nothing is posted.
std::optional<QString> postSave(const ChargedPatient& patient, const QVariantList& entry, int action,
                                const std::function<QString(db::Connection&)>& number,
                                const std::function<void(db::Connection&, const QString&)>& post,
                                const QStringList& writes, ui::SaveDoubt& doubt);

// The message of a save with nothing to post.
void tellNothingToSave();

// --- A request paid at the cashier -----------------------------------------------------------

// Whether a request is saved under a receipt: its O.R. number begins with the capitals "OR".
bool paidAtCashier(const QString& orNumber);
// The number requests are saved under, as words name it: "O.R. number OR104540" for a
// receipt's, else "charge slip C4109W".
QString slipWords(const QString& number);

// An examination line of a paid request that takes no paid line of its receipt: none of its
// code is left, or those left were paid for other figures (`paid`, each "quantity x amount").
struct ExaminationNotPaid {
  int line = 0;  // the grid line, from 1
  QString code;
  QString name;
  QString orNumber;  // as its box holds it
  QString quantity;  // the line's quantity and amount as its cells hold them
  QString amount;
  QStringList paid;  // the figures of the code's paid lines left; empty: none is left
};

// A paid request goes under its receipt only with what the receipt paid, each paid line
// once: inside the save's transaction, the examination of grid line `line` takes one line of
// the receipt `orNumber` (as its box holds it) of the department `revenueID` that paid the
// same code (as the line holds it) for the same quantity and the same amount to the cent
// (`quantity` and `amount` as the line's cells hold them, which is what the request stores),
// and that no request has taken yet, and marks it requested (RADIOLOGY..spRadio_CashUpdate).
// With none left it throws ExaminationNotPaid, so that the save is rolled back whole. The
// save's write lock on the billing database keeps another workstation from taking the same
// paid line meanwhile.
void takePaidLine(db::Connection& conn, const QString& orNumber, const QString& revenueID, int line,
                  const QString& code, const QString& name, const QString& quantity, const QString& amount);

// A request row that carries no charge of the department (a reader's fee, a supply), as
// RADIOLOGY..spOB_SaveRequestOnly takes it.
struct RequestOnlyLine {
  QString hospNum;
  QString idNum;
  QString itemCode;
  QString doctorID;
  QString quantity;
  QString amount;
  QString roomNum;
  QString slip;
  QString deptCode;
};

// A supply's movement on the stock card; `inventoryCode` travels in the stock-type argument.
struct StockCardLine {
  QString inventoryCode;
  QString hospNum;
  QString idNum;
  QString itemCode;
  QString slip;
  double quantity = 0;
  double amount = 0;
  QString location;
  QString roomNum;
};

// The rows both request windows and the cashier post (every value bound, as the boxes and
// cells hold it), each on the connection it is given, so that it lands in that connection's
// transaction.
void postDoctorFee(db::Connection& conn, const QString& kind, const QString& slip, const QString& idNum,
                   const QString& doctorCode, const QString& amount);
void postRequestOnly(db::Connection& conn, const RequestOnlyLine& line);
void postNursingUpdate(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& itemCode);
void postStockCard(db::Connection& conn, const StockCardLine& line);

// The film counts of the grid's current line in the film dialog, then on to the next cell.
void editFilms(ChargeGrid& grid);

// Nursing mode: the first set-up of the grid is done; the station's waiting lines of
// `idNumber` come into the grid, which is enabled, and the second set-up keeps them. Each
// keeps its department and code as those of its look-up (ChargeGrid::takeAsHanded).
void loadNursingLines(ChargeGrid& grid, const QString& idNumber);
// Empties the grid's lines, so that its set-up starts from one empty line.
void clearLines(ChargeGrid& grid);

// --- Slips ---------------------------------------------------------------------------------

// Save/Print: empties the user's print buffer, lets `fill` put the slip's lines there (a
// cash assessment's; a request's lines are copied by the template's procedure) and previews
// "Chargeslip_NewFormat.rpt" for the slip (or assessment) number and the patient's number,
// the hourglass over the program until the preview is closed.
void previewChargeSlip(const QString& slip, const QString& idNumber, const std::function<void()>& fill = {});

// The cost-centre slip's values, by the template's parameter names.
struct CostCenterSlip {
  QString title;
  QString patient;
  QString company;
  QString admNo;
  QVariant chargeDate;
  QString hospNum, roomNum, doctor, age;
  bool nursing = false;
  QString slip;
  QString requestingNurse;
};
ModFunc::NameTable costCenterNames(const CostCenterSlip& s);
// The cost-centre slip "ChargeSlipNew.rpt" with its tables on the reports database: printed
// at once on the default printer (in-patient), or previewed titled "Charge Slip " and the
// number (out-patient).
void printCostCenterSlip(const ModFunc::NameTable& names);
void previewCostCenterSlip(const ModFunc::NameTable& names, const QString& slip);
// After a save: the main window shows the next number to issue.
void showNextChargeSlip();
// The nurse's name (last, ", ", first, " ", middle) for an employee ID; the ID itself when
// no employee has it.
QString requestingNurseName(const QString& employeeID);
// The hospital's tax identification text (a setting).
QString hospitalTin();

}  // namespace requests
