#include "platform/conv/Conv.h"

#include <cmath>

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
  const double d = text.mid(start, end - start).toDouble(&ok);
  if (ok && std::isfinite(d)) return d;
  if (overflow) *overflow = std::isinf(d);
  return 0.0;
}

double roundHalfUp(double value, int decimals) {
  const double f = std::pow(10.0, decimals);
  // The small nudge keeps 2.675 (held as 2.67499...) rounding as it is written.
  const double scaled = value * f;
  const double r = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
  return r / f;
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
  if (s == QLatin1String("-0.00")) s = QStringLiteral("0.00");
  return s;
}

bool isNumeric(const QString& text) {
  const QString t = text.trimmed();
  bool digits = false;
  return scanNumber(t, 0, digits) == t.size() && digits;
}

QString plainNumber(double value) {
  if (value == 0) return QStringLiteral("0");
  return QString::number(value, 'g', 15);
}

QString properCase(const QString& text) {
  QString out = text;
  bool wordStart = true;
  for (QChar& c : out) {
    if (c.isSpace()) {
      wordStart = true;
      continue;
    }
    c = wordStart ? c.toUpper() : c.toLower();
    wordStart = false;
  }
  return out;
}

QString mdy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QDateTime parseDateTime(const QString& text) {
  const QString t = text.trimmed();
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
  if (!d.isValid()) return text;
  if (zero == ZeroDate::Empty && d == QDate(1899, 12, 30)) return {};
  return mdy(d);
}

}  // namespace conv
