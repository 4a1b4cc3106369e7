#include "tests/support/UiScript.h"

namespace testing_support {

UiScript::UiScript() {
  ui::setMessageHandler([this](const ui::Message& m) {
    messages << m;
    if (!answers_.isEmpty()) return answers_.dequeue();
    for (auto b : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
      if (m.buttons & b) return b;
    return QMessageBox::Ok;
  });
  ui::setModalHandler([this](QDialog* d) {
    modalsShown << d->objectName();
    auto it = modal_.find(d->objectName());
    if (it == modal_.end() || it->isEmpty()) return int(QDialog::Rejected);
    auto fn = it->size() > 1 ? it->takeFirst() : it->first();
    return fn(d);
  });
}

UiScript::~UiScript() {
  ui::setMessageHandler(nullptr);
  ui::setModalHandler(nullptr);
}

void UiScript::onModal(const QString& objectName, std::function<int(QDialog*)> fn) {
  modal_[objectName].append(std::move(fn));
}

QStringList UiScript::texts() const {
  QStringList out;
  for (const auto& m : messages) out << m.text;
  return out;
}

}  // namespace testing_support
