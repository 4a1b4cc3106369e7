#include "cash/assessment/frmPatientList.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "cash/assessment/clsAssessInfo.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Openers.h"
#include "ui_frmPatientList.h"

namespace cash::assessment {

frmPatientList::frmPatientList() : ui(new Ui::frmPatientList) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmPatientList"));
  setEscapeCloses(true);
  setClosesItself(true);
  ui->cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::FlexGrid* list = ui->flexMSHList;
  list->setFixedRows(1);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The selected row of a list in use shows the system's tool-tip background with the window's
  // text colour.
  QPalette colours = list->palette();
  colours.setColor(QPalette::Highlight, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::HighlightedText, colours.color(QPalette::WindowText));
  list->setPalette(colours);

  ui::upperCase(ui->txtSearch);
  ui::onKey(ui->txtSearch, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) {
      PatientList(ui->txtSearch->text(), ListOption);
      return true;
    }
    if (e->key() == Qt::Key_Down) {
      upFromFirstRow_ = ui->flexMSHList->row() == 1;
      ui->flexMSHList->setFocus(Qt::TabFocusReason);
      return true;
    }
    return false;
  });
  ui->txtSearch->installEventFilter(this);
  list->installEventFilter(this);
  connect(ui->txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (isLoaded() && ui->chkAuto->isChecked()) PatientList(text, ListOption);
  });
  connect(ui->chkAuto, &QCheckBox::toggled, this, [this](bool on) { ui->cmdSearch->setEnabled(!on); });
  connect(ui->cmdSearch, &QToolButton::clicked, this, [this] { PatientList(ui->txtSearch->text(), ListOption); });
  connect(list, &ui::FlexGrid::RowColChange, this, [this] {
    // Entering another row disarms the return to the search box.
    if (ui->flexMSHList->row() != 1) upFromFirstRow_ = false;
  });
  connect(list, &ui::FlexGrid::Click, this, [this] { upFromFirstRow_ = ui->flexMSHList->row() == 1; });
  connect(list, &ui::FlexGrid::DblClick, this, &frmPatientList::cmdOK_Click);
  connect(ui->cmdOK, &QPushButton::clicked, this, &frmPatientList::cmdOK_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmPatientList::cmdCancel_Click);
  connect(ui->cmdAddWalkIn, &QPushButton::clicked, this, &frmPatientList::cmdAddWalkIn_Click);
}

frmPatientList::~frmPatientList() = default;

void frmPatientList::formLoad() {
  // Fresh controls at each showing: "&Auto search" ticked, an empty search box and list.
  {
    const QSignalBlocker quiet(ui->txtSearch);
    ui->txtSearch->clear();
  }
  ui->flexMSHList->setRows(1);
  ui->flexMSHList->setCols(0);
  ui->chkAuto->setChecked(true);
  ui->cmdSearch->setEnabled(false);
  upFromFirstRow_ = false;
  // Only OK takes a patient: a list closed any other way was left without a choice.
  isCancel = true;
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  if (!SearchString.isEmpty()) ui->txtSearch->setText(SearchString);  // the change searches
  else PatientList(QString(), ListOption);
  ui->cmdAddWalkIn->setEnabled(ListOption == clsAssessInfo::kWalkIn);
  ui->txtSearch->setFocus(Qt::OtherFocusReason);
}

void frmPatientList::PatientList(const QString& searchText, int listOption) {
  ui::FlexGrid* list = ui->flexMSHList;
  ui::WaitCursor wait;
  list->setRedraw(false);
  try {
    // Each change of the text searches again: the first screen shows at once, the rest is read
    // on, and the next change ends that read.
    list->bind(gAssessInfo().PatientRows(listOption, clsAssessInfo::kList, searchText, ui::LazyRows::kFirstRows));
  } catch (const db::DbError& e) {
    list->setRows(1);
    list->setRedraw(true);
    ui::showError(e.message());
    return;
  }
  layOut();
  list->setRedraw(true);
}

void frmPatientList::layOut() {
  ui::FlexGrid* list = ui->flexMSHList;
  const QString headers[] = {QStringLiteral("Admission No. "), QStringLiteral("Hospital No. "),
                             QStringLiteral("Last Name"), QStringLiteral("First Name "), QStringLiteral("Middle Name")};
  for (int c = 0; c < 5 && c < list->cols(); ++c) {
    list->setTextMatrix(0, c, headers[c]);
    list->setFixedAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
  }
  // W: a sixth of the list's width in twips, a half going to the even number.
  const double sixth = list->width() * 15 / 6.0;
  const int w = int(std::nearbyint(sixth));
  const int widths[] = {w, w, w + 100, w + 100, w + 100, w, w + 1000};
  for (int c = 0; c < 7 && c < list->cols(); ++c) list->setColWidth(c, widths[c]);
}

void frmPatientList::cmdOK_Click() {
  const ui::FlexGrid* list = ui->flexMSHList;
  const int r = list->row();
  isCancel = false;
  // A list without patients gives the empty number, with which the caller's find goes on.
  const bool row = r >= list->fixedRows() && r < list->rows();
  const QString admission = row ? list->textMatrix(r, 0) : QString();
  IdNumber = admission == QLatin1String("CASH") ? list->textMatrix(r, 1) : admission;
  unload();
}

void frmPatientList::cmdCancel_Click() {
  isCancel = true;
  unload();
}

void frmPatientList::cmdAddWalkIn_Click() { shell::open(shell::opener::frmWalkIn); }

void frmPatientList::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  ui::Dialog::keyPressEvent(e);
}

bool frmPatientList::eventFilter(QObject* watched, QEvent* event) {
  ui::FlexGrid* list = ui->flexMSHList;
  if (watched == ui->txtSearch && event->type() == QEvent::FocusIn) {
    QMetaObject::invokeMethod(ui->txtSearch, &QLineEdit::selectAll, Qt::QueuedConnection);
  } else if (watched == list && event->type() == QEvent::FocusIn) {
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) upFromFirstRow_ = list->row() == 1;
  } else if (watched == list && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (ui::isEnter(k)) {
      cmdOK_Click();
      return true;
    }
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp) && list->row() == 1) {
      // On the first row: back to the search box at once when the list was entered on this
      // row or it was clicked; otherwise the first press only arms the return.
      if (upFromFirstRow_) ui->txtSearch->setFocus(Qt::BacktabFocusReason);
      else upFromFirstRow_ = true;
      return true;
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace cash::assessment
