// Long lists in the shared grids make their cells as rows come into view, while every row is
// counted, readable and there to scroll to; short lists are made whole at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <libpq-fe.h>
#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/PgConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/ListGrid.h"
#include "tests/support/ReadToEnd.h"
#include "tests/support/TestDb.h"

namespace {

namespace lg = ui::listgrid;
using testing_support::readToEnd;

// Rows "N<r>" and "V<r>" with a NULL in every tenth row's second field.
db::Recordset numbered(int rows) {
  QVector<QVariantList> data;
  for (int r = 0; r < rows; ++r)
    data.push_back({QStringLiteral("N%1").arg(r), r % 10 == 0 ? QVariant() : QVariant(QStringLiteral("V%1").arg(r))});
  return db::Recordset({QStringLiteral("Num"), QStringLiteral("Value")}, data);
}

TEST(LazyRows, ALongListCountsEveryRowAndMakesOnlyItsFirstRowsAtOnce) {
  QTableWidget grid;
  lg::prepare(&grid);
  lg::bind(&grid, numbered(3000));
  EXPECT_EQ(lg::dataRows(&grid), 3000);
  EXPECT_TRUE(grid.item(0, 1));
  EXPECT_FALSE(grid.item(2999, 1)) << "the last row's cells are made when it is shown";
  // Every row reads as it will show, made or not.
  const struct {
    int row, column;
    const char* text;
  } cells[] = {{0, 1, "N0"}, {0, 2, ""}, {0, 0, ""}, {2999, 1, "N2999"}, {2999, 2, "V2999"}, {2990, 2, ""},
               {1234, 2, "V1234"}, {3000, 1, ""}, {5, 3, ""}};
  for (const auto& c : cells) EXPECT_EQ(lg::text(&grid, c.row, c.column), QLatin1String(c.text)) << c.row << "," << c.column;
}

TEST(LazyRows, RowsAreMadeAsTheyComeIntoViewOrBecomeCurrent) {
  QTableWidget grid;
  lg::prepare(&grid);
  grid.resize(400, 300);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  lg::bind(&grid, numbered(5000));
  grid.scrollToBottom();
  QApplication::processEvents();
  ASSERT_TRUE(grid.item(4999, 1));
  EXPECT_EQ(grid.item(4999, 1)->text(), QStringLiteral("N4999"));
  EXPECT_FALSE(grid.item(2503, 1));
  grid.setCurrentCell(2503, 2);
  ASSERT_TRUE(grid.currentItem());
  EXPECT_EQ(grid.currentItem()->text(), QStringLiteral("V2503"));
  lg::fillAll(&grid);
  EXPECT_TRUE(grid.item(3700, 2));
  EXPECT_FALSE(ui::LazyRows::of(&grid));
}

TEST(LazyRows, AShortListIsMadeWholeAtOnce) {
  QTableWidget grid;
  lg::bind(&grid, numbered(ui::LazyRows::kEagerRows));
  ASSERT_TRUE(grid.item(ui::LazyRows::kEagerRows - 1, 1));
  EXPECT_EQ(grid.item(ui::LazyRows::kEagerRows - 1, 1)->text(), QStringLiteral("N%1").arg(ui::LazyRows::kEagerRows - 1));
  EXPECT_FALSE(ui::LazyRows::of(&grid));
}

// The legacy grid: a heading row and a fixed first column, cells written into rows not yet
// made, columns cut off after binding, and a rebind that leaves nothing of the earlier rows.
TEST(LazyRows, TheLegacyGridReadsWritesAndRebindsRowsNotYetMade) {
  ui::FlexGrid grid;
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.bind(numbered(2000));
  EXPECT_EQ(grid.rows(), 2001);
  EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Num"));
  EXPECT_EQ(grid.textMatrix(2000, 1), QStringLiteral("N1999"));
  EXPECT_EQ(grid.textMatrix(1999, 2), QStringLiteral("V1998"));
  EXPECT_FALSE(grid.item(1998, 1));
  grid.setTextMatrix(1500, 2, QStringLiteral("CHANGED"));
  grid.setCellFontBold(1600, 1, true);
  EXPECT_EQ(grid.textMatrix(1500, 2), QStringLiteral("CHANGED"));
  EXPECT_EQ(grid.textMatrix(1500, 1), QStringLiteral("N1499"));
  EXPECT_TRUE(grid.cellFontBold(1600, 1));
  // Trailing columns cut off, as a window that shows fewer columns than it reads does.
  grid.setColumnCount(1);
  EXPECT_EQ(grid.textMatrix(1800, 1), QStringLiteral("N1799"));
  // A new column at the end: the pending rows keep their texts and show nothing in it.
  grid.setCols(3);
  EXPECT_EQ(grid.textMatrix(1800, 1), QStringLiteral("N1799"));
  EXPECT_EQ(grid.textMatrix(1800, 2), QString());
  grid.fillAll();
  EXPECT_FALSE(ui::LazyRows::of(&grid));
  EXPECT_EQ(grid.textMatrix(1800, 1), QStringLiteral("N1799"));
  EXPECT_EQ(grid.textMatrix(1800, 2), QString());
  EXPECT_EQ(grid.textMatrix(1600, 1), QStringLiteral("N1599"));
  EXPECT_TRUE(grid.cellFontBold(1600, 1));
  ASSERT_TRUE(grid.verticalHeaderItem(1999));

  grid.bind(numbered(3));
  EXPECT_EQ(grid.rows(), 4);
  EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral("N2"));
  grid.bind(numbered(1000));
  EXPECT_EQ(grid.textMatrix(800, 2), QStringLiteral("V799"));
  EXPECT_EQ(grid.textMatrix(801, 2), QString()) << "a NULL of the new rows, not a text of the earlier ones";
}

// Rows read as a list shows them: a table of `rows` rows "N<r>" / "V<r>", read through a stream
// whose first part is `first` rows.
struct StreamFixture {
  explicit StreamFixture(int rows) {
    t.sql(QStringLiteral("CREATE TABLE RADIOLOGY..tbListRows (Seq INTEGER, Num varchar(10), Value varchar(10))"));
    t.conn->execute(db::Statement::sql(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                       "INSERT INTO RADIOLOGY..tbListRows SELECT i, 'N' || i, 'V' || i FROM n"),
        {rows}));
  }
  std::shared_ptr<db::RecordsetStream> open(int first) {
    return t.conn->openStream(db::Statement::sql(QStringLiteral("SELECT Num, Value FROM RADIOLOGY..tbListRows ORDER BY Seq")),
                              first);
  }
  // Whether the connection still has a read going (on the server: a transaction open; embedded: a
  // statement stepped but not reset).
  bool readOpen() const {
    if (auto* pg = dynamic_cast<db::PgConnection*>(t.conn.get())) return PQtransactionStatus(pg->handle()) != PQTRANS_IDLE;
    sqlite3* h = static_cast<db::SqliteConnection&>(*t.conn).handle();
    for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
      if (sqlite3_stmt_busy(s)) return true;
    return false;
  }
  // A save by another workstation into the file the list reads, waiting two seconds at most.
  void saveElsewhere() const {
    auto other = t.openAnother();
    other->setCommandTimeout(2);
    db::inTransaction(*other, {QStringLiteral("RADIOLOGY")}, [&] {
      other->execute(db::Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbListRows VALUES (1000000, 'X', 'Y')")));
    });
  }
  testing_support::TestDb t;
};

TEST(LazyRows, RowsStillBeingReadShowTheFirstOnesAtOnceThenEveryRowAndLetTheReadGo) {
  StreamFixture f(20000);
  ui::FlexGrid grid;
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  int told = 0;
  grid.bind(f.open(ui::LazyRows::kFirstRows));
  EXPECT_EQ(grid.rows(), 1 + ui::LazyRows::kFirstRows) << "the first rows, before the rest are read";
  EXPECT_EQ(grid.textMatrix(ui::LazyRows::kFirstRows, 2), QStringLiteral("V%1").arg(ui::LazyRows::kFirstRows - 1));
  EXPECT_TRUE(ui::LazyRows::reading(&grid));
  EXPECT_TRUE(f.readOpen());
  readToEnd(&grid);
  EXPECT_FALSE(ui::LazyRows::reading(&grid));
  EXPECT_EQ(grid.rows(), 20001);
  EXPECT_EQ(grid.textMatrix(20000, 1), QStringLiteral("N19999"));
  EXPECT_EQ(grid.textMatrix(12345, 2), QStringLiteral("V12344"));
  EXPECT_FALSE(f.readOpen()) << "the read ends with its last row, not when the user scrolls";
  EXPECT_NO_THROW(f.saveElsewhere());

  // A plain list grid tells its owner as it grows, and once the last row came.
  QTableWidget list;
  lg::bind(&list, f.open(10), [&] { ++told; });
  EXPECT_EQ(lg::dataRows(&list), 10);
  readToEnd(&list);
  EXPECT_EQ(lg::dataRows(&list), 20001);
  EXPECT_EQ(lg::text(&list, 20000, 1), QStringLiteral("X"));
  EXPECT_GE(told, 1);
}

// However the list goes while its rows are read, no read stays open to hold up the saves of
// other workstations.
TEST(LazyRows, AListLeftWhileItsRowsAreReadLeavesNoReadOpen) {
  StreamFixture f(5000);
  const std::function<void(QTableWidget*)> leave[] = {
      [](QTableWidget* g) { delete g; },                                        // the window closed
      [&](QTableWidget* g) { lg::bind(g, f.open(10)); lg::clear(g); delete g; },  // another search, then cleared
      [](QTableWidget* g) { g->insertRow(0); delete g; },                       // the grid's own rows changed
      [](QTableWidget* g) { lg::fillAll(g); delete g; },                         // everything made at once
  };
  for (const auto& how : leave) {
    auto* grid = new QTableWidget;
    lg::bind(grid, f.open(10));
    ASSERT_TRUE(f.readOpen());
    how(grid);
    EXPECT_FALSE(f.readOpen());
    EXPECT_NO_THROW(f.saveElsewhere());
  }
  // A save on the list's own connection reads the list to its end first; the list keeps every row.
  QTableWidget grid;
  lg::bind(&grid, f.open(10));
  db::inTransaction(*f.t.conn, {QStringLiteral("RADIOLOGY")}, [&] {
    f.t.conn->execute(db::Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbListRows VALUES (2000000, 'Z', 'Z')")));
  });
  readToEnd(&grid);
  EXPECT_EQ(lg::dataRows(&grid), 5000 + 4);
  EXPECT_FALSE(f.readOpen());
}

// What is read whole at once: a query inside a transaction, one of several statements; a
// failure before the first rows is told as open() tells it.
TEST(LazyRows, QueriesThatCannotBeReadOnAreReadWholeAndFailuresAreToldAtOnce) {
  StreamFixture f(3000);
  {
    db::Transaction tr(*f.t.conn, {QStringLiteral("RADIOLOGY")});
    const auto rows = f.open(10);
    EXPECT_TRUE(rows->done());
    EXPECT_EQ(rows->rowCount(), 3000);
  }
  const auto rows = f.open(10);
  EXPECT_FALSE(rows->done());
  rows->close();
  EXPECT_EQ(rows->rowCount(), 10);
  EXPECT_FALSE(f.readOpen());
  EXPECT_THROW(f.t.conn->openStream(db::Statement::proc(QStringLiteral("RADIOLOGY..spNoSuchList")), 10), db::DbError);
  EXPECT_THROW(f.t.conn->openStream(db::Statement::sql(QStringLiteral("SELECT * FROM RADIOLOGY..tbNoSuchTable")), 10),
               db::DbError);
}

}  // namespace
