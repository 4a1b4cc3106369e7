/*
 * Lets the user pick an out-patient registration from a grid filled by a stored-procedure search.
 * formLoad clears Valid and ResultCode, puts PatientRecord in the search box and runs Search at
 * once. Search rebinds the grid from a streamed result and re-applies formatGrid, which always
 * disables Select, so Select is enabled again only when rows came back. Select (button,
 * double-click or Enter on the grid) copies the current row's admission number into ResultCode,
 * sets Valid and unloads. Close unloads with Valid false, and the caller reads both fields
 * afterwards.
 */
#include "requests/frmRegisteredOPD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmRegisteredOPD.h"

namespace requests {

frmRegisteredOPD::frmRegisteredOPD() : ui(std::make_unique<Ui::frmRegisteredOPD>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmRegisteredOPD"));
  // A fixed border, no minimise or maximise button.
  setFixedBorder();
  ui->grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One heading row and one fixed first column, so that the result's k-th column lands in
  // grid column k.
  ui->grdTable->setCols(6);
  ui->grdTable->setFixedCols(1);
  ui->grdTable->setRows(2);
  ui->grdTable->setFixedRows(1);

  ui::searchBox(
      ui->txtSearch, [this] { Search(); }, ui->grdTable,
      [this] {
        // Row 0 is the heading, so the current cell moves only when at least one body row exists.
        if (ui->grdTable->rows() > 1) ui->grdTable->setCurrent(1, 1);
      });
  ui->grdTable->installEventFilter(this);
  // A double-click selects only while Select is enabled, that is after a search that returned
  // rows.
  connect(ui->grdTable, &ui::FlexGrid::DblClick, this, [this] {
    if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(ui->chkCurrent, &QCheckBox::clicked, this, [this] { Search(); });
  connect(ui->cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmRegisteredOPD::~frmRegisteredOPD() = default;

db::Statement frmRegisteredOPD::spOutpatient(const QString& currentFlag, const QString& searchType,
                                             const QString& criteria) const {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {currentFlag, searchType, criteria});
}

void frmRegisteredOPD::formLoad() {
  // Reset at every load, so a reopened window never reports an earlier opening's choice.
  Valid = false;
  ResultCode.clear();
  ui->cmbSearch->setCurrentIndex(0);
  ui->chkCurrent->setChecked(true);
  ui->txtSearch->setText(PatientRecord);
  // Centred on the primary screen; left where it is when there is none.
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  Search();
}

void frmRegisteredOPD::applyColours() { ColorScheme::apply(this, ui->Label1, ui->Label1); }

void frmRegisteredOPD::formActivate() {
  ui->txtSearch->setFocus(Qt::ActiveWindowFocusReason);
  applyColours();
}


// Run after every bind and after clearing, so the headings and widths always come back. Its last
// step disables Select, and only Search turns it on again.
void frmRegisteredOPD::formatGrid() {
  ui->grdTable->setCols(6);
  ui->grdTable->setFixedCols(1);
  // Keeps at least the heading row and one body row.
  if (ui->grdTable->rows() < 2) ui->grdTable->setRows(2);
  ui->grdTable->setFixedRows(1);
  const int widths[] = {200, 1000, 2000, 2000, 2000, 1500};
  const char* headings[] = {"", "Adm #", "Last Name", "First Name", "Middle Name", "Adm. Date"};
  for (int c = 0; c < 6; ++c) {
    ui->grdTable->setColWidth(c, widths[c]);
    if (c > 0) ui->grdTable->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
  }
  ui->cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::Search() {
  ui::WaitCursor wait;
  // Current flag "1" while the box is ticked. The search type is the combo position, clamped so
  // that no selection (-1) searches by type "0". The criteria are trimmed.
  const db::Statement st =
      spOutpatient(ui->chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                   QString::number(std::max(0, ui->cmbSearch->currentIndex())), ui->txtSearch->text().trimmed());
  // A common surname matches thousands of registrations: the first screen shows while the rest is read.
  const auto rows = Globals::conn().openStream(st, ui::LazyRows::kFirstRows);
  // With no match the grid shows the heading plus one blank row and Select stays disabled, so
  // Enter and double-click do nothing.
  if (rows->rowCount() == 0) {
    ui->grdTable->clearContents();
    ui->grdTable->setRows(2);
    formatGrid();
    for (int c = 1; c < ui->grdTable->cols(); ++c) ui->grdTable->setTextMatrix(1, c, QString());
    return;
  }
  ui->grdTable->bind(rows);
  formatGrid();
  // Puts the cursor on the first body row, in the Adm # column.
  ui->grdTable->setCurrent(1, 1);
  ui->cmdSelect->setEnabled(true);
}

void frmRegisteredOPD::cmdSelect_Click() {
  Valid = true;
  // Column 1 of the current row, the admission number, becomes the result.
  ResultCode = ui->grdTable->textMatrix(ui->grdTable->row(), 1);
  unload();
}

void frmRegisteredOPD::cmdClose_Click() {
  Valid = false;
  unload();
}

bool frmRegisteredOPD::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grdTable && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
      // Enter is consumed even while Select is disabled, so it never reaches the grid or the
      // dialog's default handling.
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace requests
