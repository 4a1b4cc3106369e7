#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetStream.h"

class QTableWidget;
namespace db {
class Connection;
class Statement;
}  // namespace db

// Read-only lists on a plain QTableWidget that show a record set as it comes back: the
// heading row carries the field names, column 0 is the row-selector column, and field n of a
// record stands in grid column n. Grid rows are counted from 0 for the first data row.
// (FlexGrid::bind gives the same picture on the legacy grid, for the windows that work with
// its cell events and fixed cells.)
namespace ui::listgrid {

// Gives the grid the look of a read-only list (whole rows chosen, one at a time), which lights
// its current row and only it (ui::keepCurrentRowLit).
void prepare(QTableWidget* grid);
// A double-click on a row of the grid, or Enter in it, runs `choose`.
void onChoose(QTableWidget* grid, std::function<void()> choose);
// Replaces what the grid shows with the rows of `rs`; the first data row becomes current. A
// long list makes its cells as they come into view (LazyRows); text() reads every row.
void bind(QTableWidget* grid, const db::Recordset& rs);
// The same for rows still being read (Connection::openStream): the grid grows as they come,
// and `grown` is told each time it did and when the last row came (LazyRows::fill).
void bind(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, std::function<void()> grown = {});
// A picker's search: runs `call` and shows the rows it finds as they come (the first screen
// shows while the rest of a common surname's thousands is read). A search that finds nobody
// leaves the list as it was; a failing one shows the engine's message titled `title`. True when
// the grid now shows the rows found.
bool search(QTableWidget* grid, db::Connection& conn, const db::Statement& call, const QString& title);
// Makes the cells of every bound row now, for code that works on the grid's items.
void fillAll(QTableWidget* grid);
// Empties the grid (no rows, no columns).
void clear(QTableWidget* grid);
// Sets a column's width in twips; 0 hides the column, and the current cell, when it stood in
// it, moves to the first shown column of its row. A column the grid lacks is left alone.
void setColWidth(QTableWidget* grid, int column, int twips);
// The number of data rows the grid shows.
int dataRows(const QTableWidget* grid);
// The current data row, or -1 when the grid shows no data row.
int currentRow(const QTableWidget* grid);
// The text of a cell; empty for a cell the grid lacks.
QString text(const QTableWidget* grid, int row, int column);

}  // namespace ui::listgrid
