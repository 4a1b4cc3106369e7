#pragma once
#include <QString>
#include <QVariant>

namespace ui {

// The per-user settings store (the registry of the legacy client): values under an
// application name and a section, like GetSetting / SaveSetting.
QVariant getSetting(const QString& app, const QString& section, const QString& key, const QVariant& def = {});
void saveSetting(const QString& app, const QString& section, const QString& key, const QVariant& value);

}  // namespace ui
