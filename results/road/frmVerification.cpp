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
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmVerification.h"

frmVerification::frmVerification() : ui_(new Ui::frmVerification) {
  ui_->setupUi(this);
  // No title bar and no close box: the two buttons close the window.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  picBand = ui_->picBand;
  lblTitle = ui_->lblTitle;
  txtHospNo = ui_->txtHospNo;
  txtTransNo = ui_->txtTransNo;
  txtSname = ui_->txtSname;
  txtFname = ui_->txtFname;
  txtMname = ui_->txtMname;
  txtTest = ui_->txtTest;
  txtAdmNo = ui_->txtAdmNo;
  txtTransDate = ui_->txtTransDate;
  txtNoFilm = ui_->txtNoFilm;
  txtRoomNo = ui_->txtRoomNo;
  txtDoctor = ui_->txtDoctor;
  txtBirth = ui_->txtBirth;
  txtAge = ui_->txtAge;
  txtAdmDate = ui_->txtAdmDate;
  txtRadio = ui_->txtRadio;
  txtInterpret = ui_->txtInterpret;
  lblResultDate = ui_->lblResultDate;
  optSex = {ui_->optSex_0, ui_->optSex_1};
  optCivil = {ui_->optCivil_0, ui_->optCivil_1, ui_->optCivil_2, ui_->optCivil_3, ui_->optCivil_4, ui_->optCivil_5};
  cmdVerify = ui_->cmdVerify;
  cmdCancel = ui_->cmdCancel;
  connect(cmdVerify, &QPushButton::clicked, this, &frmVerification::cmdVerify_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmVerification::cmdCancel_Click);
}

frmVerification::~frmVerification() { delete ui_; }

void frmVerification::formActivate() { ColorScheme::apply(this, picBand, lblTitle); }


void frmVerification::cmdVerify_Click() {
  // The workstation's own date, not the server's.
  const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
  try {
    Globals::conn().execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_VerifyResult"),
                                                {txtTransNo->text(), Globals::employeeCode(), today}));
  } catch (const db::DbError& e) {
    // The verification was not recorded: say so and leave the window open.
    ui::showError(e.message(), lblTitle->text());
    return;
  }
  unload();
}

void frmVerification::cmdCancel_Click() { unload(); }
