/*
 * Lists the department's request-form print queue and prints request forms from it. formLoad
 * resets the grid and calls ShowList, which runs the queue procedure and binds its rows. ShowList
 * then paints paid rows, gives each row a header mark for its printed flag and makes the last row
 * current. Clicking Label2 or double-clicking the grid calls PrintRequestForm for the current row.
 * When the form was shown, PrintRequestForm sets the printed flag in the table that matches the
 * kind of reference, then lists the queue again. eventFilter switches Label2's text colour on
 * mouse presses and moves.
 */
#include "cash/cashier/frmTransaction.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "platform/db/DbError.h"
#include "platform/ui/Clickable.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "ui_frmTransaction.h"

namespace cash::cashier {

using db::Statement;

namespace {
// Grid columns read by this window; grid column 0 is the fixed column.
constexpr int kHospNum = 2;
constexpr int kReference = 9;
constexpr int kPrinted = 10;
const QColor kNavy(0, 0, 128);
const QColor kPurple(128, 0, 128);

// A red square of 15 by 15 pixels with a white tick or cross.
QIcon mark(bool tick) {
  QPixmap p(15, 15);
  p.fill(QColor(200, 0, 0));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::white, 2));
  if (tick) {
    g.drawLine(QPointF(3, 8), QPointF(6, 11));
    g.drawLine(QPointF(6, 11), QPointF(12, 4));
  } else {
    g.drawLine(QPointF(4, 4), QPointF(11, 11));
    g.drawLine(QPointF(11, 4), QPointF(4, 11));
  }
  return QIcon(p);
}

void setTextColour(QWidget* w, const QColor& c) { ColorScheme::setForeground(w, c); }
}  // namespace

frmTransaction::frmTransaction() : ui(new Ui::frmTransaction) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmTransaction"));
  setWindowTitle(QString());
  setFixedSize(size());
  // Index 0 is the cross and index 1 is the tick; ShowList picks the index from the printed flag.
  ImageList1 = {mark(false), mark(true)};
  ui->ToolbarButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
  ui->Image3->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(20, 20));
  ui->Image4->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(20, 20));
  setTextColour(ui->Label2, kNavy);
  // Mouse tracking delivers move events without a button held, which eventFilter uses for the
  // colour.
  ui->Label2->setMouseTracking(true);
  ui->Label2->installEventFilter(this);
  ui->grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui::onClick(ui->Label2, [this] { PrintRequestForm(); });
  connect(ui->grdList, &ui::FlexGrid::DblClick, this, [this] { PrintRequestForm(); });
  connect(ui->ToolbarButton2, &QAbstractButton::clicked, this, [this] { unload(); });
}

frmTransaction::~frmTransaction() = default;

void frmTransaction::formLoad() {
  // Reset so a new showing can print again after an empty list.
  emptyList_ = false;
  setTextColour(ui->Label2, kNavy);
  ui::FlexGrid* g = ui->grdList;
  g->setCols(2);
  g->setRows(1);
  g->setFixedRows(1);
  g->setFixedCols(1);
  ShowList();
}

void frmTransaction::ShowList() {
  ui::FlexGrid* g = ui->grdList;
  db::Recordset rs;
  try {
    ui::WaitCursor wait;
    rs = Globals::conn().open(
        Statement::proc(QStringLiteral("Radiology..spOB_RequestTransaction"), {QStringLiteral("WC")}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  // With no rows, the flag makes PrintRequestForm refuse, and the grid keeps its heading row only.
  if (rs.isEmpty()) {
    emptyList_ = true;
    ui::msg(QStringLiteral("No Patient Found."), QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
    return;
  }
  g->bind(rs);
  const int widths[] = {250, 1, 1000, 1000, 2500, 800, 2500, 1, 1000};
  // Widths for up to the first nine columns; the loop stops at the bound column count.
  for (int c = 0; c < 9 && c < g->cols(); ++c) g->setColWidth(c, widths[c]);
  // Paid rows are coloured and every row shows its printed mark: all the rows' cells are made.
  g->fillAll();
  for (int r = 1; r < g->rows(); ++r) {
    // A reference starting with "OR" marks a paid cash request.
    if (g->textMatrix(r, kReference).startsWith(QLatin1String("OR")))
      for (int c = 1; c < g->cols(); ++c)
        if (QTableWidgetItem* it = g->item(r - 1, c - 1)) it->setBackground(paidColour());
    if (QTableWidgetItem* head = g->verticalHeaderItem(r - 1))
      head->setIcon(ImageList1[g->textMatrix(r, kPrinted) == QLatin1String("Y") ? 1 : 0]);
  }
  // A print without a choice prints the last row.
  g->setCurrent(g->rows() - 1, 0);
}

void frmTransaction::PrintRequestForm() {
  ui::FlexGrid* g = ui->grdList;
  const int r = g->row();
  const QString hospNum = g->textMatrix(r, kHospNum);
  const QString reference = g->textMatrix(r, kReference);
  // The same message covers an empty list and the heading row being current.
  if (emptyList_ || r < g->fixedRows()) {
    ui::msg(QStringLiteral("Can't Print Request Form. Please Select Patient."), QMessageBox::Ok, ui::Icon::Information,
            QStringLiteral("Message"));
    return;
  }
  // The report gets the revenue ID, hospital number, reference and the user's name, in that order.
  const bool shown = ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("RequestForm.rpt")),
                                         QStringLiteral("REQUESTFORM"), false,
                                         {Globals::gstrRevenueID, hospNum, reference,
                                          Globals::gobjUser ? Globals::gobjUser->employeename() : QString()});
  // The form counts as printed once its preview has closed; a form that could not be shown
  // at all stays in the queue.
  if (shown) {
    try {
      // An "OR" reference updates the cash assessment by O.R. number; any other reference updates
      // the request by its reference number.
      const bool paid = reference.startsWith(QLatin1String("OR"));
      // Only rows whose flag is still empty are updated, so printing a form again changes nothing.
      Globals::conn().execute(Statement::sql(
          paid ? QStringLiteral("Update Billing..tbcashAssessment set Printed = 'Y' where HospNum = ? and Ornumber = ? "
                                "and isnull(Printed,'') = ''")
               : QStringLiteral("Update Radiology..tbOBULRequest set Printed = 'Y' where HospNum = ? and Refnum = ? "
                                "and isnull(Printed,'') = ''"),
          {hospNum, reference}));
    } catch (const db::DbError& e) {
      ui::showError(e.message());
    }
  }
  // The list is reloaded even when nothing was shown, so the marks are fresh and the last row is
  // current again.
  ShowList();
}

bool frmTransaction::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Label2) {
    if (event->type() == QEvent::MouseButtonPress) {
      // A press turns the label purple.
      setTextColour(ui->Label2, kPurple);
    } else if (event->type() == QEvent::MouseMove) {
      const bool navy = ui->Label2->palette().color(QPalette::WindowText) == kNavy;
      // Each move flips the colour between navy and purple, so the label flickers while the mouse
      // moves over it.
      setTextColour(ui->Label2, navy ? kPurple : kNavy);
    }
  }
  // The base filter still sees every event, including the click that prints.
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace cash::cashier
