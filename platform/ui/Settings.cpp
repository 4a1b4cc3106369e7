/*
 * Reads and writes per-user values through QSettings, stored under the given application name at
 * the key "section/key".
 */
#include "platform/ui/Settings.h"

#include <QSettings>

namespace ui {

QVariant getSetting(const QString& app, const QString& section, const QString& key, const QVariant& def) {
  QSettings s(QStringLiteral("Sonavel"), app);
  // A key that was never saved gives def.
  return s.value(section + QLatin1Char('/') + key, def);
}

void saveSetting(const QString& app, const QString& section, const QString& key, const QVariant& value) {
  QSettings s(QStringLiteral("Sonavel"), app);
  s.setValue(section + QLatin1Char('/') + key, value);
}

}  // namespace ui
