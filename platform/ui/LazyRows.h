#pragma once
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetStream.h"

class QTableWidget;
class QWidget;

namespace ui {

// The rows of a record set in a table widget, their cells made as they come into view. Every
// row is counted at once, so the scroll bar is right and every row is there to scroll to, but
// a long list makes only its first rows' cells at once and each further row's when it is
// first shown (scrolled to, made current), so that a list of a hundred thousand rows shows
// its first screen at once. Its texts are readable whether made or not (text()). A list of
// up to kEagerRows rows is made whole at once.
//
// Rows still being read (a record set stream that is not done) are read on in short turns
// of the event loop, so the window answers meanwhile, each turn adding the rows it read to
// the grid, until the last row is read: the read ends promptly, not when the user scrolls.
// Closing the grid's rows (drop, another fill, the grid's end) ends the read.
//
// The grid keeps the record set (a shared copy) while rows are pending. Binding other rows,
// or inserting or removing rows or columns, ends the pending state: a grid's own code makes
// the rest first (fillAll) where it changes the grid's shape itself.
class LazyRows : public QObject {
 public:
  static constexpr int kEagerRows = 500;
  static constexpr int kFirstRows = 200;

  // Sets the grid's row count to the record count and fills it: Qt column q shows field
  // columns[q] of each record (-1: an empty cell). With `headerItems`, each made row also
  // gets an empty vertical header item (the fixed first column of the legacy grid).
  static void fill(QTableWidget* grid, const db::Recordset& rs, QVector<int> columns, bool headerItems = false);
  // The same for rows still being read: the grid counts the rows read so far and grows as
  // more are read. `grown` is told after each turn that added rows, and once more when the
  // read is over.
  static void fill(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, QVector<int> columns,
                   bool headerItems = false, std::function<void()> grown = {});
  // The rows still to be read of the grid's stream: reads them all now and adds them (for a
  // caller that needs the whole list at once). Nothing for a grid whose rows are all read.
  static void readAll(QTableWidget* grid);
  // Reads one turn's rows of the grid's stream now, as the event loop does (tests).
  static void readTurn(QTableWidget* grid);
  // Whether the grid's rows are still being read.
  static bool reading(const QTableWidget* grid);
  // The grid's pending rows, or null when every row's cells are made.
  static LazyRows* of(const QTableWidget* grid);
  // Makes every pending row now.
  static void fillAll(QTableWidget* grid);
  // Forgets the pending rows; their cells stay empty (the grid is about to take other rows).
  static void drop(QTableWidget* grid);

  // Whether a row's cells are still to be made.
  bool pending(int row) const;
  // The text a cell of a pending row will show.
  QString text(int row, int column) const;
  // Makes one row's cells (nothing for a row made already).
  void makeRow(int row);

 private:
  // Rows read in one turn of the event loop, at most (milliseconds).
  static constexpr int kTurnMs = 15;

  LazyRows(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, QVector<int> columns, bool headerItems);
  ~LazyRows() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void watch();
  void makeShown();
  // Reads a turn's rows (all with `all`) and adds them to the grid.
  void read(bool all);
  void addRead();
  void end();

  QTableWidget* grid_;
  std::shared_ptr<db::RecordsetStream> rs_;
  std::function<void()> grown_;
  QVector<int> columns_;
  bool headerItems_;
  QPointer<QWidget> viewport_;
  QList<QMetaObject::Connection> connections_;
  std::vector<bool> made_;
  int left_ = 0;  // rows still to make
  bool ended_ = false;
};

}  // namespace ui
