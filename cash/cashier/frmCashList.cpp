/*
 * Lists the cashier's paid lines from the list procedure, moves to a patient as the start of a
 * name is typed, and hands the chosen row to the cash patient look-up. The constructor routes the
 * search box, a double-click and Enter on the grid to chooseRow, which copies the row's name and
 * O.R. number into frmCashPatient, closes this list and then opens the look-up modally.
 */
#include "cash/cashier/frmCashList.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "cash/cashier/frmCashPatient.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Globals.h"
#include "ui_frmCashList.h"
#include "ui_frmCashPatient.h"

namespace cash::cashier {

namespace {
// Grid columns counted from 1, because column 0 is the fixed column.
constexpr int kORNumber = 1;
constexpr int kPatientName = 2;
}  // namespace

frmCashList::frmCashList() : ui(new Ui::frmCashList) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCashList"));
  setFixedBorder();
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(28, 28));
  ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
  QPalette hint = ui->Label3->palette();
  hint.setColor(QPalette::WindowText, QColor(0, 0, 192));
  ui->Label3->setPalette(hint);
  ui::FlexGrid* list = ui->grdResult;
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Lets eventFilter turn Enter on the grid into a choice of the current row.
  list->installEventFilter(this);
  ui::searchBox(ui->txtSearch, [this] { chooseRow(); }, list);
  connect(ui->txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
  connect(list, &ui::FlexGrid::DblClick, this, [this] { chooseRow(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmCashList::~frmCashList() = default;

void frmCashList::formLoad() {
  {
    // The blocker keeps the clear from running txtSearch_Change over the rows of the previous
    // load.
    const QSignalBlocker quiet(ui->txtSearch);
    ui->txtSearch->clear();
  }
  ui::FlexGrid* list = ui->grdResult;
  // The grid drops back to its header row before the bind, so a failed open leaves only the header
  // and not the previous rows.
  list->setCols(2);
  list->setRows(1);
  list->setFixedRows(1);
  list->setFixedCols(1);
  try {
    ui::WaitCursor wait;
    list->bind(Globals::conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CashList"),
                                                        {QStringLiteral("4"), QString()})));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmCashList::txtSearch_Change() {
  ui::FlexGrid* list = ui->grdResult;
  // With only the header row there is nothing to move to.
  if (list->rows() <= list->fixedRows()) return;
  const QString text = ui->txtSearch->text().toUpper();
  list->setRedraw(false);
  int r = 1;
  while (r < list->rows() - 1 && QString::compare(list->textMatrix(r, kPatientName).toUpper(), text) < 0) ++r;
  list->setRow(r);
  list->setTopRow(r);
  list->setRedraw(true);
}

void frmCashList::chooseRow() {
  ui::FlexGrid* list = ui->grdResult;
  const int r = list->row();
  // Nothing happens while the grid holds only its header, or while the header row is current.
  if (list->rows() <= list->fixedRows() || r < list->fixedRows()) return;
  frmCashPatient& lookUp = frmCashPatient::instance();
  lookUp.PatientName = list->textMatrix(r, kPatientName);
  // Both values are set before showModal because the look-up's formLoad reads them for its opening
  // search.
  lookUp.ui->txtAssessNum->setText(list->textMatrix(r, kORNumber));
  unload();
  lookUp.showModal();
}

bool frmCashList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grdResult && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isEnter(k)) {
      chooseRow();
      // Returning true keeps the Enter key from going on to the grid.
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace cash::cashier
