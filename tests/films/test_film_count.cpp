/*
 * Checks the count-reading rule: leadingCount reads the number at the start of a text with blanks
 * skipped, filmCount rounds it half to even, and fitsInt16 decides whether the rounded count fits
 * a signed 16-bit value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/conv/Count.h"

namespace {

// The count reading rule: the leading number with blanks ignored, rounded half to even.
TEST(FilmCount, ReadingRule) {
  // Each case gives a text, the number read before rounding and the count after it; for example "1
  // 2" reads as 12 because the blank is skipped, "1.2.3" stops at the second point and gives 1.2,
  // and "2.5" rounds to the even 2 while "3.5" rounds to 4.
  const struct {
    const char* text;
    double unrounded;
    double count;
  } cases[] = {
      {"3 sheets", 3, 3},    {"abc", 0, 0},        {"1 2", 12, 12},       {"2.5", 2.5, 2},
      {"3.5", 3.5, 4},       {"0.4", 0.4, 0},      {"-1", -1, -1},        {"", 0, 0},
      {"  7\t", 7, 7},       {"1\n0", 10, 10},     {"- 2", -2, -2},       {"+4", 4, 4},
      {"-2.5", -2.5, -2},    {"-3.5", -3.5, -4},   {"1.2.3", 1.2, 1},     {".5", 0.5, 0},
      {"-", 0, 0},           {"x1", 0, 0},         {"1e3", 1, 1},         {"1,000", 1, 1},
      {"0.6", 0.6, 1},       {"-0.4", -0.4, 0},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_DOUBLE_EQ(conv::leadingCount(text), c.unrounded) << c.text;
    EXPECT_DOUBLE_EQ(conv::filmCount(text), c.count) << c.text;
  }
  // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked on its own to
  // require a positive zero for -0.4.
  EXPECT_FALSE(std::signbit(conv::filmCount(QStringLiteral("-0.4"))));
}

TEST(FilmCount, SixteenBitRange) {
  // The edges follow from the rounding: 32767.4 rounds to 32767 and fits, 32767.5 rounds to the
  // even 32768 and does not, and -32768.5 rounds to the even -32768 and fits.
  const struct {
    const char* text;
    bool fits;
  } cases[] = {{"32767", true},     {"-32768", true},   {"32768", false},  {"-32769", false},
               {"32767.4", true},   {"32767.5", false}, {"-32768.5", true}, {"40000", false},
               {"99999999999999999999999999999999999999", false}};
  for (const auto& c : cases)
    EXPECT_EQ(conv::fitsInt16(conv::filmCount(QString::fromUtf8(c.text))), c.fits) << c.text;
  // A number too long for a double never wraps into range.
  EXPECT_FALSE(conv::fitsInt16(conv::filmCount(QString(400, QLatin1Char('9')))));
  // The same check for a negative number too long for a double, against the lower bound.
  EXPECT_FALSE(conv::fitsInt16(conv::filmCount(QStringLiteral("-") + QString(400, QLatin1Char('9')))));
}

}  // namespace
