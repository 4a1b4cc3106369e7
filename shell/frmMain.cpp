#include "shell/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>

#include "platform/db/DbError.h"
#include "platform/ui/Clickable.h"
#include "platform/ui/Ui.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/NoticeService.h"
#include "shell/Openers.h"
#include "shell/Startup.h"
#include "shell/StoredProcs.h"
#include "shell/UserRights.h"
#include "shell/frmStandBy.h"
#include "shell/frmUserRights.h"
#include "ui_frmMain.h"

// The icons live in the shell library's resources, which a static library must register.
static void initResources() { Q_INIT_RESOURCE(shell); }

namespace {
QString key(const char* s) { return QString::fromLatin1(s); }
}  // namespace

frmMain::frmMain() : ui_(new Ui::frmMain) {
  initResources();
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmMain"));

  pctMainMenu = ui_->pctMainMenu;
  Command1 = ui_->Command1;
  Command2 = ui_->Command2;
  Command3 = ui_->Command3;
  Command4 = ui_->Command4;
  Command5 = ui_->Command5;
  command6 = ui_->command6;
  pctRequest = ui_->pctRequest;
  pctResults = ui_->pctResults;
  pctReports = ui_->pctReports;
  pctBuildFile = ui_->pctBuildFile;
  pctMaintenance = ui_->pctMaintenance;
  Picture2 = ui_->Picture2;
  pctOutType = ui_->pctOutType;
  pctDailyCensus = ui_->pctDailyCensus;
  pctOtherOptions = ui_->pctOtherOptions;
  pctPending = ui_->pctPending;
  Text1 = ui_->Text1;
  btnDischarge = ui_->btnDischarge;
  Image6 = ui_->Image6;
  cmdPrepaid = ui_->cmdPrepaid;
  lblChargeslip = ui_->lblChargeslip;
  Label4 = ui_->Label4;
  mnuLock = ui_->mnuLock;

  // The status row: user, caption (never written) and date.
  lblUser = new QLabel(QStringLiteral(" User : "), this);
  lblUser->setObjectName(QStringLiteral("lblUser"));
  lblUser->setFixedWidth(ui::tw(2100));
  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setFixedWidth(ui::tw(8520 - 2100));
  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  statusBar()->addWidget(lblUser);
  statusBar()->addWidget(lblCaption);
  statusBar()->addWidget(lblDate, 1);

  // The look: a dark menu column with light panels; the work area takes the user's
  // background colour on activation.
  ColorScheme::setBackground(pctMainMenu, QColor(0x34, 0x4e, 0x68));
  for (QWidget* panel : {pctRequest, pctResults, pctReports, pctBuildFile, pctMaintenance})
    ColorScheme::setBackground(panel, QColor(0xf3, 0xf6, 0xf9));
  ColorScheme::setBackground(ui_->pctHeader, QColor(0x1f, 0x36, 0x4d));
  ColorScheme::setForeground(ui_->Label3_1, QColor(0xf2, 0xf5, 0xf8));
  ColorScheme::setBackground(pctPending, QColor(0xff, 0xf4, 0xd6));
  QPalette marquee = Text1->palette();
  marquee.setColor(QPalette::Base, QColor(0xff, 0xf4, 0xd6));
  marquee.setColor(QPalette::Text, QColor(0xb0, 0x23, 0x20));
  Text1->setPalette(marquee);
  for (QWidget* panel : {pctOutType, pctDailyCensus, pctOtherOptions}) {
    ColorScheme::setBackground(panel, QColor(0xf3, 0xf6, 0xf9));
    panel->hide();
  }
  ColorScheme::apply(Picture2);
  Picture2->installEventFilter(this);
  // The pending picture: a double-click opens the nursing-station queue (no right enables it).
  ui::onDoubleClick(Image6, [] { shell::open(shell::opener::frmNursingRequest); });

  fitPendingStrip();
  notices_ = new shell::NoticeService({pctPending, Text1, btnDischarge, cmdPrepaid}, this);
  tmrTimer = notices_->tmrTimer;
  tmrNotice = notices_->tmrNotice;
  tmrLight = notices_->tmrLight;
  tmrMerlin = notices_->tmrMerlin;

  connectCommands();
  openPanel(1);
  setWindowState(Qt::WindowMaximized);
}

frmMain::~frmMain() { delete ui_; }

bool frmMain::startUp() {
  ensureLoaded();
  return !ended_;
}

void frmMain::formLoad() { shell::runStartUp(*this); }

void frmMain::formUnload() {
  if (Globals::gobjUser && Globals::gobjUser->SQLConnection().state() != db::Connection::Closed)
    Globals::gobjUser->SQLConnection().close();
  Globals::gobjUser.reset();
  for (QTimer* t : {tmrTimer, tmrNotice, tmrLight, tmrMerlin}) t->stop();
  notices_->stopSound();
  ended_ = true;
  QCoreApplication::exit(0);
}

void frmMain::fitPendingStrip() {
  // The scrolling text grows to its whole sentence, so its box takes the sentence's width in
  // the font it is shown in (with the box's margins and cursor); the Discharge button stands
  // after it, and the strip widens to the left to hold both, its right edge where designed.
  const int margins = 2 * 2 + 1 + 3;
  const int textWidth = Text1->fontMetrics().horizontalAdvance(shell::NoticeService::marqueeMessage()) + margins;
  Text1->resize(qMax(Text1->width(), textWidth), Text1->height());
  btnDischarge->move(Text1->geometry().right() + 5, btnDischarge->y());
  const int width = qMax(pctPending->width(), btnDischarge->geometry().right() + 6);
  pctPending->setGeometry(pctPending->geometry().right() + 1 - width, pctPending->y(), width, pctPending->height());
}

void frmMain::formActivate() { ColorScheme::setBackground(Picture2, ColorScheme::backColor()); }


bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Picture2 && e->type() == QEvent::Paint) paintWorkArea();
  return QMainWindow::eventFilter(watched, e);
}

void frmMain::paintWorkArea() {
  // The work area's picture: the department's mark, faint, in the lower right.
  QPainter p(Picture2);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect area = Picture2->rect();
  const int side = qMin(area.width(), area.height()) / 2;
  if (side < 64) return;
  const QRectF mark(area.right() - side - 40, area.bottom() - side - 60, side, side);
  const QColor ink = palette().color(QPalette::WindowText);
  QColor faint = ink;
  faint.setAlpha(22);
  // An ultrasound fan with its echo.
  QPainterPath fan;
  const QPointF apex(mark.center().x(), mark.top());
  fan.moveTo(apex);
  fan.arcTo(QRectF(apex.x() - side, apex.y() - side, 2.0 * side, 2.0 * side), 240, 60);
  fan.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(faint);
  p.drawPath(fan);
  QColor echo = ink;
  echo.setAlpha(30);
  p.setPen(QPen(echo, side / 40.0));
  p.setBrush(Qt::NoBrush);
  for (double r : {0.45, 0.7})
    p.drawArc(QRectF(apex.x() - side * r, apex.y() - side * r, 2 * side * r, 2 * side * r), 245 * 16, 50 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(echo);
  p.drawEllipse(QPointF(apex.x(), apex.y() + side * 0.58), side * 0.09, side * 0.065);
  QColor text = ink;
  text.setAlpha(90);
  QFont f = font();
  f.setPointSize(16);
  f.setBold(true);
  p.setFont(f);
  p.setPen(text);
  p.drawText(QRectF(mark.left() - side, mark.bottom() + 10, side * 2, 32), Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("Women's Care Ultrasound"));
}

void frmMain::showEvent(QShowEvent* e) {
  // The window opens maximised; where no window manager does it, it takes the screen.
  if ((windowState() & Qt::WindowMaximized) && screen()) {
    const QRect avail = screen()->availableGeometry();
    if (width() < avail.width() || height() < avail.height()) setGeometry(avail);
  }
  QMainWindow::showEvent(e);
}

void frmMain::command6_Click() {
  if (ui::msg(QStringLiteral("Want to Exit Program ?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question,
              QStringLiteral("Message")) == QMessageBox::Yes)
    unload();
}

void frmMain::setNextChargeSlip(const QString& digits) { lblChargeslip->setText(digits); }

// ---- The accordion and the option panels ----

void frmMain::openPanel(int k) {
  if (k < 1 || k > 5) return;
  QPushButton* buttons[] = {nullptr, Command1, Command2, Command3, Command4, Command5};
  QWidget* panels[] = {nullptr, pctRequest, pctResults, pctReports, pctBuildFile, pctMaintenance};
  // Collapsed places of Command2 to Command5; each is lowered by 6000 twips below the open panel.
  const int collapsed[] = {0, 0, 300, 600, 900, 1200};
  for (int i = 2; i <= 5; ++i) buttons[i]->move(0, ui::tw(i <= k ? collapsed[i] : collapsed[i] + 6000));
  for (int i = 1; i <= 5; ++i) panels[i]->setVisible(i == k);
}

void frmMain::showOptionPanel(QWidget* panel) {
  pctMainMenu->setEnabled(false);
  panel->show();
  panel->raise();
}

void frmMain::closeOptionPanel(QWidget* panel) {
  pctMainMenu->setEnabled(true);
  panel->hide();
}

void frmMain::fromOptionPanel(QWidget* panel, const QString& opener) {
  closeOptionPanel(panel);
  shell::open(opener);
}

void frmMain::openDateRange(const QString& reportCode) {
  shell::open(shell::opener::frmDateRange, {{QStringLiteral("ReportCode"), reportCode}});
}

void frmMain::openDaily(const QString& reportType) {
  Globals::gstrDailyReportType = reportType;
  shell::open(shell::opener::frmDaily);
}

void frmMain::connectCommands() {
  auto onClick = [this](QAbstractButton* b, std::function<void()> fn) {
    connect(b, &QAbstractButton::clicked, this, [fn = std::move(fn)] { fn(); });
  };
  auto opens = [this, onClick](QAbstractButton* b, const QString& opener) {
    onClick(b, [opener] { shell::open(opener); });
  };
  Ui::frmMain& f = *ui_;

  onClick(Command1, [this] { openPanel(1); });
  onClick(Command2, [this] { openPanel(2); });
  onClick(Command3, [this] { openPanel(3); });
  onClick(Command4, [this] { openPanel(4); });
  onClick(Command5, [this] { openPanel(5); });
  onClick(command6, [this] { command6_Click(); });

  // Request panel.
  opens(f.btnAssessment, shell::opener::frmAssess);
  onClick(f.btnOutRequest, [this] { showOptionPanel(pctOutType); });
  opens(f.btnInRequest, shell::opener::frmInPatient);
  // Results panel.
  onClick(f.btnResultEntry, [this] { mnuResultFormatted(); });
  onClick(f.btnInquiry, [this] { RetrieveResult(); });
  opens(f.btnVerify, shell::opener::frmVerificationList);
  onClick(f.btnBorrow, [this] { OpenBorrowedFilm(); });
  // Reports panel.
  onClick(f.btnTransReport, [this] { openDateRange(key("MONTH")); });
  onClick(f.btnDailyCensus, [this] { showOptionPanel(pctDailyCensus); });
  onClick(f.btnOtherReports, [this, &f] {
    f.mnuOtherReports->popup(f.btnOtherReports->mapToGlobal(QPoint(f.btnOtherReports->width(), 0)));
  });
  // Build File panel.
  opens(f.btnInterpretation, shell::opener::frmInterpretBuild);
  opens(f.btnDefault, shell::opener::frmDefaultRadio);
  opens(f.btnExam, shell::opener::frmExamBuild);
  opens(f.btnFilms, shell::opener::frmBuildFilms);
  // Maintenance panel.
  onClick(f.btnCancellation, [this] { CancelRequest(); });
  onClick(f.btnOtherOptions, [this] {
    pctOtherOptions->move(ui::tw(60), ui::tw(2340));
    showOptionPanel(pctOtherOptions);
  });
  onClick(f.btnAdjust, [this] {
    FilmAdjustOrWaste = 1;
    SaveFilmAdjustmentOrWaste();
  });
  onClick(f.btnWaste, [this] {
    FilmAdjustOrWaste = 2;
    SaveFilmAdjustmentOrWaste();
  });

  // Out-Patient Options.
  onClick(f.cmdCash, [this] { fromOptionPanel(pctOutType, shell::opener::frmCashList); });
  // Charge-patient entry: the panel closes before the pick, also when it is cancelled.
  onClick(f.cmdCharge, [this] { fromOptionPanel(pctOutType, shell::opener::cmdCharge); });
  onClick(f.cmdBack, [this] { closeOptionPanel(pctOutType); });
  // Daily Census: the panel stays shown behind the report window.
  onClick(f.cmdInDaily, [this] {
    pctMainMenu->setEnabled(true);
    openDaily(key("IN"));
  });
  onClick(f.cmdOutDaily, [this] {
    pctMainMenu->setEnabled(true);
    openDaily(key("OUT"));
  });
  onClick(f.cmdBackDaily, [this] { closeOptionPanel(pctDailyCensus); });
  // Other Options.
  onClick(f.cmdWalkInUpdate, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmWalkInUpdate); });
  onClick(f.cmdDuplicate, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmReprint); });
  onClick(f.cmdSlip, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmVerifySlip); });
  onClick(f.cmdLedger, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmLedger); });
  onClick(f.cmdCensus, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmCensus); });
  opens(f.cmdSchedule, shell::opener::frmScheduling);  // the panel stays open, the menu column disabled
  // cmdChargeSlipSettings has no action.
  onClick(f.cmdFileNumbers, [this] { fromOptionPanel(pctOtherOptions, shell::opener::frmFileNumbers); });
  onClick(f.cmdOtherOptionsBack, [this] { closeOptionPanel(pctOtherOptions); });

  // Work area and notices.
  opens(f.ToolbarButton1, shell::opener::frmTransaction);
  opens(cmdPrepaid, shell::opener::frmRequestFormPackage);
  onClick(btnDischarge, [this] { ProcessDischargeNotice(); });

  // Menus.
  auto onMenu = [this](QAction* a, std::function<void()> fn) {
    connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
  };
  auto report = [this, onMenu](QAction* a, const char* code) {
    onMenu(a, [this, code] { openDateRange(key(code)); });
  };
  auto daily = [this, onMenu](QAction* a, const char* type) { onMenu(a, [this, type] { openDaily(key(type)); }); };
  onMenu(f.mnuResultFree, [this] { mnuResultFree(); });
  onMenu(f.mnuResultFormatted, [this] { mnuResultFormatted(); });
  onMenu(f.mnuReportAssess, [] { shell::open(shell::opener::frmAssessStatus); });
  report(f.mnuReportAudit, "audit");
  report(f.mnuIncomeIPD, "incomeipd");
  report(f.mnuIncomeOPD, "incomeopd");
  onMenu(f.mnuReportBorrow, [] { shell::open(shell::opener::frmBorrowReport); });
  onMenu(f.mnuReportReturn, [] { shell::open(shell::opener::frmReturnReport); });
  daily(f.mnuXrayConsumption, "XRAY-FILM");
  daily(f.mnuWasteFilm, "XRAY-WASTE");
  daily(f.mnu24HrsFilm, "24HOURS");
  daily(f.mnuDipsReport, "DIPS-REPORT");
  report(f.mnuReportStat, "stat");
  report(f.mnuStatGrouped, "statgrouped");
  report(f.mnuStatGroupedExams, "statgroupedexams");
  report(f.mnuStatDoc, "statdoc");
  report(f.mnuStatQuorvel, "statquorvel");
  report(f.mnuDocContribution, "DocContribution");
  onMenu(f.mnuLock, [this] { mnuLock_Click(); });
  onMenu(f.mnuChargeslipSettings, [] {
    Globals::gstrSlipSettingsFromMenu = QStringLiteral("Y");
    shell::open(shell::opener::frmChargeslipsetting);
  });
  onMenu(f.mnuFormats, [] { shell::open(shell::opener::frmBuildFormFormats); });
  onMenu(f.mnuUserSettings, [this] { mnuUserSettings_Click(); });
  report(f.mnuWCAudit, "wc_audit");
  report(f.mnuWCMonthly, "wc_monthly");
  report(f.mnuWCStat, "wc_stat");
  report(f.mnuWCWeekly, "wc_weekly");
  report(f.mnuWCSonace, "wc_sonace");
  report(f.mnuWCPFAll, "wc_pf_all");
  report(f.mnuWCPFAR, "wc_pf_ar");
  report(f.mnuAcompIncome, "ACOMP_INCOME");
  report(f.mnuAccomplishment, "ACCOMPLISHMENT");
  report(f.mnuAnnualSummary, "ANNUALSUMMARY");
  report(f.mnuAnnualDetailed, "ANNUALDETAILED");
  // The "Result Format" items have no action.
}

// ---- Commands ----

void frmMain::mnuResultFormatted() { shell::open(shell::opener::mnuResultFormatted); }

void frmMain::RetrieveResult() { shell::open(shell::opener::RetrieveResult); }

void frmMain::mnuResultFree() { shell::open(shell::opener::mnuResultFree); }

void frmMain::OpenResultForm(const QString& requestNum) {
  shell::open(shell::opener::OpenResultForm, {{QStringLiteral("RequestNum"), requestNum}});
}

void frmMain::OpenResultByFormat(const QString& requestNum) {
  shell::open(shell::opener::OpenResultByFormat, {{QStringLiteral("RequestNum"), requestNum}});
}

void frmMain::CancelRequest() {
  const QVariantMap found =
      shell::open(shell::opener::clsRequestSearch, {{QStringLiteral("RevenueID"), Globals::gstrRevenueID},
                                                    {QStringLiteral("CancelMode"), true},
                                                    {QStringLiteral("Criteria"), QString()}})
          .toMap();
  if (!found.value(QStringLiteral("Valid")).toBool()) return;
  shell::open(shell::opener::frmCancelChargeSlip,
              {{QStringLiteral("HospNum"), found.value(QStringLiteral("HospNum"))},
               {QStringLiteral("IDNum"), found.value(QStringLiteral("IDNum"))},
               {QStringLiteral("RefNum"), found.value(QStringLiteral("RefNum"))},
               {QStringLiteral("TransDate"), found.value(QStringLiteral("TransDate"))},
               {QStringLiteral("RoomID"), QString()}});
}

void frmMain::SaveFilmAdjustmentOrWaste() {
  const QString requestNum = ModFunc::PickRequest();
  if (requestNum.isEmpty()) return;
  const bool used = FilmAdjustOrWaste == 1;
  const QVariantMap counts = shell::open(used ? shell::opener::frmFilmsUsedEntry : shell::opener::frmFilmsWasteEntry,
                                         {{QStringLiteral("RequestNum"), requestNum}})
                                 .toMap();
  if (!counts.value(QStringLiteral("Valid")).toBool()) return;
  QVariantList values{Globals::gstrFormType, requestNum};
  for (int i = 1; i <= 7; ++i) {
    // Each count as text with a blank in place of the sign of a positive number (" 3").
    const qint16 n = qint16(counts.value(QStringLiteral("Film%1").arg(i)).toInt());
    values << (n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n));
  }
  Globals::conn().execute(db::Statement::proc(
      used ? QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed") : QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"),
      values));
}

void frmMain::OpenBorrowedFilm() {
  const QString requestNum = ModFunc::PickRequest();
  if (requestNum.isEmpty()) return;
  shell::open(shell::opener::frmBorrow, {{QStringLiteral("RequestNum"), requestNum}});
}

void frmMain::mnuLock_Click() {
  mnuLock->setChecked(true);
  frmStandBy& standBy = frmStandBy::instance();
  standBy.showModal();
  QCoreApplication::processEvents();
  show();
  mnuLock->setChecked(false);
  // Whoever unlocked works under their own name and rights from now on.
  if (standBy.Unlocked && Globals::gobjUser && Globals::gobjUser->Connected()) {
    lblUser->setText(QStringLiteral(" User : ") + Globals::gobjUser->Initial());
    UserRights::load(*this);
  }
}

void frmMain::mnuUserSettings_Click() {
  if (!Globals::gobjBrisko) return;
  clsMain& admin = *Globals::gobjBrisko;
  admin.PasswordDeptcode = QStringLiteral("00");
  admin.PasswordRightCode = QStringLiteral("1");
  admin.EmployeeRightCode = QStringLiteral("30");
  admin.Passwordtitle = QStringLiteral("Administrator Rights Only");
  admin.showmain();
  if (admin.Valid) frmUserRights::instance().showModal();
  else ui::msg(QStringLiteral("Access denied!"), QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Unauthorized user"));
}

// ---- Notices ----

void frmMain::tmrTimer_Timer() { notices_->checkPending(); }
void frmMain::tmrNotice_Timer() { notices_->checkNotices(); }
void frmMain::tmrLight_Timer() { notices_->stepMarquee(); }
void frmMain::tmrMerlin_Timer() { notices_->showDischargeButton(); }
void frmMain::MP3Play(QWidget*, const QString& fileName) { notices_->play(fileName); }
void frmMain::MP3Stop() { notices_->stopSound(); }
void frmMain::PlayPendingAlert() { notices_->playAlert(); }
void frmMain::ShowDischargeButton() { notices_->showDischargeButton(); }
void frmMain::ProcessDischargeNotice() { notices_->processDischargeNotice(); }

shell::NoticeService& shell::notices() { return frmMain::instance().notices(); }
