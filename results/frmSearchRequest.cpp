#include "results/frmSearchRequest.h"

#include <QMenuBar>
#include <QStyle>
#include <QTimer>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/ListGrid.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/ColorScheme.h"
#include "ui_frmSearchRequest.h"
#include "shell/Globals.h"

namespace lg = ui::listgrid;

namespace {

// The list's columns: the row-selector column, then the first nine columns of the rows.
constexpr int kColumns = 10;
constexpr int kDateColumn = 9;

struct Column {
  const char* heading;  // nullptr: the field's name stays
  int widthTwips;
};
constexpr Column kFormat[kColumns] = {{"", 200},          {nullptr, 0},         {"Slip #", 1000},
                                      {"Adm #", 1000},    {"Last Name", 1750},  {"First Name", 1750},
                                      {"Middle Name", 1750}, {"Code", 0},        {"Description", 2000},
                                      {"Date", 1500}};

// A value of the list statement with the search mode and text put in its "@A" and "@B".
QVariant substituted(const QVariant& v, const QString& mode, const QString& text) {
  if (v.typeId() != QMetaType::QString) return v;
  QString s = v.toString();
  s.replace(QStringLiteral("@A"), mode);
  s.replace(QStringLiteral("@B"), text);
  return s;
}

}  // namespace

frmSearchRequest::frmSearchRequest() : ui_(new Ui::frmSearchRequest) {
  ui_->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);
  lblCaption = ui_->lblCaption;
  Frame1 = ui_->Frame1;
  Frame2 = ui_->Frame2;
  cmbSearch = ui_->cmbSearch;
  txtSearch = ui_->txtSearch;
  cmdSearch = ui_->cmdSearch;
  grdTable = ui_->grdTable;
  cmdSelect = ui_->cmdSelect;
  cmdClose = ui_->cmdClose;

  // The menu "Result Format" with its three items, which do nothing.
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setGeometry(0, 0, width(), ui_->clientArea->y());
  QMenu* format = menuBar->addMenu(QStringLiteral("Result Format"));
  format->setObjectName(QStringLiteral("mnuResultFormat"));
  for (const char* item : {"1", "2", "3"}) format->addAction(QString::fromLatin1(item));

  cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lg::prepare(grdTable);
  grdTable->setColumnCount(kColumns);
  FormatRequestGrid();

  ui::searchBox(txtSearch, [this] { LoadRequestList(); }, grdTable);
  txtSearch->installEventFilter(this);  // the whole text is selected when the box gets the focus
  lg::onChoose(grdTable, [this] { select(); });
  connect(cmdSearch, &QPushButton::clicked, this, &frmSearchRequest::LoadRequestList);
  connect(cmdSelect, &QPushButton::clicked, this, &frmSearchRequest::select);
  connect(cmdClose, &QPushButton::clicked, this, &frmSearchRequest::closeWithoutChoice);
}

bool frmSearchRequest::eventFilter(QObject* obj, QEvent* e) {
  if (obj == txtSearch && e->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtSearch, [box = txtSearch] { box->selectAll(); });
  return ui::Dialog::eventFilter(obj, e);
}

frmSearchRequest::~frmSearchRequest() { delete ui_; }

void frmSearchRequest::formLoad() {
  Valid = false;
  ResultCode.clear();
  cmbSearch->clear();
  cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Slip #")});
  cmbSearch->setCurrentIndex(0);
  lblCaption->setText(FormTitle + QStringLiteral("     "));
  txtSearch->setText(Criteria);
  shown_ = {};
  grdTable->setRowCount(0);
  LoadRequestList();
}

// Each activation takes the colours of the shared colour settings.
void frmSearchRequest::formActivate() { ColorScheme::apply(this, lblCaption, lblCaption); }


void frmSearchRequest::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  txtSearch->setFocus(Qt::OtherFocusReason);
}

db::Statement frmSearchRequest::searchStatement() const {
  const QString mode = QString::number(cmbSearch->currentIndex() + 1);
  const QString text = txtSearch->text().trimmed();
  QVariantList values;
  for (const QVariant& v : Query.values()) values << substituted(v, mode, text);
  return Query.isProcedure() ? db::Statement::proc(Query.text(), values) : db::Statement::sql(Query.text(), values);
}

void frmSearchRequest::LoadRequestList() {
  ui::WaitCursor wait;
  try {
    db::Recordset rs = Globals::conn().open(searchStatement());
    // A search that finds nothing leaves the list as it was.
    if (rs.recordCount() > 0) showRows(rs);
  } catch (const db::DbError& e) {
    wait.release();
    ui::showError(e.message(), windowTitle());
    wait.resume();
  }
  FormatRequestGrid();
  cmdSelect->setEnabled(shown_.recordCount() > 0);
}

void frmSearchRequest::showRows(const db::Recordset& rs) {
  shown_ = rs;
  lg::bind(grdTable, rs);
  // Dates show as the windows show dates.
  lg::fillAll(grdTable);
  for (int r = 0; r < lg::dataRows(grdTable); ++r)
    if (QTableWidgetItem* cell = grdTable->item(r, kDateColumn)) cell->setText(conv::shownDate(cell->text()));
}

void frmSearchRequest::FormatRequestGrid() {
  grdTable->setColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    if (kFormat[c].heading) {
      auto* h = grdTable->horizontalHeaderItem(c);
      if (!h) grdTable->setHorizontalHeaderItem(c, h = new QTableWidgetItem);
      h->setText(QString::fromUtf8(kFormat[c].heading));
    }
    lg::setColWidth(grdTable, c, kFormat[c].widthTwips);
  }
}

void frmSearchRequest::select() {
  const int row = lg::currentRow(grdTable);
  if (shown_.recordCount() == 0 || row < 0) return;
  Valid = true;
  ResultCode = lg::text(grdTable, row, 1);
  unload();
}

void frmSearchRequest::closeWithoutChoice() {
  Valid = false;
  unload();
}
