#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "requests/ChargePolicy.h"

class QLabel;
class QLineEdit;
namespace ui {
class FlexGrid;
}

namespace requests {

// The charge grid engine: the table of charge lines of a window (examinations, doctors'
// fees, supplies) with its cell editor, moves, look-ups, line amounts and total. The window
// owns the controls (the grid `grdTable`, the editor `txtEntry` laid over the current cell,
// the total `txtTotal`, the department legend `lblDept`) and hands them over with the policy
// that says how its grid differs from the others.
//
// The cell editor is driven here, not by the grid control's events: a confirmed cell runs
// the advance, which is the leave-cell step, MoveToNextCell and the enter-cell step, in this
// order. Moves the user makes in the grid (mouse, arrow keys while no cell is edited) run the
// leave-cell step and then the enter-cell step on the new cell. After every change of the
// current cell the editor lies over the new cell when that cell is editable and is hidden
// otherwise; what is typed always lands in the cell the editor lies over.
class ChargeGrid : public QObject {
  Q_OBJECT
 public:
  ChargeGrid(ui::FlexGrid* grdTable, QLineEdit* txtEntry, QLineEdit* txtTotal, QVector<QLabel*> lblDept,
             std::unique_ptr<ChargePolicy> policy, QObject* parent = nullptr);
  ~ChargeGrid() override;

  ChargePolicy& policy() const { return *policy_; }
  PatientContext& patient() { return patient_; }
  const PatientContext& patient() const { return patient_; }

  // Set-up: the department legend, the grid cut back to its heading row and one data row
  // (which keeps its texts), headings, widths and the per-column tables.
  void InitChargeGrid();

  // Per-column tables, indexed by column number (entry 0 unused). Callers may change
  // ColumnLocked around their own moves and put it back afterwards.
  QVector<bool> ColumnLocked;
  QVector<bool> ColumnLookup;
  QVector<int> ColumnKind;

  // Changes entries of ColumnLocked for the time of one move and puts them back when it
  // goes out of scope: `ColumnLocks keep(g, {4, 5, 6}); keep.set(6, false); g.Advance();`
  class ColumnLocks {
   public:
    ColumnLocks(ChargeGrid& g, std::initializer_list<int> cols);
    ~ColumnLocks();
    void set(int col, bool locked);
    ColumnLocks(const ColumnLocks&) = delete;
    ColumnLocks& operator=(const ColumnLocks&) = delete;

   private:
    QVector<bool>& table_;
    QVector<QPair<int, bool>> saved_;
  };

  // --- Cells ---
  // Where a kind of column stands (-1: none).
  int column(Col c) const { return policy_->column(c); }
  // Current cell, and the rows: data rows are 1 to rows() - 1.
  int row() const;
  int col() const;
  int rows() const;
  // A cell's text by kind of column ("" when the grid has no such column).
  QString cell(int row, Col c) const;
  void setCell(int row, Col c, const QString& text);
  // The leading number of a cell (0 for empty or non-numeric text).
  double value(int row, Col c) const;
  QString cellAt(int row, int col) const;
  // What a save of the grid stores, to tell one entry from another: the department, code,
  // quantity and amount of every line with a code, whatever the lines' order in the grid, and
  // the requesting doctor by code (by name only where the code is "0"). A line's name and
  // prices, which its look-up writes, are not part of it.
  QVariantList entryValues(const QString& doctorID, const QString& doctorName) const;
  void setCellAt(int row, int col, const QString& text);
  // The current row's department and whether a column is the current one.
  bool atColumn(Col c) const { return col() == column(c) && column(c) >= 0; }
  // The department's own revenue ID (gstrRevenueID).
  static QString revenueID();

  // --- The editor ---
  bool isEditing() const { return editing_; }
  QString editorText() const;
  // Sets the editor's text; the change lands in the cell under the editor.
  void setEditorText(const QString& text);

  // Which lines the window's save writes; the total counts these and no other. Without a
  // rule of the window's, every line with a code.
  void setSavedLines(std::function<bool(int row)> saves);
  bool savesLine(int row) const;

  // --- Steps (the windows' handlers and the look-ups call these) ---
  void EnterCell();
  void LeaveCell();
  // Leave-cell step, MoveToNextCell, enter-cell step.
  void Advance();
  void MoveToNextCell();
  void ComputeRowAmount();
  // The total: the amounts, each to the cent, of the lines the save writes.
  void ComputeTotal();
  // What confirming cell (row, col) does to the numbers of its line: a quantity gives the
  // line's amount (0 or none becoming 1 where the window says so), an amount is written to
  // the cent; then the total.
  void SettleNumbers(int row, int col);
  // The cell being edited, when it was changed since its editor opened, settles as Enter
  // settles it, without moving on (SettleNumbers); the editor, when it stays, shows what the
  // cell then holds. Every way of leaving the cell runs this (Enter, Escape, a move, a click
  // in the grid, the focus going elsewhere), and a save runs it before it reads the lines.
  void SettleCell();
  // The editor's focus step on a Quantity cell writes the line's quantity: through the editor
  // (the cell follows it) or, with `editorToo` false, into the cell alone, the editor staying as
  // it opened. When the cell held something else, the line's amount (Price x Quantity, as Enter
  // makes it) and the total follow at once, so that the line shows what a save stores; the
  // quantity the cell held already leaves the amount as it stands (a surcharge stays until Enter).
  void SetOpeningQuantity(const QString& quantity, bool editorToo = true);
  // Sends the user to a cell: leave-cell step, the cell made current, enter-cell step.
  void EditCell(int row, int col);
  // Enter in the editor: the column's work, then the look-up or the advance.
  void EnterKey();

  // --- Look-ups (Enter in the Department and Code columns) ---
  void LookupCell(const QString& text, const QString& department);
  bool ValidateDepartment(const QString& text);
  bool LookupExam(QString text);
  bool LookupDoctorFee(const QString& text);
  bool LookupSupply(const QString& text, const QString& location);
  bool IsExamAlreadySelected(int row, const QString& code);
  // How often the examination look-up runs a step again after "no current record".
  static constexpr int kNoCurrentRecordRetries = 1;

  // --- Checks of the numbers of a line ---
  // What a line may hold: a quantity above 0 and up to kMaxQuantity, a price and an amount
  // from 0 to kMaxAmount.
  static constexpr double kMaxQuantity = 9999;
  static constexpr double kMaxAmount = 9999999.99;
  // Whether the editor of column `col` may hold `text`: the column's characters (kinds 2
  // and 3) and, for Quantity, Price and Amount, a leading number in range. Typed, pasted
  // and dropped text alike is refused as a whole when it is not.
  bool acceptsText(int col, const QString& text) const;
  // The save's check of every line with a code: its department and its code are those its
  // look-up gave (entering a Department cell can rewrite the department, a code typed over
  // and left without Enter is not looked up, and the save posts a line by both), the save
  // posts the line (setSavedLines), a quantity is given (a doctor's fee, whose amount is
  // typed, may have none), and Quantity, Price and Amount are empty or a number as a whole
  // (the text the save sends is the figure the grid shows) and in range. On the first fault:
  // a message naming the line (and the column), the user sent to that cell, and false.
  bool CheckLines();
  // The save's check that it stores something: some line the save posts (setSavedLines).
  // When none does (every code emptied, say), the user is told that there are no entries to
  // be saved, and false.
  bool CheckAnyLineSaved() const;
  // What line `row` held when its code was last looked up: its department and its code.
  struct LookUp {
    QString department;
    QString code;
  };
  // None: the line's code was never looked up here nor handed over.
  std::optional<LookUp> lookedUp(int row) const;
  // Line `row` was put in by the program, not typed (a preloaded or a nursing line): the
  // department and code it holds count as those of its look-up, so that a change to either
  // is refused at the save as a line retyped. A line without a code keeps nothing.
  void takeAsHanded(int row);
  // Why the text of a cell cannot be charged: the line, the column, the text and what the
  // column takes. Shown when a check refuses a cell (CheckLines, a text the editor refuses
  // as it is typed, pasted or dropped).
  QString refusalText(int row, int col, const QString& text) const;

  // --- Prices of all lines ---
  // The Portable box: examination lines take their portable or regular price.
  void ApplyPortable(bool ticked);
  // A surcharge percentage picked: own examinations by the percentage, every other line
  // by a fixed 30 percent, each from Price x Quantity anew; then the total of the amounts
  // as written.
  void ApplySurcharge(double percent);
  // The surcharge taken off: Amount = Price x Quantity again, and the total.
  void RemoveSurcharge();
  // The client's special HMO rates over every line (writes plain numbers; no total).
  void InitSpecializedRates(const QString& idNumber);

  ui::FlexGrid* grdTable;
  QLineEdit* txtEntry;
  QLineEdit* txtTotal;
  QVector<QLabel*> lblDept;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class CellCheck;
  void openEditor();
  void placeEditor();
  void onEditorChanged();
  void tellRefused(int row, int col, const QString& text);
  bool filterKey(QKeyEvent* e);
  void onGridFocus(Qt::FocusReason reason);
  void onGridClick();
  // The open editor shows what its cell holds, as settled: after the engine rewrote the cell
  // under it (a line settled, every line repriced).
  void editorShowsCell();
  void rewriteAmounts(double percent, bool surcharge);
  // Remembers, with line `row`'s code cell, the department and code of its look-up.
  void rememberLookUp(int row);
  // The amount of line `row` after a look-up wrote its price: Price x Quantity when the line
  // holds a quantity already (its code looked up again), and the total.
  void amountAfterLookUp(int row);
  // The refusals of CheckLines that send the user to a cell of line `row`.
  bool checkLookUp(int row);
  bool checkSaved(int row);
  // Sends the user to cell (row, col) of a refused line; the editor stays where it is when
  // it is there already.
  void returnTo(int row, int col);
  // Price x Quantity (or Price alone) x factor of line `row`, exactly, to the cent.
  QString lineAmount(int row, bool withQuantity = true, double factor = 1) const;

  std::unique_ptr<ChargePolicy> policy_;
  PatientContext patient_;
  bool editing_ = false;
  int editRow_ = -1;
  int editCol_ = -1;
  bool focusingGrid_ = false;
  CellCheck* check_ = nullptr;
  // The editor's text is being set by the engine, not typed.
  bool settingEditor_ = false;
  // What the cell being edited held when its editor opened (or it last settled).
  QString openedText_;
  std::function<bool(int)> savesLine_;
};

}  // namespace requests
