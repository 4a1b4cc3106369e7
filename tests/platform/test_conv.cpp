#include <gtest/gtest.h>

#include "platform/conv/Conv.h"

namespace {

TEST(Conv, LeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"", 0},      {"abc", 0},         {"  12.5 pcs", 12.5}, {"1,200.00", 1}, {"-3", -3},
               {"+4.", 4},   {".5", 0.5},        {"1.2.3", 1.2},       {"007", 7},      {"  ", 0},
               {"1e3", 1},   {"12abc", 12}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(conv::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Conv, MoneyHasTwoDecimalsAndNoSeparator) {
  EXPECT_EQ(conv::money(0), QStringLiteral("0.00"));
  EXPECT_EQ(conv::money(1250.5), QStringLiteral("1250.50"));
  EXPECT_EQ(conv::money(1234567.891), QStringLiteral("1234567.89"));
  EXPECT_EQ(conv::money(2.675), QStringLiteral("2.68"));
  EXPECT_EQ(conv::money(-0.001), QStringLiteral("0.00"));
}

TEST(Conv, Dates) {
  EXPECT_EQ(conv::mdy(QDate(2026, 1, 9)), QStringLiteral("01/09/2026"));
  for (const char* t : {"2026-01-09", "2026-01-09 13:45:00", "01/09/2026", "1/9/2026"})
    EXPECT_EQ(conv::parseDate(QString::fromUtf8(t)), QDate(2026, 1, 9)) << t;
  EXPECT_FALSE(conv::parseDate(QStringLiteral("13/45/2026")).isValid());
}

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
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {{"1500", true}, {" 1500 ", true}, {"-2.5", true}, {"+3", true}, {".5", true},  {"5.", true},
               {"15OO", false}, {"", false},    {"  ", false},   {".", false},  {"1.2.3", false}, {"1,500", false},
               {"12 pcs", false}, {"-", false}};
  for (const auto& c : cases) EXPECT_EQ(conv::isNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

TEST(Conv, PlainNumbersAndProperCase) {
  EXPECT_EQ(conv::plainNumber(1500), QStringLiteral("1500"));
  EXPECT_EQ(conv::plainNumber(1500.5), QStringLiteral("1500.5"));
  EXPECT_EQ(conv::plainNumber(0), QStringLiteral("0"));
  EXPECT_EQ(conv::plainNumber(-0.25), QStringLiteral("-0.25"));
  EXPECT_EQ(conv::plainNumber(3 * 333.33), QStringLiteral("999.99"));
  EXPECT_EQ(conv::properCase(QStringLiteral("CENTRAL SUPPLY room")), QStringLiteral("Central Supply Room"));
  EXPECT_EQ(conv::properCase(QStringLiteral("x-ray  dept")), QStringLiteral("X-ray  Dept"));
}

TEST(Conv, MoneyOfTheChargeGrids) {
  // Line amounts as the grids compute them: price times quantity, rounded half away from zero.
  EXPECT_EQ(conv::money(333.33 * 3), QStringLiteral("999.99"));
  EXPECT_EQ(conv::money(999.99 * 1.125), QStringLiteral("1124.99"));
  EXPECT_EQ(conv::money(10 * 3 * 1.3), QStringLiteral("39.00"));
  EXPECT_EQ(conv::money(0.125 * 1), QStringLiteral("0.13"));
  EXPECT_EQ(conv::money(-12.345), QStringLiteral("-12.35"));
}

}  // namespace
