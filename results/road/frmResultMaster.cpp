#include "results/road/frmResultMaster.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmResultMaster.h"

namespace lg = ui::listgrid;

frmResultMaster::frmResultMaster() : ui_(new Ui::frmResultMaster) {
  ui_->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  lblTitle = ui_->lblTitle;
  Frame1 = ui_->Frame1;
  cmbSearch = ui_->cmbSearch;
  txtSearch = ui_->txtSearch;
  grdTable = ui_->grdTable;
  cmdSelect = ui_->cmdSelect;
  cmdClose = ui_->cmdClose;
  cmbSearch->addItems({QStringLiteral("Adm #"), QStringLiteral("Last Name")});
  lg::prepare(grdTable);

  ui::searchBox(txtSearch, [this] { Search(); }, grdTable, [this] {
    if (lg::dataRows(grdTable) > 0)
      grdTable->setCurrentCell(0, grdTable->currentColumn() < 0 ? 1 : grdTable->currentColumn());
  });
  lg::onChoose(grdTable, [this] { selectFromList(); });
  connect(cmdSelect, &QPushButton::clicked, this, &frmResultMaster::cmdSelect_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmResultMaster::cmdClose_Click);
}

frmResultMaster::~frmResultMaster() { delete ui_; }

void frmResultMaster::runModal() {
  showModal();
  if (isLoaded()) unload();
}

void frmResultMaster::formLoad() {
  ResultCode.clear();
  Valid = false;
  RecordName.clear();
  txtSearch->clear();
  lg::clear(grdTable);
  cmbSearch->setCurrentIndex(1);
  cmdSelect->setEnabled(false);
}

void frmResultMaster::formActivate() {
  setColumnWidths();
  txtSearch->setFocus();
  ColorScheme::apply(this, lblTitle, lblTitle);
}


void frmResultMaster::setColumnWidths() {
  const int widths[] = {200, 1000, 2000, 2000, 2000};
  for (int c = 0; c < 5; ++c) lg::setColWidth(grdTable, c, widths[c]);
}

void frmResultMaster::Search() {
  ui::WaitCursor wait;
  const QString mode = QString::number(qMax(0, cmbSearch->currentIndex()));
  db::Recordset rs;
  try {
    rs = Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
                                                  {mode, Globals::gstrRevenueID, txtSearch->text().trimmed()}));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  // A search that finds nobody leaves the previous patients listed.
  if (rs.isEmpty()) return;
  lg::bind(grdTable, rs);
  cmdSelect->setEnabled(true);
  setColumnWidths();
}

void frmResultMaster::selectFromList() {
  if (cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmResultMaster::cmdSelect_Click() {
  const int row = lg::currentRow(grdTable);
  if (row < 0) return;  // nothing listed: nothing to hand back
  Valid = true;
  ResultCode = lg::text(grdTable, row, 1);
  RecordName = lg::text(grdTable, row, 2) + QStringLiteral(", ") + lg::text(grdTable, row, 3) + QLatin1Char(' ') +
               lg::text(grdTable, row, 4);
  while (RecordName.endsWith(QLatin1Char(' '))) RecordName.chop(1);
  unload();
}

void frmResultMaster::cmdClose_Click() {
  Valid = false;
  unload();
}
