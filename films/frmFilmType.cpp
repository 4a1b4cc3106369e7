/*
 * Counts films per film type of the current section and turns the non-zero counts into the Films
 * string. films::listFilmTypes fills the grid with every count at "0". Typing a digit in the count
 * column sets the count, and Enter or OK builds the result and unloads.
 */
#include "films/frmFilmType.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "films/FilmTypes.h"
#include "films/FilmsCommon.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "ui_frmFilmType.h"

namespace {
constexpr int kCountColumn = 3;
}

frmFilmType::frmFilmType() : ui(std::make_unique<Ui::frmFilmType>()) {
  ui->setupUi(this);
  films::makeBorderless(this, ui->Shape1, ui->Shape2, ui->Image1, ui->Label6);
  QTableWidget* g = ui->grdFilms;
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  ui::onKey(g, [this, g](QKeyEvent* e) {
    if (ui::isEnter(e)) {
      cmdOk_Click();
      return true;
    }
    const QString t = e->text();
    // One digit replaces the whole count, so counts run from 0 to 9: pressing 3 then 5 leaves "5".
    if (g->currentColumn() == kCountColumn && g->currentRow() >= 0 && t.size() == 1 && t[0] >= u'0' && t[0] <= u'9') {
      if (QTableWidgetItem* cell = g->item(g->currentRow(), kCountColumn)) cell->setText(t);
      return true;
    }
    return false;
  });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmFilmType::cmdOk_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmFilmType::cmdClose_Click);
}

frmFilmType::~frmFilmType() = default;

void frmFilmType::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  films::placeOnScreen(this, 4725, 2550);
}

void frmFilmType::formLoad() {
  // Films is cleared on each opening, so Close, or OK with every count at 0, leaves it empty.
  Films.clear();
  QTableWidget* g = ui->grdFilms;
  films::listFilmTypes(g, Globals::gstrSectionKind,
                       QStringLiteral("  |^Code        |Description                        |^No. of Films          "),
                       QStringLiteral("0"));
  // Typing starts on the first row's count.
  if (g->rowCount() > 0) g->setCurrentCell(0, kCountColumn);
}

void frmFilmType::cmdOk_Click() {
  QString result;
  const QTableWidget* g = ui->grdFilms;
  for (int r = 0; r < g->rowCount(); ++r) {
    const QString count = ui::listgrid::text(g, r, kCountColumn);
    if (count == QLatin1String("0")) continue;
    // Column 2 holds the description. For example, counts 2 for "CHEST" and 1 for "SKULL" build
    // "(2)CHEST;(1)SKULL;".
    result += QLatin1Char('(') + count + QLatin1Char(')') + ui::listgrid::text(g, r, 2) + QLatin1Char(';');
  }
  if (!result.isEmpty()) {
    // Drops the trailing ';'.
    result.chop(1);
    Films = result;
  }
  unload();
}

void frmFilmType::cmdClose_Click() { unload(); }
