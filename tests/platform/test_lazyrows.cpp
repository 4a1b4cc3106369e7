// Long lists in the shared grids make their cells as rows come into view, while every row is
// counted, readable and there to scroll to; short lists are made whole at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/ListGrid.h"

namespace {

namespace lg = ui::listgrid;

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
  // A new column: the pending rows are made first, and keep their texts.
  grid.setCols(3);
  EXPECT_FALSE(ui::LazyRows::of(&grid));
  EXPECT_EQ(grid.textMatrix(1800, 1), QStringLiteral("N1799"));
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

}  // namespace
