#pragma once
#include <QString>

// Counts typed into grid cells (film counts): how a count is read from its text.
namespace conv {

// The number a typed count begins with, not rounded. Blanks, tabs and line feeds are
// ignored wherever they stand ("1 2" is 12); a sign and one decimal point belong to the
// number and reading stops at the first other character ("3 sheets" is 3). Text that does
// not begin with a number, and empty text, give 0. A number too large for a double gives
// an infinity of its sign, never a wrapped value.
double leadingCount(const QString& text);

// A count as the film dialogs take it: leadingCount() rounded to the nearest whole
// number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4). The result may
// lie outside the 16-bit range; check it with fitsInt16() before storing it.
double filmCount(const QString& text);

// True when `value` is a whole number from -32768 to 32767.
bool fitsInt16(double value);

}  // namespace conv
