#include "platform/db/RecordsetStream.h"

#include <QElapsedTimer>

#include "platform/db/DbError.h"
#include "platform/db/Wait.h"

namespace db {

RecordsetStream::RecordsetStream(QStringList columns, QVector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

QVariant RecordsetStream::at(int row, int col) const {
  if (row < 0 || row >= rows_.size()) return {};
  return rows_[row].value(col);
}

int RecordsetStream::fetch(int maxRows, int budgetMs) {
  // While a statement waits, its connection reads nothing else: the rows come after it.
  if (done_ || waitGoingOn()) return 0;
  QElapsedTimer clock;
  if (budgetMs >= 0) clock.start();
  int read = 0;
  try {
    while (read < maxRows) {
      if (!readRow()) {
        done_ = true;
        break;
      }
      ++read;
      // The clock is read every few rows: reading a row takes microseconds.
      if (budgetMs >= 0 && (read & 63) == 0 && clock.elapsed() >= budgetMs) break;
    }
  } catch (const DbError& e) {
    error_ = e.message();
    done_ = true;
    release();
  }
  return read;
}

void RecordsetStream::close() {
  if (done_) return;
  done_ = true;
  release();
}

}  // namespace db
