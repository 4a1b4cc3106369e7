/*
 * Keeps a destroy step for each single-instance window and runs them all on reset. Dialogs lose
 * the context-help button.
 */
#include "platform/ui/Form.h"

#include <vector>

namespace ui {
namespace {
std::vector<std::function<void()>>& instances() {
  static std::vector<std::function<void()>> v;
  return v;
}
}  // namespace

void registerInstance(std::function<void()> destroy) { instances().push_back(std::move(destroy)); }

void resetInstances() {
  // The steps are moved out and the list cleared first, so a step that registers a window adds to
  // a fresh list. They run newest first.
  auto all = std::move(instances());
  instances().clear();
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)();
}

Dialog::Dialog(QWidget* parent) : Form<QDialog>(parent) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

}  // namespace ui
