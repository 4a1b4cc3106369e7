/*
 * Holds the program until a new log-in succeeds: formLoad clears Unlocked at each opening, and
 * queryUnload refuses every close until cmdOK_Click sets it.
 */
#include "shell/frmStandBy.h"

#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "shell/frmMain.h"
#include "ui_frmStandBy.h"

frmStandBy::frmStandBy() : ui(std::make_unique<Ui::frmStandBy>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmStandBy"));
  setFixedSize(size());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

frmStandBy::~frmStandBy() = default;

void frmStandBy::formLoad() { Unlocked = false; }

bool frmStandBy::queryUnload() { return Unlocked; }

void frmStandBy::cmdOK_Click() {
  using namespace Globals;
  // The checks behind the main window end with the log-in they worked for.
  shell::notices().endChecks();
  // The old user object is released before its replacement logs in; a failed log-in leaves this
  // window up and maximizes the main window.
  gobjUser.reset();
  gobjUser = std::make_unique<clsCurrentUser>();
  gobjUser->PasswordDeptcode = gstrDeptCode;
  gobjUser->showmain();
  if (gobjUser->Connected()) {
    Unlocked = true;
    unload();
    return;
  }
  frmMain::instance().setWindowState(Qt::WindowMaximized);
}
