/*
 * Lists the department's cash assessments in a grid bound to a stored procedure, searches again as
 * the search text changes, revokes an unpaid assessment and previews the charge slip of any listed
 * one. Every list read goes through bindList, which puts the revenue ID first and shows a database
 * error instead of throwing it. Both actions work on the row from currentRow. Revoke is enabled
 * only while that row's date column parses as a date, and CanRevokeAssessment must also agree
 * before the user is asked. After a revoke the list is bound again so the new state shows.
 */
#include "cash/assessment/frmAssessStatus.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "cash/assessment/AssessmentStore.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmAssessStatus.h"

namespace cash::assessment {

namespace {
// The columns the window reads.
constexpr int kHospNum = 1;
constexpr int kNumber = 5;
constexpr int kDate = 7;
constexpr int kDepartment = 8;
}  // namespace

frmAssessStatus::frmAssessStatus() : ui(new Ui::frmAssessStatus) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmAssessStatus"));
  setFixedSize(size());
  setEscapeCloses(true);
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
  ui->grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->grdTable->installEventFilter(this);
  connect(ui->txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, [this] { txtSearch_Change(); });
  connect(ui->grdTable, &ui::FlexGrid::RowColChange, this, [this] { grdTable_RowColChange(); });
  // A double-click revokes only while the Revoke button is enabled, so it follows the same date
  // rule as grdTable_RowColChange and the Enter key in eventFilter.
  connect(ui->grdTable, &ui::FlexGrid::DblClick, this, [this] {
    if (ui->cmdRevoke->isEnabled()) cmdRevoke_Click();
  });
  connect(ui->cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
  connect(ui->cmdReprint, &QPushButton::clicked, this, [this] { cmdReprint_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmAssessStatus::~frmAssessStatus() = default;

void frmAssessStatus::formLoad() {
  {
    // Blocked so that emptying the box does not fire textChanged, which would run the search
    // procedure before the first list is bound.
    const QSignalBlocker quiet(ui->txtSearch);
    ui->txtSearch->clear();
  }
  // Both buttons start enabled on each load and stay so until the current row changes and
  // grdTable_RowColChange judges the row.
  ui->cmdRevoke->setEnabled(true);
  ui->cmdReprint->setEnabled(true);
  ui::FlexGrid* g = ui->grdTable;
  // The grid starts with one fixed header row and one fixed column; the width loop below sets only
  // the columns the bound result actually has, up to 8.
  g->setCols(2);
  g->setRows(2);
  g->setFixedRows(1);
  g->setFixedCols(1);
  bindList(QStringLiteral("RADIOLOGY..spOB_AssessmentStatus"));
  // Widths for grid columns 0 to 7; columns 1 (the hospital number) and 3 get 0.
  const int widths[] = {250, 0, 4000, 0, 3250, 1250, 1000, 1250};
  for (int c = 0; c < 8 && c < g->cols(); ++c) g->setColWidth(c, widths[c]);
}

void frmAssessStatus::formActivate() { ColorScheme::apply(this, ui->Label7, ui->Label7); }

// Returns false only on a database error, which has already been shown to the user; the wait
// cursor lasts only as long as the read and bind.
bool frmAssessStatus::bindList(const QString& procedure, const QVariantList& more) {
  try {
    ui::WaitCursor wait;
    // A department's assessments run to many thousands: the first screen shows while the rest is read.
    ui->grdTable->bind(Globals::conn().openStream(db::Statement::proc(procedure, QVariantList{Globals::gstrRevenueID} + more),
                                                  ui::LazyRows::kFirstRows));
    return true;
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return false;
  }
}

// Row 0 is the fixed header, so a grid holding only the header gives -1: for example, after an
// empty result rows() is 1, and any row index fails the check.
int frmAssessStatus::currentRow() const {
  const ui::FlexGrid* g = ui->grdTable;
  const int r = g->row();
  return r >= g->fixedRows() && r < g->rows() ? r : -1;
}

// Every keystroke binds the list again, with the typed text after the revenue ID; the Search
// button runs the same query.
void frmAssessStatus::txtSearch_Change() {
  bindList(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus_Search"), {ui->txtSearch->text()});
}

void frmAssessStatus::grdTable_RowColChange() {
  const int r = currentRow();
  // A row can be revoked only when column 7, trimmed, parses as a date; a blank or non-date cell
  // disables Revoke, and Reprint is left as it was.
  if (r >= 0 && conv::parseDate(ui->grdTable->textMatrix(r, kDate).trimmed()).isValid()) {
    ui->cmdRevoke->setEnabled(true);
    ui->cmdReprint->setEnabled(true);
  } else {
    ui->cmdRevoke->setEnabled(false);
  }
}

// isnull turns a missing receipt into an empty string, so an empty trimmed ORnumber means unpaid;
// no matching row gives false. A database error is not caught here and goes to the caller.
bool frmAssessStatus::CanRevokeAssessment(const QString& number) {
  const db::Recordset rs = Globals::conn().open(db::Statement::sql(
      QStringLiteral("Select isnull(ORnumber,'') [ORnumber]  From Billing..tbcashassessment  Where refnum = ?"), {number}));
  return !rs.isEmpty() && rs.text(QStringLiteral("ORnumber")).trimmed().isEmpty();
}

void frmAssessStatus::cmdRevoke_Click() {
  const int r = currentRow();
  if (r < 0) return;  // an empty list offers nothing to revoke
  const ui::FlexGrid* g = ui->grdTable;
  const QString number = g->textMatrix(r, kNumber).trimmed();
  try {
    // A paid assessment, or a number with no rows, returns with no message and before any
    // confirmation is asked.
    if (!CanRevokeAssessment(number)) return;
    if (ui::msg(QStringLiteral("Are you sure to revoke the assessment entry?"), QMessageBox::Yes | QMessageBox::No,
                ui::Icon::Question) != QMessageBox::Yes)
      return;
    // The procedure revokes only an assessment that is still unpaid, in the same statement:
    // one paid (or revoked) meanwhile stays as it is, and is not reported as revoked.
    Globals::conn().executeKeyed(db::Statement::proc(
        QStringLiteral("RADIOLOGY..spAssess_Revoke"),
        {g->textMatrix(r, kHospNum), g->textMatrix(r, kNumber), g->textMatrix(r, kDepartment)}));
    ui::msg(QStringLiteral("Assessment has been revoked."), QMessageBox::Ok, ui::Icon::Information);
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  // The list is bound again only after a successful revoke; on a database error it stays as it
  // was.
  bindList(QStringLiteral("RADIOLOGY..spMRI_AssessmentStatus"));
}

void frmAssessStatus::cmdReprint_Click() {
  const int r = currentRow();
  if (r < 0) return;  // an empty list offers nothing to reprint
  const QString number = ui->grdTable->textMatrix(r, kNumber);
  try {
    // previewChargeSlip is given a filler: reprintLines reads the stored lines of this number, and
    // dumpSlipLine writes each one stamped with the current user's code. The catch here covers
    // database errors that reach this call.
    requests::previewChargeSlip(number, QStringLiteral("CASH"), [&] {
      db::Connection& conn = Globals::conn();
      const QString user = Globals::employeeCode();
      for (const AssessmentLine& line : reprintLines(conn, number)) dumpSlipLine(conn, line, user);
    });
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

bool frmAssessStatus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grdTable && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Enter on the grid is consumed even when Revoke is disabled, so the key goes no further in
    // that case.
    if (ui::isEnter(k)) {
      if (ui->cmdRevoke->isEnabled()) cmdRevoke_Click();
      return true;
    }
  }
  // Every other event, including Enter sent to other widgets, goes to the base dialog's filter.
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace cash::assessment
