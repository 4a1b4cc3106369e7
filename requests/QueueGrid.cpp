/*
 * Keeps a queue list grid in one shape: a heading row, a fixed first column and at least one
 * non-fixed line. Because prepare and bind both keep that shape, cell and onRequest can read the
 * current line directly.
 */
#include "requests/QueueGrid.h"

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"

namespace requests::queue {

void prepare(ui::FlexGrid* grid, int cols) {
  grid->clearContents();
  grid->setCols(cols);
  // Two rows are made: the heading and one blank line under it.
  grid->setRows(2);
  grid->setFixedRows(1);
  grid->setFixedCols(1);
  for (int c = 0; c < cols; ++c) {
    grid->setTextMatrix(0, c, QString());
    grid->setTextMatrix(1, c, QString());
  }
  grid->setCurrent(1, 1);
}

void bind(ui::FlexGrid* grid, const db::Recordset& rs) {
  grid->setFixedRows(1);
  grid->setFixedCols(1);
  grid->bind(rs);
  // An empty result leaves only the heading row, so one blank line is added to give the cursor a
  // non-fixed row.
  if (grid->rows() < 2) {
    grid->setRows(2);
    for (int c = 0; c < grid->cols(); ++c) grid->setTextMatrix(1, c, QString());
  }
  // A grid with only the fixed column puts the cursor on column 0.
  grid->setCurrent(1, grid->cols() > 1 ? 1 : 0);
}

QString cell(const ui::FlexGrid* grid, int col) {
  // On a fixed row, or past the last column, the answer is empty text.
  if (grid->row() < grid->fixedRows() || col >= grid->cols()) return QString();
  return grid->textMatrix(grid->row(), col);
}

bool onRequest(const ui::FlexGrid* grid, int keyCol) { return !cell(grid, keyCol).trimmed().isEmpty(); }

}  // namespace requests::queue
