#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <limits>

#include "platform/db/Recordset.h"

namespace db {

// The rows of a query as they are read: the first ones at once, the rest in further parts
// (fetch), so that a list of many thousands of rows can be shown before its last row is read.
// Rows read stay. The read is over when the last row has been read, on close(), or when the
// stream is destroyed; while it lasts the backend may keep the data it reads locked against
// other workstations' saves, so its owner reads on without waiting for the user.
//
// A stream made from rows already fetched (the constructor) is done at once.
class RecordsetStream {
 public:
  RecordsetStream() = default;
  RecordsetStream(QStringList columns, QVector<QVariantList> rows);
  virtual ~RecordsetStream() = default;
  RecordsetStream(const RecordsetStream&) = delete;
  RecordsetStream& operator=(const RecordsetStream&) = delete;

  const QStringList& columns() const { return columns_; }
  int fieldCount() const { return columns_.size(); }
  // The rows read so far.
  int rowCount() const { return rows_.size(); }
  const QVector<QVariantList>& rows() const { return rows_; }
  QVariant at(int row, int col) const;

  // True once no more rows will come: the last row was read, the read failed or was closed.
  bool done() const { return done_; }
  // Why the read stopped before its end (empty when it did not fail).
  const QString& error() const { return error_; }

  // Reads up to `maxRows` more rows, stopping early once `budgetMs` milliseconds have passed
  // (a negative budget: no time limit). Gives the number of rows read. A failure ends the
  // stream with error() set; the rows read before it stay. While a statement waits (an event
  // of its wait asks) it reads none and is not done.
  int fetch(int maxRows, int budgetMs = -1);
  // Reads every row still to come.
  void fetchAll() { fetch(std::numeric_limits<int>::max()); }
  // Ends the read; the rows read so far stay.
  void close();

  // The rows read so far as a record set.
  Recordset recordset() const { return Recordset(columns_, rows_); }

 protected:
  // Backend: appends the next row to rows(); false when there is none (then the backend has
  // let the read go). Throws DbError on a failure.
  virtual bool readRow() { return false; }
  // Backend: lets go of the read before its end.
  virtual void release() {}

  QStringList columns_;
  QVector<QVariantList> rows_;
  bool done_ = true;

 private:
  QString error_;
};

}  // namespace db
