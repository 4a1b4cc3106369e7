#include "results/road/frmResultFormat.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/db/DbError.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "results/road/ResultDispatch.h"
#include "shell/Globals.h"
#include "ui_frmResultFormat.h"

frmResultFormat::frmResultFormat() : ui(new Ui::frmResultFormat) {
  ui->setupUi(this);
  // No caption, a fixed single border with its close box, no minimise or maximise box.
  setFixedBorder();
  ui::listgrid::prepare(ui->grdResultFormat);
  // The heading row is kept out of sight: the user sees the formats' names only.
  ui->grdResultFormat->horizontalHeader()->hide();
  connect(ui->grdResultFormat, &QTableWidget::cellDoubleClicked, this, [this](int, int) { grdResultFormat_DblClick(); });
}

frmResultFormat::~frmResultFormat() = default;

void frmResultFormat::runModal() {
  frmResultFormat& w = instance();
  w.showModal();
  if (w.isLoaded()) w.unload();
}

void frmResultFormat::formLoad() {
  ui::listgrid::clear(ui->grdResultFormat);
  db::Recordset rs;
  try {
    rs = Globals::conn().open(
        db::Statement::sql(QStringLiteral("select * from Radiology..tbRadioResultFormat order by [Format]")));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  if (rs.isEmpty()) return;
  ui::listgrid::bind(ui->grdResultFormat, rs);
  ui::listgrid::setColWidth(ui->grdResultFormat, 0, 1);
  ui::listgrid::setColWidth(ui->grdResultFormat, 1, 1);
  ui::listgrid::setColWidth(ui->grdResultFormat, 2, 4500);
}

void frmResultFormat::grdResultFormat_DblClick() {
  // A list without formats has nothing to open.
  const int row = ui::listgrid::currentRow(ui->grdResultFormat);
  if (row < 0) return;
  const QString code = ui::listgrid::text(ui->grdResultFormat, row, 1);
  Globals::gstrSelectedFormType = code;
  Globals::gstrFormType = code;
  results::showResultWindow(results::windowForCode(code), Globals::gstrResultRequestNum);
}
