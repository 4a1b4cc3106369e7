#pragma once
#include <QString>
#include <QVector>
#include <functional>

#include "components/search/clsQuillon.h"
#include "components/supplies/clsDrug.h"
#include "platform/ui/Ui.h"

namespace requests {

class ChargeGrid;

// What a column of a charge grid holds. Each window's policy says where each one stands
// (or that the grid has no such column).
enum class Col {
  Department,      // revenue ID of the line's department
  Code,            // examination, doctor or supply code
  Name,            // "Exam" / "Particular": the department's name, then the line's name
  Price,
  Quantity,
  Amount,
  Classification,
  Film,            // the film button's column
  EditFlag,        // "Can Edit?" / "FixedPrice"
  Regular,         // regular price of an examination
  Portable,        // portable price of an examination
  Film1,           // the first of the seven film counts
  LocationID,      // stock location of the line's department
  InventoryCode,   // inventory code of the line's department
};

// The filter on characters typed into a column.
enum KeyKind {
  KeyAny = 0,           // any character
  KeyUpper = 1,         // letters turn upper-case
  KeySignedNumber = 2,  // only "1234567890.+-"
  KeyNumber = 3,        // only "1234567890.+"
};

// One column as the set-up makes it.
struct ColumnDef {
  QString heading;
  int width = 0;  // twips; 0 hides the column, -1 leaves the grid's default
  bool locked = true;
  bool lookup = false;
  int kind = KeyAny;
};

// The patient the window charges, as far as the prices depend on it. The window fills it
// when it accepts a patient and keeps it current (the Portable box, for one).
struct PatientContext {
  // The admission or out-patient number as the window shows it (txtAdmNo, txtOPDNo).
  QString patientNumber;
  // The in-patient's room class, one letter "A" to "H" (any case), or empty.
  QString roomClass;
  // The Portable box is ticked: examination lines take their portable price.
  bool portable = false;
  // A confined patient (the cash assessment's patient type).
  bool confined = false;
  // Whether an admission belongs to the sponsored category; given the trimmed number.
  // Without one, the admission's type is read (isQuorvelPatient).
  std::function<bool(const QString& admissionNumber)> isSponsored;
  // The out-patient's HMO test (the window's Check_IfHMO); given the number as shown.
  // Without one, no patient is an HMO patient.
  std::function<bool(const QString& idNumber)> isHmo;
};

// Everything in which the charge grids of the windows differ: the column map, the per-column
// tables, the steps of the cell editor, the prices and the lines the look-ups write. The
// engine (ChargeGrid) runs the common frame and asks its policy at each of these points.
class ChargePolicy {
 public:
  virtual ~ChargePolicy() = default;

  // --- Layout ---
  // The columns from 0 (the fixed column) to the last.
  virtual QVector<ColumnDef> columns() const = 0;
  // Where a kind of column stands, -1 when the grid has none.
  virtual int column(Col c) const = 0;
  // How many department legend labels the window has.
  virtual int legendLabels() const = 0;

  // --- The cell editor ---
  // The enter-cell step before the editor opens: may write cells or move on; gives whether
  // the editor opens on the (then) current cell.
  virtual bool enterCell(ChargeGrid& g) = 0;
  // The editor's focus step, right after it opened; may run the advance.
  virtual void editorFocus(ChargeGrid& g) = 0;
  // Enter in the editor: the column's own work. Gives false when nothing more follows;
  // true goes on with the look-up (look-up columns) or the advance. By default: on
  // Quantity or Amount, the numbers of the line (ChargeGrid::SettleNumbers).
  virtual bool enterKey(ChargeGrid& g);
  // Escape in the editor.
  virtual void escape(ChargeGrid& g) = 0;
  // The leave-cell step, after the editor was hidden (a window's own controls over the
  // cell, such as a film button, are hidden here).
  virtual void leaveCell(ChargeGrid& g) {}
  // Up or Down in the editor; true when the key was taken.
  virtual bool arrowKey(ChargeGrid& g, int key) { return false; }
  // Whether the grid taking the focus opens the editor on the current cell.
  virtual bool opensOnGridFocus() const { return false; }
  // What Enter (and every other way of leaving the cell) does on a quantity of 0 (or none).
  enum class ZeroQuantity {
    BecomesOne,  // the quantity becomes 1
    Taken,       // taken as it stands: the line's amount becomes 0.00
  };
  virtual ZeroQuantity zeroQuantityOnEnter() const { return ZeroQuantity::Taken; }
  // Moving on from `row` opens the Amount column for good (MoveToNextCell, step 1).
  virtual bool opensAmount(const ChargeGrid& g, int row) const = 0;

  // --- Look-ups ---
  // The rate of the examination just found (the code search component's records).
  virtual double examRate(ChargeGrid& g, const clsQuillon& q) = 0;
  // The text of the edit-flag column for an examination of that Fixrate.
  virtual QString editFlag(const QString& fixrate) const = 0;
  // The already-charged warning after an examination was found.
  virtual bool warnsAlreadyCharged() const { return true; }
  // The duplicate test compares the typed text (true) or the code found (false).
  virtual bool duplicateByTypedText() const { return false; }
  // The icon of the message of an unexpected error in the examination look-up.
  virtual ui::Icon lookupErrorIcon() const { return ui::Icon::None; }
  // Writes the line of the doctor just found (and asks the fee where the window does).
  virtual void fillDoctorFee(ChargeGrid& g, const clsQuillon::Doctor& d) = 0;
  // The unit price of a supply just found.
  virtual double supplyPrice(ChargeGrid& g, clsDrug::Item& item) { return item.Invent.SellingPriceIn; }

  // --- Prices of all lines ---
  // The surcharge and its removal count the quantity (Price x Quantity) or the price alone.
  virtual bool surchargeCountsQuantity() const { return true; }
  // The Portable box reprices every line (true) or only lines with a regular price.
  virtual bool portableRepricesEveryLine() const { return false; }

 protected:
  // Building blocks of the steps that several grids share.
  // Enter-cell: asks the examination master whether the row's rate is fixed; the editor
  // opens on an unlocked column, or on Price when the rate is open; an empty Department
  // becomes the revenue ID when it opens.
  static bool openUnlockedOrOpenRatePrice(ChargeGrid& g);
  // Editor focus on Department: the cell (and, with `editorToo`, the editor) becomes the
  // revenue ID.
  static void departmentToRevenueID(ChargeGrid& g, bool editorToo);
};

}  // namespace requests
