/*
 * Finds a patient and reprints the charge slip of one of that patient's charge lines. The
 * patient-code box takes I, O and Enter through eventFilter, and Enter in the ID box runs Search.
 * For in-patients, Search uses the listing of Globals::gobjTarnel. For out-patients it uses
 * clsOutpatientSearch, and the registration must also pass IsRegistrationActive. Both paths set
 * patientKey_ and then call loadList, which fills the grid through LoadChargesByPatient. Moving to
 * a row enables Print only when that row has a reference number, and Print or a double-click
 * passes that reference to PrintSlipCopy.
 */
#include "cash/cashier/frmReprint.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "requests/clsOutpatientSearch.h"
#include "shell/Globals.h"
#include "ui_frmReprint.h"

namespace cash::cashier {

using db::Statement;

namespace {
constexpr int kInpatient = 0;
constexpr int kOutpatient = 1;
// The grid column that holds the reference number; column 0 is the fixed column.
constexpr int kRefNum = 1;
}  // namespace

frmReprint::frmReprint() : ui(new Ui::frmReprint) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmReprint"));
  setFixedSize(size());
  setEscapeCloses(true);
  ui::FlexGrid* g = ui->grdTable;
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui::upperCase(ui->txtIDNum);
  ui::onKey(ui->txtIDNum, [this](QKeyEvent* e) {
    // Only Return or keypad Enter start the search; every other key reaches the box.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    Search();
    return true;
  });
  // The keys that choose the patient code are handled in eventFilter below.
  ui->cmbPatientCode->installEventFilter(this);
  connect(g, &ui::FlexGrid::RowColChange, this, [this] {
    const ui::FlexGrid* grid = ui->grdTable;
    // Print follows the current row: a blank reference, such as the blank row left by formLoad,
    // turns it off.
    ui->cmdPrint->setEnabled(!grid->textMatrix(grid->row(), kRefNum).isEmpty());
  });
  connect(g, &ui::FlexGrid::DblClick, this, [this] {
    // The same check as Print, so double-clicking a blank row does nothing.
    if (ui->cmdPrint->isEnabled()) PrintSlipCopy();
  });
  connect(ui->cmdPrint, &QPushButton::clicked, this, [this] { PrintSlipCopy(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

frmReprint::~frmReprint() = default;

void frmReprint::formLoad() {
  patientKey_.clear();
  for (QLineEdit* box : {ui->txtIDNum, ui->txtHospNum, ui->txtLastName, ui->txtFirstName, ui->txtMiddleName})
    box->clear();
  ui->cmbPatientCode->setCurrentIndex(kInpatient);
  ui->cmdPrint->setEnabled(false);
  ui::FlexGrid* g = ui->grdTable;
  // Eight columns, one heading row and one blank data row, all cleared until a search fills them.
  g->setCols(8);
  g->setRows(2);
  g->setFixedRows(1);
  g->setFixedCols(1);
  for (int c = 0; c < 8; ++c) {
    g->setTextMatrix(0, c, QString());
    g->setTextMatrix(1, c, QString());
  }
}

bool frmReprint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->cmbPatientCode && event->type() == QEvent::KeyPress) {
    // The event type was checked just above, so this is a key event.
    const auto* k = static_cast<QKeyEvent*>(event);
    const int key = k->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_I || key == Qt::Key_O) {
      if (key == Qt::Key_I) ui->cmbPatientCode->setCurrentIndex(kInpatient);
      if (key == Qt::Key_O) ui->cmbPatientCode->setCurrentIndex(kOutpatient);
      ui->txtIDNum->setFocus(Qt::OtherFocusReason);
      // Returning true stops the combo box from also acting on the key, for example jumping to an
      // entry that starts with that letter.
      return true;
    }
  }
  // Every other event and widget goes to the base filter.
  return ui::Dialog::eventFilter(watched, event);
}

bool frmReprint::IsRegistrationActive(const QString& registration) {
  const db::Recordset rs = Globals::conn().open(Statement::sql(
      QStringLiteral("SELECT OPDStatus FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {registration.trimmed()}));
  // With no row the registration counts as inactive. A status that trims to "R" is inactive too,
  // and any other status is active.
  return !rs.isEmpty() && rs.text(QStringLiteral("OPDStatus")).trimmed() != QLatin1String("R");
}

void frmReprint::Search() {
  try {
    if (ui->cmbPatientCode->currentIndex() == kInpatient) {
      // A missing component or no choice turns Print off and leaves the boxes and grid as they
      // were.
      if (!Globals::gobjTarnel ||
          !Globals::gobjTarnel->PatientListing(ui->txtIDNum->text(), clsTarnel::InPatients, true)) {
        ui->cmdPrint->setEnabled(false);
        return;
      }
      const TarnelPatient& p = Globals::gobjTarnel->Inpatient();
      ui->txtIDNum->setText(p.IdNumber);
      patientKey_ = p.IdNumber;
      ui->txtHospNum->setText(p.HospitalNumber);
      ui->txtLastName->setText(p.LastName);
      ui->txtFirstName->setText(p.FirstName);
      ui->txtMiddleName->setText(p.MiddleName);
      ui->cmdPrint->setEnabled(true);
    } else {
      requests::clsOutpatientSearch search;
      if (!search.ValidatePatient(ui->txtIDNum->text())) return;
      // A revoked registration stops the search before the boxes or patientKey_ change.
      if (!IsRegistrationActive(search.IdNumber())) {
        ui::msg(QStringLiteral("Registration for the selected patient is revoked."), QMessageBox::Ok,
                ui::Icon::Information, QStringLiteral("Message"));
        return;
      }
      ui->txtIDNum->setText(search.IdNumber());
      patientKey_ = search.IdNumber();
      // The hospital number of the registration, so that the boxes show one patient.
      ui->txtHospNum->setText(search.HospitalNumber());
      ui->txtLastName->setText(search.LastName());
      ui->txtFirstName->setText(search.FirstName());
      ui->txtMiddleName->setText(search.MiddleName());
    }
    // Both branches end here, so the grid always shows the charges of the patientKey_ just set.
    loadList();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmReprint::loadList() {
  {
    // The scope ends the wait cursor before focus moves.
    ui::WaitCursor wait;
    LoadChargesByPatient();
  }
  // Focus goes to the grid so the user can pick a line with the keys.
  if (ui->grdTable->isVisible()) ui->grdTable->setFocus(Qt::OtherFocusReason);
}

void frmReprint::LoadChargesByPatient() {
  // The procedure is called with the revenue ID and the admission or registration number.
  db::Recordset rs = Globals::conn().open(
      Statement::proc(QStringLiteral("RADIOLOGY..spOB_ChargesbyPatient"), {Globals::gstrRevenueID, patientKey_}));
  ui::FlexGrid* g = ui->grdTable;
  // Old cells are blanked first. When the new list is empty, the earlier rows stay as blank rows.
  for (int r = 0; r < g->rows(); ++r)
    for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(r, c, QString());
  // Widths and headings for grid columns 1 to 7, in that order; column 0 is the fixed column.
  const struct {
    int width;
    const char* heading;
  } columns[] = {{1000, "REF. #"}, {2000, "DATE"},   {1000, "CODE"},   {3000, "DESCRIPTION"},
                 {1000, "QTY"},    {1000, "AMOUNT"}, {1000, "ENCODER"}};
  for (int c = 1; c <= 7; ++c) {
    g->setColWidth(c, columns[c - 1].width);
    g->setTextMatrix(0, c, QLatin1String(columns[c - 1].heading));
  }
  int n = 0;
  for (; !rs.eof(); rs.moveNext()) {
    ++n;
    // The grid grows one row per record, so record n lands on grid row n under the heading.
    g->setRows(n + 1);
    const QDateTime when = conv::parseDateTime(rs.text(QStringLiteral("TransDate")));
    const double quantity = rs.field(QStringLiteral("Quantity")).toDouble();
    const double amount = rs.field(QStringLiteral("Amount")).toDouble();
    g->setTextMatrix(n, 1, rs.text(QStringLiteral("RefNum")));
    // A date that cannot be parsed shows as a blank cell.
    g->setTextMatrix(n, 2, when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mmAP")) : QString());
    g->setTextMatrix(n, 3, rs.text(QStringLiteral("ItemID")));
    g->setTextMatrix(n, 4, rs.text(QStringLiteral("Description")));
    // A zero quantity or amount shows as a blank cell.
    g->setTextMatrix(n, 5, quantity == 0 ? QString() : conv::plainNumber(quantity));
    g->setTextMatrix(n, 6, amount == 0 ? QString() : conv::money(amount));
    g->setTextMatrix(n, 7, rs.text(QStringLiteral("UserID")));
  }
  // Print is on when any line was listed, even before a row is chosen. The checks in PrintSlipCopy
  // cover the heading row.
  ui->cmdPrint->setEnabled(n > 0);
}

void frmReprint::PrintSlipCopy() {
  const ui::FlexGrid* g = ui->grdTable;
  // The slip of a chosen row: the heading row, current until a row is chosen, holds none.
  if (g->row() < g->fixedRows()) return;
  const QString reference = g->textMatrix(g->row(), kRefNum);
  // Blank rows have no slip to print.
  if (reference.isEmpty()) return;
  try {
    // The slip is looked up by its reference and the ID shown in the box.
    requests::previewChargeSlip(reference, ui->txtIDNum->text());
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

}  // namespace cash::cashier
