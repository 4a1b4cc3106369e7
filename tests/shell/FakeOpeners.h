#pragma once
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "shell/Openers.h"

namespace testing_support {

// Stands in for the windows of later subsystems: each registered name records the values
// it was opened with and answers what the test says. Everything registered is taken out
// again when the object goes.
class FakeOpeners {
 public:
  ~FakeOpeners() {
    for (const QString& n : names_) shell::unregisterOpener(n);
  }
  // `name` answers `result` (and runs `during`, when given, while "open").
  void add(const QString& name, QVariantMap result = {}, std::function<void(const QVariantMap&)> during = {}) {
    names_ << name;
    shell::registerOpener(name, [this, name, result, during](const QVariantMap& args) -> QVariant {
      opened << name;
      argsOf << args;
      if (during) during(args);
      return result;
    });
  }
  QStringList opened;
  QList<QVariantMap> argsOf;

 private:
  QStringList names_;
};

}  // namespace testing_support
