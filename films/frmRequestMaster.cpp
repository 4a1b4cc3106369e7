/*
 * Finds a patient among the department's requests. Enter in the search box runs SearchPatients(),
 * which calls the request-master procedure with the combo's index as mode, the revenue ID and the
 * trimmed text, and binds the result into the list. Select copies the current row's columns into
 * ResultCode, RecordName and RequestCode with Valid true; Close sets Valid false; both unload.
 */
#include "films/frmRequestMaster.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmRequestMaster.h"

namespace lg = ui::listgrid;

frmRequestMaster::frmRequestMaster() : ui(std::make_unique<Ui::frmRequestMaster>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setEscapeCloses(true);  // "&Close" is the cancel button
  ui->cmbSearch->addItems({QStringLiteral("Adm #"), QStringLiteral("Last Name")});
  lg::prepare(ui->grdTable);

  ui::searchBox(ui->txtSearch, [this] { SearchPatients(); }, ui->grdTable, [this] {
    if (lg::dataRows(ui->grdTable) > 0) ui->grdTable->setCurrentCell(0, 1);
  });
  lg::onChoose(ui->grdTable, [this] {
    if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmRequestMaster::cmdSelect_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmRequestMaster::cmdClose_Click);
  setClosesItself(true);
}

frmRequestMaster::~frmRequestMaster() = default;

void frmRequestMaster::formLoad() {
  ResultCode.clear();
  Valid = false;
  ui->txtSearch->clear();
  // Index 1 is "Last Name"; index 0 is "Adm #".
  ui->cmbSearch->setCurrentIndex(1);
  // The design list: its headings over one empty row, which nothing can choose.
  QTableWidget* g = ui->grdTable;
  lg::clear(g);
  g->setColumnCount(6);
  g->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Last Name"),
                                QStringLiteral("First Name"), QStringLiteral("Middle Name"),
                                QStringLiteral("Request Number")});
  // One empty row is made current so Select stays usable; choosing it hands back empty text.
  g->setRowCount(1);
  g->setCurrentCell(0, 1);
  ui->cmdSelect->setEnabled(true);
}

void frmRequestMaster::formActivate() {
  // Widths are reapplied on every activation as well as after each successful search.
  setColumnWidths();
  ui->txtSearch->setFocus();
  ColorScheme::apply(this, ui->lblLabel_0, ui->lblLabel_0);
}

void frmRequestMaster::setColumnWidths() {
  const int widths[] = {200, 1000, 2000, 2000, 2000, 1200};
  for (int c = 0; c < 6; ++c) lg::setColWidth(ui->grdTable, c, widths[c]);
}

void frmRequestMaster::SearchPatients() {
  // The mode is the combo index as text; qMax turns a missing selection (-1) into "0".
  const QString mode = QString::number(qMax(0, ui->cmbSearch->currentIndex()));
  if (!lg::search(ui->grdTable, Globals::conn(),
                  db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_RequestMaster"),
                                      {mode, Globals::gstrRevenueID, ui->txtSearch->text().trimmed()}),
                  windowTitle()))
    return;
  // Reached only when the search reports success; otherwise Select and the widths stay as they
  // were.
  ui->cmdSelect->setEnabled(true);
  setColumnWidths();
}

void frmRequestMaster::cmdSelect_Click() {
  const int row = lg::currentRow(ui->grdTable);
  if (row < 0 || !ui->cmdSelect->isEnabled()) return;
  const QTableWidget* g = ui->grdTable;
  Valid = true;
  ResultCode = lg::text(g, row, 1);
  // Built as "LAST, FIRST MIDDLE" and then stripped of trailing spaces, so a missing middle name
  // leaves "LAST, FIRST" rather than "LAST, FIRST ".
  RecordName = lg::text(g, row, 2) + QStringLiteral(", ") + lg::text(g, row, 3) + QLatin1Char(' ') + lg::text(g, row, 4);
  while (RecordName.endsWith(QLatin1Char(' '))) RecordName.chop(1);
  // Only the request number is trimmed; the code in column 1 is taken as shown.
  RequestCode = lg::text(g, row, 5).trimmed();
  unload();
}

void frmRequestMaster::cmdClose_Click() {
  Valid = false;
  unload();
}
