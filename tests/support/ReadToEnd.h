#pragma once

#include <QApplication>
#include <QTableWidget>

#include "platform/ui/LazyRows.h"

namespace testing_support {

// Runs the event loop until every row of the grid's list has been read and made. A turn reads
// for a bounded time, so on a loaded machine a list takes more turns: the bound is on turns that
// read nothing more, not on time.
inline void readToEnd(const QTableWidget* grid) {
  int idle = 0, rows = -1;
  while (ui::LazyRows::reading(grid) && idle < 10000) {
    QApplication::processEvents();
    idle = grid->rowCount() == rows ? idle + 1 : 0;
    rows = grid->rowCount();
  }
}

}  // namespace testing_support
