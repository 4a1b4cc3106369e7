#include "components/search/PickList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/Ui.h"

namespace components {

PickList::PickList(const QString& title, const QStringList& columns, Fetch fetch, QWidget* parent)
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

  connect(txtSearch, &QLineEdit::returnPressed, this, [this] { search(txtSearch->text()); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { pick(grdList->currentRow()); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(grdList, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { pick(r); });
}

int PickList::rowCount() const { return rows_.recordCount(); }

void PickList::search(const QString& criterion) {
  txtSearch->setText(criterion);
  try {
    rows_ = fetch_(criterion);
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    rows_ = {};
  }
  QStringList cols = columns_.isEmpty() ? rows_.columns() : columns_;
  grdList->clear();
  grdList->setColumnCount(cols.size());
  grdList->setHorizontalHeaderLabels(cols);
  QVector<int> fields;
  for (const QString& c : cols) fields << rows_.indexOf(c);
  ui::LazyRows::fill(grdList, rows_, fields);
  grdList->resizeColumnsToContents();
  if (rows_.recordCount() > 0) grdList->setCurrentCell(0, 0);
  lblCount->setText(QStringLiteral("%1 record(s)").arg(rows_.recordCount()));
  cmdSelect->setEnabled(rows_.recordCount() > 0);
}

void PickList::pick(int row) {
  if (row < 0 || row >= rows_.recordCount()) return;
  chosen_ = rows_;
  chosen_.move(row);
  accept();
}

bool PickList::run(const QString& title, const QStringList& columns, const QString& criterion, Fetch fetch,
                   db::Recordset& chosen) {
  PickList dlg(title, columns, std::move(fetch));
  dlg.search(criterion);
  if (ui::showModal(&dlg) != QDialog::Accepted) return false;
  chosen = dlg.chosen();
  return true;
}

}  // namespace components
