#include "shell/frmSearch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "shell/Globals.h"
#include "ui_frmSearch.h"

namespace {
const QString kPlaceholder = QStringLiteral("##");
}

frmSearch::frmSearch() : ui_(new Ui::frmSearch) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmSearch"));
  lblTitle = ui_->lblTitle;
  lblSTitle = ui_->lblSTitle;
  lblHospital = ui_->lblHospital;
  txtSearchStr = ui_->txtSearchStr;
  grdDispWindow = ui_->grdDispWindow;
  lblTotal = ui_->lblTotal;
  cmdSelect = ui_->cmdSelect;
  cmdCancel = ui_->cmdCancel;
  chkAutoSearch = ui_->chkAutoSearch;
  ui_->imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));

  grdDispWindow->setFixedRows(1);
  grdDispWindow->setFixedCols(1);
  grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);

  // Escape presses Cancel from any control.
  setEscapeCloses(true);
  setClosesItself(true);
  txtSearchStr->installEventFilter(this);
  grdDispWindow->installEventFilter(this);
  connect(txtSearchStr, &QLineEdit::textChanged, this, [this] { txtSearchStr_Change(); });
  connect(grdDispWindow, &ui::FlexGrid::RowColChange, this, [this] { grdDispWindow_RowColChange(); });
  connect(grdDispWindow, &ui::FlexGrid::DblClick, this, [this] {
    if (cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmSearch::~frmSearch() { delete ui_; }

db::Statement frmSearch::boundQuery(const db::Statement& query, const QString& criteria) {
  QVariantList values;
  for (const QVariant& v : query.values()) {
    if (v.typeId() == QMetaType::QString) {
      QString t = v.toString();
      values << QVariant(t.replace(kPlaceholder, criteria));
    } else {
      values << v;
    }
  }
  return query.isProcedure() ? db::Statement::proc(query.text(), values) : db::Statement::sql(query.text(), values);
}

void frmSearch::formLoad() {
  Valid = false;
  armed_ = false;
  {
    const QSignalBlocker block(txtSearchStr);
    txtSearchStr->clear();
  }
  lblHospital->setText(Globals::gstrCompany);
  setWindowTitle(SearchCaption);
  lblSTitle->setText(SearchCaption);
  lblTitle->setText(SearchCaption);
  runQuery();
  for (int c = 1; c < grdDispWindow->cols(); ++c) grdDispWindow->setCellFontBold(0, c, true);
  // Making row 1 and column 1 current is the grid's first move: the search box shows the
  // text of the current row.
  if (grdDispWindow->rows() > 1) {
    grdDispWindow->setCurrent(1, std::min(1, grdDispWindow->cols() - 1));
    grdDispWindow_RowColChange();
  }
  grdDispWindow->setColWidth(0, 200);
  if (grdDispWindow->cols() > 1) grdDispWindow->setColWidth(1, 4150);
  if (grdDispWindow->cols() > 2) grdDispWindow->setColWidth(2, 1500);
}

void frmSearch::formActivate() {
  txtSearchStr->setFocus(Qt::ActiveWindowFocusReason);
  txtSearchStr->selectAll();
}

void frmSearch::runQuery() {
  const db::Recordset rs = Globals::conn().open(boundQuery(Query, Criteria));
  grdDispWindow->bind(rs);
  cmdSelect->setEnabled(grdDispWindow->rows() > 1);
  lblTotal->setText(QString::number(grdDispWindow->rows() - 1));
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearchStr) {
    if (event->type() == QEvent::KeyPress) return txtSearchStr_KeyDown(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn) {
      // The whole text is selected whenever the box takes the focus (after a click, once
      // the click has placed the cursor).
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, txtSearchStr, &QLineEdit::selectAll);
      else
        txtSearchStr->selectAll();
    }
    return false;
  }
  if (watched == grdDispWindow && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isEnter(k)) {
      if (cmdSelect->isEnabled()) cmdSelect_Click();
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

bool frmSearch::txtSearchStr_KeyDown(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
      takeTopRow();
      grdDispWindow->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (grdDispWindow->rows() > 1) {
        takeTopRow();
        cmdSelect_Click();
      }
      return true;
    case Qt::Key_Escape:
      return false;
    default:
      break;
  }
  armed_ = true;
  const QString t = e->text();
  if (!t.isEmpty() && t.toUpper() != t && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    txtSearchStr->insert(t.toUpper());
    return true;
  }
  return false;
}

void frmSearch::txtSearchStr_Change() {
  if (!armed_) return;
  armed_ = false;
  Criteria = txtSearchStr->text();
  try {
    runQuery();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmSearch::grdDispWindow_RowColChange() {
  txtSearchStr->setText(grdDispWindow->textMatrix(grdDispWindow->row(), 1));
}

void frmSearch::takeTopRow() {
  if (grdDispWindow->rows() <= 1) return;
  const int top = grdDispWindow->topRow();
  if (top == grdDispWindow->row()) return;
  grdDispWindow->setRow(top);
  grdDispWindow_RowColChange();
}

void frmSearch::cmdSelect_Click() {
  const int r = grdDispWindow->row();
  if (r < 1 || r >= grdDispWindow->rows()) return;
  ResultCode = grdDispWindow->textMatrix(r, 2);
  Valid = true;
  unload();
}

void frmSearch::cmdCancel_Click() {
  Valid = false;
  unload();
}
