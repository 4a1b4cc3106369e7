/*
 * Formats the time since a start value as text, in one of four modes. The start may be a
 * QDateTime, a QDate, taken at midnight, or a string parsed first as a date-time and then as a
 * date. Any other start gives an empty string.
 */
#include "shell/ElapseTimer.h"

#include <algorithm>

#include "platform/conv/Conv.h"

namespace {
// Integer division rounding towards minus infinity.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// A number padded to at least two digits, as the format "00" writes it.
QString twoDigits(qint64 n) {
  const QString digits = QStringLiteral("%1").arg(qAbs(n), 2, 10, QLatin1Char('0'));
  // -5 gives "-05".
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

QDateTime toDateTime(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
  if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
  if (v.metaType().id() == QMetaType::QString) {
    const QString text = v.toString().trimmed();
    QDateTime dt = conv::parseDateTime(text);
    if (!dt.isValid()) {
      const QDate d = conv::parseDate(text);
      if (d.isValid()) dt = d.startOfDay();
    }
    return dt;
  }
  return {};
}
}  // namespace

QString ElapseTimer::Elapsed(const QVariant& tmrStartTime, qint32 timeDisPlay) const {
  return Elapsed(tmrStartTime, timeDisPlay, QDateTime::currentDateTime());
}

QString ElapseTimer::Elapsed(const QVariant& tmrStartTime, qint32 timeDisPlay, const QDateTime& now) const {
  const QDateTime start = toDateTime(tmrStartTime);
  if (!start.isValid()) return {};
  const qint64 s = start.secsTo(now);
  // Clamped so that a span beyond the 32-bit range does not wrap.
  return FormatSeconds(qint32(std::clamp<qint64>(s, INT32_MIN, INT32_MAX)), timeDisPlay);
}

QString ElapseTimer::FormatSeconds(qint32 seconds, qint32 mode) {
  const qint64 s = seconds;
  const qint64 m = floorDiv(s, 60);
  const qint64 h = floorDiv(m, 60);
  switch (mode) {
    case 1:
      // Mode 1 is the seconds within the minute: 125 gives m = 2 and 125 - 120 = 5, so "05".
      return s < 60 ? twoDigits(s) : twoDigits(s - 60 * m);
    case 2:
      // Mode 2 is the total minutes. Exactly 60 minutes shows as "00", while 61 shows as "61".
      if (m == 60) return QStringLiteral("00");
      return QString::number(m);
    case 3:
      return QString::number(h);
    case 4:
      if (s < 60) return twoDigits(s);
      if (m < 60) return QString::number(m) + QStringLiteral(" min ") + twoDigits(s - 60 * m);
      // With 3725 seconds: m = 62, h = 1, and the result is "1 hr 2 min 05".
      return QString::number(h) + QStringLiteral(" hr ") + QString::number(m - 60 * h) + QStringLiteral(" min ") +
             twoDigits(s - 60 * m);
    default:
      // An unknown mode gives an empty string.
      return {};
  }
}
