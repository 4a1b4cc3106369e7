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
    shell::registerOpener(name, opener(name, std::move(result), std::move(during)));
  }
  // A result window `name` that the form types `codes` open, as a result form registers.
  void addResultWindow(const QString& name, const QStringList& codes,
                       std::function<void(const QVariantMap&)> during = {}) {
    names_ << name;
    shell::registerResultWindow(name, codes, opener(name, {}, std::move(during)));
  }
  QStringList opened;
  QList<QVariantMap> argsOf;

 private:
  shell::Opener opener(const QString& name, QVariantMap result, std::function<void(const QVariantMap&)> during) {
    return [this, name, result = std::move(result), during = std::move(during)](const QVariantMap& args) -> QVariant {
      opened << name;
      argsOf << args;
      if (during) during(args);
      return result;
    };
  }

  QStringList names_;
};

}  // namespace testing_support
