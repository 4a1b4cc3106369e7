#include "results/road/frmVerification.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "requests/RequestCommon.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmVerification.h"

frmVerification::frmVerification() : ui(new Ui::frmVerification) {
  ui->setupUi(this);
  // No title bar and no close box: the two buttons close the window.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  connect(ui->cmdVerify, &QPushButton::clicked, this, &frmVerification::cmdVerify_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmVerification::cmdCancel_Click);
}

frmVerification::~frmVerification() = default;

void frmVerification::formActivate() { ColorScheme::apply(this, ui->picBand, ui->lblTitle); }


ui::SaveDoubt& frmVerification::doubts() {
  static ui::SaveDoubt* held = nullptr;
  if (!held) {
    held = new ui::SaveDoubt(QStringList{QStringLiteral("Verify")});
    // Dropped with the program's windows.
    ui::registerInstance([] {
      delete held;
      held = nullptr;
    });
  }
  return *held;
}

void frmVerification::cmdVerify_Click() {
  // The workstation's own date, not the server's.
  const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
  const QString request = ui->txtTransNo->text().trimmed();
  const db::Statement verify = db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_VerifyResult"),
                                                   {ui->txtTransNo->text(), Globals::employeeCode(), today});
  try {
    // A verification changes the stored result, and stores nothing the user tells but which
    // result: the verifier and the day are the save's own stamps.
    if (!doubts().run(
            Globals::conn(), {request, {}, 0, true},
            ui::forPatient(QStringLiteral("the verification of the result of request %1").arg(request),
                           requests::patientName(ui->txtSname->text(), ui->txtFname->text(), ui->txtMname->text())),
            [&] {
              // A result gone meanwhile is not verified.
              Globals::conn().executeKeyed(verify);
            },
            ui->lblTitle->text()))
      return;
  } catch (const db::DbError& e) {
    // The verification was not recorded: say so and leave the window open.
    ui::showError(e.message(), ui->lblTitle->text());
    return;
  }
  unload();
}

void frmVerification::cmdCancel_Click() { unload(); }
