/*
 * Adapts a QTableWidget to a numbering in which a fixed row and a fixed column (0 or 1 each) are
 * cells like the others. The fixed row lives in the horizontal header items, the fixed column in
 * the vertical header items, and the cell where they meet only in corner_ and corner_bold_. row_
 * and col_ hold the current cell in that numbering: syncQtCurrent() carries them to Qt's current
 * cell, and userMoved() carries a user's move back and raises the cell events. Code-made changes
 * run under Silently, so the currentCellChanged signals Qt raises on the way are not taken for
 * user moves. Bound rows may still be pending in LazyRows, which answers for them until makeRow()
 * or fillAll() turns them into items.
 */
#include "platform/ui/FlexGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/db/Recordset.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RowLit.h"
#include "platform/ui/Ui.h"

namespace ui {
namespace {
// Code that changes the grid marks itself, so that Qt's own current-cell signals raised
// on the way are not taken for the user's moves.
class Silently {
 public:
  // Saves the flag's value and sets it. The destructor restores the saved value instead of
  // clearing it, so nested scopes (setRows calling syncQtCurrent, which opens its own) keep the
  // flag set until the outermost one ends.
  explicit Silently(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~Silently() { flag_ = old_; }

 private:
  bool& flag_;
  bool old_;
};
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setTabKeyNavigation(false);
  setWordWrap(false);
  // Both headers start hidden and fixed in size. setFixedRows, setFixedCols and setColWidth show
  // them when they hold a fixed row or column.
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->hide();
  }
  verticalHeader()->setDefaultSectionSize(tw(270));
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  // A signal raised inside a Silently scope is no user move. Qt gives -1 when it clears its
  // current cell, which is no move either.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    if (!silent_ && r >= 0 && c >= 0) userMoved(r, c);
  });
  keepCurrentRowLit(this);
}

void FlexGrid::setRows(int n) {
  // Pending lazy rows become items before the row count changes.
  fillAll();
  Silently s(silent_);
  // n counts the fixed row too. For example, setRows(5) with a heading row leaves 4 Qt rows, and
  // setRows(0) leaves 0 Qt rows.
  n = std::max(n, fixedRows_);
  const int old = rowCount();
  setRowCount(n - fixedRows_);
  // With a fixed column, each new Qt row needs a vertical header item to hold its fixed cell. Rows
  // that were already there keep theirs.
  if (fixedCols_)
    for (int r = old; r < rowCount(); ++r) setVerticalHeaderItem(r, new QTableWidgetItem);
  // Keeps the current row inside the new count. With rows() at 0 it ends at 0, and syncQtCurrent
  // then clears Qt's current cell.
  if (row_ >= rows()) row_ = rows() - 1;
  if (row_ < 0) row_ = 0;
  syncQtCurrent();
}

void FlexGrid::setCols(int n) {
  // Columns added or taken away at the end leave the rows not yet made pending (LazyRows).
  Silently s(silent_);
  // As in setRows, n includes the fixed column, and each new column gets a header item for the
  // heading row.
  n = std::max(n, fixedCols_);
  const int old = columnCount();
  setColumnCount(n - fixedCols_);
  if (fixedRows_)
    for (int c = old; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  if (col_ >= cols()) col_ = cols() - 1;
  if (col_ < 0) col_ = 0;
  syncQtCurrent();
}

void FlexGrid::setFixedRows(int n) {
  // Any other count is clamped, so 3 gives 1.
  n = std::clamp(n, 0, 1);
  if (n == fixedRows_) return;
  // The rows are made into items first, because a row moves between the table and the header here.
  fillAll();
  Silently s(silent_);
  if (n == 1) {
    // The first row becomes the heading row.
    if (rowCount() == 0) insertRow(0);
    for (int c = 0; c < columnCount(); ++c) {
      // An empty cell gives a new blank header item, so every column has one.
      QTableWidgetItem* it = takeItem(0, c);
      setHorizontalHeaderItem(c, it ? it : new QTableWidgetItem);
    }
    // The corner cell has no Qt item of its own. Its text moves into corner_, and the vertical
    // header item that held it is deleted.
    if (fixedCols_) {
      QTableWidgetItem* v = takeVerticalHeaderItem(0);
      corner_ = v ? v->text() : QString();
      delete v;
    }
    // rows() is unchanged: 5 Qt rows with no fixed row become 4 Qt rows plus the heading row.
    removeRow(0);
    horizontalHeader()->show();
  } else {
    // Turning the heading off puts the header items back as a new Qt row 0. When there is a fixed
    // column, corner_ returns to that row's vertical header item, so rows() again stays the same.
    insertRow(0);
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* it = takeHorizontalHeaderItem(c);
      if (it) setItem(0, c, it);
    }
    if (fixedCols_) setVerticalHeaderItem(0, new QTableWidgetItem(corner_));
    horizontalHeader()->hide();
  }
  fixedRows_ = n;
  syncQtCurrent();
}

void FlexGrid::setFixedCols(int n) {
  n = std::clamp(n, 0, 1);
  if (n == fixedCols_) return;
  fillAll();
  Silently s(silent_);
  if (n == 1) {
    if (columnCount() == 0) insertColumn(0);
    for (int r = 0; r < rowCount(); ++r) {
      QTableWidgetItem* it = takeItem(r, 0);
      setVerticalHeaderItem(r, it ? it : new QTableWidgetItem);
    }
    if (fixedRows_) {
      QTableWidgetItem* h = takeHorizontalHeaderItem(0);
      corner_ = h ? h->text() : QString();
      delete h;
    }
    removeColumn(0);
    // The vertical header shows unless the fixed column's width was set to 0. With none set (-1),
    // it shows.
    verticalHeader()->setVisible(fixedColTwips_ != 0);
  } else {
    insertColumn(0);
    for (int r = 0; r < rowCount(); ++r) {
      QTableWidgetItem* it = takeVerticalHeaderItem(r);
      if (it) setItem(r, 0, it);
    }
    if (fixedRows_) setHorizontalHeaderItem(0, new QTableWidgetItem(corner_));
    verticalHeader()->hide();
  }
  fixedCols_ = n;
  syncQtCurrent();
}

QTableWidgetItem* FlexGrid::headerItem(int row, int col) const {
  // Maps a fixed cell to its header item: the heading row to the horizontal item of Qt column col
  // - fixedCols_, and the fixed column to the vertical item of Qt row row - fixedRows_. Callers
  // handle the corner cell before this.
  if (row < fixedRows_) return horizontalHeaderItem(col - fixedCols_);
  return verticalHeaderItem(row - fixedRows_);
}

QTableWidgetItem* FlexGrid::ensureHeaderItem(int row, int col) {
  QTableWidgetItem* it = headerItem(row, col);
  if (it) return it;
  it = new QTableWidgetItem;
  if (row < fixedRows_) setHorizontalHeaderItem(col - fixedCols_, it);
  else setVerticalHeaderItem(row - fixedRows_, it);
  return it;
}

QString FlexGrid::textMatrix(int row, int col) const {
  // An out-of-range cell reads as empty.
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return {};
  const bool fr = row < fixedRows_, fc = col < fixedCols_;
  if (fr && fc) return corner_;
  if (fr || fc) {
    QTableWidgetItem* it = headerItem(row, col);
    return it ? it->text() : QString();
  }
  // A real item wins. A cell without one reads the bound value only while its row is still pending
  // in LazyRows; once the row has been made, a cell with no item reads as empty.
  if (QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_)) return it->text();
  const LazyRows* lazy = LazyRows::of(this);
  return lazy && lazy->pending(row - fixedRows_) ? lazy->text(row - fixedRows_, col - fixedCols_) : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
  const bool fr = row < fixedRows_, fc = col < fixedCols_;
  if (fr && fc) {
    corner_ = text;
    return;
  }
  if (fr || fc) {
    ensureHeaderItem(row, col)->setText(text);
    return;
  }
  // A pending row gets its items first, so this cell and its neighbours are items afterwards.
  if (LazyRows* lazy = LazyRows::of(this)) lazy->makeRow(row - fixedRows_);
  QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_);
  if (it) {
    it->setText(text);
  } else if (!text.isEmpty()) {
    setItem(row - fixedRows_, col - fixedCols_, new QTableWidgetItem(text));
  }
}

void FlexGrid::setRow(int r) {
  if (r < 0 || r >= rows()) return;
  Silently s(silent_);
  row_ = r;
  syncQtCurrent();
}

void FlexGrid::setCol(int c) {
  if (c < 0 || c >= cols()) return;
  Silently s(silent_);
  col_ = c;
  syncQtCurrent();
}

// Row and column change together under one scope and a single sync, where setRow then setCol would
// sync twice.
void FlexGrid::setCurrent(int r, int c) {
  if (r < 0 || r >= rows() || c < 0 || c >= cols()) return;
  Silently s(silent_);
  row_ = r;
  col_ = c;
  syncQtCurrent();
}

void FlexGrid::syncQtCurrent() {
  Silently s(silent_);
  // A list highlights its current row from the current cell: that cell stands in a shown
  // column, or the view would light another row than the one its keys and buttons take (or,
  // in the fixed column, none).
  const bool unseenColumn = col_ < fixedCols_ ? row_ >= fixedRows_ : col_ < cols() && isColumnHidden(col_ - fixedCols_);
  // Only a list moves col_. A cell grid keeps the column code set, even a hidden one, and col_
  // also stays when no column is shown.
  if (selectionBehavior() == SelectRows && unseenColumn) {
    const int shown = firstShownColumn();
    if (shown >= 0) col_ = shown + fixedCols_;
  }
  // A fixed or out-of-range current cell has no Qt counterpart, so Qt's current index is cleared.
  // setCurrentCell is called only when the Qt cell differs.
  if (row_ >= fixedRows_ && col_ >= fixedCols_ && row_ < rows() && col_ < cols()) {
    if (currentRow() != row_ - fixedRows_ || currentColumn() != col_ - fixedCols_)
      setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
  } else if (currentIndex().isValid()) {
    setCurrentIndex(QModelIndex());
  }
}

int FlexGrid::colWidth(int col) const {
  if (col < fixedCols_) {
    if (fixedColTwips_ >= 0) return fixedColTwips_;
    // Twips are 15 per pixel here, so a 100-pixel column reads 1500. The fixed column gives its
    // stored width, or when none is set (-1), the shown vertical header's width.
    return verticalHeader()->isVisible() ? verticalHeader()->width() * 15 : 0;
  }
  const int c = col - fixedCols_;
  // A missing or hidden column reads 0.
  if (c >= columnCount() || isColumnHidden(c)) return 0;
  return columnWidth(c) * 15;
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col < 0 || col >= cols()) return;
  if (col < fixedCols_) {
    fixedColTwips_ = twips;
    // A width of 0, or a positive one that tw() turns into 0, hides the column. For the fixed
    // column, that means hiding the vertical header.
    if (twips == 0 || (twips > 0 && tw(twips) == 0)) {
      verticalHeader()->hide();
    } else {
      verticalHeader()->show();
      // -1 shows the header without fixing its width.
      if (twips > 0) verticalHeader()->setFixedWidth(tw(twips));
    }
    return;
  }
  const int c = col - fixedCols_;
  if (twips == 0 || (twips > 0 && tw(twips) == 0)) {
    setColumnHidden(c, true);
    // When the hidden column was the current one, syncQtCurrent moves a list's current cell to a
    // shown column.
    if (col == col_) syncQtCurrent();
    return;
  }
  setColumnHidden(c, false);
  // -1 gives the header's default section size.
  setColumnWidth(c, twips < 0 ? horizontalHeader()->defaultSectionSize() : tw(twips));
}

QRect FlexGrid::cellRect() const {
  if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= rows() || col_ >= cols()) return {};
  const QRect r = visualRect(model()->index(row_ - fixedRows_, col_ - fixedCols_));
  // visualRect is in viewport coordinates, so shifting by the viewport's position within the grid
  // gives the grid's own coordinates.
  return r.translated(viewport()->geometry().topLeft());
}

int FlexGrid::topRow() const {
  if (rowCount() == 0) return fixedRows_;
  // rowAt(0) is the Qt row at the top of the viewport. When there is none (-1), the scroll bar's
  // value is used, which counts rows because scrolling goes per item.
  const int q = rowAt(0);
  return (q < 0 ? verticalScrollBar()->value() : q) + fixedRows_;
}

void FlexGrid::setTopRow(int r) {
  if (r < fixedRows_ || r >= rows()) return;
  // The scroll bar counts Qt rows, so its value is the grid row less fixedRows_. Fixed or
  // out-of-range rows are ignored.
  verticalScrollBar()->setValue(r - fixedRows_);
}

void FlexGrid::addItem(const QString& tabbedText) {
  setRows(rows() + 1);
  const int r = rows() - 1;
  const QStringList parts = tabbedText.split(QLatin1Char('\t'));
  // An empty text leaves the new row blank.
  if (tabbedText.isEmpty()) return;
  // Parts fill from column 0, the fixed column included, and parts past the last column are
  // dropped.
  for (int c = 0; c < parts.size() && c < cols(); ++c) setTextMatrix(r, c, parts[c]);
}

// A finished record set is bound as a stream over its columns and rows.
void FlexGrid::bind(const db::Recordset& rs) { bind(std::make_shared<db::RecordsetStream>(rs.columns(), rs.rows())); }

void FlexGrid::bind(std::shared_ptr<db::RecordsetStream> stream) {
  Silently s(silent_);
  // Redraw goes off for the rebuild and is then restored to its earlier state, so a caller that
  // had turned it off keeps it off.
  const bool redraw = updatesEnabled();
  setUpdatesEnabled(false);
  // The earlier binding's lazy rows are dropped before the contents are cleared.
  LazyRows::drop(this);
  clearContents();
  const int fieldCount = stream->fieldCount();
  setCols(fieldCount + fixedCols_);
  if (fixedRows_)
    for (int c = 0; c < fieldCount; ++c) setTextMatrix(0, c + fixedCols_, stream->columns().value(c));
  // The record set's fields stand in the columns after the fixed one, one to one.
  QVector<int> fields(columnCount());
  // Qt column c reads field c.
  for (int c = 0; c < fields.size(); ++c) fields[c] = c < fieldCount ? c : -1;
  LazyRows::fill(this, std::move(stream), fields, fixedCols_ > 0);
  // The current cell goes to the first data cell, or to 0 for a row or column when there is no
  // data row or column.
  row_ = rows() > fixedRows_ ? fixedRows_ : 0;
  col_ = cols() > fixedCols_ ? fixedCols_ : 0;
  syncQtCurrent();
  setUpdatesEnabled(redraw);
}

void FlexGrid::fillAll() { LazyRows::fillAll(this); }

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment) {
  // Only data columns of a present heading row take an alignment.
  if (fixedRows_ == 0 || col < fixedCols_ || col >= cols()) return;
  ensureHeaderItem(0, col)->setTextAlignment(alignment);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
  const bool fr = row < fixedRows_, fc = col < fixedCols_;
  if (fr && fc) {
    // The corner has no item, so its boldness is kept in corner_bold_.
    corner_bold_ = bold;
    return;
  }
  QTableWidgetItem* it = nullptr;
  if (fr || fc) {
    it = ensureHeaderItem(row, col);
  } else {
    if (LazyRows* lazy = LazyRows::of(this)) lazy->makeRow(row - fixedRows_);
    it = item(row - fixedRows_, col - fixedCols_);
    // A cell with no item gets an empty one to carry the font.
    if (!it) {
      it = new QTableWidgetItem;
      setItem(row - fixedRows_, col - fixedCols_, it);
    }
  }
  QFont f = it->font();
  f.setBold(bold);
  it->setFont(f);
}

bool FlexGrid::cellFontBold(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return false;
  const bool fr = row < fixedRows_, fc = col < fixedCols_;
  if (fr && fc) return corner_bold_;
  QTableWidgetItem* it = (fr || fc) ? headerItem(row, col) : item(row - fixedRows_, col - fixedCols_);
  // A cell with no item reads as not bold.
  return it && it->font().bold();
}

void FlexGrid::userMoved(int qtRow, int qtCol) {
  // Qt's indices are shifted by the fixed counts into the grid's numbering.
  const int r = qtRow + fixedRows_, c = qtCol + fixedCols_;
  // A signal for the cell that is already current raises no events.
  if (r == row_ && c == col_) return;
  // LeaveCell goes out while row_ and col_ still name the old cell. syncQtCurrent may then move a
  // list's column before RowColChange and EnterCell.
  emit LeaveCell();
  row_ = r;
  col_ = c;
  syncQtCurrent();
  emit RowColChange();
  emit EnterCell();
}

int FlexGrid::firstShownColumn() const {
  for (int c = 0; c < columnCount(); ++c)
    if (!isColumnHidden(c)) return c;
  return -1;
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  // Qt's own move is used unless the current Qt column is hidden.
  if (!current.isValid() || !isColumnHidden(current.column())) return QTableWidget::moveCursor(action, modifiers);
  const int shown = firstShownColumn();
  // With every column hidden there is nowhere to move, so an invalid index means no move.
  if (shown < 0) return {};
  // The move as from the row's first shown column, where it lands: the cell the view then
  // highlights is the current one.
  QItemSelectionModel* selection = selectionModel();
  QModelIndex moved;
  {
    // With the selection model's signals blocked, the borrowed current index raises no
    // currentCellChanged. The real current index is put back before the moved index is returned.
    const QSignalBlocker quiet(selection);
    selection->setCurrentIndex(model()->index(current.row(), shown), QItemSelectionModel::NoUpdate);
    moved = QTableWidget::moveCursor(action, modifiers);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }
  return moved;
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
  {
    // Qt makes a cell current when the grid takes the focus without one: the grid's own
    // choice, no move of the user.
    Silently s(silent_);
    QTableWidget::focusInEvent(e);
    // When Qt picks a cell while row_ or col_ names a fixed cell, the grid silently takes Qt's
    // cell as its own, so the two agree without cell events.
    if (currentIndex().isValid() && (row_ < fixedRows_ || col_ < fixedCols_)) {
      row_ = currentRow() + fixedRows_;
      col_ = currentColumn() + fixedCols_;
    }
  }
  // GotFocus goes out after the silent scope has ended.
  emit GotFocus(e->reason());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  // Click comes after Qt has handled the release.
  if (e->button() == Qt::LeftButton) emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableWidget::mouseDoubleClickEvent(e);
  if (e->button() == Qt::LeftButton) emit DblClick();
}

}  // namespace ui
