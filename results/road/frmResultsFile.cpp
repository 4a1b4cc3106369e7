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
constexpr int kFormTypeField = 9;
}  // namespace

frmResultsFile::frmResultsFile() : ui_(new Ui::frmResultsFile) {
  ui_->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  lblTitle = ui_->lblTitle;
  lblName = ui_->lblName;
  Frame1 = ui_->Frame1;
  grdTable = ui_->grdTable;
  cmdSelect = ui_->cmdSelect;
  cmdClose = ui_->cmdClose;
  lg::prepare(grdTable);

  lg::onChoose(grdTable, [this] { selectFromList(); });
  connect(cmdSelect, &QPushButton::clicked, this, &frmResultsFile::cmdSelect_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmResultsFile::cmdClose_Click);
}

frmResultsFile::~frmResultsFile() { delete ui_; }

QString frmResultsFile::FormType() { return Globals::gstrSelectedFormType; }

void frmResultsFile::runModal() {
  showModal();
  if (isLoaded()) unload();
}

void frmResultsFile::formLoad() {
  Valid = false;
  ResultCode.clear();
  lblName->setText(PatientName);
  lg::clear(grdTable);
  cmdSelect->setEnabled(false);
  try {
    ui::WaitCursor wait;
    lg::bind(grdTable, Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_ResultFile"),
                                                                 {HospNum, Globals::gstrRevenueID})));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
  const int widths[] = {300, 0, 1500, 1500, 4000};
  for (int c = 0; c < 5; ++c) lg::setColWidth(grdTable, c, widths[c]);
  cmdSelect->setEnabled(lg::dataRows(grdTable) > 0);
}

void frmResultsFile::formActivate() { ColorScheme::apply(this, lblTitle, lblTitle); }


void frmResultsFile::selectFromList() {
  if (cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmResultsFile::cmdSelect_Click() {
  const int row = lg::currentRow(grdTable);
  if (row < 0) return;  // nothing listed: nothing to hand back
  ResultCode = lg::text(grdTable, row, kRequestNumField);
  Globals::gstrSelectedFormType = lg::text(grdTable, row, kFormTypeField);
  Valid = true;
  unload();
}

void frmResultsFile::cmdClose_Click() { unload(); }
