/*
 * Lists one patient's saved results and hands one back. formLoad, run at each showing, clears the
 * hand-over fields, shows PatientName and binds the grid to spOB_ResultFile for HospNum and the
 * revenue ID. A database failure is shown and leaves the list empty. Select is enabled only when
 * rows came back. Choosing a row by Select, a double-click or Enter copies out its request number
 * and form type and unloads; Close unloads with Valid left false.
 */
#include "results/road/frmResultsFile.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmResultsFile.h"

namespace lg = ui::listgrid;

namespace {
// The fields of a result row that the window reads.
constexpr int kRequestNumField = 1;
// Column 9 holds the result's form type, copied into gstrSelectedFormType on Select.
constexpr int kFormTypeField = 9;
}  // namespace

frmResultsFile::frmResultsFile() : ui(new Ui::frmResultsFile) {
  ui->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  lg::prepare(ui->grdTable);

  lg::onChoose(ui->grdTable, [this] { selectFromList(); });
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmResultsFile::cmdSelect_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmResultsFile::cmdClose_Click);
}

frmResultsFile::~frmResultsFile() = default;

QString frmResultsFile::FormType() { return Globals::gstrSelectedFormType; }

void frmResultsFile::runModal() {
  showModal();
  if (isLoaded()) unload();
}

void frmResultsFile::formLoad() {
  Valid = false;
  ResultCode.clear();
  ui->lblName->setText(PatientName);
  lg::clear(ui->grdTable);
  ui->cmdSelect->setEnabled(false);
  try {
    ui::WaitCursor wait;
    lg::bind(ui->grdTable, Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ResultFile"),
                                                                 {HospNum, Globals::gstrRevenueID})));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
  // Column 1, the request number, gets width 0: it is not seen, but cmdSelect_Click still reads
  // it.
  const int widths[] = {300, 0, 1500, 1500, 4000};
  for (int c = 0; c < 5; ++c) lg::setColWidth(ui->grdTable, c, widths[c]);
  // After a failed or empty query Select stays disabled, so Enter or a double-click on the list
  // does nothing.
  ui->cmdSelect->setEnabled(lg::dataRows(ui->grdTable) > 0);
}

void frmResultsFile::formActivate() { ColorScheme::apply(this, ui->lblTitle, ui->lblTitle); }


void frmResultsFile::selectFromList() {
  if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmResultsFile::cmdSelect_Click() {
  const int row = lg::currentRow(ui->grdTable);
  if (row < 0) return;  // nothing listed: nothing to hand back
  ResultCode = lg::text(ui->grdTable, row, kRequestNumField);
  // The form type goes into the global at once, before the caller reads Valid.
  Globals::gstrSelectedFormType = lg::text(ui->grdTable, row, kFormTypeField);
  Valid = true;
  unload();
}

// Valid keeps the false that formLoad gave it.
void frmResultsFile::cmdClose_Click() { unload(); }
