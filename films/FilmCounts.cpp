/*
 * Drives the film count grid. build lays out three columns and eight rows, and only the count
 * cells of rows 1 to 7 can become current; a separate line edit is laid over the current one. Each
 * change of current cell hides the editor and shows it again over the new cell. Each edit is
 * copied into the cell beneath. An event filter turns clicks on the grid into entering the cell,
 * and arrow and Enter keys in the editor into row moves. readCounts turns the seven texts into
 * 16-bit counts, or stops at the first one that does not fit.
 */
#include "films/FilmCounts.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolTip>

#include "platform/conv/Count.h"
#include "platform/ui/Ui.h"

namespace films {

QString FilmCounts::sizeCaption(int slot) {
  static const char* const sizes[Slots] = {"8x10", "10x12", "11x14", "14x14", "14x17", "15x30", "17x24"};
  // Slots outside 1 to 7 give an empty caption; slot 5, for example, gives sizes[4], "14x17".
  return slot >= 1 && slot <= Slots ? QString::fromLatin1(sizes[slot - 1]) : QString();
}

// Slot 3 gives "Film3" here and "FilmWaste3" below.
QString FilmCounts::usedColumn(int slot) { return QStringLiteral("Film%1").arg(slot); }
QString FilmCounts::wastedColumn(int slot) { return QStringLiteral("FilmWaste%1").arg(slot); }

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  f.setBold(true);
  setFont(f);
  QPalette p = palette();
  // The editor takes the tooltip colours, so it stands out over the cell it covers.
  p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
  p.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
  setPalette(p);
  hide();
}

void CellEditor::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  selectAll();
}

namespace {
constexpr int FirstRow = 1;
constexpr int LastRow = FilmCounts::Slots;
// A compact row height, so the eight rows fit the grid without scrolling.
constexpr int RowHeightTwips = 240;
// Widths of the code, size and count columns, in that order.
constexpr int ColumnWidthTwips[3] = {1200, 1500, 1800};

QTableWidgetItem* fixedItem(const QString& text, const QPalette& pal) {
  auto* item = new QTableWidgetItem(text);
  // A fixed cell can never become the current cell.
  item->setFlags(Qt::NoItemFlags);
  item->setBackground(pal.button());
  item->setForeground(pal.buttonText());
  return item;
}
}  // namespace

FilmCountGrid::FilmCountGrid(QTableWidget* grid, QLineEdit* editor, QObject* parent)
    : QObject(parent), grid_(grid), editor_(editor) {
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // The table's own editing is off; all typing goes through the editor laid over the count cell.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the grid instead of moving between cells; rows change only through the keys the
  // event filter handles.
  grid_->setTabKeyNavigation(false);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(ui::tw(RowHeightTwips));
  connect(grid_, &QTableWidget::currentCellChanged, this, &FilmCountGrid::onCurrentCellChanged);
  connect(editor_, &QLineEdit::textChanged, this, &FilmCountGrid::onEditorTextChanged);
  // Clicks are watched on the viewport, where the table's mouse events arrive, and keys on the
  // editor.
  grid_->viewport()->installEventFilter(this);
  editor_->installEventFilter(this);
}

void FilmCountGrid::build(const QString& countHeader) {
  // building_ mutes onCurrentCellChanged and onEditorTextChanged while clear, setItem and
  // setCurrentCell send signals, so they cannot place the editor or write into half-built cells.
  building_ = true;
  editor_->hide();
  editor_->clear();
  grid_->clear();
  grid_->setColumnCount(3);
  // Row 0 holds the headings and rows 1 to 7 the slots, so eight rows.
  grid_->setRowCount(LastRow + 1);
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, ui::tw(ColumnWidthTwips[c]));
  for (int r = 0; r <= LastRow; ++r) grid_->setRowHeight(r, ui::tw(RowHeightTwips));
  const QPalette pal = grid_->palette();
  grid_->setItem(0, 0, fixedItem(QStringLiteral("Film Code"), pal));
  grid_->setItem(0, 1, fixedItem(QStringLiteral("Film Size"), pal));
  grid_->setItem(0, CountColumn, fixedItem(countHeader, pal));
  for (int slot = FirstRow; slot <= LastRow; ++slot) {
    grid_->setItem(slot, 0, fixedItem(QString::number(slot), pal));
    grid_->setItem(slot, 1, fixedItem(FilmCounts::sizeCaption(slot), pal));
    auto* count = new QTableWidgetItem(QString());
    count->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(slot, CountColumn, count);
  }
  // Made current while building_ is set, so the editor stays hidden until a click, a key or
  // goToRow enters the cell.
  grid_->setCurrentCell(FirstRow, CountColumn);
  building_ = false;
}

QString FilmCountGrid::countText(int slot) const {
  const QTableWidgetItem* item = grid_->item(slot, CountColumn);
  return item ? item->text() : QString();
}

void FilmCountGrid::setCountText(int slot, const QString& text) {
  if (QTableWidgetItem* item = grid_->item(slot, CountColumn)) item->setText(text);
}

int FilmCountGrid::currentRow() const {
  const int r = grid_->currentRow();
  // Row -1 (no current cell) or the heading row falls back to row 1, so callers always get a slot
  // from 1 to 7.
  return r >= FirstRow && r <= LastRow ? r : FirstRow;
}

void FilmCountGrid::enterCell() {
  const int row = currentRow();
  QTableWidgetItem* item = grid_->item(row, CountColumn);
  if (!item) return;
  grid_->scrollToItem(item);
  const QRect cell = grid_->visualItemRect(item);  // in the viewport
  // The editor has the grid's parent, so the cell rectangle is moved from viewport coordinates to
  // the parent's by adding the grid's and the viewport's offsets.
  const QPoint topLeft = grid_->geometry().topLeft() + grid_->viewport()->geometry().topLeft() + cell.topLeft();
  editor_->setGeometry(QRect(topLeft, cell.size()));
  editor_->setText(item->text());
  editor_->raise();
  editor_->show();
  // show() leaves the editor invisible while its window is hidden, so it gets the focus only once
  // it really shows.
  if (editor_->isVisible()) {
    editor_->setFocus(Qt::OtherFocusReason);
    editor_->selectAll();
  }
}

void FilmCountGrid::leaveCell() { editor_->hide(); }

void FilmCountGrid::goToRow(int row) {
  row = qBound(FirstRow, row, LastRow);
  if (grid_->currentRow() != row || grid_->currentColumn() != CountColumn) {
    leaveCell();
    grid_->setCurrentCell(row, CountColumn);  // enters the new cell
  }
  // Needed also when the cell was already current: then no currentCellChanged fires, and nothing
  // else would show the editor.
  enterCell();
}

void FilmCountGrid::onCurrentCellChanged(int row, int column, int previousRow, int previousColumn) {
  if (building_) return;
  // The heading row or the code and size columns.
  if (row < FirstRow || column != CountColumn) {
    // A fixed cell cannot be current: stay where the grid was.
    const QSignalBlocker block(grid_);
    // Moving from row 4 to row 0, for example, sends the grid back to row 4 in the count column; a
    // previous row outside 1 to 7 sends it to row 1.
    const int back = previousRow >= FirstRow && previousRow <= LastRow ? previousRow : FirstRow;
    grid_->setCurrentCell(back, CountColumn);
    return;
  }
  // Hidden first, so the editor is moved to the new cell and filled with its text before it shows
  // again.
  leaveCell();
  enterCell();
}

void FilmCountGrid::onEditorTextChanged(const QString& text) {
  if (building_) return;
  // Each keystroke writes into the current row's cell, so the cells always hold what was typed.
  setCountText(currentRow(), text);
}

bool FilmCountGrid::eventFilter(QObject* watched, QEvent* event) {
  // Only a click on the grid and a key in the editor matter. The editor also sends events
  // while the dialog tears it and the grid down, so neither is looked at for any other.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonRelease && type != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  // The QPointer members are null once their widget is gone; such events are left unhandled.
  if (!grid_ || !editor_) return false;
  if (type == QEvent::MouseButtonRelease && watched == grid_->viewport()) {
    // Every click on the grid enters the current cell.
    enterCell();
    return false;
  }
  if (type == QEvent::KeyPress && watched == editor_) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
        if (currentRow() != FirstRow) goToRow(currentRow() - 1);
        // Consumed even on row 1, so the line edit never acts on Up itself.
        return true;
      case Qt::Key_Down:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // On row 7, Down and Enter do nothing but are still consumed.
        if (currentRow() != LastRow) goToRow(currentRow() + 1);
        return true;
      default:
        return false;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool FilmCountGrid::anyAboveZero() const {
  for (int slot = FirstRow; slot <= LastRow; ++slot)
    if (conv::leadingCount(countText(slot)) > 0) return true;
  return false;
}

bool FilmCountGrid::readCounts(FilmCounts& out) {
  // Counts are read into a copy so `out` keeps its old value when a later slot is refused.
  FilmCounts read;
  for (int slot = FirstRow; slot <= LastRow; ++slot) {
    const double v = conv::filmCount(countText(slot));
    if (!conv::fitsInt16(v)) {
      ui::msg(QStringLiteral("The count of %1 films is out of range: enter a whole number from -32768 to 32767.")
                  .arg(FilmCounts::sizeCaption(slot)),
              QMessageBox::Ok, ui::Icon::Exclamation);
      // The refused slot becomes current and the editor lies over it, ready for a new count.
      goToRow(slot);
      return false;
    }
    read[slot] = qint16(v);
  }
  out = read;
  return true;
}

}  // namespace films
