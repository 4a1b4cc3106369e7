/*
 * Shows the read-only register of issued file numbers. Each opening shows the department's last
 * number, fills the display list with four modes and lists at once for the first. Modes 0 and 1
 * list when chosen; modes 2 and 3 enable the search box and list on Enter. Rows stream from a
 * stored procedure into the grid, with the mode passed as the combo's index.
 */
#include "films/frmFileNumbers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Globals.h"
#include "ui_frmFileNumbers.h"

namespace lg = ui::listgrid;

frmFileNumbers::frmFileNumbers() : ui(std::make_unique<Ui::frmFileNumbers>()) {
  ui->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Close" is the cancel button
  lg::prepare(ui->grdTable);
  ui::upperCase(ui->txtSearch);
  ui::onKey(ui->txtSearch, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    LoadList();
    return true;
  });
  // activated fires only on a user's choice, not on setCurrentIndex, so formLoad calls
  // displayChosen(0) itself.
  connect(ui->cmbDisplay, &QComboBox::activated, this, &frmFileNumbers::displayChosen);
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmFileNumbers::~frmFileNumbers() = default;

void frmFileNumbers::formLoad() {
  ui->lblLastNumber->clear();
  ui->txtSearch->clear();
  lg::clear(ui->grdTable);
  try {
    const db::Recordset rs = Globals::conn().open(
        db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_LastFileNum"), {Globals::gstrRevenueID}));
    ui->lblLastNumber->setText(rs.text(QStringLiteral("FileNum")));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
  ui->cmbDisplay->clear();
  ui->cmbDisplay->addItems({QStringLiteral("Recent Issuance"), QStringLiteral("Sorted by File Number"),
                            QStringLiteral("Search by File Number"), QStringLiteral("Search by Patient")});
  ui->cmbDisplay->setCurrentIndex(0);
  displayChosen(0);
  ui->cmdClose->setFocus();
}

void frmFileNumbers::displayChosen(int position) {
  // Leaving a search mode disables the search box but keeps its text, which the list call still
  // passes.
  const bool searching = position >= 2;
  ui->txtSearch->setEnabled(searching);
  if (searching) {
    ui->txtSearch->setFocus();
    return;
  }
  LoadList();
}

void frmFileNumbers::LoadList() {
  // An empty combo gives index -1, sent as "0".
  const QString mode = QString::number(qMax(0, ui->cmbDisplay->currentIndex()));
  std::shared_ptr<db::RecordsetStream> rs;
  {
    ui::WaitCursor wait;
    try {
      // The register runs to a department's every file number: the first screen shows while the rest is read.
      rs = Globals::conn().openStream(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_ListFileNum"),
                                                          {Globals::gstrFormType, mode, ui->txtSearch->text()}),
                                      ui::LazyRows::kFirstRows);
    } catch (const db::DbError& e) {
      // The wait cursor is released before the error box, so the box does not appear under it.
      wait.release();
      ui::showError(e.message(), windowTitle());
      return;
    }
  }
  // The wait cursor's scope has ended by here, so binding the rows runs under the normal cursor.
  lg::bind(ui->grdTable, rs);
  const int widths[] = {200, 1500, 1500, 5500};
  for (int c = 0; c < 4; ++c) lg::setColWidth(ui->grdTable, c, widths[c]);
}
