/*
 * Keeps two tables for the whole process, each built on first use: window name to opener, and
 * form-type code to the class name of its result window. registerResultWindow fills both, and
 * unregisterOpener empties a name from both.
 */
#include "shell/Openers.h"

#include <QHash>

namespace shell {
namespace {
QHash<QString, Opener>& registry() {
  static QHash<QString, Opener> r;
  return r;
}
// Form-type code -> the class name of its result window.
QHash<QString, QString>& resultWindows() {
  static QHash<QString, QString> r;
  return r;
}
void dropFormTypes(const QString& className) {
  // Removes every code that maps to this class name, however many there are.
  resultWindows().removeIf([&](const auto& entry) { return entry.value() == className; });
}
}  // namespace

void registerOpener(const QString& name, Opener opener) { registry().insert(name, std::move(opener)); }
void unregisterOpener(const QString& name) {
  registry().remove(name);
  dropFormTypes(name);
}
bool hasOpener(const QString& name) { return registry().contains(name); }

QVariant open(const QString& name, const QVariantMap& args) {
  auto it = registry().constFind(name);
  // An unregistered name runs nothing and returns a default-constructed, invalid QVariant.
  if (it == registry().constEnd()) return {};
  return it.value()(args);
}

QStringList openerNames() { return registry().keys(); }

void registerResultWindow(const QString& className, const QStringList& formTypes, Opener opener) {
  registerOpener(className, std::move(opener));
  // Dropping the old codes first makes a second registration replace the class's codes instead of
  // adding to them. A code already claimed by another class is taken over by this insert, so the
  // last registrant wins.
  dropFormTypes(className);
  for (const QString& code : formTypes) resultWindows().insert(code, className);
}

QString resultWindowFor(const QString& code) { return resultWindows().value(code); }

}  // namespace shell
