#pragma once
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <memory>

namespace db {
class Recordset;
class RecordsetStream;
}

namespace ui {

// The legacy flexible grid on a QTableWidget: text cells addressed by row and column, where
// row 0 and column 0 count as cells as well when they are fixed (heading row, fixed first
// column). Fixed rows and columns are 0 or 1; they stay in place while the data scrolls.
//
// Events (the signals) follow the legacy order for moves the user makes with the mouse or
// the keyboard: LeaveCell while row() and col() still name the old cell, then RowColChange
// and EnterCell on the new one; Click after the mouse button is released. Moves made in code
// (setRow, setCol, setRows...) raise no event: the owner runs its own steps around them.
class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // Rows and columns, fixed ones included.
  int rows() const { return rowCount() + fixedRows_; }
  void setRows(int n);
  int cols() const { return columnCount() + fixedCols_; }
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  QString textMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // The current cell's text.
  QString text() const { return textMatrix(row_, col_); }
  void setText(const QString& t) { setTextMatrix(row_, col_, t); }

  // The current cell. Setting it raises no event. A list (rows selected whole) keeps it in a
  // shown column: a data row's cell set in the fixed column or in a hidden one, or whose column
  // is hidden, is taken in the first shown column of its row. A list lights its current row and
  // only it, after any input (keepCurrentRowLit), and scrolls it into view when it is set.
  using QTableWidget::row;
  int row() const { return row_; }
  int col() const { return col_; }
  void setRow(int r);
  void setCol(int c);
  void setCurrent(int r, int c);

  // Widths in twips; width 0 hides the column. -1 gives the grid's default width.
  int colWidth(int col) const;
  void setColWidth(int col, int twips);

  // The current cell's rectangle in the grid's own coordinates (empty for a fixed cell).
  QRect cellRect() const;
  int cellLeft() const { return cellRect().left(); }
  int cellTop() const { return cellRect().top(); }
  int cellWidth() const { return cellRect().width(); }
  int cellHeight() const { return cellRect().height(); }

  // The first data row shown at the top.
  int topRow() const;
  void setTopRow(int r);

  // Appends a row; `tabbedText` fills its cells from column 0, separated by tabs.
  void addItem(const QString& tabbedText = {});

  // Takes the rows of a record set: the heading row holds the column names, the data rows
  // its values; the record set's first column stands in the first non-fixed column. A long
  // list makes its cells as they come into view (LazyRows); textMatrix reads every row.
  void bind(const db::Recordset& rs);
  // The same for rows still being read (Connection::openStream): the grid grows as they come.
  void bind(std::shared_ptr<db::RecordsetStream> rows);
  // Makes the cells of every bound row now, for code that works on the grid's items.
  void fillAll();

  // The alignment of a column's heading in the fixed row (the header's own, centred, by default).
  void setFixedAlignment(int col, Qt::Alignment alignment);

  // Bold text of one cell (a heading cell among them).
  void setCellFontBold(int row, int col, bool bold);
  bool cellFontBold(int row, int col) const;

  // Redraw off while many cells change.
  void setRedraw(bool on) { setUpdatesEnabled(on); }
  bool redraw() const { return updatesEnabled(); }

 signals:
  void EnterCell();
  void LeaveCell();
  void RowColChange();
  void Click();
  void DblClick();
  void GotFocus(Qt::FocusReason reason);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  // Typing on the grid itself does not jump to a matching cell.
  void keyboardSearch(const QString&) override {}
  // The arrow and page keys move the row also while the current column is too narrow to show
  // (a hidden key column): the move goes as from the row's first shown column and ends there.
  // Qt's own view would not move at all.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  QTableWidgetItem* headerItem(int row, int col) const;
  QTableWidgetItem* ensureHeaderItem(int row, int col);
  void userMoved(int qtRow, int qtCol);
  void syncQtCurrent();
  // The first column that shows (Qt's numbering), -1 when none does.
  int firstShownColumn() const;

  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int row_ = 0;
  int col_ = 0;
  QString corner_;
  bool corner_bold_ = false;
  bool silent_ = false;
  int fixedColTwips_ = -1;
};

}  // namespace ui
