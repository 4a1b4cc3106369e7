/*
 * Number, money and date helpers. A Figure is an exact decimal, digits × 10^-scale: leading()
 * reads one from text, and of() reads one from a double's first 15 significant digits. The money
 * functions work in whole cents on qint64 from these Figures and fall back to double arithmetic
 * and money() when a value would not fit. Rounding is half away from zero, except in
 * roundHalfEven(). Dates are parsed by trying a fixed list of formats.
 */
#include "platform/conv/Conv.h"

#include <QtNumeric>
#include <cmath>
#include <optional>

namespace conv {

namespace {
// Scans a number from `i`: an optional sign, digits with at most one decimal point. Gives
// where it ends; `digits` tells whether it held a digit.
int scanNumber(const QString& text, int i, bool& digits) {
  const int n = text.size();
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  bool point = false;
  digits = false;
  for (; i < n; ++i) {
    // Only ASCII digits count; any other digit ends the number.
    if (text[i].isDigit() && text[i].unicode() < 128) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return i;
}
}  // namespace

double leadingNumber(const QString& text, bool* overflow) {
  if (overflow) *overflow = false;
  int start = 0;
  while (start < text.size() && text[start].isSpace()) ++start;
  bool digits = false;
  const int end = scanNumber(text, start, digits);
  if (!digits) return 0.0;
  bool ok = false;
  // Only the scanned prefix is converted, so "12.5kg" gives 12.5; an overlong digit run that
  // converts to infinity sets overflow.
  const double d = text.mid(start, end - start).toDouble(&ok);
  if (ok && std::isfinite(d)) return d;
  if (overflow) *overflow = std::isinf(d);
  return 0.0;
}

namespace {
// The most significant digits a Figure holds: 10^18 - 1 fits a qint64.
constexpr int kFigureDigits = 18;
// The digits a double holds of any decimal written with at most that many.
constexpr int kDoubleDigits = 15;

qint64 pow10(int n) {
  qint64 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// digits / 10^drop, a half going away from zero (drop >= 0).
qint64 dropHalfUp(qint64 digits, int drop) {
  if (drop <= 0) return digits;
  const bool negative = digits < 0;
  // The magnitude is taken as unsigned, so the most negative qint64 negates without overflow.
  const quint64 m = negative ? quint64(0) - quint64(digits) : quint64(digits);
  quint64 q = 0;
  // 10^19 is beyond qint64 but every magnitude is below it, so the quotient is 0 or 1 by comparing
  // with half of it; a larger drop leaves 0.
  if (drop == 19) {
    q = m >= 5000000000000000000ULL ? 1 : 0;
  } else if (drop < 19) {
    const quint64 p = quint64(pow10(drop));
    q = m / p;
    // Rounds up when the remainder is at least half: 125 with drop 1 gives 12 remainder 5, and 5
    // >= 5 makes 13; likewise -125 gives -13.
    if (m % p >= p - m % p) ++q;
  }
  return negative ? -qint64(q) : qint64(q);
}

// The figure in whole units of 10^-decimals, rounded half away from zero; none when that
// does not fit a qint64.
std::optional<qint64> unitsOf(const Figure& f, int decimals) {
  const int drop = f.scale - decimals;
  if (drop >= 0) return dropHalfUp(f.digits, drop);
  qint64 out = f.digits;
  for (int i = drop; i < 0; ++i)
    if (qMulOverflow(out, qint64(10), &out)) return std::nullopt;
  return out;
}

// The exact product; none when its digits do not fit a qint64.
std::optional<Figure> product(std::initializer_list<Figure> factors) {
  Figure p{1, 0};
  for (Figure f : factors) {
    if (f.digits == 0) return Figure{};
    // Trailing zeros move into the scale to keep the digits small: 12.00, held as 1200 with scale
    // 2, becomes 12 with scale 0.
    while (f.digits % 10 == 0) {
      f.digits /= 10;
      --f.scale;
    }
    if (qMulOverflow(p.digits, f.digits, &p.digits)) return std::nullopt;
    p.scale += f.scale;
  }
  return p;
}

QString moneyOfCents(qint64 cents) {
  const quint64 m = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
  const QString s =
      QString::number(m / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(m % 100, 2, 10, QLatin1Char('0'));
  return cents < 0 ? QLatin1Char('-') + s : s;
}
}  // namespace

Figure Figure::leading(const QString& text) {
  const int n = text.size();
  int i = 0;
  while (i < n && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Figure f;
  int significant = 0;
  bool point = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!c.isDigit() || c.unicode() >= 128) break;
    const int d = c.unicode() - '0';
    // Leading zeros are not significant but still count as places after the point: "0.05" gives
    // digits 5 and scale 2.
    if (significant == 0 && d == 0) {
      if (point) ++f.scale;
      continue;
    }
    // An 18-digit Figure is full, so a longer number is read through a double instead.
    if (significant == kFigureDigits) return of(leadingNumber(text));
    f.digits = f.digits * 10 + d;
    ++significant;
    if (point) ++f.scale;
  }
  if (f.digits == 0) return {};
  if (negative) f.digits = -f.digits;
  return f;
}

Figure Figure::of(double value) {
  if (!std::isfinite(value) || value == 0) return {};
  // "-d.dddddddddddddde+XX": the first 15 significant digits and the power of ten of the first.
  const QByteArray e = QByteArray::number(value, 'e', kDoubleDigits - 1);
  const int at = e.indexOf('e');
  Figure f;
  for (int i = 0; i < at; ++i)
    if (e[i] >= '0' && e[i] <= '9') f.digits = f.digits * 10 + (e[i] - '0');
  if (e.startsWith('-')) f.digits = -f.digits;
  f.scale = kDoubleDigits - 1 - e.mid(at + 1).toInt();
  return f;
}

double Figure::toDouble() const {
  // Built from decimal text, so the value comes from a single decimal-to-double conversion.
  return (QByteArray::number(digits) + 'e' + QByteArray::number(-scale)).toDouble();
}

double roundHalfUp(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const Figure f = Figure::of(value);
  const int drop = f.scale - decimals;
  if (drop < 0) {
    // The place lies beyond the 15 digits: the double is all there is, and it holds no
    // fraction worth the name.
    if (decimals > 0) return value;
    const double p = std::pow(10.0, decimals);
    return std::round(value * p) / p;
  }
  // 2.675 is stored just below itself, yet its 15 digits read 267500000000000 with scale 14;
  // dropping 12 places gives 268, so the result is 2.68.
  return Figure{dropHalfUp(f.digits, drop), decimals}.toDouble();
}

QString moneyProduct(std::initializer_list<Figure> factors) {
  // 3 × 19.99 is 5997 with scale 2, already whole cents, so it prints as "59.97".
  if (const auto p = product(factors))
    if (const auto cents = unitsOf(*p, 2)) return moneyOfCents(*cents);
  // Beyond what a qint64 holds: as doubles.
  double v = 1;
  for (const Figure& f : factors) v *= f.toDouble();
  return money(v);
}

QString moneySum(const QStringList& amounts) {
  qint64 cents = 0;
  for (const QString& a : amounts) {
    const auto c = unitsOf(Figure::leading(a), 2);
    // Each amount is rounded to cents on its own; an amount or running total that does not fit
    // restarts the whole sum in doubles.
    if (c && !qAddOverflow(cents, *c, &cents)) continue;
    // Beyond what a qint64 holds: as doubles.
    double sum = 0;
    for (const QString& b : amounts) sum += roundHalfUp(leadingNumber(b), 2);
    return money(sum);
  }
  return moneyOfCents(cents);
}

double roundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double diff = value - lower;
  double r;
  if (diff < 0.5) r = lower;
  else if (diff > 0.5) r = lower + 1.0;
  else r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  return r == 0.0 ? 0.0 : r;  // no negative zero
}

QString money(double amount) {
  QString s = QString::number(roundHalfUp(amount, 2), 'f', 2);
  // A negative zero prints with its sign, so it is shown as plain 0.00.
  if (s == QLatin1String("-0.00")) s = QStringLiteral("0.00");
  return s;
}

bool isNumeric(const QString& text) {
  const QString t = text.trimmed();
  bool digits = false;
  // The whole trimmed text must be one number: "12.5" passes, while "12.5x", "." and "1.2.3" do
  // not, nor do digits too many for a double.
  if (scanNumber(t, 0, digits) != t.size() || !digits) return false;
  bool overflow = false;
  leadingNumber(t, &overflow);
  return !overflow;
}

QString plainNumber(double value) {
  if (!std::isfinite(value)) return QString::number(value, 'g', 15);
  Figure f = Figure::of(value);
  if (f.digits == 0) return QStringLiteral("0");
  while (f.digits % 10 == 0) {
    f.digits /= 10;
    --f.scale;
  }
  QString s = QString::number(f.digits < 0 ? -f.digits : f.digits);
  // 0.00012 becomes 12 with scale 5: four zeros are prepended to make "000012", and the point goes
  // one place in to give "0.00012". A negative scale appends zeros instead.
  if (f.scale <= 0) {
    s += QString(-f.scale, QLatin1Char('0'));
  } else {
    if (s.size() <= f.scale) s.prepend(QString(f.scale - s.size() + 1, QLatin1Char('0')));
    s.insert(s.size() - f.scale, QLatin1Char('.'));
  }
  return f.digits < 0 ? QLatin1Char('-') + s : s;
}

QString properCase(const QString& text) {
  QString out = text;
  bool wordStart = true;
  for (QChar& c : out) {
    if (c.isSpace()) {
      wordStart = true;
      continue;
    }
    // Only whitespace starts a word, so "well-KNOWN" becomes "Well-known".
    c = wordStart ? c.toUpper() : c.toLower();
    wordStart = false;
  }
  return out;
}

QString mdy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QDateTime parseDateTime(const QString& text) {
  const QString t = text.trimmed();
  // Date-time formats are tried first, then date-only ones at midnight; the first valid reading
  // wins.
  for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
                        "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP"}) {
    const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
    if (dt.isValid()) return dt;
  }
  for (const char* f : {"yyyy-MM-dd", "MM/dd/yyyy", "M/d/yyyy", "yyyyMMdd"}) {
    const QDate d = QDate::fromString(t, QLatin1String(f));
    if (d.isValid()) return QDateTime(d, QTime(0, 0));
  }
  return {};
}

QDate parseDate(const QString& text) { return parseDateTime(text).date(); }

QString shownDate(const QString& text, ZeroDate zero) {
  if (text.trimmed().isEmpty()) return {};
  const QDate d = parseDate(text);
  // Text that is not a date is returned as given.
  if (!d.isValid()) return text;
  // With ZeroDate::Empty, 30 December 1899 is shown as empty.
  if (zero == ZeroDate::Empty && d == QDate(1899, 12, 30)) return {};
  return mdy(d);
}

}  // namespace conv
