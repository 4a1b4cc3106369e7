/*
 * Runs the patient search of "Result Inquiry". The search box calls Search, which fills the grid
 * from spOB_ResultMaster with the combo box's mode, the revenue ID and the trimmed text, and
 * enables Select once that search succeeds. A choice from the list, by Select, a double-click or
 * Enter, copies the current row's hospital number and name into the public fields and unloads the
 * window. Close clears Valid and unloads. formLoad resets those fields and the controls at each
 * showing, so a caller reads them only after the modal showing has returned.
 */
#include "results/road/frmResultMaster.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmResultMaster.h"

namespace lg = ui::listgrid;

frmResultMaster::frmResultMaster() : ui(new Ui::frmResultMaster) {
  ui->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  ui->cmbSearch->addItems({QStringLiteral("Adm #"), QStringLiteral("Last Name")});
  lg::prepare(ui->grdTable);

  // The second callback puts the current cell on the first data row when rows are listed, keeping
  // the current column, or taking column 1 when none is current (currentColumn gives -1).
  ui::searchBox(ui->txtSearch, [this] { Search(); }, ui->grdTable, [this] {
    if (lg::dataRows(ui->grdTable) > 0)
      ui->grdTable->setCurrentCell(0, ui->grdTable->currentColumn() < 0 ? 1 : ui->grdTable->currentColumn());
  });
  lg::onChoose(ui->grdTable, [this] { selectFromList(); });
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmResultMaster::cmdSelect_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmResultMaster::cmdClose_Click);
}

frmResultMaster::~frmResultMaster() = default;

void frmResultMaster::runModal() {
  showModal();
  if (isLoaded()) unload();
}

void frmResultMaster::formLoad() {
  ResultCode.clear();
  Valid = false;
  RecordName.clear();
  ui->txtSearch->clear();
  lg::clear(ui->grdTable);
  // Index 1 is "Last Name", so each showing searches by last name until the user switches.
  ui->cmbSearch->setCurrentIndex(1);
  ui->cmdSelect->setEnabled(false);
}

void frmResultMaster::formActivate() {
  setColumnWidths();
  ui->txtSearch->setFocus();
  ColorScheme::apply(this, ui->lblTitle, ui->lblTitle);
}


void frmResultMaster::setColumnWidths() {
  const int widths[] = {200, 1000, 2000, 2000, 2000};
  for (int c = 0; c < 5; ++c) lg::setColWidth(ui->grdTable, c, widths[c]);
}

void frmResultMaster::Search() {
  // The combo box's index is the mode sent to the procedure: 0 for "Adm #", 1 for "Last Name".
  // qMax turns an index of -1 (nothing current) into 0.
  const QString mode = QString::number(qMax(0, ui->cmbSearch->currentIndex()));
  if (!lg::search(ui->grdTable, Globals::conn(),
                  db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ResultMaster"),
                                      {mode, Globals::gstrRevenueID, ui->txtSearch->text().trimmed()}),
                  windowTitle()))
    return;
  ui->cmdSelect->setEnabled(true);
  // The widths are set at each activation and again after each successful search.
  setColumnWidths();
}

void frmResultMaster::selectFromList() {
  // Select stays disabled until a search has succeeded, so a double-click or Enter on an
  // unsearched list does nothing.
  if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmResultMaster::cmdSelect_Click() {
  const int row = lg::currentRow(ui->grdTable);
  if (row < 0) return;  // nothing listed: nothing to hand back
  Valid = true;
  ResultCode = lg::text(ui->grdTable, row, 1);
  // Columns 2 to 4 give "LAST, FIRST MIDDLE". With an empty middle name the text ends "LAST, FIRST
  // " and the loop below chops it to "LAST, FIRST".
  RecordName = lg::text(ui->grdTable, row, 2) + QStringLiteral(", ") + lg::text(ui->grdTable, row, 3) + QLatin1Char(' ') +
               lg::text(ui->grdTable, row, 4);
  while (RecordName.endsWith(QLatin1Char(' '))) RecordName.chop(1);
  unload();
}

void frmResultMaster::cmdClose_Click() {
  Valid = false;
  unload();
}
