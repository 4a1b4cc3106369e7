/*
 * Provides a modal pick list: a search box, a results grid, a record count and Select and Cancel
 * buttons. run builds the dialog, lists the starting criterion, shows it and copies out the chosen
 * row. A whole-recordset Fetch is wrapped as a StreamFetch, so both kinds share one path. search
 * drops the earlier lazy fill, fetches, and matches the displayed columns to fields by name. It
 * then fills the grid lazily and refreshes the count after each batch. pick copies the recordset
 * positioned at the row and accepts. rowCount, showCount and pick all read rows_, so search must
 * have run first, as run does.
 */
#include "components/search/PickList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RowLit.h"
#include "platform/ui/Ui.h"

namespace components {

namespace {
// Rows fetched whole, as a stream that is done at once.
PickList::StreamFetch streamed(PickList::Fetch fetch) {
  return [fetch = std::move(fetch)](const QString& criterion) {
    const db::Recordset rs = fetch(criterion);
    // The whole recordset's columns and rows become a stream that is complete at once.
    return std::make_shared<db::RecordsetStream>(rs.columns(), rs.rows());
  };
}
}  // namespace

// The Fetch constructor delegates to the StreamFetch one, so both are built the same way.
PickList::PickList(const QString& title, const QStringList& columns, Fetch fetch, QWidget* parent)
    : PickList(title, columns, streamed(std::move(fetch)), parent) {}

PickList::PickList(const QString& title, const QStringList& columns, StreamFetch fetch, QWidget* parent)
    : QDialog(parent), columns_(columns), fetch_(std::move(fetch)) {
  setObjectName(QStringLiteral("frmPickList"));
  setWindowTitle(title);
  resize(640, 420);
  auto* lay = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* lbl = new QLabel(QStringLiteral("&Search"), this);
  txtSearch = new QLineEdit(this);
  txtSearch->setObjectName(QStringLiteral("txtSearch"));
  lbl->setBuddy(txtSearch);
  // Typed search text is forced to upper case.
  ui::upperCase(txtSearch);
  top->addWidget(lbl);
  top->addWidget(txtSearch, 1);
  lay->addLayout(top);
  grdList = new QTableWidget(this);
  grdList->setObjectName(QStringLiteral("grdList"));
  grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdList->setSelectionMode(QAbstractItemView::SingleSelection);
  grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdList->verticalHeader()->hide();
  grdList->horizontalHeader()->setStretchLastSection(true);
  ui::keepCurrentRowLit(grdList);
  lay->addWidget(grdList, 1);
  auto* bottom = new QHBoxLayout;
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
  cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  bottom->addWidget(lblCount, 1);
  bottom->addWidget(cmdSelect);
  bottom->addWidget(cmdCancel);
  lay->addLayout(bottom);

  // Enter in the search box lists the rows for a text changed since they were last listed,
  // and ends there: the default button (Select) never sees that key, so the choice stays
  // with the user. Enter on the text as listed picks the current row.
  ui::onKey(txtSearch, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    if (txtSearch->text() != listed_)
      search(txtSearch->text());
    else
      pick(grdList->currentRow());
    return true;
  });
  // Select picks the current row; pick ignores the call when there is none.
  connect(cmdSelect, &QPushButton::clicked, this, [this] { pick(grdList->currentRow()); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click picks the row clicked, not the current row.
  connect(grdList, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { pick(r); });
}

int PickList::rowCount() const { return rows_->rowCount(); }

void PickList::search(const QString& criterion) {
  // The box is set to the criterion and listed_ records it, so a following Enter on unchanged text
  // picks instead of searching again.
  txtSearch->setText(criterion);
  listed_ = criterion;
  ui::LazyRows::drop(grdList);  // the earlier list's read ends before the next one starts
  try {
    rows_ = fetch_(criterion);
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    // On a database error the list goes on as an empty stream: zero rows and Select off.
    rows_ = std::make_shared<db::RecordsetStream>();
  }
  // With no columns given, every column of the stream is shown.
  const QStringList cols = columns_.isEmpty() ? rows_->columns() : columns_;
  grdList->clear();
  grdList->setColumnCount(cols.size());
  grdList->setHorizontalHeaderLabels(cols);
  QVector<int> fields;
  for (const QString& c : cols) {
    int at = -1;
    // The first field whose name matches ignoring case is used, so "Name" finds "NAME"; a name
    // with no field maps to -1.
    for (int i = 0; i < rows_->fieldCount() && at < 0; ++i)
      if (rows_->columns()[i].compare(c, Qt::CaseInsensitive) == 0) at = i;
    fields << at;
  }
  // showCount runs after each batch, so the count grows as rows arrive.
  ui::LazyRows::fill(grdList, rows_, fields, false, [this] { showCount(); });
  grdList->resizeColumnsToContents();
  // The first row is made current so Enter or Select picks it without a click.
  if (rows_->rowCount() > 0) grdList->setCurrentCell(0, 0);
  showCount();
}

void PickList::showCount() {
  lblCount->setText(QStringLiteral("%1 record(s)").arg(rows_->rowCount()));
  // Select is disabled when there are no rows.
  cmdSelect->setEnabled(rows_->rowCount() > 0);
}

void PickList::pick(int row) {
  // A row out of range, such as -1 with no current row, is ignored and the dialog stays open.
  if (row < 0 || row >= rows_->rowCount()) return;
  // The copy is positioned on the picked row for the caller to read.
  chosen_ = rows_->recordset();
  chosen_.move(row);
  accept();
}

bool PickList::run(const QString& title, const QStringList& columns, const QString& criterion, Fetch fetch,
                   db::Recordset& chosen) {
  return run(title, columns, criterion, streamed(std::move(fetch)), chosen);
}

bool PickList::run(const QString& title, const QStringList& columns, const QString& criterion, StreamFetch fetch,
                   db::Recordset& chosen) {
  PickList dlg(title, columns, std::move(fetch));
  dlg.search(criterion);
  // Cancel or closing the dialog returns false and leaves chosen untouched.
  if (ui::showModal(&dlg) != QDialog::Accepted) return false;
  chosen = dlg.chosen();
  return true;
}

}  // namespace components
