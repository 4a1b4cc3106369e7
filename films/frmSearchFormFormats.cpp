/*
 * Picks a result form format. formLoad() lists the formats for the FormatID handed in, and
 * SearchFormats() lists again for the box's text and updates the total. Select copies the current
 * row's columns 2 and 3 into FormatID and FormatName before unloading, while Cancel unloads and
 * leaves both as they were.
 */
#include "films/frmSearchFormFormats.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "ui_frmSearchFormFormats.h"

namespace lg = ui::listgrid;

frmSearchFormFormats::frmSearchFormFormats() : ui(std::make_unique<Ui::frmSearchFormFormats>()) {
  ui->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);  // "&Cancel" is the cancel button
  setClosesItself(true);
  lg::prepare(ui->grdDispWindow);
  ui::searchBox(ui->txtSearchStr, [this] { SearchFormats(); }, ui->grdDispWindow);
  connect(ui->grdDispWindow, &QTableWidget::cellDoubleClicked, this, [this](int, int) { cmdSelect_Click(); });
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmSearchFormFormats::cmdSelect_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmSearchFormFormats::cmdCancel_Click);
}

frmSearchFormFormats::~frmSearchFormFormats() = default;

void frmSearchFormFormats::formLoad() {
  ui->txtSearchStr->setText(FormatID);
  lg::clear(ui->grdDispWindow);
  // The total is reset here because SearchFormats() changes it only when something is listed.
  ui->lblTotal->setText(QStringLiteral("0"));
  SearchFormats();
}

int frmSearchFormFormats::listFormats(QTableWidget* grid, const QString& searchText, std::initializer_list<int> widths) {
  db::Recordset rs;
  try {
    rs = Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SearchFormFormats"),
                                                  {Globals::gstrRevenueID, searchText}));
  } catch (const db::DbError& e) {
    ui::showError(e.message(), grid->window()->windowTitle());
    return 0;
  }
  if (rs.isEmpty()) return 0;
  lg::bind(grid, rs);
  int column = 0;
  // Widths go to columns 0, 1, 2 and on, in the order given; columns past the list are not
  // touched.
  for (int w : widths) lg::setColWidth(grid, column++, w);
  return rs.recordCount();
}

void frmSearchFormFormats::SearchFormats() {
  // A zero count leaves the total showing its last value.
  if (const int listed = listFormats(ui->grdDispWindow, ui->txtSearchStr->text(), {100, 0, 1000, 5000, 0, 0, 0}))
    ui->lblTotal->setText(QString::number(listed));
}

void frmSearchFormFormats::cmdSelect_Click() {
  const int row = lg::currentRow(ui->grdDispWindow);
  if (row < 0) return;
  // The widest column (3, 5000 twips) gives the name, and column 2 gives the code.
  FormatName = lg::text(ui->grdDispWindow, row, 3);
  FormatID = lg::text(ui->grdDispWindow, row, 2);
  unload();
}

void frmSearchFormFormats::cmdCancel_Click() { unload(); }
