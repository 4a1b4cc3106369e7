#include "shell/frmMain.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/Startup.h"
#include "shell/StoredProcs.h"

frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  auto* central = new QWidget(this);
  auto* lay = new QHBoxLayout(central);
  auto* menu = new QWidget(central);
  menu->setObjectName(QStringLiteral("pctMenu"));
  auto* menuLay = new QVBoxLayout(menu);
  auto mk = [&](const char* name) {
    auto* w = new QWidget(menu);
    w->setObjectName(QLatin1String(name));
    menuLay->addWidget(w);
    return w;
  };
  pctRequest = mk("pctRequest");
  pctResults = mk("pctResults");
  pctBuildFile = mk("pctBuildFile");
  pctMaintenance = mk("pctMaintenance");
  pctReports = mk("pctReports");
  pctOutType = mk("pctOutType");
  pctDailyCensus = mk("pctDailyCensus");
  menuLay->addStretch(1);
  command6 = new QPushButton(QStringLiteral("E&xit Application"), menu);
  command6->setObjectName(QStringLiteral("command6"));
  menuLay->addWidget(command6);
  lay->addWidget(menu);

  Picture2 = new QWidget(central);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  auto* work = new QVBoxLayout(Picture2);
  pctPending = new QWidget(Picture2);
  pctPending->setObjectName(QStringLiteral("pctPending"));
  work->addWidget(pctPending);
  work->addStretch(1);
  lay->addWidget(Picture2, 1);
  setCentralWidget(central);

  lblUser = new QLabel(QStringLiteral(" User : "), this);
  lblUser->setObjectName(QStringLiteral("lblUser"));
  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  Label4 = new QLabel(QStringLiteral("Next Charge Slip No. :"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  lblChargeslip = new QLabel(this);
  lblChargeslip->setObjectName(QStringLiteral("lblChargeslip"));
  statusBar()->addWidget(lblUser);
  statusBar()->addWidget(lblDate, 1);
  statusBar()->addPermanentWidget(Label4);
  statusBar()->addPermanentWidget(lblChargeslip);

  auto timer = [&](const char* name, int ms) {
    auto* t = new QTimer(this);
    t->setObjectName(QLatin1String(name));
    t->setInterval(ms);
    return t;
  };
  tmrTimer = timer("tmrTimer", 30000);
  tmrNotice = timer("tmrNotice", 60000);
  tmrIdle = timer("tmrIdle", 20000);
  tmrLight = timer("tmrLight", 100);
  tmrMerlin = timer("tmrMerlin", 20000);
  connect(tmrTimer, &QTimer::timeout, this, [this] { tmrTimer_Timer(); });
  connect(tmrNotice, &QTimer::timeout, this, [this] { tmrNotice_Timer(); });
  connect(tmrIdle, &QTimer::timeout, this, [this] { tmrIdle_Timer(); });
  connect(command6, &QPushButton::clicked, this, [this] { command6_Click(); });
  resize(1024, 700);
}

bool frmMain::startUp() {
  ensureLoaded();
  return !ended_;
}

void frmMain::formLoad() { shell::runStartUp(*this); }

void frmMain::formUnload() {
  if (Globals::gobjUser && Globals::gobjUser->SQLConnection().state() != db::Connection::Closed)
    Globals::gobjUser->SQLConnection().close();
  Globals::gobjUser.reset();
  for (QTimer* t : {tmrTimer, tmrNotice, tmrIdle, tmrLight, tmrMerlin}) t->stop();
  ended_ = true;
  QCoreApplication::exit(0);
}

void frmMain::formActivate() {}

void frmMain::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) formActivate();
  QMainWindow::changeEvent(e);
}

void frmMain::command6_Click() {
  if (ui::msg(QStringLiteral("Want to Exit Program ?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question,
              QStringLiteral("Message")) == QMessageBox::Yes)
    unload();
}

void frmMain::setNextChargeSlip(const QString& digits) { lblChargeslip->setText(digits); }

void frmMain::tmrTimer_Timer() {}
void frmMain::tmrNotice_Timer() {}
void frmMain::tmrIdle_Timer() {}
