/*
 * Shows the department's discharge notices in a list and, in a second dialog, shows one notice in
 * full so that its clearance can be recorded. generalDate formats the notice dates for both
 * windows. The list pauses the main window's notices while it loads, resumes the notice check when
 * it unloads, and hands back the chosen admission number through IDNum and Valid. The clearance
 * dialog is opened with IDNum set and loads that admission's notice. It then records a clearance
 * through a keyed procedure or, when the notice is already cleared, shows it read-only with Save
 * disabled.
 */
#include "cash/assessment/frmDischargeNotice.h"

#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "ui_frmClearPatient.h"
#include "ui_frmDischargeNotice.h"

namespace cash::assessment {

namespace {
// The two states of a notice, as the list and its legend show them.
QIcon stateIcon(const QWidget* w, bool cleared) {
  // A cleared notice gets the apply icon and an open one gets the warning icon; the list rows and
  // the legend both use this, so they always match.
  return w->style()->standardIcon(cleared ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning);
}
}  // namespace

// The text is trimmed before parsing, but text that fails to parse is returned untrimmed. Example:
// a stored value at 14:05:09 on 25 March 2026 gives "3/25/2026 2:05:09 PM".
QString generalDate(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const QDateTime dt = conv::parseDateTime(text.trimmed());
  if (!dt.isValid()) return text;
  QString out = dt.date().toString(QStringLiteral("M/d/yyyy"));
  // Only a time of exactly 00:00:00 is dropped, so "3/25/2026" is shown both for a date-only value
  // and for a notice stamped at midnight.
  if (dt.time() != QTime(0, 0)) out += QLatin1Char(' ') + dt.time().toString(QStringLiteral("h:mm:ss AP"));
  return out;
}

// --- The notice list ----------------------------------------------------------------------

frmDischargeNotice::frmDischargeNotice() : ui(new Ui::frmDischargeNotice) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmDischargeNotice"));
  setFixedSize(size());
  setEscapeCloses(true);
  connect(ui->cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(ui->lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
}

frmDischargeNotice::~frmDischargeNotice() = default;

void frmDischargeNotice::formLoad() {
  // The pause comes before the read so that the notice check does not run while the user chooses;
  // formUnload resumes only the notice check.
  shell::notices().pause();
  // Reset on each load, so a list closed any way other than Select reports no choice.
  IDNum.clear();
  Valid = false;
  QTreeWidget* list = ui->lvwRequest;
  list->clear();
  list->setColumnCount(5);
  list->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                         QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")});
  list->setColumnWidth(0, ui::tw(3000));
  list->setColumnWidth(4, ui::tw(2100));
  try {
    ui::WaitCursor wait;
    db::Recordset rs = Globals::conn().open(
        db::Statement::proc(QStringLiteral("Radiology..spRadio_LoadDischargeNotice"), {Globals::gstrRevenueID}));
    for (; !rs.eof(); rs.moveNext()) {
      auto* row = new QTreeWidgetItem(list, {rs.text(QStringLiteral("PatientName")), rs.text(QStringLiteral("RoomID")),
                                             rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("DischargeNurse")),
                                             generalDate(rs.text(QStringLiteral("NoticeDate")))});
      // A null ClearDate marks a notice still open; the state is kept as the icon and as the text
      // "clear" or "open" in the UserRole data of column 0.
      const bool cleared = !rs.field(QStringLiteral("ClearDate")).isNull();
      row->setIcon(0, stateIcon(this, cleared));
      row->setData(0, Qt::UserRole, cleared ? QStringLiteral("clear") : QStringLiteral("open"));
    }
  } catch (const db::DbError& e) {
    // Rows read before the error stay in the list, because each row is added as it is read.
    ui::showError(e.message());
  }
  ui->imgClear->setPixmap(stateIcon(this, true).pixmap(16, 16));
  ui->imgOpen->setPixmap(stateIcon(this, false).pixmap(16, 16));
}

void frmDischargeNotice::formUnload() { shell::notices().resumeNoticeCheck(); }

void frmDischargeNotice::cmdSelect_Click() {
  const QList<QTreeWidgetItem*> chosen = ui->lvwRequest->selectedItems();
  // With nothing selected, Select does nothing and the window stays open.
  if (chosen.isEmpty()) return;
  // Column 2 holds the admission number; when several items are selected, only the first is taken.
  IDNum = chosen.first()->text(2);
  Valid = true;
  unload();
}

void frmDischargeNotice::cmdClose_Click() {
  // Close clears the hand-over just as formLoad does, so the caller sees Valid false.
  IDNum.clear();
  Valid = false;
  unload();
}

// --- The clearance ------------------------------------------------------------------------

frmClearPatient::frmClearPatient() : ui(new Ui::frmClearPatient) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmClearPatient"));
  setFixedSize(size());
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
}

frmClearPatient::~frmClearPatient() = default;

void frmClearPatient::formLoad() {
  // Every opening starts from the empty boxes of the design, ready for clearing.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
  ui->txtRemarks->clear();
  ui->txtClearRemarks->clear();
  // These undo what the read-only branch below may have set during an earlier load of this dialog.
  ui->txtClearRemarks->setReadOnly(false);
  ui->cmdSave->setEnabled(true);
  ui->cmdIgnore->setText(QStringLiteral("&Ignore"));
  try {
    const db::Recordset rs = Globals::conn().open(db::Statement::proc(
        QStringLiteral("Radiology..spRadio_LoadDischargeNoticePatient"), {IDNum, Globals::gstrRevenueID}));
    // An empty result leaves every box blank, with "Cleared by" empty and Save enabled.
    if (!rs.isEmpty()) {
      const auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
      ui->txtSname->setText(text("LastName"));
      ui->txtFname->setText(text("FirstName"));
      ui->txtMname->setText(text("MiddleName"));
      ui->txtHospNo->setText(text("HospNum"));
      ui->txtAdmNo->setText(text("IDNum"));
      ui->txtAdmDate->setText(generalDate(text("AdmDate")));
      ui->txtDoctor->setText(text("Doctor"));
      ui->txtRoomNo->setText(text("RoomID"));
      ui->txtNoticeDate->setText(generalDate(text("NoticeDate")));
      ui->txtOrderDate->setText(generalDate(text("OrderedDate")));
      ui->txtDischargeNurse->setText(text("DischargeNurse"));
      ui->txtRemarks->setPlainText(text("Remarks"));
      // A notice not yet cleared shows the current user as "(code) name"; when no user object is
      // set, only "(code) " is shown.
      if (rs.field(QStringLiteral("UserID")).isNull())
        ui->txtClearedBy->setText(QStringLiteral("(") + Globals::employeeCode() + QStringLiteral(") ") +
                                  (Globals::gobjUser ? Globals::gobjUser->employeename() : QString()));
      else
        ui->txtClearedBy->setText(text("UserID"));
      if (rs.field(QStringLiteral("ClearDate")).isNull()) {
        ui->txtClearDate->setText(QStringLiteral("For clearing"));
      } else {
        // Already cleared: shown as it was recorded.
        ui->txtClearDate->setText(generalDate(text("ClearDate")));
        ui->txtClearRemarks->setPlainText(text("ClearRemarks"));
        // A cleared notice cannot be cleared again from here: its remarks are locked, Save is
        // disabled and Ignore becomes Close.
        ui->txtClearRemarks->setReadOnly(true);
        ui->cmdSave->setEnabled(false);
        ui->cmdIgnore->setText(QStringLiteral("&Close"));
      }
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
  ui->txtClearRemarks->setFocus(Qt::OtherFocusReason);
  // The pause runs on every load, even after a failed read; formUnload resumes it with resume,
  // whereas the list's unload calls resumeNoticeCheck.
  shell::notices().pause();
}

void frmClearPatient::formUnload() { shell::notices().resume(); }

// The procedure gets the admission number shown in its box, the department, the user's code and
// the remarks, with each single quote changed to a backquote.
void frmClearPatient::cmdSave_Click() {
  try {
    ui::WaitCursor wait;
    // Only a notice still open is cleared: one cleared meanwhile (or none) is not saved.
    Globals::conn().executeKeyed(db::Statement::proc(
        QStringLiteral("Radiology..spRadio_ClearPatientForDischarge"),
        {ui->txtAdmNo->text(), Globals::gstrRevenueID, Globals::employeeCode(),
         ui->txtClearRemarks->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'))}));
  } catch (const db::DbError& e) {
    // On a database error the window stays open and the typed remarks are kept.
    ui::showError(e.message());
    return;
  }
  // The success message and the close come only after the procedure returned without an error.
  ui::msg(QStringLiteral("Patient has been cleared for discharge."), QMessageBox::Ok, ui::Icon::Information);
  unload();
}

void frmClearPatient::cmdIgnore_Click() { unload(); }

}  // namespace cash::assessment
