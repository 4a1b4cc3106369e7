/*
 * Free functions that make a plain QTableWidget a read-only list and show record sets in it
 * through LazyRows. bind clears the grid, gives it one column more than the stream has fields,
 * with an empty heading over column 0, and hands the stream to LazyRows::fill so cells are made as
 * rows come into view. search opens the stream and binds only when rows came back. text reads a
 * made cell's item, or asks the grid's LazyRows for a row not made yet, so callers get every row's
 * text either way.
 */
#include "platform/ui/ListGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RowLit.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"

namespace ui::listgrid {

void prepare(QTableWidget* grid) {
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setHighlightSections(false);
  // Widths as small as one twip are kept as set.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->setWordWrap(false);
  keepCurrentRowLit(grid);
}

void onChoose(QTableWidget* grid, std::function<void()> choose) {
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid, [choose](int, int) { choose(); });
  // Only Return and Enter are taken (true); any other key returns false and goes on to the grid.
  ui::onKey(grid, [choose](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    choose();
    return true;
  });
}

void clear(QTableWidget* grid) {
  // The LazyRows goes first, so its stream is closed and none of its model handlers reacts to
  // clear() taking the rows and columns away.
  LazyRows::drop(grid);
  grid->clear();
  grid->setRowCount(0);
  grid->setColumnCount(0);
}

void bind(QTableWidget* grid, const db::Recordset& rs) {
  bind(grid, std::make_shared<db::RecordsetStream>(rs.columns(), rs.rows()));
}

void bind(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, std::function<void()> grown) {
  // Repaints stay off from clear() until the first cells and the current cell are set.
  grid->setUpdatesEnabled(false);
  clear(grid);
  const int fieldCount = rows->fieldCount();
  // Read before `rows` is moved into fill().
  const bool any = rows->rowCount() > 0;
  grid->setColumnCount(fieldCount + 1);
  QStringList headings{QString()};
  headings << rows->columns();
  grid->setHorizontalHeaderLabels(headings);
  // Column 0 is the selector; field c stands in column c + 1.
  QVector<int> fields{-1};
  for (int c = 0; c < fieldCount; ++c) fields << c;
  LazyRows::fill(grid, std::move(rows), fields, false, std::move(grown));
  if (any) grid->setCurrentCell(0, fieldCount > 0 ? 1 : 0);
  grid->setUpdatesEnabled(true);
}

bool search(QTableWidget* grid, db::Connection& conn, const db::Statement& call, const QString& title) {
  ui::WaitCursor wait;
  std::shared_ptr<db::RecordsetStream> rows;
  try {
    rows = conn.openStream(call, LazyRows::kFirstRows);
  } catch (const db::DbError& e) {
    // The wait cursor is released before the message shows.
    wait.release();
    ui::showError(e.message(), title);
    return false;
  }
  // The stream is dropped unbound, so the grid keeps the rows it showed.
  if (rows->rowCount() == 0) return false;
  bind(grid, std::move(rows));
  return true;
}

void setColWidth(QTableWidget* grid, int column, int twips) {
  if (column < 0 || column >= grid->columnCount()) return;
  if (twips <= 0) {
    grid->setColumnHidden(column, true);
    // The current cell leaves a column that no longer shows for the row's first one that does:
    // the keys move no row from a hidden cell.
    if (grid->currentColumn() == column && grid->currentRow() >= 0)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) {
          grid->setCurrentCell(grid->currentRow(), c);
          break;
        }
    return;
  }
  grid->setColumnHidden(column, false);
  // At least 1 pixel, the minimum section size prepare() allows.
  grid->setColumnWidth(column, qMax(1, ui::tw(twips)));
}

int dataRows(const QTableWidget* grid) { return grid->rowCount(); }

int currentRow(const QTableWidget* grid) {
  const int r = grid->currentRow();
  return r >= 0 && r < grid->rowCount() ? r : -1;
}

QString text(const QTableWidget* grid, int row, int column) {
  if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount()) return {};
  // A row still pending has no items yet; its text comes from LazyRows.
  if (const QTableWidgetItem* item = grid->item(row, column)) return item->text();
  const LazyRows* lazy = LazyRows::of(grid);
  return lazy && lazy->pending(row) ? lazy->text(row, column) : QString();
}

void fillAll(QTableWidget* grid) { LazyRows::fillAll(grid); }

}  // namespace ui::listgrid
