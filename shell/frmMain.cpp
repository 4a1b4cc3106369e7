/*
 * The main window: an accordion of five command panels, three option panels shown over it, a
 * status row and a notices strip. The constructor builds the status labels, colours the panels,
 * sizes the pending strip and hands the notice widgets to a NoticeService, keeping pointers to its
 * four timers. connectCommands wires the commands; a command that rightNeededBy maps to a right
 * runs only when UserRights::mayUse allows it. formLoad runs the start-up sequence, and formUnload
 * stops the notices, closes the user's connection, sets ended_ (which startUp returns negated) and
 * exits. Locking, user settings and film counts are handled here; the other commands open forms
 * through shell::open.
 */
#include "shell/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QHash>
#include <QMenu>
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
// Turns the Latin-1 codes used for reports and daily types into QString.
QString key(const char* s) { return QString::fromLatin1(s); }
}  // namespace

frmMain::frmMain() : ui(std::make_unique<Ui::frmMain>()) {
  // The shell resources are registered before setupUi, which loads the icons from them.
  initResources();
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmMain"));

  // The status row: user, caption (never written) and date.
  lblUser = new QLabel(QStringLiteral(" User : "), this);
  lblUser->setObjectName(QStringLiteral("lblUser"));
  // ui::tw converts designed twips; the caption takes what is left of 8520 twips after the user
  // label's 2100.
  lblUser->setFixedWidth(ui::tw(2100));
  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setFixedWidth(ui::tw(8520 - 2100));
  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  // What keeps the notices from being checked, while it lasts: said here, where it takes
  // neither the focus nor the keys.
  lblCheckFailed = new QLabel(this);
  lblCheckFailed->setObjectName(QStringLiteral("lblCheckFailed"));
  // The Ignored horizontal policy lets a long failure message be cut off rather than widen the
  // status bar.
  lblCheckFailed->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblCheckFailed->setFocusPolicy(Qt::NoFocus);
  lblCheckFailed->hide();
  statusBar()->addWidget(lblUser);
  statusBar()->addWidget(lblCaption);
  statusBar()->addWidget(lblDate, 1);
  // Stretch factors 1 and 2 share the spare width between the date and the failure message.
  statusBar()->addWidget(lblCheckFailed, 2);

  // The look: a dark menu column with light panels; the work area takes the user's
  // background colour on activation.
  ColorScheme::setBackground(ui->pctMainMenu, QColor(0x34, 0x4e, 0x68));
  for (QWidget* panel : {ui->pctRequest, ui->pctResults, ui->pctReports, ui->pctBuildFile, ui->pctMaintenance})
    ColorScheme::setBackground(panel, QColor(0xf3, 0xf6, 0xf9));
  ColorScheme::setBackground(ui->pctHeader, QColor(0x1f, 0x36, 0x4d));
  ColorScheme::setForeground(ui->Label3_1, QColor(0xf2, 0xf5, 0xf8));
  ColorScheme::setBackground(ui->pctPending, QColor(0xff, 0xf4, 0xd6));
  QPalette marquee = ui->Text1->palette();
  marquee.setColor(QPalette::Base, QColor(0xff, 0xf4, 0xd6));
  marquee.setColor(QPalette::Text, QColor(0xb0, 0x23, 0x20));
  ui->Text1->setPalette(marquee);
  // The three option panels start hidden; showOptionPanel shows one over the menu.
  for (QWidget* panel : {ui->pctOutType, ui->pctDailyCensus, ui->pctOtherOptions}) {
    ColorScheme::setBackground(panel, QColor(0xf3, 0xf6, 0xf9));
    panel->hide();
  }
  ColorScheme::apply(ui->Picture2);
  // The filter lets paintWorkArea draw the mark each time Picture2 gets a paint event.
  ui->Picture2->installEventFilter(this);
  // The pending picture: a double-click opens the nursing-station queue (no right enables it).
  ui::onDoubleClick(ui->Image6, [] {
    // mayUse is asked at the double-click itself, not when the picture is wired.
    if (UserRights::mayUse(QStringLiteral("Image6"))) shell::open(shell::opener::frmNursingRequest);
  });

  fitPendingStrip();
  notices_ =
      new shell::NoticeService({ui->pctPending, ui->Text1, ui->btnDischarge, ui->cmdPrepaid, lblCheckFailed}, this);
  // The timers belong to the service; the window keeps pointers to them so formUnload can stop
  // them.
  tmrTimer = notices_->tmrTimer;
  tmrNotice = notices_->tmrNotice;
  tmrLight = notices_->tmrLight;
  tmrMerlin = notices_->tmrMerlin;

  connectCommands();
  // The Request panel starts open.
  openPanel(1);
  setWindowState(Qt::WindowMaximized);
}

frmMain::~frmMain() = default;

bool frmMain::startUp() {
  // ensureLoaded runs formLoad's start-up; if that unloads the window, formUnload sets ended_ and
  // startUp returns false.
  ensureLoaded();
  return !ended_;
}

void frmMain::formLoad() { shell::runStartUp(*this); }

void frmMain::formUnload() {
  // The notice checks end before the user's connection is closed and the user object is released.
  notices_->endChecks();
  // The connection is closed only when a user exists and its connection is not already closed.
  if (Globals::gobjUser && Globals::gobjUser->SQLConnection().state() != db::Connection::Closed)
    Globals::gobjUser->SQLConnection().close();
  Globals::gobjUser.reset();
  for (QTimer* t : {tmrTimer, tmrNotice, tmrLight, tmrMerlin}) t->stop();
  notices_->stopSound();
  ended_ = true;
  // ended_ is set before the event loop is told to exit with code 0.
  QCoreApplication::exit(0);
}

void frmMain::fitPendingStrip() {
  // The scrolling text grows to its whole sentence, so its box takes the sentence's width in
  // the font it is shown in (with the box's margins and cursor); the Discharge button stands
  // after it, and the strip widens to the left to hold both, its right edge where designed.
  const int margins = 2 * 2 + 1 + 3;
  // margins totals 8 px. For example, a sentence 300 px wide gives a box of at least 308 px, and
  // the box never shrinks below its designed width.
  const int textWidth = ui->Text1->fontMetrics().horizontalAdvance(shell::NoticeService::marqueeMessage()) + margins;
  ui->Text1->resize(qMax(ui->Text1->width(), textWidth), ui->Text1->height());
  // The Discharge button stands 5 px after the text box's right edge.
  ui->btnDischarge->move(ui->Text1->geometry().right() + 5, ui->btnDischarge->y());
  const int width = qMax(ui->pctPending->width(), ui->btnDischarge->geometry().right() + 6);
  // Example: with a right edge at 999 and a needed width of 500, x becomes 999 + 1 - 500 = 500, so
  // the right edge stays at 999 while the strip grows to the left.
  ui->pctPending->setGeometry(ui->pctPending->geometry().right() + 1 - width, ui->pctPending->y(), width, ui->pctPending->height());
}

// Each activation reapplies the stored background colour, so a colour saved in the colour dialog
// shows once the window is activated again.
void frmMain::formActivate() { ColorScheme::setBackground(ui->Picture2, ColorScheme::backColor()); }


bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  // The event still goes on to the base filter, so Picture2 is not kept from painting.
  if (watched == ui->Picture2 && e->type() == QEvent::Paint) paintWorkArea();
  return QMainWindow::eventFilter(watched, e);
}

void frmMain::paintWorkArea() {
  // The work area's picture: the department's mark, faint, in the lower right.
  QPainter p(ui->Picture2);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect area = ui->Picture2->rect();
  const int side = qMin(area.width(), area.height()) / 2;
  // side is half the shorter dimension; a work area under 128 px either way draws nothing.
  if (side < 64) return;
  // The mark's square sits 40 px from the right edge and 60 px from the bottom, which leaves room
  // for the caption under it.
  const QRectF mark(area.right() - side - 40, area.bottom() - side - 60, side, side);
  const QColor ink = palette().color(QPalette::WindowText);
  QColor faint = ink;
  // An alpha of 22 out of 255 keeps the fan faint; the echo uses 30 and the caption 90.
  faint.setAlpha(22);
  // An ultrasound fan with its echo.
  QPainterPath fan;
  const QPointF apex(mark.center().x(), mark.top());
  fan.moveTo(apex);
  // The arc runs from 240 to 300 degrees around the apex, giving a 60-degree fan of radius side
  // that opens downward.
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
  // The echo spot lies on the fan's axis, 58% of the radius below the apex.
  p.drawEllipse(QPointF(apex.x(), apex.y() + side * 0.58), side * 0.09, side * 0.065);
  QColor text = ink;
  text.setAlpha(90);
  QFont f = font();
  f.setPointSize(16);
  f.setBold(true);
  p.setFont(f);
  p.setPen(text);
  // The box starts one side-length left of the mark and is two wide, so the right-aligned text
  // ends at the mark's right edge.
  p.drawText(QRectF(mark.left() - side, mark.bottom() + 10, side * 2, 32), Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("Women's Care Ultrasound"));
}

void frmMain::showEvent(QShowEvent* e) {
  // The window opens maximised; where no window manager does it, it takes the screen.
  if ((windowState() & Qt::WindowMaximized) && screen()) {
    const QRect avail = screen()->availableGeometry();
    // The window takes the available area only when it is smaller than that area in width or
    // height.
    if (width() < avail.width() || height() < avail.height()) setGeometry(avail);
  }
  QMainWindow::showEvent(e);
}

void frmMain::command6_Click() {
  // Only Yes unloads, and formUnload then ends the program.
  if (ui::msg(QStringLiteral("Want to Exit Program ?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question,
              QStringLiteral("Message")) == QMessageBox::Yes)
    unload();
}

void frmMain::setNextChargeSlip(const QString& digits) { ui->lblChargeslip->setText(digits); }

void frmMain::showNextChargeSlip(bool on) {
  // The label and the number are shown and hidden together.
  ui->Label4->setVisible(on);
  ui->lblChargeslip->setVisible(on);
}

// ---- The accordion and the option panels ----

void frmMain::openPanel(int k) {
  // Panels are numbered 1 to 5; entry 0 of each array is unused.
  if (k < 1 || k > 5) return;
  QPushButton* buttons[] = {nullptr, ui->Command1, ui->Command2, ui->Command3, ui->Command4, ui->Command5};
  QWidget* panels[] = {nullptr, ui->pctRequest, ui->pctResults, ui->pctReports, ui->pctBuildFile, ui->pctMaintenance};
  // Collapsed places of ui->Command2 to ui->Command5; each is lowered by 6000 twips below the open panel.
  const int collapsed[] = {0, 0, 300, 600, 900, 1200};
  // Example for k = 2: Command2 stays at 300 twips, while Command3 to Command5 drop to 6600, 6900
  // and 7200, below the open Results panel. Command1 never moves.
  for (int i = 2; i <= 5; ++i) buttons[i]->move(0, ui::tw(i <= k ? collapsed[i] : collapsed[i] + 6000));
  for (int i = 1; i <= 5; ++i) panels[i]->setVisible(i == k);
}

void frmMain::showOptionPanel(QWidget* panel) {
  // The menu column stays disabled while an option panel is up; closeOptionPanel enables it again.
  ui->pctMainMenu->setEnabled(false);
  panel->show();
  panel->raise();
}

void frmMain::closeOptionPanel(QWidget* panel) {
  ui->pctMainMenu->setEnabled(true);
  panel->hide();
}

void frmMain::fromOptionPanel(QWidget* panel, const QString& opener) {
  // The panel is closed before the form opens, so it is gone whatever the form does.
  closeOptionPanel(panel);
  shell::open(opener);
}

void frmMain::openDateRange(const QString& reportCode) {
  // The report code reaches the date-range form as ReportCode.
  shell::open(shell::opener::frmDateRange, {{QStringLiteral("ReportCode"), reportCode}});
}

void frmMain::openDaily(const QString& reportType) {
  // The daily form takes its type from Globals, so the global is set before it opens.
  Globals::gstrDailyReportType = reportType;
  shell::open(shell::opener::frmDaily);
}

QString frmMain::rightNeededBy(const QObject* control) const {
  auto guarded = [](const QObject* o) { return UserRights::guardedCommands().contains(o->objectName()); };
  if (!control) return {};
  // A guarded control needs the right for its own name. A menu item needs the right of the first
  // guarded menu above a widget that holds it. Otherwise the panel rule below applies, and an
  // empty result means no right is needed.
  if (guarded(control)) return control->objectName();
  // A menu item is guarded with the menus it sits in.
  if (auto* a = qobject_cast<const QAction*>(control)) {
    // Walks up the parents of every widget or menu holding the action, returning at the first
    // guarded menu.
    for (QObject* holder : a->associatedObjects())
      for (const QObject* up = holder; up; up = up->parent())
        if (qobject_cast<const QMenu*>(up) && guarded(up)) return up->objectName();
    // A menu item under no guarded menu needs no right.
    return {};
  }
  // The commands of an option panel that only a guarded command opens need its right; the
  // panel's "Back to Menu" needs none.
  static const QHash<QString, QString> throughPanel{{QStringLiteral("cmdCash"), QStringLiteral("btnOutRequest")},
                                                    {QStringLiteral("cmdCharge"), QStringLiteral("btnOutRequest")},
                                                    {QStringLiteral("cmdInDaily"), QStringLiteral("btnDailyCensus")},
                                                    {QStringLiteral("cmdOutDaily"), QStringLiteral("btnDailyCensus")}};
  // The panels themselves map to the command that opens them, which closeUnusablePanels relies on.
  if (control == ui->pctOutType) return QStringLiteral("btnOutRequest");
  if (control == ui->pctDailyCensus) return QStringLiteral("btnDailyCensus");
  // Any other control, the panels' Back buttons included, maps to an empty name.
  return throughPanel.value(control->objectName());
}

void frmMain::closeUnusablePanels() {
  // Each shown panel whose opening command the current user may not use is closed, which also
  // enables the menu column again; pctOtherOptions is not checked here.
  for (QWidget* panel : {ui->pctOutType, ui->pctDailyCensus})
    if (!panel->isHidden() && !UserRights::mayUse(rightNeededBy(panel))) closeOptionPanel(panel);
}

void frmMain::connectCommands() {
  // Every command checks its right when it runs, whatever drew its button: a command may be
  // left on the screen from before the rights changed (a panel open at a lock).
  auto checked = [this](QObject* control, std::function<void()> fn) -> std::function<void()> {
    // The needed right is looked up once, when the command is wired; only whether the user holds
    // it is checked at each run.
    const QString need = rightNeededBy(control);
    // A command that needs no right runs its function directly.
    if (need.isEmpty()) return fn;
    return [need, fn = std::move(fn)] {
      if (UserRights::mayUse(need)) fn();
    };
  };
  auto onClick = [this, checked](QAbstractButton* b, std::function<void()> fn) {
    // The checked wrapper is built at connect time, and each click calls it.
    connect(b, &QAbstractButton::clicked, this, [fn = checked(b, std::move(fn))] { fn(); });
  };
  auto opens = [this, onClick](QAbstractButton* b, const QString& opener) {
    onClick(b, [opener] { shell::open(opener); });
  };
  // f refers to the ui object, which lives as long as the window, so the btnOtherReports lambda
  // may capture it by reference.
  Ui::frmMain& f = *ui;

  onClick(ui->Command1, [this] { openPanel(1); });
  onClick(ui->Command2, [this] { openPanel(2); });
  onClick(ui->Command3, [this] { openPanel(3); });
  onClick(ui->Command4, [this] { openPanel(4); });
  onClick(ui->Command5, [this] { openPanel(5); });
  onClick(ui->command6, [this] { command6_Click(); });

  // Request panel.
  opens(f.btnAssessment, shell::opener::frmAssess);
  onClick(f.btnOutRequest, [this] { showOptionPanel(ui->pctOutType); });
  opens(f.btnInRequest, shell::opener::frmInPatient);
  // Results panel.
  onClick(f.btnResultEntry, [this] { mnuResultFormatted(); });
  onClick(f.btnInquiry, [this] { RetrieveResult(); });
  opens(f.btnVerify, shell::opener::frmVerificationList);
  onClick(f.btnBorrow, [this] { OpenBorrowedFilm(); });
  // Reports panel.
  onClick(f.btnTransReport, [this] { openDateRange(key("MONTH")); });
  onClick(f.btnDailyCensus, [this] { showOptionPanel(ui->pctDailyCensus); });
  onClick(f.btnOtherReports, [this, &f] {
    // The menu pops up at the button's top-right corner.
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
    // The panel is placed at 60, 2340 twips before it is shown.
    ui->pctOtherOptions->move(ui::tw(60), ui::tw(2340));
    showOptionPanel(ui->pctOtherOptions);
  });
  onClick(f.btnAdjust, [this] {
    // FilmAdjustOrWaste is a member that tells SaveFilmAdjustmentOrWaste which form and procedure
    // to use.
    FilmAdjustOrWaste = 1;
    SaveFilmAdjustmentOrWaste();
  });
  onClick(f.btnWaste, [this] {
    FilmAdjustOrWaste = 2;
    SaveFilmAdjustmentOrWaste();
  });

  // Out-Patient Options.
  onClick(f.cmdCash, [this] { fromOptionPanel(ui->pctOutType, shell::opener::frmCashList); });
  // Charge-patient entry: the panel closes before the pick, also when it is cancelled.
  onClick(f.cmdCharge, [this] { fromOptionPanel(ui->pctOutType, shell::opener::cmdCharge); });
  onClick(f.cmdBack, [this] { closeOptionPanel(ui->pctOutType); });
  // Daily Census: the panel stays shown behind the report window.
  onClick(f.cmdInDaily, [this] {
    // Only the menu column is enabled again; the census panel stays shown.
    ui->pctMainMenu->setEnabled(true);
    openDaily(key("IN"));
  });
  onClick(f.cmdOutDaily, [this] {
    ui->pctMainMenu->setEnabled(true);
    openDaily(key("OUT"));
  });
  onClick(f.cmdBackDaily, [this] { closeOptionPanel(ui->pctDailyCensus); });
  // Other Options.
  onClick(f.cmdWalkInUpdate, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmWalkInUpdate); });
  onClick(f.cmdDuplicate, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmReprint); });
  onClick(f.cmdSlip, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmVerifySlip); });
  onClick(f.cmdLedger, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmLedger); });
  onClick(f.cmdCensus, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmCensus); });
  opens(f.cmdSchedule, shell::opener::frmScheduling);  // the panel stays open, the menu column disabled
  // cmdChargeSlipSettings has no action.
  onClick(f.cmdFileNumbers, [this] { fromOptionPanel(ui->pctOtherOptions, shell::opener::frmFileNumbers); });
  onClick(f.cmdOtherOptionsBack, [this] { closeOptionPanel(ui->pctOtherOptions); });

  // Work area and notices.
  opens(f.ToolbarButton1, shell::opener::frmTransaction);
  opens(ui->cmdPrepaid, shell::opener::frmRequestFormPackage);
  onClick(ui->btnDischarge, [this] { ProcessDischargeNotice(); });

  // Menus.
  auto onMenu = [this, checked](QAction* a, std::function<void()> fn) {
    // Menu items get the same right check as buttons, applied when they are triggered.
    connect(a, &QAction::triggered, this, [fn = checked(a, std::move(fn))] { fn(); });
  };
  auto report = [this, onMenu](QAction* a, const char* code) {
    // The code is a string literal, captured as a pointer and turned into text at each trigger.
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
  // The search runs in cancel mode for the current section's revenue ID, and its result map
  // reports whether a request was found.
  const QVariantMap found =
      shell::open(shell::opener::clsRequestSearch, {{QStringLiteral("RevenueID"), Globals::gstrRevenueID},
                                                    {QStringLiteral("CancelMode"), true},
                                                    {QStringLiteral("Criteria"), QString()}})
          .toMap();
  // Nothing opens unless the search returns Valid.
  if (!found.value(QStringLiteral("Valid")).toBool()) return;
  // The found request's keys go to the cancellation form, with an empty RoomID.
  shell::open(shell::opener::frmCancelChargeSlip,
              {{QStringLiteral("HospNum"), found.value(QStringLiteral("HospNum"))},
               {QStringLiteral("IDNum"), found.value(QStringLiteral("IDNum"))},
               {QStringLiteral("RefNum"), found.value(QStringLiteral("RefNum"))},
               {QStringLiteral("TransDate"), found.value(QStringLiteral("TransDate"))},
               {QStringLiteral("RoomID"), QString()}});
}

void frmMain::SaveFilmAdjustmentOrWaste() {
  const QString requestNum = ModFunc::PickRequest();
  // An empty number means no request was picked.
  if (requestNum.isEmpty()) return;
  // A value of 1 selects the films-used form and procedure; any other value selects the waste
  // ones.
  const bool used = FilmAdjustOrWaste == 1;
  const QVariantMap counts = shell::open(used ? shell::opener::frmFilmsUsedEntry : shell::opener::frmFilmsWasteEntry,
                                         {{QStringLiteral("RequestNum"), requestNum}})
                                 .toMap();
  if (!counts.value(QStringLiteral("Valid")).toBool()) return;
  // The procedure's arguments are the form type, the request number and then the seven film
  // counts.
  QVariantList values{Globals::gstrFormType, requestNum};
  for (int i = 1; i <= 7; ++i) {
    // Each count as text with a blank in place of the sign of a positive number (" 3").
    const qint16 n = qint16(counts.value(QStringLiteral("Film%1").arg(i)).toInt());
    // Example: 3 becomes " 3" and -2 stays "-2"; each count is first cut to 16 bits.
    values << (n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n));
  }
  // The counts go to the request picked: one deleted meanwhile takes none.
  Globals::conn().executeKeyed(db::Statement::proc(
      used ? QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed") : QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed_Waste"),
      values));
}

void frmMain::OpenBorrowedFilm() {
  const QString requestNum = ModFunc::PickRequest();
  if (requestNum.isEmpty()) return;
  shell::open(shell::opener::frmBorrow, {{QStringLiteral("RequestNum"), requestNum}});
}

void frmMain::mnuLock_Click() {
  // The Lock item stays checked while the stand-by screen is up.
  ui->mnuLock->setChecked(true);
  frmStandBy& standBy = frmStandBy::instance();
  standBy.showModal();
  // Pending events are processed before the window is shown again.
  QCoreApplication::processEvents();
  show();
  ui->mnuLock->setChecked(false);
  // Whoever unlocked works under their own name and rights from now on, and so does what
  // stayed on the screen: an option panel the new user may not open closes.
  if (standBy.Unlocked && Globals::gobjUser && Globals::gobjUser->Connected()) {
    lblUser->setText(QStringLiteral(" User : ") + Globals::gobjUser->Initial());
    // Close calls closeUnusablePanels when it leaves scope, after UserRights::load, even if load
    // leaves through an exception.
    struct Close {
      frmMain& m;
      ~Close() { m.closeUnusablePanels(); }
    } close{*this};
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
  // showmain runs the password check with the codes set above, and Valid carries its result.
  admin.showmain();
  // Only a valid check opens the user-rights dialog; any other result shows the access-denied
  // message.
  if (admin.Valid) frmUserRights::instance().showModal();
  else ui::msg(QStringLiteral("Access denied!"), QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Unauthorized user"));
}

// ---- Notices ----

void frmMain::tmrTimer_Timer() { notices_->pendingTick(); }
// The timer slots and the sound calls pass straight through to the NoticeService.
void frmMain::tmrNotice_Timer() { notices_->noticeTick(); }
void frmMain::tmrLight_Timer() { notices_->stepMarquee(); }
void frmMain::tmrMerlin_Timer() { notices_->showDischargeButton(); }
void frmMain::MP3Play(QWidget*, const QString& fileName) { notices_->play(fileName); }
void frmMain::MP3Stop() { notices_->stopSound(); }
void frmMain::PlayPendingAlert() { notices_->playAlert(); }
void frmMain::ShowDischargeButton() { notices_->showDischargeButton(); }
void frmMain::ProcessDischargeNotice() { notices_->processDischargeNotice(); }

// Other code reaches the service owned by the main window through frmMain::instance().
shell::NoticeService& shell::notices() { return frmMain::instance().notices(); }
