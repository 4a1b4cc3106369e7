#include "platform/ui/RowLit.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace ui {
namespace {

void relight(QAbstractItemView* view) {
  if (view->selectionBehavior() != QAbstractItemView::SelectRows) return;
  QItemSelectionModel* selection = view->selectionModel();
  const QModelIndex current = selection->currentIndex();
  const QItemSelection lit = selection->selection();
  if (!current.isValid()) {
    if (!lit.isEmpty()) selection->clearSelection();
    return;
  }
  const int last = view->model()->columnCount(current.parent()) - 1;
  if (lit.size() == 1 && lit.first().top() == current.row() && lit.first().bottom() == current.row() &&
      lit.first().left() == 0 && lit.first().right() == last)
    return;
  selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

void keepCurrentRowLit(QAbstractItemView* view) {
  QItemSelectionModel* selection = view->selectionModel();
  // The view's model and selection go before the view itself, while it is torn down: a view
  // no longer whole takes no step.
  QObject* object = view;
  const auto again = [object] {
    if (auto* whole = qobject_cast<QAbstractItemView*>(object)) relight(whole);
  };
  QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, again);
  QObject::connect(selection, &QItemSelectionModel::currentChanged, view, again);
  // Rows and columns added or taken away change the selection without a word.
  const QAbstractItemModel* model = view->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, view, again);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, again);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, view, again);
  QObject::connect(model, &QAbstractItemModel::columnsRemoved, view, again);
  QObject::connect(model, &QAbstractItemModel::modelReset, view, again);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, view, again);
}

}  // namespace ui
