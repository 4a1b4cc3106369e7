#pragma once
#include <QMap>
#include <QVariant>
#include <QVariantMap>
#include <functional>

#include "resultforms/template/FormProfile.h"
#include "shell/Openers.h"

namespace resultforms {

class ResultForm;

// The structured result forms registered so far, by class name, each with the way to its
// window (its single instance): for what must hold of every form.
inline QMap<QString, std::function<ResultForm&()>>& registeredResultForms() {
  static QMap<QString, std::function<ResultForm&()>> forms;
  return forms;
}

// Puts a result window into the opener registry under its profile's class name, with the
// profile's form types as the codes that open it: the one call a new form needs at start-up
// (from app/Registration.cpp). The result road opens it by form type; the opener hands the
// window's single instance the number in "ResultRequestNum", shows it modally and returns when
// it has closed.
template <class Form>
void registerResultForm(const Identity& identity) {
  registeredResultForms().insert(identity.className, []() -> ResultForm& { return Form::instance(); });
  shell::registerResultWindow(identity.className, identity.formTypes, [](const QVariantMap& args) -> QVariant {
    Form& form = Form::instance();
    form.setResultRequestNum(args.value(QStringLiteral("ResultRequestNum")).toString());
    form.showModal();
    return {};
  });
}

}  // namespace resultforms
