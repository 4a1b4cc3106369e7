/*
 * Runs the caller's statement with the search text bound into it and lists the rows in a grid. The
 * grid's fixed column 0 puts the query's first column at grid column 1 and the code at column 2. A
 * key press in the search box arms a search, and the box's next text change runs it once and
 * disarms, so text set by code does not search unless a key armed it first. Select copies the
 * current row's code into ResultCode and sets Valid.
 */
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

frmSearch::frmSearch() : ui(std::make_unique<Ui::frmSearch>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmSearch"));
  ui->imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));

  ui->grdDispWindow->setFixedRows(1);
  ui->grdDispWindow->setFixedCols(1);
  ui->grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);

  // Escape presses Cancel from any control.
  setEscapeCloses(true);
  setClosesItself(true);
  ui->txtSearchStr->installEventFilter(this);
  ui->grdDispWindow->installEventFilter(this);
  connect(ui->txtSearchStr, &QLineEdit::textChanged, this, [this] { txtSearchStr_Change(); });
  connect(ui->grdDispWindow, &ui::FlexGrid::RowColChange, this, [this] { grdDispWindow_RowColChange(); });
  connect(ui->grdDispWindow, &ui::FlexGrid::DblClick, this, [this] {
    if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(ui->cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

frmSearch::~frmSearch() = default;

// Only string values are rewritten, never the statement text, so the search text always goes as a
// bound value: "%##%" with criteria "DEL" becomes "%DEL%", while a number passes unchanged. The
// query keeps its procedure or plain-SQL kind.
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
    // Blocked so clearing the box never reaches txtSearchStr_Change; the first query runs with the
    // Criteria the caller set.
    const QSignalBlocker block(ui->txtSearchStr);
    ui->txtSearchStr->clear();
  }
  ui->lblHospital->setText(Globals::gstrCompany);
  setWindowTitle(SearchCaption);
  ui->lblSTitle->setText(SearchCaption);
  ui->lblTitle->setText(SearchCaption);
  runQuery();
  for (int c = 1; c < ui->grdDispWindow->cols(); ++c) ui->grdDispWindow->setCellFontBold(0, c, true);
  // Making row 1 and column 1 current is the grid's first move: the search box shows the
  // text of the current row.
  if (ui->grdDispWindow->rows() > 1) {
    ui->grdDispWindow->setCurrent(1, std::min(1, ui->grdDispWindow->cols() - 1));
    grdDispWindow_RowColChange();
  }
  ui->grdDispWindow->setColWidth(0, 200);
  if (ui->grdDispWindow->cols() > 1) ui->grdDispWindow->setColWidth(1, 4150);
  if (ui->grdDispWindow->cols() > 2) ui->grdDispWindow->setColWidth(2, 1500);
}

void frmSearch::formActivate() {
  ui->txtSearchStr->setFocus(Qt::ActiveWindowFocusReason);
  ui->txtSearchStr->selectAll();
}

void frmSearch::runQuery() {
  const db::Recordset rs = Globals::conn().open(boundQuery(Query, Criteria));
  ui->grdDispWindow->bind(rs);
  // rows() counts the header row, so three matches show a total of 3, and Select is enabled only
  // when at least one match exists.
  ui->cmdSelect->setEnabled(ui->grdDispWindow->rows() > 1);
  ui->lblTotal->setText(QString::number(ui->grdDispWindow->rows() - 1));
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->txtSearchStr) {
    if (event->type() == QEvent::KeyPress) return txtSearchStr_KeyDown(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn) {
      // The whole text is selected whenever the box takes the focus (after a click, once
      // the click has placed the cursor).
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, ui->txtSearchStr, &QLineEdit::selectAll);
      else
        ui->txtSearchStr->selectAll();
    }
    return false;
  }
  // Enter on the grid is consumed whether or not a row can be selected.
  if (watched == ui->grdDispWindow && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isEnter(k)) {
      if (ui->cmdSelect->isEnabled()) cmdSelect_Click();
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

bool frmSearch::txtSearchStr_KeyDown(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
      takeTopRow();
      ui->grdDispWindow->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (ui->grdDispWindow->rows() > 1) {
        takeTopRow();
        cmdSelect_Click();
      }
      return true;
    // Passed on without arming, so Escape closes the dialog and no search follows.
    case Qt::Key_Escape:
      return false;
    default:
      break;
  }
  // Keys that change no text also arm, which leaves the search armed until the text next changes,
  // such as a row move.
  armed_ = true;
  const QString t = e->text();
  // A lowercase letter typed without Ctrl or Alt is inserted as uppercase and the key swallowed;
  // the insert changes the text and so runs the armed search.
  if (!t.isEmpty() && t.toUpper() != t && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    ui->txtSearchStr->insert(t.toUpper());
    return true;
  }
  return false;
}

void frmSearch::txtSearchStr_Change() {
  if (!armed_) return;
  // Disarmed before the query, so a failing query only shows its error and the next search still
  // needs a key.
  armed_ = false;
  Criteria = ui->txtSearchStr->text();
  try {
    runQuery();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmSearch::grdDispWindow_RowColChange() {
  ui::FlexGrid* g = ui->grdDispWindow;
  const QString name = g->textMatrix(g->row(), 1);
  const QString code = g->textMatrix(g->row(), 2);
  const bool searches = armed_;
  ui->txtSearchStr->setText(name);
  // If armed_ is still true, the name equalled the box's text, so nothing ran. If armed_ was true
  // and is now false, the list was rebuilt for this name.
  if (!searches || armed_) return;
  // The move searched again for the row's name: the row moved to (a row clicked) stays the
  // current one in the new list, where it need not come first.
  for (int r = 1; r < g->rows(); ++r)
    if (g->textMatrix(r, 2) == code && g->textMatrix(r, 1) == name) {
      g->setRow(r);
      g->scrollTo(g->currentIndex());
      return;
    }
}

void frmSearch::takeTopRow() {
  // Nothing happens when the list is empty or the top row is already current, so the box's text is
  // not set again.
  if (ui->grdDispWindow->rows() <= 1) return;
  const int top = ui->grdDispWindow->topRow();
  if (top == ui->grdDispWindow->row()) return;
  ui->grdDispWindow->setRow(top);
  grdDispWindow_RowColChange();
}

void frmSearch::cmdSelect_Click() {
  const int r = ui->grdDispWindow->row();
  // Row 0 is the header, so only a data row can be chosen.
  if (r < 1 || r >= ui->grdDispWindow->rows()) return;
  ResultCode = ui->grdDispWindow->textMatrix(r, 2);
  Valid = true;
  unload();
}

void frmSearch::cmdCancel_Click() {
  Valid = false;
  unload();
}
