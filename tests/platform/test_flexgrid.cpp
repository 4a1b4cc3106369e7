#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"

namespace {

// A grid set up as the charge grids set theirs: one heading row, one fixed column.
struct Grid {
  ui::FlexGrid g;
  QStringList events;
  Grid(int cols = 4, int rows = 3) {
    g.resize(400, 200);
    g.setCols(cols);
    g.setFixedCols(1);
    g.setRows(rows);
    g.setFixedRows(1);
    QObject::connect(&g, &ui::FlexGrid::LeaveCell, [this] { events << QStringLiteral("leave %1,%2").arg(g.row()).arg(g.col()); });
    QObject::connect(&g, &ui::FlexGrid::RowColChange, [this] { events << QStringLiteral("change %1,%2").arg(g.row()).arg(g.col()); });
    QObject::connect(&g, &ui::FlexGrid::EnterCell, [this] { events << QStringLiteral("enter %1,%2").arg(g.row()).arg(g.col()); });
    QObject::connect(&g, &ui::FlexGrid::Click, [this] { events << QStringLiteral("click"); });
  }
};

TEST(FlexGrid, FixedRowAndColumnAreCellsToo) {
  Grid t;
  ui::FlexGrid& g = t.g;
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.cols(), 4);
  g.setTextMatrix(0, 1, QStringLiteral("Department"));
  g.setTextMatrix(2, 0, QStringLiteral(">"));
  g.setTextMatrix(0, 0, QStringLiteral("corner"));
  g.setTextMatrix(1, 3, QStringLiteral("12.50"));
  EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Department"));
  EXPECT_EQ(g.horizontalHeaderItem(0)->text(), QStringLiteral("Department")) << "the heading row stays in place";
  EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral(">"));
  EXPECT_EQ(g.textMatrix(0, 0), QStringLiteral("corner"));
  EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("12.50"));
  EXPECT_EQ(g.textMatrix(1, 2), QString());
  EXPECT_EQ(g.textMatrix(9, 9), QString()) << "outside the grid reads empty";

  // Cutting back to two rows keeps the first data row; adding rows appends empty ones.
  g.setTextMatrix(2, 1, QStringLiteral("gone"));
  g.setRows(2);
  EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("12.50"));
  g.addItem(QStringLiteral("\tWC\tWC001"));
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("WC"));
  EXPECT_EQ(g.textMatrix(2, 2), QStringLiteral("WC001"));
}

TEST(FlexGrid, FixingTheFirstRowMakesItTheHeading) {
  ui::FlexGrid g;
  g.setCols(2);
  g.setRows(2);
  g.setTextMatrix(0, 0, QStringLiteral("Name"));
  g.setTextMatrix(0, 1, QStringLiteral("Code"));
  g.setTextMatrix(1, 1, QStringLiteral("X1"));
  g.setFixedRows(1);
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Code"));
  EXPECT_EQ(g.textMatrix(1, 1), QStringLiteral("X1"));
  g.setFixedRows(0);
  EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Code"));
  EXPECT_EQ(g.rows(), 2);
}

TEST(FlexGrid, WidthsInTwipsAndZeroHides) {
  Grid t;
  t.g.setColWidth(1, 1500);
  t.g.setColWidth(2, 0);
  t.g.setColWidth(3, 1);
  EXPECT_EQ(t.g.columnWidth(0), 100);
  EXPECT_EQ(t.g.colWidth(1), 1500);
  EXPECT_TRUE(t.g.isColumnHidden(1));
  EXPECT_EQ(t.g.colWidth(2), 0);
  EXPECT_TRUE(t.g.isColumnHidden(2)) << "a width of 1 twip is too narrow to show";
  t.g.setColWidth(0, 0);
  EXPECT_FALSE(t.g.verticalHeader()->isVisibleTo(&t.g));
}

TEST(FlexGrid, BindTakesColumnNamesAsHeadings) {
  Grid t(2, 2);
  db::Recordset rs({QStringLiteral("Revenue"), QStringLiteral("RevenueID")},
                   {{QStringLiteral("Central Supply"), QStringLiteral("CS")}, {QStringLiteral("Readers Fee"), QVariant()}});
  t.g.bind(rs);
  EXPECT_EQ(t.g.cols(), 3) << "the record set's first column stands in column 1";
  EXPECT_EQ(t.g.rows(), 3);
  EXPECT_EQ(t.g.textMatrix(0, 1), QStringLiteral("Revenue"));
  EXPECT_EQ(t.g.textMatrix(0, 2), QStringLiteral("RevenueID"));
  EXPECT_EQ(t.g.textMatrix(1, 2), QStringLiteral("CS"));
  EXPECT_EQ(t.g.textMatrix(2, 2), QString()) << "NULL reads empty";
  EXPECT_EQ(t.g.row(), 1);
  EXPECT_EQ(t.g.col(), 1);

  t.g.bind(db::Recordset({QStringLiteral("Revenue"), QStringLiteral("RevenueID")}, {}));
  EXPECT_EQ(t.g.rows(), 1) << "no data row, only the heading";
  EXPECT_EQ(t.g.row(), 0);
  EXPECT_TRUE(t.events.isEmpty()) << "binding is no move of the user";
}

TEST(FlexGrid, UserMovesRaiseLeaveThenEnterAndCodeMovesNothing) {
  Grid t(4, 4);
  t.g.show();
  QApplication::setActiveWindow(&t.g);
  t.g.setCurrent(1, 1);
  t.g.setRow(2);
  t.g.setCol(3);
  EXPECT_TRUE(t.events.isEmpty());
  EXPECT_EQ(t.g.row(), 2);
  EXPECT_EQ(t.g.col(), 3);

  t.g.setFocus();
  QTest::keyClick(&t.g, Qt::Key_Up);
  EXPECT_EQ(t.events, (QStringList{QStringLiteral("leave 2,3"), QStringLiteral("change 1,3"), QStringLiteral("enter 1,3")}));
  t.events.clear();

  t.g.setCurrent(1, 1);
  const QRect target = t.g.visualRect(t.g.model()->index(2, 1));
  QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, target.center());
  EXPECT_EQ(t.events, (QStringList{QStringLiteral("leave 1,1"), QStringLiteral("change 3,2"), QStringLiteral("enter 3,2"),
                                   QStringLiteral("click")}));
  // The cell's rectangle in the grid's coordinates lies over the cell that was clicked.
  EXPECT_EQ(t.g.cellRect(), target.translated(t.g.viewport()->geometry().topLeft()));
  EXPECT_EQ(t.g.childAt(t.g.cellRect().center()), t.g.viewport());
}

TEST(FlexGrid, TopRowAndBoldHeadings) {
  Grid t(3, 60);
  t.g.show();
  EXPECT_EQ(t.g.topRow(), 1);
  t.g.setTopRow(20);
  EXPECT_EQ(t.g.topRow(), 20);
  t.g.setCellFontBold(0, 1, true);
  EXPECT_TRUE(t.g.cellFontBold(0, 1));
  EXPECT_FALSE(t.g.cellFontBold(0, 2));
}

}  // namespace
