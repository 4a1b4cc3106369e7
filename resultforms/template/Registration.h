#pragma once
#include <QVariant>
#include <QVariantMap>

#include "shell/Openers.h"

namespace resultforms {

// Puts a result window into the opener registry under its class name. The result road opens
// it with shell::open(className, {{"ResultRequestNum", number}}): the window's single
// instance takes the number, shows modally and the call returns when it has closed.
template <class Form>
void registerResultForm(const QString& className) {
  shell::registerOpener(className, [](const QVariantMap& args) -> QVariant {
    Form& form = Form::instance();
    form.setResultRequestNum(args.value(QStringLiteral("ResultRequestNum")).toString());
    form.showModal();
    return {};
  });
}

}  // namespace resultforms
