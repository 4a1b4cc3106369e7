#include "requests/frmRegisteredOPD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmRegisteredOPD.h"

namespace requests {

frmRegisteredOPD::frmRegisteredOPD() : ui_(new Ui::frmRegisteredOPD) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmRegisteredOPD"));
  // A fixed border, no minimise or maximise button.
  setFixedBorder();
  Shape1 = ui_->Shape1;
  Label1 = ui_->Label1;
  txtSearch = ui_->txtSearch;
  cmbSearch = ui_->cmbSearch;
  chkCurrent = ui_->chkCurrent;
  grdTable = ui_->grdTable;
  cmdSelect = ui_->cmdSelect;
  cmdClose = ui_->cmdClose;
  grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One heading row and one fixed first column, so that the result's k-th column lands in
  // grid column k.
  grdTable->setCols(6);
  grdTable->setFixedCols(1);
  grdTable->setRows(2);
  grdTable->setFixedRows(1);

  ui::searchBox(txtSearch, [this] { Search(); }, grdTable, [this] {
    if (grdTable->rows() > 1) grdTable->setCurrent(1, 1);
  });
  grdTable->installEventFilter(this);
  connect(grdTable, &ui::FlexGrid::DblClick, this, [this] {
    if (cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(chkCurrent, &QCheckBox::clicked, this, [this] { Search(); });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmRegisteredOPD::~frmRegisteredOPD() { delete ui_; }

db::Statement frmRegisteredOPD::spOutpatient(const QString& currentFlag, const QString& searchType,
                                             const QString& criteria) const {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {currentFlag, searchType, criteria});
}

void frmRegisteredOPD::formLoad() {
  Valid = false;
  ResultCode.clear();
  cmbSearch->setCurrentIndex(0);
  chkCurrent->setChecked(true);
  txtSearch->setText(PatientRecord);
  if (const QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
  Search();
}

void frmRegisteredOPD::applyColours() { ColorScheme::apply(this, Label1, Label1); }

void frmRegisteredOPD::formActivate() {
  txtSearch->setFocus(Qt::ActiveWindowFocusReason);
  applyColours();
}


void frmRegisteredOPD::formatGrid() {
  grdTable->setCols(6);
  grdTable->setFixedCols(1);
  if (grdTable->rows() < 2) grdTable->setRows(2);
  grdTable->setFixedRows(1);
  const int widths[] = {200, 1000, 2000, 2000, 2000, 1500};
  const char* headings[] = {"", "Adm #", "Last Name", "First Name", "Middle Name", "Adm. Date"};
  for (int c = 0; c < 6; ++c) {
    grdTable->setColWidth(c, widths[c]);
    if (c > 0) grdTable->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
  }
  cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::Search() {
  ui::WaitCursor wait;
  const db::Statement st = spOutpatient(chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                        QString::number(std::max(0, cmbSearch->currentIndex())),
                                        txtSearch->text().trimmed());
  const db::Recordset rs = Globals::conn().open(st);
  if (rs.isEmpty()) {
    grdTable->clearContents();
    grdTable->setRows(2);
    formatGrid();
    for (int c = 1; c < grdTable->cols(); ++c) grdTable->setTextMatrix(1, c, QString());
    return;
  }
  grdTable->bind(rs);
  formatGrid();
  grdTable->setCurrent(1, 1);
  cmdSelect->setEnabled(true);
}

void frmRegisteredOPD::cmdSelect_Click() {
  Valid = true;
  ResultCode = grdTable->textMatrix(grdTable->row(), 1);
  unload();
}

void frmRegisteredOPD::cmdClose_Click() {
  Valid = false;
  unload();
}

bool frmRegisteredOPD::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdTable && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (cmdSelect->isEnabled()) cmdSelect_Click();
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace requests
