#include "platform/ui/LazyRows.h"

#include <QEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "platform/db/Wait.h"
#include "platform/ui/Ui.h"

namespace ui {

LazyRows::LazyRows(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, QVector<int> columns, bool headerItems)
    : QObject(grid), grid_(grid), rs_(std::move(rows)), columns_(std::move(columns)), headerItems_(headerItems) {
  made_.assign(size_t(rs_->rowCount()), false);
  left_ = rs_->rowCount();
}

LazyRows::~LazyRows() { end(); }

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
  fill(grid, std::make_shared<db::RecordsetStream>(rs.columns(), rs.rows()), std::move(columns), headerItems);
}

void LazyRows::fill(QTableWidget* grid, std::shared_ptr<db::RecordsetStream> rows, QVector<int> columns,
                    bool headerItems, std::function<void()> grown) {
  drop(grid);
  grid->setRowCount(rows->rowCount());
  auto* lazy = new LazyRows(grid, std::move(rows), std::move(columns), headerItems);
  lazy->grown_ = std::move(grown);
  const int count = lazy->rs_->rowCount();
  const int now = count <= kEagerRows && lazy->rs_->done() ? count : std::min(count, kFirstRows);
  for (int r = 0; r < now; ++r) lazy->makeRow(r);
  if (lazy->ended_ || (lazy->left_ == 0 && lazy->rs_->done())) {
    delete lazy;
    return;
  }
  lazy->watch();
  if (!lazy->rs_->done()) {
    QTimer::singleShot(0, lazy, [lazy] { lazy->read(false); });
  }
}

void LazyRows::watch() {
  LazyRows* lazy = this;
  QTableWidget* grid = grid_;
  // Rows come into view as the list scrolls, grows or shows, and as the current row moves.
  QScrollBar* bar = grid->verticalScrollBar();
  auto& c = connections_;
  c << connect(bar, &QScrollBar::valueChanged, lazy, [lazy] { lazy->makeShown(); });
  c << connect(bar, &QScrollBar::rangeChanged, lazy, [lazy] { lazy->makeShown(); });
  c << connect(grid, &QTableWidget::currentCellChanged, lazy, [lazy](int row) { lazy->makeRow(row); });
  viewport_ = grid->viewport();
  viewport_->installEventFilter(lazy);
  // Rows or columns added or taken away at the end keep the others where they are; any other
  // change of the grid's shape ends the pending rows.
  QAbstractItemModel* model = grid->model();
  c << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, lazy, [lazy](const QModelIndex&, int first) {
    if (first < int(lazy->made_.size())) lazy->end();
  });
  c << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, lazy, [lazy](const QModelIndex&, int first, int last) {
    if (last < lazy->grid_->rowCount() - 1 || !lazy->rs_->done()) return lazy->end();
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

void LazyRows::read(bool all) {
  if (ended_) return;
  // (The stream may have been read to its end meanwhile, by a save on its connection.)
  if (all)
    rs_->fetchAll();
  else
    rs_->fetch(std::numeric_limits<int>::max(), kTurnMs);
  const QPointer<LazyRows> alive(this);
  addRead();  // may end in a new list for the grid, or its end
  if (!alive || ended_) return;
  if (!rs_->done()) {
    // While a statement waits the list reads nothing: it looks again a little later.
    QTimer::singleShot(db::waitGoingOn() ? kTurnMs : 0, this, [this] { read(false); });
  }
}

void LazyRows::addRead() {
  const int had = int(made_.size());
  const int count = rs_->rowCount();
  const bool over = rs_->done();
  const QString failure = rs_->error();
  if (count > had) {
    // Rows added at the end keep the made ones (see the model's rowsAboutToBeInserted).
    grid_->setRowCount(count);
    if (ended_) return;
    made_.resize(size_t(count), false);
    left_ += count - had;
    makeShown();
  }
  const std::function<void()> grown = grown_;
  if (left_ == 0 && over) end();
  if (grown && (count > had || over)) grown();
  if (!failure.isEmpty()) ui::showError(failure);
}

void LazyRows::readAll(QTableWidget* grid) {
  if (LazyRows* lazy = of(grid)) lazy->read(true);
}

void LazyRows::readTurn(QTableWidget* grid) {
  if (LazyRows* lazy = of(grid)) lazy->read(false);
}

bool LazyRows::reading(const QTableWidget* grid) {
  const LazyRows* lazy = of(grid);
  return lazy && (!lazy->rs_->done() || lazy->rs_->rowCount() > int(lazy->made_.size()));
}

void LazyRows::fillAll(QTableWidget* grid) {
  readAll(grid);
  if (LazyRows* lazy = of(grid)) {
    const bool redraw = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    for (int r = 0; r < int(lazy->made_.size()) && !lazy->ended_; ++r) lazy->makeRow(r);
    grid->setUpdatesEnabled(redraw);
  }
}

bool LazyRows::pending(int row) const { return !ended_ && row >= 0 && row < int(made_.size()) && !made_[size_t(row)]; }

QString LazyRows::text(int row, int column) const {
  if (ended_ || row < 0 || row >= rs_->rowCount() || column < 0 || column >= columns_.size() || columns_[column] < 0)
    return {};
  return db::Field(rs_->at(row, columns_[column])).text();
}

void LazyRows::makeRow(int row) {
  if (!pending(row)) return;
  made_[size_t(row)] = true;
  for (int q = 0; q < columns_.size() && q < grid_->columnCount(); ++q)
    grid_->setItem(row, q, new QTableWidgetItem(text(row, q)));
  if (headerItems_ && !grid_->verticalHeaderItem(row)) grid_->setVerticalHeaderItem(row, new QTableWidgetItem);
  if (--left_ == 0 && rs_->done()) end();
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
  // A read not over ends here: nothing stays open for rows no one will show.
  if (rs_) rs_->close();
  rs_ = std::make_shared<db::RecordsetStream>();
  grown_ = nullptr;
  made_.clear();
  made_.shrink_to_fit();
  for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
  connections_.clear();
  if (viewport_) viewport_->removeEventFilter(this);
}

}  // namespace ui
