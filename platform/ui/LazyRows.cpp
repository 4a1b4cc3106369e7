#include "platform/ui/LazyRows.h"

#include <QEvent>
#include <QScrollBar>
#include <QTableWidget>

namespace ui {

LazyRows::LazyRows(QTableWidget* grid, const db::Recordset& rs, QVector<int> columns, bool headerItems)
    : QObject(grid), grid_(grid), rs_(rs), columns_(std::move(columns)), headerItems_(headerItems) {
  made_.assign(size_t(rs.recordCount()), false);
  left_ = rs.recordCount();
}

LazyRows* LazyRows::of(const QTableWidget* grid) {
  for (QObject* child : grid->children())
    if (auto* lazy = dynamic_cast<LazyRows*>(child); lazy && !lazy->ended_) return lazy;
  return nullptr;
}

void LazyRows::drop(QTableWidget* grid) {
  // Ended ones go too: they hold nothing, and a grid keeps at most one.
  for (QObject* child : grid->children())
    if (auto* lazy = dynamic_cast<LazyRows*>(child)) {
      lazy->end();
      delete lazy;
    }
}

void LazyRows::fill(QTableWidget* grid, const db::Recordset& rs, QVector<int> columns, bool headerItems) {
  drop(grid);
  grid->setRowCount(rs.recordCount());
  auto* lazy = new LazyRows(grid, rs, std::move(columns), headerItems);
  const int now = rs.recordCount() <= kEagerRows ? rs.recordCount() : kFirstRows;
  for (int r = 0; r < now; ++r) lazy->makeRow(r);
  if (lazy->left_ == 0) {
    delete lazy;
    return;
  }
  // Rows come into view as the list scrolls, grows or shows, and as the current row moves.
  QScrollBar* bar = grid->verticalScrollBar();
  auto& c = lazy->connections_;
  c << connect(bar, &QScrollBar::valueChanged, lazy, [lazy] { lazy->makeShown(); });
  c << connect(bar, &QScrollBar::rangeChanged, lazy, [lazy] { lazy->makeShown(); });
  c << connect(grid, &QTableWidget::currentCellChanged, lazy, [lazy](int row) { lazy->makeRow(row); });
  lazy->viewport_ = grid->viewport();
  lazy->viewport_->installEventFilter(lazy);
  // Rows or columns added or taken away at the end keep the others where they are; any other
  // change of the grid's shape ends the pending rows.
  QAbstractItemModel* model = grid->model();
  c << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, lazy, [lazy](const QModelIndex&, int first) {
    if (first < int(lazy->made_.size())) lazy->end();
  });
  c << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, lazy, [lazy](const QModelIndex&, int first, int last) {
    if (last < lazy->grid_->rowCount() - 1) return lazy->end();
    for (int r = first; r < int(lazy->made_.size()); ++r) lazy->left_ -= !lazy->made_[size_t(r)];
    if (first < int(lazy->made_.size())) lazy->made_.resize(size_t(first));
    if (lazy->left_ == 0) lazy->end();
  });
  c << connect(model, &QAbstractItemModel::columnsAboutToBeInserted, lazy, [lazy](const QModelIndex&, int first) {
    if (first < lazy->columns_.size()) lazy->end();
  });
  c << connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, lazy, [lazy](const QModelIndex&, int first, int last) {
    if (last < lazy->grid_->columnCount() - 1) return lazy->end();
    if (first < lazy->columns_.size()) lazy->columns_.resize(first);
  });
  // (The model is reset too while the grid is destroyed: end() touches no part of the grid.)
  c << connect(model, &QAbstractItemModel::modelAboutToBeReset, lazy, [lazy] { lazy->end(); });
}

void LazyRows::fillAll(QTableWidget* grid) {
  if (LazyRows* lazy = of(grid)) {
    const bool redraw = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    for (int r = 0; r < int(lazy->made_.size()) && !lazy->ended_; ++r) lazy->makeRow(r);
    grid->setUpdatesEnabled(redraw);
  }
}

bool LazyRows::pending(int row) const { return !ended_ && row >= 0 && row < int(made_.size()) && !made_[size_t(row)]; }

QString LazyRows::text(int row, int column) const {
  if (row < 0 || row >= rs_.recordCount() || column < 0 || column >= columns_.size() || columns_[column] < 0) return {};
  return db::Field(rs_.at(row, columns_[column])).text();
}

void LazyRows::makeRow(int row) {
  if (!pending(row)) return;
  made_[size_t(row)] = true;
  for (int q = 0; q < columns_.size() && q < grid_->columnCount(); ++q)
    grid_->setItem(row, q, new QTableWidgetItem(text(row, q)));
  if (headerItems_ && !grid_->verticalHeaderItem(row)) grid_->setVerticalHeaderItem(row, new QTableWidgetItem);
  if (--left_ == 0) end();
}

void LazyRows::makeShown() {
  if (ended_) return;
  const int height = grid_->viewport()->height();
  int top = grid_->rowAt(0);
  if (top < 0) top = 0;
  int bottom = grid_->rowAt(height - 1);
  if (bottom < 0) bottom = top + kFirstRows;
  // A screen beyond each end as well, for the next page up or down.
  const int page = bottom - top + 1;
  for (int r = std::max(0, top - page); r <= std::min(bottom + page, int(made_.size()) - 1) && !ended_; ++r) makeRow(r);
}

bool LazyRows::eventFilter(QObject* watched, QEvent* event) {
  if (!ended_ && watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) makeShown();
  return false;
}

void LazyRows::end() {
  if (ended_) return;
  ended_ = true;
  rs_ = {};
  made_.clear();
  made_.shrink_to_fit();
  for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
  connections_.clear();
  if (viewport_) viewport_->removeEventFilter(this);
}

}  // namespace ui
