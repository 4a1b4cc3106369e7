#include "resultforms/template/TemplateParts.h"

#include <QCheckBox>

namespace resultforms::detail {

QString tenDigits(qint64 n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

QString nameIn(NameFormat format, const QString& first, const QString& middle, const QString& last) {
  const QString m = middle.trimmed();
  switch (format) {
    case NameFormat::FirstLast: return first + QLatin1Char(' ') + last;
    case NameFormat::FirstInitialLast:
      return first + QLatin1Char(' ') + (m.isEmpty() ? QString() : m.left(1) + QLatin1Char('.')) + QLatin1Char(' ') + last;
    case NameFormat::FirstInitialNoPointLast:
      return first + QLatin1Char(' ') + m.left(1) + QLatin1Char(' ') + last;
  }
  return {};
}

// A check box's value as the results store it: 0 clear, 1 ticked, 2 greyed.
int boxValue(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
// Sets a check box from its stored value; only a greyed value makes the box three-state.
void setBoxValue(QCheckBox* c, int value) {
  if (value == 2) {
    c->setCheckState(Qt::PartiallyChecked);
    return;
  }
  c->setTristate(false);
  c->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}


}  // namespace resultforms::detail
