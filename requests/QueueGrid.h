#pragma once
#include <QString>

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// The list grid of the request queues (nursing station, prepaid): one heading row that
// shows the result's column names and one fixed, blank first column, so that the k-th
// result column stands in grid column k. A list without rows shows one empty line.
namespace requests::queue {

// The design layout: the heading row, the fixed column and one empty line, `cols` wide.
void prepare(ui::FlexGrid* grid, int cols);
// The rows of a list; an empty list leaves one empty line under its heading.
void bind(ui::FlexGrid* grid, const db::Recordset& rs);
// Column `col` of the current line, as shown (blanks kept).
QString cell(const ui::FlexGrid* grid, int col);
// Whether the current line is a listed request (its column `keyCol` holds something).
bool onRequest(const ui::FlexGrid* grid, int keyCol);

}  // namespace requests::queue
