/*
 * Sets the number the charge-slip series continues from, and the switch that shows the next number
 * on the main window. Load reads both values from the department's settings table. Ticking the box
 * writes the switch and updates the main window at once. Enter in the box, or a click on the blue
 * label, first checks the typed number against the laboratory's existing slips, then hands it to a
 * stored procedure that accepts it only above every slip already issued. A refused number leaves
 * the window open for another try.
 */
#include "cash/cashier/frmChargeslipsetting.h"

#include <QKeyEvent>
#include <QStyle>

#include "platform/db/DbError.h"
#include "platform/ui/Clickable.h"
#include "platform/ui/KeyFilters.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "shell/frmMain.h"
#include "ui_frmChargeslipsetting.h"

namespace cash::cashier {

using db::Statement;

namespace {
const QColor kNavy(0, 0, 128);
const QColor kPurple(128, 0, 128);
// The longest number the series takes.
constexpr int kMaxDigits = 9;

// Accepts only ASCII digits, one to nine of them, so the largest value, 999,999,999, stays below
// the int limit through which Proceed reads the stored number back. Leading zeros pass: "007" is
// accepted and compared as 7.
bool wholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxDigits) return false;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}
}  // namespace

frmChargeslipsetting::frmChargeslipsetting() : ui(new Ui::frmChargeslipsetting) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmChargeslipsetting"));
  setWindowTitle(QString());
  setFixedSize(size());
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
  ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
  ui->Image3->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(20, 20));
  ui->Image4->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(20, 20));
  ColorScheme::setForeground(ui->Label2, kNavy);
  ui->Label2->setMouseTracking(true);
  ui->Label2->installEventFilter(this);
  // Clicking the label runs the same step as Enter in the box.
  ui::onClick(ui->Label2, [this] { Proceed(); });
  connect(ui->chkActive, &QCheckBox::clicked, this, [this] { chkActive_Click(); });
  // Enter proceeds and Escape closes, and returning true swallows those two keys. Returning false
  // lets every other key reach the box.
  ui::onKey(ui->txtChargeslip, [this](QKeyEvent* e) {
    if (ui::isEnter(e)) {
      Proceed();
      return true;
    }
    if (e->key() == Qt::Key_Escape) {
      unload();
      return true;
    }
    return false;
  });
}

frmChargeslipsetting::~frmChargeslipsetting() = default;

void frmChargeslipsetting::formLoad() {
  // The switch is offered only when the menu opened the window. The box and the tick are reset
  // before reading, so nothing from an earlier opening remains.
  ui->chkActive->setVisible(Globals::gstrSlipSettingsFromMenu == QLatin1String("Y"));
  ui->txtChargeslip->clear();
  ui->chkActive->setChecked(false);
  ColorScheme::setForeground(ui->Label2, kNavy);
  try {
    const db::Recordset rs = Globals::conn().open(Statement::sql(QStringLiteral("Select * from Radiology..tbOBULOPD")));
    // An empty settings table leaves the box blank and the switch off.
    if (rs.isEmpty()) return;
    ui->txtChargeslip->setText(rs.text(QStringLiteral("CSlip")));
    if (rs.text(QStringLiteral("Switch")) == QLatin1String("1")) {
      // Ticked at load counts as a click: the main window shows the next number.
      ui->chkActive->setChecked(true);
      chkActive_Click();
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmChargeslipsetting::chkActive_Click() {
  const bool on = ui->chkActive->isChecked();
  try {
    // The update has no condition, so every row of the table takes the new value. The main window
    // changes only after the write succeeds, because a failure jumps straight to the error
    // message.
    Globals::conn().execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET Switch = ?"),
                                           {on ? QStringLiteral("1") : QStringLiteral("0")}));
    frmMain::instance().showNextChargeSlip(on);
    if (on) StoredProcs::ShowNextChargeSlipNo();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

// The digits are wrapped as a slip number before the laboratory's check: "1234" is looked up as
// "C1234W". Any returned row counts as existing.
bool frmChargeslipsetting::Get_Refnum(const QString& number) {
  return !Globals::conn()
              .open(Statement::proc(QStringLiteral("Laboratory..Verifiy_Chargeslip"),
                                    {QStringLiteral("C") + number + QStringLiteral("W")}))
              .isEmpty();
}

void frmChargeslipsetting::Proceed() {
  const QString number = ui->txtChargeslip->text();
  if (!wholeNumber(number)) {
    ui::msg(QStringLiteral("Please enter the charge slip number in digits (at most %1).").arg(kMaxDigits),
            QMessageBox::Ok, ui::Icon::Exclamation, QStringLiteral("Message"));
    ui->txtChargeslip->setFocus();
    return;
  }
  try {
    if (Get_Refnum(number)) {
      ui::msg(QStringLiteral("Charge Slip Number Already Exist, Try Another One."), QMessageBox::Ok,
              ui::Icon::Information, QStringLiteral("Message"));
      return;
    }
    // The series moves only above every slip issued, in the same step that sets it.
    const db::Recordset rs =
        Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spOB_ChargeslipProfile"), {number}));
    // The procedure returns the series value it now holds. A value different from the typed number
    // means the number was refused, and LastIssued gives the user the bound to exceed.
    if (rs.field(QStringLiteral("CSlip")).toInt() != number.toLongLong()) {
      const QString last = rs.text(QStringLiteral("LastIssued"));
      ui::msg(QStringLiteral("Charge slips up to C%1W have been issued. Please enter a number above %1.").arg(last),
              QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
      return;
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  // Only an accepted number closes the window.
  unload();
}

bool frmChargeslipsetting::eventFilter(QObject* watched, QEvent* event) {
  // Pressing the label turns it purple, and every mouse move over it swaps the colour between navy
  // and purple. The event is never swallowed here.
  if (watched == ui->Label2) {
    if (event->type() == QEvent::MouseButtonPress) {
      ColorScheme::setForeground(ui->Label2, kPurple);
    } else if (event->type() == QEvent::MouseMove) {
      const bool navy = ui->Label2->palette().color(QPalette::WindowText) == kNavy;
      ColorScheme::setForeground(ui->Label2, navy ? kPurple : kNavy);
    }
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace cash::cashier
