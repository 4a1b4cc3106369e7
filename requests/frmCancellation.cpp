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

frmCancellation::frmCancellation() : ui_(new Ui::frmCancellation) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmCancellation"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  Shape2 = ui_->Shape2;
  Label6 = ui_->Label6;
  takePatientBoxes(ui_);
  txtTransDate = ui_->txtTransDate;
  txtCSlip = ui_->txtCSlip;
  txtAdmNo = ui_->txtAdmNo;
  txtHospNo = ui_->txtHospNo;
  txtRoomNo = ui_->txtRoomNo;
  txtTransNo = ui_->txtTransNo;
  grdExams = ui_->grdExams;
  cmdSave = ui_->cmdSave;
  cmdClose = ui_->cmdClose;
  grdExams->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdExams->setEditTriggers(QAbstractItemView::NoEditTriggers);
  prepareGrid();

  txtSname->installEventFilter(this);
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmCancellation::~frmCancellation() { delete ui_; }

void frmCancellation::prepareGrid() {
  grdExams->clearContents();
  grdExams->setCols(4);
  grdExams->setRows(2);
  grdExams->setFixedRows(1);
  grdExams->setFixedCols(1);
  const int widths[] = {200, 1500, 4800, 1500};
  for (int c = 0; c < 4; ++c) {
    grdExams->setColWidth(c, widths[c]);
    grdExams->setTextMatrix(0, c, QString());
    grdExams->setTextMatrix(1, c, QString());
  }
  grdExams->setCurrent(1, 1);
}

// --- Load ---------------------------------------------------------------------------------

void frmCancellation::formLoad() {
  for (QLineEdit* box : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay, txtTown, txtTransDate,
                         txtCSlip, txtAdmNo, txtHospNo, txtRoomNo, txtTransNo})
    box->clear();
  selectOnly(optSex, -1);
  selectOnly(optCivil, -1);
  prepareGrid();
  billingDate_ = QDate();
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {RequestNum}));
  if (!rs.isEmpty()) {
    auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
    txtSname->setText(t("LastName"));
    txtFname->setText(t("FirstName"));
    txtMname->setText(t("MiddleName"));
    txtHouse->setText(t("HouseStreet"));
    txtBarangay->setText(t("Barangay"));
    const QString town = t("Town"), province = t("Province");
    txtTown->setText(town.isEmpty() || province.isEmpty() ? town + province : town + QStringLiteral(", ") + province);
    txtTransDate->setText(conv::shownDate(t("TransDate")));
    txtBirth->setText(conv::shownDate(t("BirthDate")));
    txtAge->setText(t("Age"));
    txtCSlip->setText(t("RefNum"));
    txtAdmNo->setText(t("IDNum"));
    txtHospNo->setText(t("HospNum"));
    txtRoomNo->setText(t("RoomID"));
    txtTransNo->setText(t("RequestNum"));
    grdExams->setTextMatrix(1, 1, t("Code"));
    grdExams->setTextMatrix(1, 2, t("Description"));
    grdExams->setTextMatrix(1, 3, conv::money(rs.field(QStringLiteral("Amount")).toDouble()));
    const QString sex = t("Sex");
    selectOnly(optSex, sex == QLatin1String("M") ? 0 : sex == QLatin1String("F") ? 1 : -1);
    const QString civil = t("CivilStatus").trimmed();
    selectOnly(optCivil, civil.isEmpty() ? 1 : civilStatusIndex(civil));
    // A request paid at the cashier carries its O.R. number and has no bill to close.
    billingDate_ = t("RefNum").startsWith(QLatin1String("OR")) ? kNoBilling : conv::parseDate(t("BillingDate").trimmed());
  }
  // The last-name box takes the focus first, and with it the closed-account check.
  if (txtSname->isVisibleTo(this)) txtSname_GotFocus();
}

void frmCancellation::formActivate() {
  if (txtSname->isVisible()) {
    quietFocus_ = true;
    txtSname->setFocus(Qt::ActiveWindowFocusReason);
    quietFocus_ = false;
  }
  ColorScheme::apply(this, Shape2, Label6);
}


bool frmCancellation::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSname && event->type() == QEvent::FocusIn && isLoaded() && !quietFocus_) {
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
  if (billingDate_.isValid() && billingDate_ == today && billingDate_ != kNoBilling) {
    ui::msg(QStringLiteral("Cannot cancel this request. The patient's account was already closed. Please contact "
                           "Billing Department for further instructions."),
            QMessageBox::Ok, ui::Icon::Critical);
    txtSname->clear();
    checking_ = false;
    unload();
    return;
  }
  checking_ = false;
}

// --- Save, close --------------------------------------------------------------------------

void frmCancellation::cmdSave_Click() {
  const int r = grdExams->row();
  const QString code = grdExams->textMatrix(r, 1);
  const QString amount = grdExams->textMatrix(r, 3);
  const QString user = Globals::employeeCode();
  Statement st;
  if (txtCSlip->text().remove(QLatin1Char(' ')).startsWith(QLatin1String("OR")))
    st = Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CashCancellation"),
                         {QStringLiteral("4"), txtTransNo->text(), txtAdmNo->text(), code, amount, txtCSlip->text()});
  else if (conv::isNumeric(txtAdmNo->text().remove(QLatin1Char(' '))))
    st = Statement::proc(QStringLiteral("RADIOLOGY..spRadio_InCancellation"),
                         {QStringLiteral("4"), txtTransNo->text(), txtAdmNo->text(), code, amount, txtCSlip->text(), user});
  else
    st = Statement::proc(QStringLiteral("RADIOLOGY..spOB_OutCancellation2"),
                         {txtTransNo->text(), txtAdmNo->text(), code, amount, txtCSlip->text(), user});
  try {
    ui::WaitCursor wait;
    Globals::conn().execute(st);
  } catch (const db::DbError& e) {
    // Nothing was cancelled; the window stays as it is.
    ui::showError(e.message());
    return;
  }
  txtSname->clear();
  unload();
}

void frmCancellation::cmdClose_Click() { unload(); }

bool frmCancellation::queryUnload() {
  if (txtSname->text().isEmpty()) return true;
  return ui::msg(QStringLiteral("Abandon current entry?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) ==
         QMessageBox::Yes;
}

}  // namespace requests
