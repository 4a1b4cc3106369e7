#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// Windows of later subsystems are opened by name through this registry, which their
// libraries fill at start-up: an earlier window never includes a later one. An opener
// takes its hand-over values by name and gives back what the window hands back.
namespace shell {

using Opener = std::function<QVariant(const QVariantMap& args)>;

void registerOpener(const QString& name, Opener opener);
void unregisterOpener(const QString& name);
bool hasOpener(const QString& name);
// Runs the opener of `name`; without one, nothing happens and an invalid QVariant comes back.
QVariant open(const QString& name, const QVariantMap& args = {});
// Every registered name (for tests).
QStringList openerNames();

}  // namespace shell
