#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>

// The number and date conversions that the windows share, in one place.
namespace conv {

// The leading number of a text: leading blanks skipped, an optional sign, digits with at
// most one decimal point. Empty or non-numeric text gives 0 ("12.5 pcs" gives 12.5); so
// does a number too large for a double, and `overflow` (when given) then says so.
double leadingNumber(const QString& text, bool* overflow = nullptr);

// A number as written in decimal, held exactly: `digits` x 10^-`scale`. Money goes from a
// cell to its line amount and the total in these, so that a product or a sum comes out to
// the cent as it does on paper, however large.
struct Figure {
  qint64 digits = 0;
  int scale = 0;

  // The leading number of a text (as leadingNumber reads it), digit for digit; a number of
  // more than 18 significant digits is taken as leadingNumber gives it.
  static Figure leading(const QString& text);
  // A double as written: its decimal form to 15 significant digits. A number written with
  // at most 15 digits reads back as written ("0.125", "75369.735"), whatever arithmetic
  // left its double a hair off; 0 for an infinity or a NaN.
  static Figure of(double value);
  // The figure divided by 10^places.
  Figure shifted(int places) const { return {digits, scale + places}; }
  double toDouble() const;
};

// Money as the windows write it: two decimals, no thousands separator ("1250.50"), rounded
// by roundHalfUp.
QString money(double amount);
// The product of the figures rounded half away from zero to the cent, as money(): the
// exact product, so 65538.90 x 1.15 gives "75369.74".
QString moneyProduct(std::initializer_list<Figure> factors);
// The sum of amounts, each its leading number rounded half away from zero to the cent, as
// money(): what a column of these amounts adds up to once each is written to the cent.
QString moneySum(const QStringList& amounts);

// Rounds half away from zero to `decimals` places, on the value as written (Figure::of):
// 0.125 gives 0.13 and 75369.735 gives 75369.74, whatever double arithmetic made of them.
// A value whose 15 significant digits do not reach the place is rounded as it stands.
double roundHalfUp(double value, int decimals = 0);
// Rounds to the nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5
// gives 4); never a negative zero.
double roundHalfEven(double value);

// Whether a text reads as a number as a whole: blanks around it, an optional sign, digits
// with at most one decimal point ("1500", " -2.5 ", ".5"). Empty text, letters, a second
// point or thousands separators ("1,500", "15OO") do not, nor does a number too large for a
// double ("1" and 320 zeros), which would be stored as an infinity.
bool isNumeric(const QString& text);
// A number as plain text, without fixed decimals: 1500 as "1500", 1500.5 as "1500.5". A
// stored figure shows so as it was stored: its 15 significant digits (what a double holds of
// a decimal written with at most that many), without trailing zeros or an exponent (2 as
// "2", 1.25 as "1.25", 0.00001 as "0.00001"). Figures other than money show so in the lists
// (db::Field::text) and the reports (a number without a format).
QString plainNumber(double value);
// The first letter of each word upper-case, the rest lower-case ("CENTRAL SUPPLY" gives
// "Central Supply").
QString properCase(const QString& text);

// Dates as the client shows and sends them: "MM/dd/yyyy".
QString mdy(const QDate& d);
// Reads a date the databases hold or a user typed: ISO text (with or without a time),
// mm/dd/yyyy, m/d/yyyy. Invalid when none fits.
QDate parseDate(const QString& text);
QDateTime parseDateTime(const QString& text);

// What an unset date column may hold in place of NULL: the zero date 12/30/1899.
enum class ZeroDate { Shown, Empty };
// A date of the databases as a box shows it: "MM/dd/yyyy" for any text parseDate reads (a
// time of day is dropped); blank text shows empty; a text that is no date shows as it came.
// With ZeroDate::Empty the zero date shows empty as well (birth dates of the result forms).
QString shownDate(const QString& text, ZeroDate zero = ZeroDate::Shown);

}  // namespace conv
