#pragma once
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class QTableWidget;

namespace films {

// The seven film counts of a request line, one per film size, in fixed slots. The slot
// number (1 to 7) is the film code the grids show.
struct FilmCounts {
  static constexpr int Slots = 7;

  std::array<qint16, Slots> count{};  // count[0] is slot 1

  qint16& operator[](int slot) { return count[size_t(slot - 1)]; }
  qint16 operator[](int slot) const { return count[size_t(slot - 1)]; }
  bool operator==(const FilmCounts&) const = default;

  // "8x10", "10x12", "11x14", "14x14", "14x17", "15x30", "17x24".
  static QString sizeCaption(int slot);
  // The request row's columns: "Film1".. for films used, "FilmWaste1".. for films wasted.
  static QString usedColumn(int slot);
  static QString wastedColumn(int slot);
};

// The cell editor of the film count grid: a borderless line edit that selects its whole
// text when it gets the focus, so typing replaces the count.
class CellEditor : public QLineEdit {
  Q_OBJECT
 public:
  explicit CellEditor(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// The film count grid of every film dialog: 3 columns and 8 rows, row 0 and columns 0
// and 1 fixed, so only the count cells (column 2, rows 1 to 7) become current. A cell
// editor lies over the current count cell; what it holds is written into the cell at
// every change. Up and Down (and Enter) move between the seven rows.
//
// The grid and the editor belong to the dialog (its `grdTable` and `txtEntry`) and share
// one parent widget; this object drives them.
class FilmCountGrid : public QObject {
  Q_OBJECT
 public:
  static constexpr int CountColumn = 2;

  FilmCountGrid(QTableWidget* grid, QLineEdit* editor, QObject* parent = nullptr);

  // Builds the grid afresh: headers "Film Code", "Film Size" and `countHeader`, slot
  // numbers and size captions, empty count cells; the editor hidden, row 1 current.
  void build(const QString& countHeader);

  QString countText(int slot) const;
  void setCountText(int slot, const QString& text);

  // The current count row (1 to 7).
  int currentRow() const;
  // Shows the editor over the current count cell with its text and gives it the focus.
  void enterCell();
  // Hides the editor.
  void leaveCell();
  // Makes `row` (1 to 7) current and enters it.
  void goToRow(int row);

  // True when at least one count cell begins with a number above 0 (not rounded).
  bool anyAboveZero() const;
  // Reads the seven counts by the count reading rule. A count outside the 16-bit range is
  // refused: a message names its film size, its cell becomes current, the grid keeps
  // every text and false comes back (`out` is then left as it was).
  bool readCounts(FilmCounts& out);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
  void onEditorTextChanged(const QString& text);

  // Guarded: the dialog may destroy the grid before the editor, whose destructor still
  // sends events through this filter.
  QPointer<QTableWidget> grid_;
  QPointer<QLineEdit> editor_;
  bool building_ = false;
};

}  // namespace films
