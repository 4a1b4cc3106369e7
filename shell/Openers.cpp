#include "shell/Openers.h"

#include <QHash>

namespace shell {
namespace {
QHash<QString, Opener>& registry() {
  static QHash<QString, Opener> r;
  return r;
}
}  // namespace

void registerOpener(const QString& name, Opener opener) { registry().insert(name, std::move(opener)); }
void unregisterOpener(const QString& name) { registry().remove(name); }
bool hasOpener(const QString& name) { return registry().contains(name); }

QVariant open(const QString& name, const QVariantMap& args) {
  auto it = registry().constFind(name);
  if (it == registry().constEnd()) return {};
  return it.value()(args);
}

QStringList openerNames() { return registry().keys(); }

}  // namespace shell
