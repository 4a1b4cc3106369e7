/*
 * Lists one patient's requests and lets the user pick one. formLoad() resets the result, shows
 * PatientName, and fills the list from a procedure called with HospNum and the revenue ID. Select
 * takes column 1 of the current row into ResultCode with Valid true, Close sets Valid false, and
 * both unload the dialog.
 */
#include "films/frmRequestFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmRequestFile.h"

namespace lg = ui::listgrid;

frmRequestFile::frmRequestFile() : ui(std::make_unique<Ui::frmRequestFile>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setEscapeCloses(true);  // "&Close" is the cancel button
  lg::prepare(ui->grdTable);
  lg::onChoose(ui->grdTable, [this] {
    // Choosing a row acts as Select only while Select is enabled, that is, while the list holds a
    // request.
    if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmRequestFile::cmdSelect_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmRequestFile::cmdClose_Click);
  setClosesItself(true);
}

frmRequestFile::~frmRequestFile() = default;

void frmRequestFile::formLoad() {
  ResultCode.clear();
  Valid = false;
  ui->lblName->setText(PatientName);
  lg::clear(ui->grdTable);
  try {
    ui::WaitCursor wait;
    lg::bind(ui->grdTable, Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_RequestFile"),
                                                                     {HospNum, Globals::gstrRevenueID})));
  } catch (const db::DbError& e) {
    // On failure the list stays cleared, so the row count below leaves Select disabled.
    ui::showError(e.message(), windowTitle());
  }
  // Widths for the five columns, in twips.
  const int widths[] = {300, 1100, 1500, 1500, 4000};
  for (int c = 0; c < 5; ++c) lg::setColWidth(ui->grdTable, c, widths[c]);
  ui->cmdSelect->setEnabled(lg::dataRows(ui->grdTable) > 0);
}

void frmRequestFile::formActivate() { ColorScheme::apply(this, ui->lblLabel_0, ui->lblLabel_0); }

void frmRequestFile::cmdSelect_Click() {
  const int row = lg::currentRow(ui->grdTable);
  if (row < 0 || !ui->cmdSelect->isEnabled()) return;
  ResultCode = lg::text(ui->grdTable, row, 1);
  Valid = true;
  unload();
}

void frmRequestFile::cmdClose_Click() {
  Valid = false;
  unload();
}
