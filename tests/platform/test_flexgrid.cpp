/*
 * Tests the legacy grid ui::FlexGrid and, beside it, plain QTableWidget lists set up through
 * ui::listgrid. The Grid fixture builds a grid with one heading row and one fixed column, and logs
 * every LeaveCell, RowColChange, EnterCell and Click signal as text, so tests can compare the
 * exact order of events. Cell tests check that textMatrix reaches the fixed row and column like
 * any other cell, that widths are set in twips, and that bind fills the grid from a record set.
 * The List fixture and the case table send keys, clicks, the wheel and drags to both kinds of
 * list, and check after each input that the lit row is the current row.
 */
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListGrid.h"

namespace {

// A grid set up as the charge grids set theirs: one heading row, one fixed column.
struct Grid {
  ui::FlexGrid g;
  // Filled by the handlers below in the order the grid emits its signals; tests compare the whole
  // list.
  QStringList events;
  Grid(int cols = 4, int rows = 3) {
    g.resize(400, 200);
    g.setCols(cols);
    g.setFixedCols(1);
    g.setRows(rows);
    g.setFixedRows(1);
    // Each handler reads row() and col() when its signal fires, so "leave" logs the cell being
    // left, while "change" and "enter" log the cell moved to.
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
  // The heading text of grid column 1 is header item 0, so model columns run one behind grid
  // columns because of the single fixed column.
  EXPECT_EQ(g.horizontalHeaderItem(0)->text(), QStringLiteral("Department")) << "the heading row stays in place";
  EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral(">"));
  EXPECT_EQ(g.textMatrix(0, 0), QStringLiteral("corner"));
  EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("12.50"));
  EXPECT_EQ(g.textMatrix(1, 2), QString());
  EXPECT_EQ(g.textMatrix(9, 9), QString()) << "outside the grid reads empty";

  // Cutting back to two rows keeps the first data row; adding rows appends empty ones.
  g.setTextMatrix(2, 1, QStringLiteral("gone"));
  // Row 2, which holds "gone", is cut; row 1 and its "12.50" stay.
  g.setRows(2);
  EXPECT_EQ(g.textMatrix(1, 3), QStringLiteral("12.50"));
  // The text is split on tabs. The leading tab leaves column 0 empty, so "WC" goes to column 1 and
  // "WC001" to column 2.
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
  // Fixing and unfixing the first row changes neither its texts nor the row count.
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
  // Model column 0 is grid column 1. Its 1500 twips show as 100 pixels, which is 15 twips per
  // pixel.
  EXPECT_EQ(t.g.columnWidth(0), 100);
  EXPECT_EQ(t.g.colWidth(1), 1500);
  // Model column 1 is grid column 2, which was given a width of 0.
  EXPECT_TRUE(t.g.isColumnHidden(1));
  EXPECT_EQ(t.g.colWidth(2), 0);
  EXPECT_TRUE(t.g.isColumnHidden(2)) << "a width of 1 twip is too narrow to show";
  // A width of 0 on the fixed column hides the vertical header that shows it.
  t.g.setColWidth(0, 0);
  EXPECT_FALSE(t.g.verticalHeader()->isVisibleTo(&t.g));
}

TEST(FlexGrid, BindTakesColumnNamesAsHeadings) {
  Grid t(2, 2);
  db::Recordset rs({QStringLiteral("Revenue"), QStringLiteral("RevenueID")},
                   {{QStringLiteral("Central Supply"), QStringLiteral("CS")}, {QStringLiteral("Readers Fee"), QVariant()}});
  // The two record-set columns land in grid columns 1 and 2 behind the fixed column, and the two
  // records land in rows 1 and 2 under the heading. The current cell goes to the first data cell.
  t.g.bind(rs);
  EXPECT_EQ(t.g.cols(), 3) << "the record set's first column stands in column 1";
  EXPECT_EQ(t.g.rows(), 3);
  EXPECT_EQ(t.g.textMatrix(0, 1), QStringLiteral("Revenue"));
  EXPECT_EQ(t.g.textMatrix(0, 2), QStringLiteral("RevenueID"));
  EXPECT_EQ(t.g.textMatrix(1, 2), QStringLiteral("CS"));
  EXPECT_EQ(t.g.textMatrix(2, 2), QString()) << "NULL reads empty";
  EXPECT_EQ(t.g.row(), 1);
  EXPECT_EQ(t.g.col(), 1);

  // With no records, only the heading row stays and the current row falls back to 0.
  t.g.bind(db::Recordset({QStringLiteral("Revenue"), QStringLiteral("RevenueID")}, {}));
  EXPECT_EQ(t.g.rows(), 1) << "no data row, only the heading";
  EXPECT_EQ(t.g.row(), 0);
  EXPECT_TRUE(t.events.isEmpty()) << "binding is no move of the user";
}

TEST(FlexGrid, UserMovesRaiseLeaveThenEnterAndCodeMovesNothing) {
  Grid t(4, 4);
  t.g.show();
  QApplication::setActiveWindow(&t.g);
  // setCurrent, setRow and setCol are moves made by code, so none of them logs an event.
  t.g.setCurrent(1, 1);
  t.g.setRow(2);
  t.g.setCol(3);
  EXPECT_TRUE(t.events.isEmpty());
  EXPECT_EQ(t.g.row(), 2);
  EXPECT_EQ(t.g.col(), 3);

  t.g.setFocus();
  // Up from (2,3) logs leave at the old cell, then change and enter at (1,3).
  QTest::keyClick(&t.g, Qt::Key_Up);
  EXPECT_EQ(t.events, (QStringList{QStringLiteral("leave 2,3"), QStringLiteral("change 1,3"), QStringLiteral("enter 1,3")}));
  t.events.clear();

  t.g.setCurrent(1, 1);
  // Model index (2,1) is grid cell (3,2), because model rows skip the heading and model columns
  // skip the fixed column.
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
  // The top row starts as 1, the first row below the fixed heading.
  EXPECT_EQ(t.g.topRow(), 1);
  t.g.setTopRow(20);
  EXPECT_EQ(t.g.topRow(), 20);
  // Only the named cell turns bold; its neighbour in the heading row stays plain.
  t.g.setCellFontBold(0, 1, true);
  EXPECT_TRUE(t.g.cellFontBold(0, 1));
  EXPECT_FALSE(t.g.cellFontBold(0, 2));
}

// A list as the windows set theirs up: rows taken whole, a hidden key column first and more
// rows than the view shows; on the legacy grid also a heading row and a fixed first column,
// on a plain list (ui::listgrid) the selector column. Rows are counted from 0 for the first
// data row on both.
struct List {
  // Owns the widget for either kind of list.
  std::unique_ptr<QTableWidget> view;
  // Left null for a plain list; current() uses this to choose how to count rows.
  ui::FlexGrid* grid = nullptr;  // on the legacy grid
  List(bool legacy, int dataRows) {
    if (legacy) {
      view = std::make_unique<ui::FlexGrid>();
      grid = static_cast<ui::FlexGrid*>(view.get());
      grid->setSelectionBehavior(QAbstractItemView::SelectRows);
      grid->setFixedRows(1);
      grid->setFixedCols(1);
      grid->setCols(4);
      // One extra row for the heading.
      grid->setRows(dataRows + 1);
      for (int r = 0; r < dataRows; ++r) {
        grid->setTextMatrix(r + 1, 1, QStringLiteral("K%1").arg(r));
        grid->setTextMatrix(r + 1, 2, QStringLiteral("NAME %1").arg(r));
      }
      // Hides the key column, as the windows do.
      grid->setColWidth(1, 0);
      grid->setCurrent(1, 1);
    } else {
      view = std::make_unique<QTableWidget>();
      // prepare runs before bind, so the selector column and whole-row selection are in place when
      // the rows arrive.
      ui::listgrid::prepare(view.get());
      QStringList key, name;
      for (int r = 0; r < dataRows; ++r) {
        key << QStringLiteral("K%1").arg(r);
        name << QStringLiteral("NAME %1").arg(r);
      }
      ui::listgrid::bind(view.get(), db::Recordset({QStringLiteral("Key"), QStringLiteral("Name")},
                                                   [&] {
                                                     QVector<QVariantList> rows;
                                                     for (int r = 0; r < dataRows; ++r) rows << QVariantList{key[r], name[r]};
                                                     return rows;
                                                   }()));
      ui::listgrid::setColWidth(view.get(), 1, 0);
    }
    view->resize(400, 200);
    view->show();
    // The list needs the active window and focus so that key clicks reach it.
    QApplication::setActiveWindow(view.get());
    view->setFocus(Qt::TabFocusReason);
  }
  // The legacy grid counts its heading row, so fixedRows is taken off to make the first data row
  // 0, as on a plain list.
  int current() const { return grid ? grid->row() - grid->fixedRows() : ui::listgrid::currentRow(view.get()); }
  // The row lit: -1 for none, -2 for more than one.
  int lit() const {
    // selectedRows lists only rows selected whole; with whole-row selection, any selection shows
    // here.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.size() > 1) return -2;
    return rows.isEmpty() ? -1 : rows[0].row();
  }
  // Column 2 is shown on both kinds, past the hidden key column, so its centre lies on the row.
  QPoint centreOf(int row) const { return view->visualRect(view->model()->index(row, 2)).center(); }
  // A point of the list below its last row.
  QPoint belowTheRows() const {
    const QRect last = view->visualRect(view->model()->index(view->rowCount() - 1, 2));
    // Ten pixels below the last row's bottom edge; with five data rows this point is still inside
    // the 200-pixel view.
    return QPoint(last.center().x(), last.bottom() + 10);
  }
};

TEST(Lists, TheCurrentRowIsLitAfterEveryInput) {
  using Input = std::function<void(List&)>;
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
    return Input([k, m](List& l) { QTest::keyClick(l.view.get(), k, m); });
  };
  const auto click = [](int row, Qt::KeyboardModifiers m = {}) {
    return Input([row, m](List& l) { QTest::mouseClick(l.view->viewport(), Qt::LeftButton, m, l.centreOf(row)); });
  };
  const Input clickBelow = [](List& l) {
    QTest::mouseClick(l.view->viewport(), Qt::LeftButton, {}, l.belowTheRows());
  };
  const Input doubleClickBelow = [](List& l) {
    QTest::mouseDClick(l.view->viewport(), Qt::LeftButton, {}, l.belowTheRows());
  };
  const Input wheelDown = [](List& l) {
    const QPointF at(l.centreOf(0));
    // An angle delta of -240 is two notches of 120 toward the end of the list.
    QWheelEvent e(at, l.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(l.view->viewport(), &e);
  };
  const Input dragFromSecondToThird = [](List& l) {
    QTest::mousePress(l.view->viewport(), Qt::LeftButton, {}, l.centreOf(1));
    const QPointF to(l.centreOf(2));
    // Sent with the left button held and no button changed, so the view treats it as a drag from
    // row 1 to row 2.
    QMouseEvent move(QEvent::MouseMove, to, l.view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(l.view->viewport(), &move);
    QTest::mouseRelease(l.view->viewport(), Qt::LeftButton, {}, l.centreOf(2));
  };
  // Each case gives its inputs and the data row they should leave current. Short lists of 5 rows
  // leave space below the rows for clicks there; "ctrl+A" expects a single lit row, since lit()
  // gives -2 when more than one row is selected.
  const struct Case {
    const char* name;
    int dataRows;
    QList<Input> inputs;
    int row;  // the current row the inputs leave
  } cases[] = {
      {"ctrl+click on the lit row", 40, {click(1), click(1, Qt::ControlModifier)}, 1},
      {"ctrl+click on another row", 40, {click(1), click(2, Qt::ControlModifier)}, 2},
      {"ctrl+Space", 40, {key(Qt::Key_Down), key(Qt::Key_Space, Qt::ControlModifier)}, 1},
      {"ctrl+Space twice", 40, {key(Qt::Key_Space, Qt::ControlModifier), key(Qt::Key_Space, Qt::ControlModifier)}, 0},
      {"a click below the rows", 5, {click(2), clickBelow}, 2},
      {"a double-click below the rows", 5, {click(2), doubleClickBelow}, 2},
      {"End then ctrl+Home", 40, {key(Qt::Key_End), key(Qt::Key_Home, Qt::ControlModifier)}, 0},
      {"Down, End, ctrl+Home", 40, {key(Qt::Key_Down), key(Qt::Key_End), key(Qt::Key_Home, Qt::ControlModifier)}, 0},
      {"ctrl+End, Home, ctrl+End", 40,
       {key(Qt::Key_End, Qt::ControlModifier), key(Qt::Key_Home), key(Qt::Key_End, Qt::ControlModifier)}, 39},
      {"ctrl+Down and ctrl+Up", 40,
       {key(Qt::Key_Down, Qt::ControlModifier), key(Qt::Key_Down, Qt::ControlModifier), key(Qt::Key_Up, Qt::ControlModifier)},
       1},
      {"shift+click", 40, {click(1), click(3, Qt::ShiftModifier)}, 3},
      {"ctrl+A", 40, {key(Qt::Key_A, Qt::ControlModifier)}, 0},
      {"the wheel", 40, {wheelDown}, 0},
      {"a drag", 40, {dragFromSecondToThird}, 2},
  };
  // Every case runs on both kinds of list, each time on a new list, so no case sees state left by
  // an earlier one.
  for (const bool legacy : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(legacy ? "the legacy grid: " : "a plain list: ") + c.name);
      List l(legacy, c.dataRows);
      // Both kinds start with the first data row current and lit.
      EXPECT_EQ(l.lit(), 0) << "before the inputs";
      for (int n = 0; n < c.inputs.size(); ++n) {
        c.inputs[n](l);
        // Checked after every input, not only at the end, so a step that lights a row other than
        // the current one fails at that step.
        EXPECT_EQ(l.lit(), l.current()) << "after input " << n + 1;
      }
      EXPECT_EQ(l.current(), c.row);
      EXPECT_EQ(l.lit(), c.row);
    }
  }
}

}  // namespace
