/*
 * Shows the request list as a modal window and hands back the picked request number. Each showing
 * resets the hand-over fields and runs a first search with the given criteria. Every search builds
 * its statement from Query by putting the chosen mode and the trimmed text in its placeholders,
 * binds the rows to the grid and reapplies the column format. Choosing a row in the grid or with
 * Select sets Valid and ResultCode from the row's second column and unloads the window; Close
 * leaves Valid false.
 */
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
// Column 1 holds the request number that select() hands back; column 0 is the row selector, and
// column 9 is the date that showRows rewrites.
constexpr Column kFormat[kColumns] = {{"", 200},          {nullptr, 0},         {"Slip #", 1000},
                                      {"Adm #", 1000},    {"Last Name", 1750},  {"First Name", 1750},
                                      {"Middle Name", 1750}, {"Code", 0},        {"Description", 2000},
                                      {"Date", 1500}};

// A value of the list statement with the search mode and text put in its "@A" and "@B".
QVariant substituted(const QVariant& v, const QString& mode, const QString& text) {
  // Only string values are rewritten; other types pass unchanged. With mode "2" and text "123",
  // for example, a value "@A" becomes "2" and "@B" becomes "123".
  if (v.typeId() != QMetaType::QString) return v;
  QString s = v.toString();
  s.replace(QStringLiteral("@A"), mode);
  s.replace(QStringLiteral("@B"), text);
  return s;
}

}  // namespace

frmSearchRequest::frmSearchRequest() : ui(new Ui::frmSearchRequest) {
  ui->setupUi(this);
  setFixedBorder();
  setEscapeCloses(true);

  // The menu "Result Format" with its three items, which do nothing.
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setGeometry(0, 0, width(), ui->clientArea->y());
  QMenu* format = menuBar->addMenu(QStringLiteral("Result Format"));
  format->setObjectName(QStringLiteral("mnuResultFormat"));
  for (const char* item : {"1", "2", "3"}) format->addAction(QString::fromLatin1(item));

  ui->cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  lg::prepare(ui->grdTable);
  ui->grdTable->setColumnCount(kColumns);
  FormatRequestGrid();

  ui::searchBox(ui->txtSearch, [this] { LoadRequestList(); }, ui->grdTable);
  ui->txtSearch->installEventFilter(this);  // the whole text is selected when the box gets the focus
  lg::onChoose(ui->grdTable, [this] { select(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, &frmSearchRequest::LoadRequestList);
  connect(ui->cmdSelect, &QPushButton::clicked, this, &frmSearchRequest::select);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmSearchRequest::closeWithoutChoice);
}

bool frmSearchRequest::eventFilter(QObject* obj, QEvent* e) {
  if (obj == ui->txtSearch && e->type() == QEvent::FocusIn)
    QTimer::singleShot(0, ui->txtSearch, [box = ui->txtSearch] { box->selectAll(); });
  return ui::Dialog::eventFilter(obj, e);
}

frmSearchRequest::~frmSearchRequest() = default;

void frmSearchRequest::formLoad() {
  Valid = false;
  ResultCode.clear();
  ui->cmbSearch->clear();
  ui->cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Slip #")});
  ui->cmbSearch->setCurrentIndex(0);
  ui->lblCaption->setText(FormTitle + QStringLiteral("     "));
  ui->txtSearch->setText(Criteria);
  // The previous showing's rows are dropped before the first search, so Select stays disabled when
  // that search finds nothing.
  shown_ = {};
  ui->grdTable->setRowCount(0);
  LoadRequestList();
}

// Each activation takes the colours of the shared colour settings.
void frmSearchRequest::formActivate() { ColorScheme::apply(this, ui->lblCaption, ui->lblCaption); }


void frmSearchRequest::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  ui->txtSearch->setFocus(Qt::OtherFocusReason);
}

db::Statement frmSearchRequest::searchStatement() const {
  // Combo index 0 (Last Name) gives mode "1" and index 1 (Slip #) gives mode "2".
  const QString mode = QString::number(ui->cmbSearch->currentIndex() + 1);
  const QString text = ui->txtSearch->text().trimmed();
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
    // The wait cursor is lifted while the error box is up and restored after it.
    wait.release();
    ui::showError(e.message(), windowTitle());
    wait.resume();
  }
  FormatRequestGrid();
  // Select is enabled only when the shown rows are not empty; after a failed or empty search this
  // follows the rows kept from before.
  ui->cmdSelect->setEnabled(shown_.recordCount() > 0);
}

void frmSearchRequest::showRows(const db::Recordset& rs) {
  // shown_ keeps the recordset, so requestCount, select and the Select button follow what the grid
  // shows.
  shown_ = rs;
  lg::bind(ui->grdTable, rs);
  // Dates show as the windows show dates.
  lg::fillAll(ui->grdTable);
  for (int r = 0; r < lg::dataRows(ui->grdTable); ++r)
    if (QTableWidgetItem* cell = ui->grdTable->item(r, kDateColumn)) cell->setText(conv::shownDate(cell->text()));
}

void frmSearchRequest::FormatRequestGrid() {
  ui->grdTable->setColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    if (kFormat[c].heading) {
      auto* h = ui->grdTable->horizontalHeaderItem(c);
      if (!h) ui->grdTable->setHorizontalHeaderItem(c, h = new QTableWidgetItem);
      h->setText(QString::fromUtf8(kFormat[c].heading));
    }
    lg::setColWidth(ui->grdTable, c, kFormat[c].widthTwips);
  }
}

void frmSearchRequest::select() {
  const int row = lg::currentRow(ui->grdTable);
  // Ignored when the list is empty or no row is current, so Valid stays false.
  if (shown_.recordCount() == 0 || row < 0) return;
  Valid = true;
  ResultCode = lg::text(ui->grdTable, row, 1);
  unload();
}

void frmSearchRequest::closeWithoutChoice() {
  Valid = false;
  unload();
}
