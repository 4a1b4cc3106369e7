/*
 * Shows the lines of the charge slip whose number is typed. formLoad sets up a seven-column grid
 * with headings and one blank row. Enter in the number box (when it is not empty) or the Search
 * button runs cmdSearch_Click. cmdSearch_Click passes the text as typed to the verification
 * procedure and either binds the result to the grid or blanks the grid and warns that the slip
 * does not exist.
 */
#include "cash/cashier/frmVerifySlip.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmVerifySlip.h"

namespace cash::cashier {

frmVerifySlip::frmVerifySlip() : ui(new Ui::frmVerifySlip) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmVerifySlip"));
  setFixedBorder();
  setEscapeCloses(true);
  // The label is drawn with light text on a dark blue background.
  ColorScheme::setBackground(ui->Label7, QColor(0, 0, 192));
  ColorScheme::setForeground(ui->Label7, QColor(192, 255, 255));
  ui->grdSlip->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui::onKey(ui->txtRefNum, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    // Enter on an empty box is consumed without a search. The Search button has no such check.
    if (!ui->txtRefNum->text().isEmpty()) cmdSearch_Click();
    return true;
  });
  connect(ui->cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmVerifySlip::~frmVerifySlip() = default;

void frmVerifySlip::formLoad() {
  ui->txtRefNum->clear();
  ui::FlexGrid* g = ui->grdSlip;
  g->setCols(7);
  g->setRows(2);
  g->setFixedRows(1);
  g->setFixedCols(1);
  const QStringList headings{QString(), QStringLiteral("ADM #. "), QStringLiteral("CODE "), QStringLiteral("DESCRIPTION "),
                             QStringLiteral("QUANTITY "), QStringLiteral("AMOUNT "), QStringLiteral("ENCODER")};
  // Widths for columns 0 to 6, the first being the fixed column.
  const int widths[] = {300, 1000, 1000, 3000, 1000, 1000, 1000};
  for (int c = 0; c < 7; ++c) {
    g->setTextMatrix(0, c, headings[c]);
    g->setTextMatrix(1, c, QString());
    g->setColWidth(c, widths[c]);
  }
}

void frmVerifySlip::cmdSearch_Click() {
  const QString number = ui->txtRefNum->text();
  ui::FlexGrid* g = ui->grdSlip;
  db::Recordset rs;
  try {
    ui::WaitCursor wait;
    // The number goes to the procedure untrimmed.
    rs = Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOBUL_VerifySlip"), {number}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  if (rs.isEmpty()) {
    // A miss blanks every cell, headings included, and keeps the row count.
    for (int r = 0; r < g->rows(); ++r)
      for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(r, c, QString());
    ui::msg(QStringLiteral("Charge Slip # ") + number + QStringLiteral(" does not exists."), QMessageBox::Ok,
            ui::Icon::Exclamation);
    return;
  }
  // A found slip fills the grid from the recordset.
  g->bind(rs);
}

}  // namespace cash::cashier
