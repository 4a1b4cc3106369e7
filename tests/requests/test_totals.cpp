// The total of a charge grid, in every window's grid: the sum of the amounts the lines show,
// each to the cent (what the save sends), whatever wrote them.
#include <gtest/gtest.h>

#include <QCheckBox>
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

}  // namespace
