/*
 * Drives the request-cancellation dialog. formLoad loads one request by RequestNum into the
 * patient boxes and the single grid line, and formActivate and the focus filter rerun the
 * closed-account check. On Save, one of three cancellation procedures is chosen from the slip and
 * the admission number. billingDate_ ties the load to the check, while checking_, quietFocus_ and
 * loadChecked_ keep the check from running twice or re-entering itself. The save runs inside
 * doubt_.run, and the window unloads only when that call returns true.
 */
#include "requests/frmCancellation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmCancellation.h"

namespace requests {

using db::Statement;

namespace {
// The billing date that stands for "none": a request paid at the cashier.
const QDate kNoBilling(1900, 1, 1);
}  // namespace

// The dialog is frameless and keeps its designer size; the grid selects whole rows and edits
// nothing. The event filter on txtSname passes its focus events to the closed-account check.
frmCancellation::frmCancellation() : ui(std::make_unique<Ui::frmCancellation>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCancellation"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  ui->grdExams->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->grdExams->setEditTriggers(QAbstractItemView::NoEditTriggers);
  prepareGrid();

  ui->txtSname->installEventFilter(this);
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmCancellation::~frmCancellation() = default;

// Resets the grid to one heading row and one data row, with a narrow fixed first column, and puts
// the cursor on row 1, column 1.
void frmCancellation::prepareGrid() {
  ui->grdExams->clearContents();
  ui->grdExams->setCols(4);
  ui->grdExams->setRows(2);
  ui->grdExams->setFixedRows(1);
  ui->grdExams->setFixedCols(1);
  const int widths[] = {200, 1500, 4800, 1500};
  for (int c = 0; c < 4; ++c) {
    ui->grdExams->setColWidth(c, widths[c]);
    ui->grdExams->setTextMatrix(0, c, QString());
    ui->grdExams->setTextMatrix(1, c, QString());
  }
  ui->grdExams->setCurrent(1, 1);
}

// --- Load ---------------------------------------------------------------------------------

void frmCancellation::formLoad() {
  // Every box is cleared and both option groups are deselected before the query, so a request that
  // is not found shows an empty form.
  for (QLineEdit* box :
       {ui->txtSname, ui->txtFname, ui->txtMname, ui->txtBirth, ui->txtAge, ui->txtHouse, ui->txtBarangay, ui->txtTown,
        ui->txtTransDate, ui->txtCSlip, ui->txtAdmNo, ui->txtHospNo, ui->txtRoomNo, ui->txtTransNo})
    box->clear();
  selectOnly(optSexOf(*ui), -1);
  selectOnly(optCivilOf(*ui), -1);
  prepareGrid();
  billingDate_ = QDate();
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {RequestNum}));
  if (!rs.isEmpty()) {
    auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
    ui->txtSname->setText(t("LastName"));
    ui->txtFname->setText(t("FirstName"));
    ui->txtMname->setText(t("MiddleName"));
    ui->txtHouse->setText(t("HouseStreet"));
    ui->txtBarangay->setText(t("Barangay"));
    const QString town = t("Town"), province = t("Province");
    // Town and province are joined with ", " only when both are present; town "X" with an empty
    // province gives "X".
    ui->txtTown->setText(town.isEmpty() || province.isEmpty() ? town + province
                                                              : town + QStringLiteral(", ") + province);
    ui->txtTransDate->setText(conv::shownDate(t("TransDate")));
    ui->txtBirth->setText(conv::shownDate(t("BirthDate")));
    ui->txtAge->setText(t("Age"));
    ui->txtCSlip->setText(t("RefNum"));
    ui->txtAdmNo->setText(t("IDNum"));
    ui->txtHospNo->setText(t("HospNum"));
    ui->txtRoomNo->setText(t("RoomID"));
    ui->txtTransNo->setText(t("RequestNum"));
    ui->grdExams->setTextMatrix(1, 1, t("Code"));
    ui->grdExams->setTextMatrix(1, 2, t("Description"));
    ui->grdExams->setTextMatrix(1, 3, conv::money(rs.field(QStringLiteral("Amount")).toDouble()));
    const QString sex = t("Sex");
    // A sex other than M or F leaves both options clear, and an empty civil status selects index
    // 1.
    selectOnly(optSexOf(*ui), sex == QLatin1String("M") ? 0 : sex == QLatin1String("F") ? 1 : -1);
    const QString civil = t("CivilStatus").trimmed();
    selectOnly(optCivilOf(*ui), civil.isEmpty() ? 1 : civilStatusIndex(civil));
    // A request paid at the cashier carries its O.R. number and has no bill to close.
    billingDate_ = t("RefNum").startsWith(QLatin1String("OR")) ? kNoBilling : conv::parseDate(t("BillingDate").trimmed());
  }
  // The first showing gives the last-name box the focus, and with it the closed-account
  // check: made here, so that a refused request never shows its window.
  loadChecked_ = ui->txtSname->isVisibleTo(this);
  if (loadChecked_) txtSname_GotFocus();
}

void frmCancellation::formActivate() {
  // The focus set here is flagged quiet, so the event filter does not fire a second check for the
  // same activation.
  if (ui->txtSname->isVisible()) {
    quietFocus_ = true;
    ui->txtSname->setFocus(Qt::ActiveWindowFocusReason);
    quietFocus_ = false;
    // Every activation checks the account again, but the first showing, which the load checked.
    if (loadChecked_) loadChecked_ = false;
    else txtSname_GotFocus();
  }
  ColorScheme::apply(this, ui->Shape2, ui->Label6);
}


bool frmCancellation::eventFilter(QObject* watched, QEvent* event) {
  // Only focus the user moves counts: arrivals by window activation or popup close are skipped. No
  // check runs before the load or during a quiet focus.
  if (watched == ui->txtSname && event->type() == QEvent::FocusIn && isLoaded() && !quietFocus_) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) txtSname_GotFocus();
  }
  return ui::Dialog::eventFilter(watched, event);
}

void frmCancellation::txtSname_GotFocus() {
  // The message box takes the focus away and gives it back: one check at a time.
  if (checking_) return;
  checking_ = true;
  const QDate today = conv::parseDate(StoredProcs::GetServerDate());
  // Refuses only when the billing date equals the server's date. The 1900 value and an invalid
  // date, as when no request loaded, never match; a billing date of yesterday passes.
  if (billingDate_.isValid() && billingDate_ == today && billingDate_ != kNoBilling) {
    ui::msg(QStringLiteral("Cannot cancel this request. The patient's account was already closed. Please contact "
                           "Billing Department for further instructions."),
            QMessageBox::Ok, ui::Icon::Critical);
    // The last-name box is cleared first so that queryUnload lets the window go without asking to
    // abandon.
    ui->txtSname->clear();
    checking_ = false;
    unload();
    return;
  }
  checking_ = false;
}

// --- Save, close --------------------------------------------------------------------------

void frmCancellation::cmdSave_Click() {
  // The current grid row gives the code and the amount text as shown, which formLoad wrote
  // money-formatted.
  const int r = ui->grdExams->row();
  const QString code = ui->grdExams->textMatrix(r, 1);
  const QString amount = ui->grdExams->textMatrix(r, 3);
  const QString user = Globals::employeeCode();
  Statement st;
  // An "OR" slip (spaces removed) takes the cash procedure. Otherwise an all-numeric admission
  // number takes the in-patient one, and anything else the out-patient one, which has no "4" mode
  // argument.
  if (ui->txtCSlip->text().remove(QLatin1Char(' ')).startsWith(QLatin1String("OR")))
    st = Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_CashCancellation"),
        {QStringLiteral("4"), ui->txtTransNo->text(), ui->txtAdmNo->text(), code, amount, ui->txtCSlip->text()});
  else if (conv::isNumeric(ui->txtAdmNo->text().remove(QLatin1Char(' '))))
    st = Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_InCancellation"),
        {QStringLiteral("4"), ui->txtTransNo->text(), ui->txtAdmNo->text(), code, amount, ui->txtCSlip->text(), user});
  else
    st = Statement::proc(QStringLiteral("RADIOLOGY..spOB_OutCancellation2"),
                         {ui->txtTransNo->text(), ui->txtAdmNo->text(), code, amount, ui->txtCSlip->text(), user});
  // The key pairs the request number and the code, e.g. "R1|C1", so each examination has its own
  // in-doubt entry.
  const QString request = ui->txtTransNo->text().trimmed() + QLatin1Char('|') + code.trimmed();
  // The cancellation changes the stored request; the user it is stamped with is not the entry's.
  const ui::SaveDoubt::Entry entry{
      request, {ui->txtAdmNo->text().trimmed(), amount.trimmed(), ui->txtCSlip->text().remove(QLatin1Char(' '))}, 0,
      true};
  try {
    // A false result leaves the window open with its contents as they were.
    if (!doubt_.run(Globals::conn(), entry,
                    QStringLiteral("the cancellation of examination %1 under %2")
                        .arg(code.trimmed(), slipWords(ui->txtCSlip->text().remove(QLatin1Char(' ')))),
                    [&] {
                      ui::WaitCursor wait;
                      // A request cancelled meanwhile (from another window) is not cancelled again.
                      Globals::conn().executeKeyed(st);
                    }))
      return;
  } catch (const db::DbError& e) {
    // Nothing was cancelled; the window stays as it is.
    ui::showError(e.message());
    return;
  }
  ui->txtSname->clear();
  unload();
}

void frmCancellation::cmdClose_Click() { unload(); }

bool frmCancellation::queryUnload() {
  // An empty last-name box, as after a save or a refusal, lets the window close without asking.
  if (ui->txtSname->text().isEmpty()) return true;
  return ui::msg(QStringLiteral("Abandon current entry?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) ==
         QMessageBox::Yes;
}

}  // namespace requests
