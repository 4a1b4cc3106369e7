// The total of a charge grid, in every window's grid: the sum of the amounts the lines show,
// each to the cent, of the lines the save writes, whatever wrote them; and a cell left in any
// way settles its line as Enter does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <vector>

#include "requests/SurchargePanel.h"
#include "tests/requests/EveryChargeGrid.h"
#include "tests/requests/GridFixture.h"

using namespace testing_support;
using requests::Col;

namespace {

// A line of the department: price, quantity and amount, and the examination's regular and
// portable prices.
struct Line {
  const char* price;
  const char* quantity;
  const char* amount;
  const char* regular = "";
  const char* portable = "";
};

class Total : public GridTest {
 protected:
  void write(const std::vector<Line>& lines) {
    requests::ChargeGrid& g = charges();
    grid()->setRows(int(lines.size()) + 1);
    for (int i = 0; i < int(lines.size()); ++i) {
      const int r = i + 1;
      const Line& l = lines[i];
      g.setCell(r, Col::Department, QStringLiteral("WC"));
      g.setCell(r, Col::Code, QStringLiteral("WC00%1").arg(r));
      g.setCell(r, Col::Name, QStringLiteral("EXAMINATION %1").arg(r));
      g.setCell(r, Col::Price, QString::fromLatin1(l.price));
      g.setCell(r, Col::Quantity, QString::fromLatin1(l.quantity));
      g.setCell(r, Col::Amount, QString::fromLatin1(l.amount));
      g.setCell(r, Col::Regular, QString::fromLatin1(l.regular));
      g.setCell(r, Col::Portable, QString::fromLatin1(l.portable));
    }
  }
  // Ticks the holiday box and picks the surcharge of `percent` in its panel.
  void pick(const QString& percent) {
    host_->chkHoliday->click();
    ui::FlexGrid* markup = host_->pctMarkup->grdMarkup;
    for (int r = 1; r < markup->rows(); ++r)
      if (markup->textMatrix(r, 2) == percent) {
        markup->setRow(r);
        host_->pctMarkup->grdMarkup_Click();
        return;
      }
    ADD_FAILURE() << "no surcharge of " << percent.toStdString();
  }
  QStringList amounts() {
    QStringList out;
    for (int r = 1; r < charges().rows(); ++r) out << at(r, Col::Amount);
    return out;
  }
};

// Amounts that round half a cent up: added before rounding they would make a total a cent
// short of the lines.
TEST_F(Total, IsTheSumOfTheAmountsAsShownWhateverChangedThem) {
  const struct {
    const char* path;
    bool surcharge;  // a path of the windows with the holiday surcharge
    std::vector<Line> lines;
    std::function<void()> change;
    QStringList amounts;
    QString total;
  } cases[] = {
      {"a surcharge picked", true, {{"33.33", "3", "99.99"}, {"0.10", "1", "0.10"}, {"0.20", "1", "0.20"}},
       [&] { pick(QStringLiteral("25")); }, {"124.99", "0.13", "0.25"}, QStringLiteral("125.37")},
      {"the surcharge taken off", true, {{"33.33", "1.5", ""}, {"0.11", "1.5", ""}},
       [&] {
         pick(QStringLiteral("25"));
         host_->chkHoliday->click();
       },
       {"50.00", "0.17"}, QStringLiteral("50.17")},
      {"a quantity entered", false, {{"33.33", "", ""}, {"0.11", "1.5", "0.17"}},
       [&] {
         charges().EditCell(1, charges().column(Col::Quantity));
         typeEnter(QStringLiteral("1.5"));
       },
       {"50.00", "0.17"}, QStringLiteral("50.17")},
      {"the portable price", false,
       {{"33.33", "1.5", "50.00", "33.33", "133.33"}, {"0.11", "1.5", "0.17", "0.11", "100.11"}},
       [&] { charges().ApplyPortable(true); }, {"200.00", "150.17"}, QStringLiteral("350.17")},
      // Half a cent at sizes where a fixed nudge is lost among the digits.
      {"a surcharge above 65,536", true, {{"65538.90", "1", ""}, {"6666666.63", "1", ""}},
       [&] { pick(QStringLiteral("15")); }, {"75369.74", "7666666.62"}, QStringLiteral("7742036.36")},
      {"a quantity entered above 65,536", false, {{"43691.27", "", ""}, {"6666666.63", "1.5", "9999999.95"}},
       [&] {
         charges().EditCell(1, charges().column(Col::Quantity));
         typeEnter(QStringLiteral("1.5"));
       },
       {"65536.91", "9999999.95"}, QStringLiteral("10065536.86")},
  };
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    for (const auto& c : cases) {
      if (c.surcharge && !w.surcharge) continue;
      SCOPED_TRACE(std::string(w.name) + ", " + c.path);
      open(w.policy());
      write(c.lines);
      c.change();
      EXPECT_EQ(amounts(), c.amounts);
      EXPECT_EQ(total(), c.total);
      EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
    }
  }
}

// A line dropped by emptying its code, or by a look-up that empties it, leaves the total at
// once: the save writes no line without a code.
TEST_F(Total, LeavesOutALineWhoseCodeIsEmptied) {
  const struct {
    const char* how;
    std::function<void()> drop;
    QStringList messages;
  } cases[] = {
      {"emptied and left with Escape", [&] { key(Qt::Key_Escape); }, {}},
      {"emptied and left by a click on another control",
       [&] { QTest::mouseClick(host_->txtTotal, Qt::LeftButton); }, {}},
      {"typed over with a code already on another line",
       [&] { typeEnter(QStringLiteral("WC001")); }, {"Exam already selected.", "Invalid Code"}},
  };
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ", " + c.how);
      open(w.policy());
      write({{"1200.00", "1", "1200.00"}, {"300.00", "1", "300.00"}});
      charges().ComputeTotal();
      ASSERT_EQ(total(), QStringLiteral("1500.00"));
      charges().EditCell(2, charges().column(Col::Code));
      editor()->selectAll();
      key(Qt::Key_Backspace);
      EXPECT_EQ(total(), QStringLiteral("1200.00")) << "as soon as the code is gone";
      c.drop();
      EXPECT_EQ(at(2, Col::Code), QString());
      EXPECT_EQ(total(), QStringLiteral("1200.00"));
      EXPECT_EQ(script->texts(), c.messages);
      script->messages.clear();
    }
  }
}

// However the cell is left, a quantity gives its line's amount and an amount is written to the
// cent, and the total follows, exactly as after Enter; what was typed stays.
TEST_F(Total, ACellLeftAnyWaySettlesItsLineAsEnterDoes) {
  const struct {
    const char* how;
    std::function<void()> leave;
  } ways[] = {
      {"Enter", [&] { enter(); }},
      {"Escape", [&] { key(Qt::Key_Escape); }},
      {"Tab", [&] { key(Qt::Key_Tab); }},
      {"a click on another cell", [&] { click(2, charges().column(Col::Name)); }},
      {"a click on another control", [&] { QTest::mouseClick(host_->txtTotal, Qt::LeftButton); }},
  };
  const struct {
    Col cell;
    const char* typed;
    const char* quantity;
    const char* amount;
    const char* total;
  } cells[] = {
      {Col::Quantity, "5", "5", "6000.00", "6300.00"},
      {Col::Amount, "999.999", "1", "1000.00", "1300.00"},
  };
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    for (const auto& c : cells) {
      for (const auto& way : ways) {
        SCOPED_TRACE(std::string(w.name) + ", " + c.typed + " left by " + way.how);
        open(w.policy());
        write({{"1200.00", "1", "1200.00"}, {"300.00", "1", "300.00"}});
        // The line's amount may be typed.
        charges().setCell(1, Col::EditFlag, QStringLiteral("Y"));
        charges().ColumnLocked[charges().column(Col::Amount)] = false;
        charges().ComputeTotal();
        charges().EditCell(1, charges().column(c.cell));
        ASSERT_EQ(editorAt(), QStringLiteral("1,%1").arg(charges().column(c.cell)));
        editor()->selectAll();
        type(QLatin1String(c.typed));
        way.leave();
        EXPECT_EQ(at(1, Col::Quantity), QLatin1String(c.quantity));
        EXPECT_EQ(at(1, Col::Amount), QLatin1String(c.amount));
        EXPECT_EQ(total(), QLatin1String(c.total));
        if (editor()->isVisible()) {
          EXPECT_EQ(editor()->text(), charges().cellAt(charges().row(), charges().col())) << "the editor shows its cell";
        }
        EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
      }
    }
  }
}

// Every line repriced while an amount is being typed: the open cell shows its line's new
// amount at once, and Enter then keeps that amount and the total.
TEST_F(Total, AnOpenAmountShowsEveryLineRepricedAtOnce) {
  const struct {
    const char* path;
    bool surcharge;  // a path of the windows with the holiday surcharge
    std::function<void()> change;
    const char* shown;  // the open amount of line 2
    const char* total;
  } cases[] = {
      {"a surcharge picked", true, [&] { pick(QStringLiteral("25")); }, "625.31", "5875.31"},
      {"the surcharge taken off", true,
       [&] {
         pick(QStringLiteral("25"));
         host_->chkHoliday->click();
       },
       "500.25", "4700.25"},
      {"the portable price", false, [&] { charges().ApplyPortable(true); }, "600.25", "5100.25"},
  };
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    for (const auto& c : cases) {
      if (c.surcharge && !w.surcharge) continue;
      SCOPED_TRACE(std::string(w.name) + ", " + c.path);
      open(w.policy());
      write({{"1400.00", "3", "4200.00", "1400.00", "1500.00"}, {"500.25", "1", "500.25", "500.25", "600.25"}});
      // The line's amount may be typed; it is open, as typed and settled.
      charges().setCell(2, Col::EditFlag, QStringLiteral("Y"));
      charges().ColumnLocked[charges().column(Col::Amount)] = false;
      charges().EditCell(2, charges().column(Col::Amount));
      ASSERT_EQ(editorAt(), QStringLiteral("2,%1").arg(charges().column(Col::Amount)));
      ASSERT_EQ(editor()->text(), QStringLiteral("500.25"));
      c.change();
      EXPECT_EQ(editorAt(), QStringLiteral("2,%1").arg(charges().column(Col::Amount)));
      EXPECT_EQ(editor()->text(), QLatin1String(c.shown));
      EXPECT_EQ(at(2, Col::Amount), QLatin1String(c.shown));
      EXPECT_EQ(total(), QLatin1String(c.total));
      enter();
      EXPECT_EQ(at(2, Col::Amount), QLatin1String(c.shown)) << "Enter keeps it";
      EXPECT_EQ(total(), QLatin1String(c.total));
      EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
    }
  }
}

}  // namespace
