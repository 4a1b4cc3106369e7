/*
 * Tests the conv conversions between text and numbers: leading numbers and whole-text numeric
 * checks, money formatting with half-away-from-zero rounding, reading and showing dates, plain
 * numbers as stored, proper case, and exact money products and sums over cell text through Figure.
 * Most tests are tables of cases checked in a loop, with each failure naming its case.
 */
#include <gtest/gtest.h>

#include "platform/conv/Conv.h"
#include "platform/db/Recordset.h"

namespace {

// leadingNumber skips leading spaces and reads the number at the start, stopping at a comma, a
// second point or an exponent letter. "1,200.00" gives 1, "1e3" gives 1, and text with no number
// gives 0.
TEST(Conv, LeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"", 0},      {"abc", 0},         {"  12.5 pcs", 12.5}, {"1,200.00", 1}, {"-3", -3},
               {"+4.", 4},   {".5", 0.5},        {"1.2.3", 1.2},       {"007", 7},      {"  ", 0},
               {"1e3", 1},   {"12abc", 12}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(conv::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Two decimals and no thousands separator; -0.001 rounds to zero and shows no minus sign.
TEST(Conv, MoneyHasTwoDecimalsAndNoSeparator) {
  EXPECT_EQ(conv::money(0), QStringLiteral("0.00"));
  EXPECT_EQ(conv::money(1250.5), QStringLiteral("1250.50"));
  EXPECT_EQ(conv::money(1234567.891), QStringLiteral("1234567.89"));
  EXPECT_EQ(conv::money(2.675), QStringLiteral("2.68"));
  EXPECT_EQ(conv::money(-0.001), QStringLiteral("0.00"));
}

// parseDate takes ISO dates and month/day/year, with or without leading zeros or a time of day; a
// month of 13 gives an invalid date.
TEST(Conv, Dates) {
  EXPECT_EQ(conv::mdy(QDate(2026, 1, 9)), QStringLiteral("01/09/2026"));
  for (const char* t : {"2026-01-09", "2026-01-09 13:45:00", "01/09/2026", "1/9/2026"})
    EXPECT_EQ(conv::parseDate(QString::fromUtf8(t)), QDate(2026, 1, 9)) << t;
  EXPECT_FALSE(conv::parseDate(QStringLiteral("13/45/2026")).isValid());
}

// Text that is not a date comes back unchanged, and blank text gives empty text. The table's zero
// date is blanked only under ZeroDate::Empty, and the day after it is shown either way.
TEST(Conv, ShownDates) {
  using conv::ZeroDate;
  const struct {
    const char* text;
    ZeroDate zero;
    const char* shown;
  } cases[] = {
      {"2026-01-09", ZeroDate::Shown, "01/09/2026"},
      {"2026-01-09 13:45:00", ZeroDate::Shown, "01/09/2026"},  // the time of day is dropped
      {" 1/9/2026 ", ZeroDate::Shown, "01/09/2026"},
      {"", ZeroDate::Shown, ""},
      {"   ", ZeroDate::Shown, ""},
      {"N/A ", ZeroDate::Shown, "N/A "},  // no date: as it came
      {"13/45/2026", ZeroDate::Shown, "13/45/2026"},
      {"1899-12-30", ZeroDate::Shown, "12/30/1899"},
      {"1899-12-30 00:00:00", ZeroDate::Empty, ""},
      {"1899-12-31", ZeroDate::Empty, "12/31/1899"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(conv::shownDate(QString::fromUtf8(c.text), c.zero), QString::fromUtf8(c.shown)) << c.text;
}

TEST(Conv, IsNumericReadsTheWholeText) {
  // A double holds up to some 1.8 x 10^308.
  const std::string large = "1" + std::string(308, '0'), tooLarge = "-1" + std::string(309, '0');
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {{"1500", true}, {" 1500 ", true}, {"-2.5", true}, {"+3", true}, {".5", true},  {"5.", true},
               {"15OO", false}, {"", false},    {"  ", false},   {".", false},  {"1.2.3", false}, {"1,500", false},
               {"12 pcs", false}, {"-", false}, {large.c_str(), true}, {tooLarge.c_str(), false}};
  // isNumeric allows surrounding spaces but rejects separators, units, a lone sign or point, and
  // blank text.
  for (const auto& c : cases) EXPECT_EQ(conv::isNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

TEST(Conv, PlainNumbersAndProperCase) {
  EXPECT_EQ(conv::plainNumber(1500), QStringLiteral("1500"));
  EXPECT_EQ(conv::plainNumber(1500.5), QStringLiteral("1500.5"));
  EXPECT_EQ(conv::plainNumber(0), QStringLiteral("0"));
  EXPECT_EQ(conv::plainNumber(-0.25), QStringLiteral("-0.25"));
  // 3 * 333.33 shows as 999.99, without the double's trailing error.
  EXPECT_EQ(conv::plainNumber(3 * 333.33), QStringLiteral("999.99"));
  // A stored figure as it was stored: no fixed decimals, no exponent, no trailing digits of
  // the double's arithmetic.
  const struct {
    double value;
    const char* shown;
  } stored[] = {{2, "2"},           {1.5, "1.5"},         {1.25, "1.25"},       {-1.25, "-1.25"},
                {0.1 + 0.2, "0.3"}, {0.00001, "0.00001"}, {1e15, "1000000000000000"}, {123456789.125, "123456789.125"},
                {1.0 / 3, "0.333333333333333"}};
  for (const auto& c : stored) {
    EXPECT_EQ(conv::plainNumber(c.value), QLatin1String(c.shown)) << c.shown;
    // A record set field holding a double must show the same text as plainNumber.
    EXPECT_EQ(db::Field(c.value).text(), QLatin1String(c.shown)) << "a list's cell: " << c.shown;
  }
  // Each space-separated word gets a capital first letter and lower case after it; the letter
  // after a hyphen stays lower case, and double spaces are kept.
  EXPECT_EQ(conv::properCase(QStringLiteral("CENTRAL SUPPLY room")), QStringLiteral("Central Supply Room"));
  EXPECT_EQ(conv::properCase(QStringLiteral("x-ray  dept")), QStringLiteral("X-ray  Dept"));
}

TEST(Conv, MoneyOfTheChargeGrids) {
  // Line amounts as the grids compute them: price times quantity, rounded half away from zero.
  EXPECT_EQ(conv::money(333.33 * 3), QStringLiteral("999.99"));
  EXPECT_EQ(conv::money(999.99 * 1.125), QStringLiteral("1124.99"));
  EXPECT_EQ(conv::money(10 * 3 * 1.3), QStringLiteral("39.00"));
  // 0.125 is exact as a double, so half away from zero gives 0.13; -12.345 below rounds away from
  // zero to -12.35.
  EXPECT_EQ(conv::money(0.125 * 1), QStringLiteral("0.13"));
  EXPECT_EQ(conv::money(-12.345), QStringLiteral("-12.35"));
}

// One rounding rule at every size: half away from zero on the figure as written, however the
// double came by it. A nudge of fixed size is lost among the digits of the larger amounts.
TEST(Conv, RoundHalfUpHoldsAtEverySize) {
  const struct {
    const char* what;
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {"0.125", 0.125, 2, 0.13},
      {"2.675 (held as 2.67499...)", 2.675, 2, 2.68},
      {"1.005", 1.005, 2, 1.01},
      {"1.004999", 1.004999, 2, 1.0},
      {"-12.345", -12.345, 2, -12.35},
      {"65,538.90 at 15 %", 65538.90 * 1.15, 2, 75369.74},
      {"65,538.90 + 15 %", 65538.90 + 65538.90 * 15 / 100, 2, 75369.74},
      {"65,535.995", 65535.995, 2, 65536.0},
      {"65,536.005", 65536.005, 2, 65536.01},
      {"131,072.125", 131072.125, 2, 131072.13},
      {"8,388,607.995", 8388607.995, 2, 8388608.0},
      {"1,234,567.125 x 3", 1234567.125 * 3, 2, 3703701.38},
      {"9,999,999.985", 9999999.985, 2, 9999999.99},
      {"9,999,999.995", 9999999.995, 2, 10000000.0},
      {"9,999,999.994", 9999999.994, 2, 9999999.99},
      {"2.5 to a whole", 2.5, 0, 3},
      {"-2.5 to a whole", -2.5, 0, -3},
      {"a count beyond 15 digits stays", 1234567890123457.0, 0, 1234567890123457.0},
      {"1,250 to hundreds", 1250, -2, 1300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(conv::roundHalfUp(c.value, c.decimals), c.rounded);
  }
  // money agrees with roundHalfUp at the same large sizes.
  EXPECT_EQ(conv::money(65538.90 * 1.15), QStringLiteral("75369.74"));
  EXPECT_EQ(conv::money(9999999.995), QStringLiteral("10000000.00"));
}

// Every half cent from 0.005 up to 9,999,999.995, read as written, rounds up; a tenth of a cent
// below it rounds down. Spread over every size the amount columns hold.
TEST(Conv, EveryHalfCentRoundsUp) {
  // Stops after five reported failures, so a broken rule does not flood the output.
  int failures = 0;
  // The step is cents / 1000 + 1, so every cent below 1000 is tried. After that the gaps grow to
  // about a thousandth of the amount, for example a step of 6 at 5000 cents, until 9,999,999.99.
  for (qint64 cents = 0; cents < 1000000000 && failures < 5; cents += cents / 1000 + 1) {
    // The amount as written with two decimals: 1234 cents gives "12.34", so "12.345" must round to
    // 12.35 and "12.344" to 12.34.
    const QString below = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    const double half = (below + QLatin1Char('5')).toDouble();
    const double nearly = (below + QLatin1Char('4')).toDouble();
    // Integer cents divided by 100, the double nearest each cent.
    const double up = double(cents + 1) / 100, down = double(cents) / 100;
    if (conv::roundHalfUp(half, 2) != up || conv::roundHalfUp(nearly, 2) != down) {
      ++failures;
      ADD_FAILURE() << below.toStdString() << "5 or 4";
    }
  }
}

// Line amounts and totals worked out exactly from the cells' figures.
TEST(Conv, MoneyOfFiguresIsExactToTheCent) {
  using conv::Figure;
  // Reads a figure from cell text the way leadingNumber does, so "12 pcs" is 12 and "" is 0;
  // Figure::of takes a double factor.
  const auto cell = [](const char* text) { return Figure::leading(QLatin1String(text)); };
  const struct {
    const char* what;
    QString product;
    const char* money;
  } products[] = {
      {"65,538.90 at 15 %", conv::moneyProduct({cell("65538.90"), cell("1"), Figure::of(1.15)}), "75369.74"},
      {"33.33 x 1.5", conv::moneyProduct({cell("33.33"), cell("1.5")}), "50.00"},
      {"0.11 x 1.5", conv::moneyProduct({cell("0.11"), cell("1.5")}), "0.17"},
      {"43,691.27 x 1.5", conv::moneyProduct({cell("43691.27"), cell("1.5")}), "65536.91"},
      {"6,666,666.63 x 1.5", conv::moneyProduct({cell("6666666.63"), cell("1.5")}), "9999999.95"},
      {"9,999,999.99 x 9999", conv::moneyProduct({cell("9999999.99"), cell("9999")}), "99989999900.01"},
      {"1,234,567.89 x 1.0005 x 1.125", conv::moneyProduct({cell("1234567.89"), cell("1.0005"), Figure::of(1.125)}),
       "1389583.32"},
      {"999.999 as an amount", conv::moneyProduct({cell("999.999")}), "1000.00"},
      {"12 pcs x 2.5", conv::moneyProduct({cell("12 pcs"), cell(" 2.5")}), "30.00"},
      {"no price", conv::moneyProduct({cell(""), cell("3")}), "0.00"},
      {"a negative quantity", conv::moneyProduct({cell("10.01"), cell("-0.5")}), "-5.01"},
      {"more digits than a figure holds", conv::moneyProduct({cell("1000000000000000000000"), cell("1")}),
       "1000000000000000000000.00"},
  };
  // Each product is exact before rounding: 65538.90 x 1.15 is 75369.735, which gives 75369.74, and
  // 0.11 x 1.5 is 0.165, which gives 0.17.
  for (const auto& p : products) EXPECT_EQ(p.product, QLatin1String(p.money)) << p.what;
  // Each amount is rounded to the cent before it is added, and blank or non-numeric cells count as
  // 0: 1000.00 + 0.01 + 65536.00 gives 66536.01.
  EXPECT_EQ(conv::moneySum({"999.999", "0.005", "", "abc", "65536.004"}), QStringLiteral("66536.01"));
  EXPECT_EQ(conv::moneySum({"9999999.99", "9999999.99", "0.01"}), QStringLiteral("19999999.99"));
  // An empty list sums to 0.00.
  EXPECT_EQ(conv::moneySum({}), QStringLiteral("0.00"));
}

// Amounts whose double lies just below the half cent (1.005 is held as 1.00499999...): a sum
// takes each at its cent as written, not a cent less, and not the cents of a sum of doubles.
TEST(Conv, ASumTakesEachHalfCentAsWrittenWhateverItsDouble) {
  const struct {
    QStringList amounts;
    const char* sum;
  } cases[] = {
      {{"1.005"}, "1.01"},
      {{"1.015"}, "1.02"},
      {{"2.675"}, "2.68"},
      {{"0.145"}, "0.15"},
      {{"8.345"}, "8.35"},
      {{"-1.005"}, "-1.01"},
      {{"1.005", "1.005"}, "2.02"},
      {{"1.005", "1.015", "2.675"}, "4.71"},
      {{"1.005", "-1.005", "8.345"}, "8.35"},
  };
  // "1.005" twice gives 2.02, because each is taken as 1.01 before the two are added.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amounts.join(QStringLiteral(" + ")).toStdString());
    EXPECT_EQ(conv::moneySum(c.amounts), QLatin1String(c.sum));
  }
}

}  // namespace
