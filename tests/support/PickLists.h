#pragma once
#include <QDialog>
#include <QTableWidget>
#include <functional>

#include "components/search/PickList.h"
#include "tests/support/UiScript.h"

namespace testing_support {

// A handler for the lists of the record-search and code-search components ("frmPickList"):
// picks the row that holds `text` in any column (`before` runs first, while the list is
// open); an empty text, or a text no row holds, closes the list without a choice.
inline UiScript::Handler pickListRow(const QString& text, std::function<void()> before = {}) {
  return [text, before = std::move(before)](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    if (before) before();
    for (int r = 0; !text.isEmpty() && r < list->grdList->rowCount(); ++r)
      for (int c = 0; c < list->grdList->columnCount(); ++c)
        if (list->grdList->item(r, c) && list->grdList->item(r, c)->text() == text) {
          list->pick(r);
          return d->result();
        }
    return int(QDialog::Rejected);
  };
}

}  // namespace testing_support
