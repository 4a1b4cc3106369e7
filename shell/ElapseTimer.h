#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// The time since a moment as a short text, in one of four display modes:
// 1 seconds of the minute ("07"), 2 minutes, 3 hours, 4 all ("1 hr 5 min 07").
class ElapseTimer {
 public:
  // "" when `tmrStartTime` is not a date (or date and time).
  QString Elapsed(const QVariant& tmrStartTime, qint32 timeDisPlay) const;
  // The same, measured to `now`.
  QString Elapsed(const QVariant& tmrStartTime, qint32 timeDisPlay, const QDateTime& now) const;

  // The conversion of a number of seconds; exposed for the tests of its table.
  static QString FormatSeconds(qint32 seconds, qint32 mode);
};
