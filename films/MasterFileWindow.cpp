/*
 * Implements the shared list-and-entry behaviour of the master-file windows. setUpControls wires
 * the search box, the grid keys and the buttons to RefreshList and the click handlers. Derived
 * windows supply the controls, the list statement and the entry operations through the pure
 * virtuals. RefreshList runs the list statement for the search text and binds the rows into the
 * grid. Save and Cancel both finish through backToList, which clears the entry, shows tab 0 and
 * lists again.
 */
#include "films/MasterFileWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "films/FilmsCommon.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

namespace lg = ui::listgrid;

namespace films {

void MasterFileWindow::setUpControls() {
  const Controls c = controls();
  setFixedBorder();
  lg::prepare(c.grdTable);

  ui::upperCase(c.txtSearch);
  // Only what the user types lists again (the search-typed flag of the window).
  connect(c.txtSearch, &QLineEdit::textEdited, this, [this] { RefreshList(); });
  ui::onKey(c.txtSearch, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Down) return false;
    QTableWidget* g = controls().grdTable;
    // Down selects the top visible row and at least column 1. rowAt(0) is -1 when nothing is at
    // the top, so qMax keeps the row at 0. With no data rows only the focus moves.
    if (lg::dataRows(g) > 0) g->setCurrentCell(qMax(0, g->rowAt(0)), qMax(1, g->currentColumn()));
    g->setFocus();
    return true;
  });
  ui::onKey(c.grdTable, [this](QKeyEvent* e) {
    // Up only leaves the grid from row 0 or below. Up on any other row is left to the grid.
    if (e->key() == Qt::Key_Up && lg::currentRow(controls().grdTable) <= 0) {
      controls().txtSearch->setFocus();
      return true;
    }
    return false;
  });
  lg::onChoose(c.grdTable, [this] { cmdEdit_Click(); });

  connect(c.cmdNew, &QPushButton::clicked, this, &MasterFileWindow::cmdNew_Click);
  connect(c.cmdEdit, &QPushButton::clicked, this, &MasterFileWindow::cmdEdit_Click);
  connect(c.cmdRefresh, &QPushButton::clicked, this, &MasterFileWindow::RefreshList);
  connect(c.cmdClose, &QPushButton::clicked, this, [this] { unload(); });
  connect(c.cmdSave, &QPushButton::clicked, this, &MasterFileWindow::cmdSave_Click);
  connect(c.cmdCancel, &QPushButton::clicked, this, &MasterFileWindow::cmdCancel_Click);

  // The section look-up: "..." with an empty search text, Enter in the code box with its text.
  connect(c.cmdSection, &QPushButton::clicked, this,
          [this] { pickSection(QString(), controls().txtSectionID, controls().txtSection); });
  ui::onKey(c.txtSectionID, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    pickSection(controls().txtSectionID->text(), controls().txtSectionID, controls().txtSection);
    return true;
  });
}

void MasterFileWindow::formLoad() {
  RefreshList();
  controls().tabBuild->setCurrentIndex(0);
}

void MasterFileWindow::setColumnWidths() {
  // Widths for the first three columns, in the units lg::setColWidth takes. Any further columns
  // keep their width.
  const int widths[] = {200, 1000, 5500};
  for (int col = 0; col < 3; ++col) lg::setColWidth(controls().grdTable, col, widths[col]);
}

void MasterFileWindow::showDbError(const QString& message) { ui::showError(message, windowTitle()); }

void MasterFileWindow::RefreshList() {
  db::Recordset rs;
  try {
    // When the list statement fails, bind is skipped and the grid keeps its previous rows.
    rs = Globals::conn().open(listStatement(controls().txtSearch->text()));
  } catch (const db::DbError& e) {
    showDbError(e.message());
    return;
  }
  lg::bind(controls().grdTable, rs);
  setColumnWidths();
}

void MasterFileWindow::cmdNew_Click() {
  clearEntry();
  controls().tabBuild->setCurrentIndex(1);
  controls().codeBox->setText(QStringLiteral("NEW"));
  controls().nameBox->setFocus();
}

void MasterFileWindow::cmdEdit_Click() {
  const int row = lg::currentRow(controls().grdTable);
  // Nothing opens when the list is empty or no row is current.
  if (lg::dataRows(controls().grdTable) == 0 || row < 0) return;
  editRow(row);
}

void MasterFileWindow::backToList() {
  clearEntry();
  controls().tabBuild->setCurrentIndex(0);
  RefreshList();
}

void MasterFileWindow::cmdSave_Click() {
  // saveEntry has already told the user of a refusal or failure, so the entry just stays open.
  if (!saveEntry()) return;
  ui::info(QStringLiteral("The entry has been saved."));
  backToList();
}

void MasterFileWindow::cmdCancel_Click() {
  // An empty code box means there is nothing to lose, so Cancel goes straight back. Otherwise only
  // Yes goes back.
  if (!controls().codeBox->text().isEmpty() &&
      ui::msg(QStringLiteral("Current entry will not be saved! Do you want to continue?"),
              QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes)
    return;
  backToList();
}

}  // namespace films
