/*
 * Edits the default radiologist. It shows one stored row, looks a doctor up by last name through
 * the global search object, and on Save writes code and names to the ultrasound section's table
 * inside a transaction. Only after that write does it change the program-wide default code and
 * name. confirmed_ ties the boxes to one doctor: a loaded row with a code or a successful look-up
 * sets it, any edit of the last name clears it, and Save refuses to run without it.
 */
#include "films/frmDefaultRadio.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "films/FilmsCommon.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "ui_frmDefaultRadio.h"

namespace {
// The row the window opens on, whatever the section.
const QString kShown = QStringLiteral("RADIOLOGY..tbMRIDefaultRadiologist");
// The row Save writes: the ultrasound section's, which start-up reads.
const QString kTable = QStringLiteral("RADIOLOGY..tbULDefaultRadiologist");
}  // namespace

frmDefaultRadio::frmDefaultRadio() : ui(std::make_unique<Ui::frmDefaultRadio>()) {
  ui->setupUi(this);
  films::makeBorderless(this, ui->Shape1, ui->Shape2, ui->Image1, ui->Label6);

  ui::upperCase(ui->txtSname);
  ui::enterMovesOn(ui->txtSname);
  // The filter lets eventFilter see the last-name box losing focus.
  ui->txtSname->installEventFilter(this);
  // A last name typed over is no longer the doctor the look-up confirmed.
  connect(ui->txtSname, &QLineEdit::textEdited, this, [this] { confirmed_ = false; });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmDefaultRadio::cmdOk_Click);
  connect(ui->cmdClose, &QPushButton::clicked, this, &frmDefaultRadio::cmdClose_Click);
}

frmDefaultRadio::~frmDefaultRadio() = default;

void frmDefaultRadio::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  films::placeOnScreen(this, 2520, 1095);
}

void frmDefaultRadio::formLoad() {
  confirmed_ = false;
  for (QLineEdit* box : {ui->txtCode, ui->txtSname, ui->txtFname, ui->txtMname}) box->clear();
  try {
    const db::Recordset rs = Globals::conn().open(db::Statement::sql(QStringLiteral("SELECT * FROM ") + kShown));
    ui->txtCode->setText(rs.text(QStringLiteral("Code")));
    ui->txtSname->setText(rs.text(QStringLiteral("LastName")));
    ui->txtFname->setText(rs.text(QStringLiteral("FirstName")));
    ui->txtMname->setText(rs.text(QStringLiteral("MiddleName")));
    // The doctor of a stored row is one doctor, code and names together.
    confirmed_ = !ui->txtCode->text().trimmed().isEmpty();
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
  }
  ui->txtSname->setFocus();
}

bool frmDefaultRadio::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->txtSname && event->type() == QEvent::FocusOut) {
    // Only the first-name and middle-name boxes make the last name look the doctor up; the
    // buttons and the code box do not.
    QWidget* next = QApplication::focusWidget();
    if ((next == ui->txtFname || next == ui->txtMname) && !ui->txtSname->text().isEmpty()) LookUpDoctor();
  }
  return ui::Dialog::eventFilter(watched, event);
}

bool frmDefaultRadio::LookUpDoctor() {
  // On every false return the boxes and confirmed_ are left as they were, so a typed-over name
  // stays unconfirmed.
  if (!Globals::gobjQuillon) return false;
  try {
    if (!Globals::gobjQuillon->SearchListing(ui->txtSname->text(), clsQuillon::Doctors)) return false;
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return false;
  }
  const auto& d = Globals::gobjQuillon->DoctorRecord;
  ui->txtCode->setText(d.ResultCode);
  ui->txtSname->setText(d.LastName);
  ui->txtFname->setText(d.FirstName);
  ui->txtMname->setText(d.MiddleName);
  // A chosen doctor with a blank code does not confirm the entry.
  confirmed_ = !d.ResultCode.trimmed().isEmpty();
  return true;
}

void frmDefaultRadio::cmdOk_Click() {
  if (!confirmed_) {
    ui::info(QStringLiteral("Please choose the doctor from the list of doctors first: type the last name and "
                            "press Enter."));
    ui->txtSname->setFocus();
    return;
  }
  const QString code = ui->txtCode->text(), last = ui->txtSname->text(), first = ui->txtFname->text(),
                middle = ui->txtMname->text();
  db::Connection& conn = Globals::conn();
  try {
    db::inTransaction(conn, {QStringLiteral("RADIOLOGY")}, [&] {
      // An empty table gets a new row; otherwise the row the recordset opens on is overwritten
      // field by field.
      db::Recordset rs = conn.openForUpdate(kTable);
      if (rs.eof()) {
        conn.execute(db::Statement::sql(
            QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" (Code, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)"),
            {code, last, first, middle}));
        return;
      }
      rs.setValue(QStringLiteral("Code"), code);
      rs.setValue(QStringLiteral("LastName"), last);
      rs.setValue(QStringLiteral("FirstName"), first);
      rs.setValue(QStringLiteral("MiddleName"), middle);
      rs.update();
    });
  } catch (const db::DbError& e) {
    ui::showError(e.message(), windowTitle());
    return;
  }
  // The globals change only after the transaction returned without a DbError. A failed save
  // returns above and leaves the program's default as it was.
  Globals::gstrDefaultRadCode = code.trimmed();
  // For example, first " JO " and last "DOE " give "JO DOE".
  Globals::gstrDefaultRadName = first.trimmed() + QLatin1Char(' ') + last.trimmed();
  unload();
}

void frmDefaultRadio::cmdClose_Click() { unload(); }
