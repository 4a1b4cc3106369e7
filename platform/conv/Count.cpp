#include "platform/conv/Count.h"

#include "platform/conv/Conv.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace conv {

double leadingCount(const QString& text) {
  std::string number;  // the characters of the number, blanks dropped
  bool digits = false, point = false, started = false;
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
    if (!started && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
      started = true;
      number += char(c.unicode());
      continue;
    }
    started = true;
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      digits = true;
      number += char(c.unicode());
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  // strtod reads the whole collected text (sign, digits, one point) and gives an
  // infinity of the right sign on overflow.
  return std::strtod(number.c_str(), nullptr);
}

double filmCount(const QString& text) { return roundHalfEven(leadingCount(text)); }

bool fitsInt16(double value) {
  return std::isfinite(value) && value == std::floor(value) && value >= -32768.0 && value <= 32767.0;
}

}  // namespace conv
