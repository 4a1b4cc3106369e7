/*
 * Drives the signed-in main window to check how the employee's rights switch its guarded commands
 * on and off, and what each command opens. The MainWindow fixture writes a rights row, reloads it
 * with UserRights::load and reads back which guarded commands are enabled; the enabled state
 * follows only the last load, so giveRights must come before load. FakeOpeners records each opener
 * call's name and arguments, so tests assert what ran without real windows. Other tests cover the
 * accordion of panel buttons, the option panels that disable the menu column, cancellation, and
 * the film-count and borrowed-film roads.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "shell/Globals.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

using namespace testing_support;

namespace {

// Each test starts signed in as E5, with helpers that write rights, list the enabled guarded
// commands and fire a command the way a user would.
class MainWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // E5 is the employee whose rights row most tests overwrite with giveRights.
    signIn(QStringLiteral("E5"));
  }
  frmMain& main() { return frmMain::instance(); }
  // The rights text is pipe-separated and starts with a pipe, as in "|1|4|19". The values are
  // bound, not spliced into the SQL, so a code holding a quote, as in the O'NEIL test, goes in as
  // it is.
  void giveRights(const QString& employee, const QString& text) {
    db->conn->execute(db::Statement::sql(
        QStringLiteral("INSERT OR REPLACE INTO RADIOLOGY..tbOBUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
        {employee, text}));
  }
  // The result keeps the order of guardedCommands(), so every expected list must follow that
  // order, e.g. btnAssessment before btnResultEntry before mnuReportAssess.
  QStringList enabledGuards() {
    QStringList on;
    for (const QString& name : UserRights::guardedCommands())
      if (UserRights::isEnabled(UserRights::command(main(), name))) on << name;
    return on;
  }
  // Every guarded command on, and every right held (a command checks its right when it runs).
  void enableEverything() {
    // Enabling only draws the commands usable; setHeld also supplies rights 1 to 23 so each
    // command's check when it runs passes. Drawn enabled without its right, a command stays inert,
    // as the guarded-command test shows.
    for (const QString& name : UserRights::guardedCommands()) UserRights::setEnabled(UserRights::command(main(), name), true);
    QStringList all;
    for (int id = 1; id <= 23; ++id) all << QString::number(id);
    UserRights::setHeld(all);
  }
  // A button is clicked and an action triggered, matching how a user fires each kind. ASSERT and
  // FAIL inside this helper only return from it, so the calling test carries on afterwards.
  void click(const QString& name) {
    QObject* c = UserRights::command(main(), name);
    ASSERT_NE(c, nullptr) << qPrintable(name);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) b->click();
    else if (auto* a = qobject_cast<QAction*>(c)) a->trigger();
    else FAIL() << "not a command: " << qPrintable(name);
  }
  // Keeps each opener call's name in opened and its argument map in argsOf, both in call order;
  // tests clear them before each step they check.
  FakeOpeners openers;
};

// ---- Rights ----

TEST_F(MainWindow, EachRightEnablesExactlyItsCommand) {
  // Maps each right to the one guarded command it should enable; an empty name means none. Rights
  // 15 and 16 enable nothing, and "24", "07" and "x" show that only the exact text 1 to 23 counts,
  // so "07" does not act as 7.
  const QList<std::pair<QString, QString>> table{
      {"1", "btnAssessment"},    {"2", "btnOutRequest"},          {"3", "btnInRequest"},
      {"4", "btnResultEntry"},   {"5", "btnInquiry"},             {"6", "btnVerify"},
      {"7", "btnTransReport"},   {"8", "btnDefault"},             {"9", "btnCancellation"},
      {"10", "cmdWalkInUpdate"}, {"11", "cmdDuplicate"},          {"12", "cmdSlip"},
      {"13", "cmdLedger"},       {"14", "cmdCensus"},             {"15", ""},
      {"16", ""},                {"17", "cmdSchedule"},           {"18", "cmdChargeSlipSettings"},
      {"19", "mnuReportAssess"}, {"20", "mnuReportAudit"},        {"21", "mnuReportStat"},
      {"22", "mnuFormats"},      {"23", "mnuWomensUltrasoundReport"},
      {"24", ""},                {"07", ""},                      {"x", ""}};
  // Thirty-one guarded commands against twenty-one rights that reach one, so each row with a
  // command also proves the other thirty stay off.
  ASSERT_EQ(UserRights::guardedCommands().size(), 31);
  for (const auto& [right, control] : table) {
    // Each pass replaces E5's row with a single right, so rights never pile up across passes.
    giveRights(QStringLiteral("E5"), QLatin1Char('|') + right);
    UserRights::load(main());
    EXPECT_EQ(enabledGuards(), control.isEmpty() ? QStringList() : QStringList{control}) << "right " << qPrintable(right);
    // What a command checks when it runs follows the same load.
    EXPECT_TRUE(UserRights::holdsRight(right)) << "right " << qPrintable(right);
    // Picks a right the row does not hold: 5 when the row holds 6, otherwise 6. holdsRight is
    // expected true even for "x" and "07", so it matches the loaded text as it stands.
    EXPECT_FALSE(UserRights::holdsRight(right == QLatin1String("6") ? QStringLiteral("5") : QStringLiteral("6")))
        << "right " << qPrintable(right);
    if (!control.isEmpty()) {
      EXPECT_TRUE(UserRights::mayUse(control)) << "right " << qPrintable(right);
    }
    // btnVerify is usable on the pass that loads "6" and on no other, "07" and "x" included.
    EXPECT_EQ(UserRights::mayUse(QStringLiteral("btnVerify")), right == QLatin1String("6")) << "right " << qPrintable(right);
  }
}

TEST_F(MainWindow, RightsCombineAndUnguardedCommandsStayUsable) {
  // Three rights from the start, middle and end of the range enable exactly their three commands,
  // nothing in between.
  giveRights(QStringLiteral("E5"), QStringLiteral("|1|4|19"));
  UserRights::load(main());
  EXPECT_EQ(enabledGuards(), (QStringList{"btnAssessment", "btnResultEntry", "mnuReportAssess"}));
  // These commands are outside guardedCommands, so a row holding only three rights leaves them
  // enabled.
  for (const char* name : {"Command1", "command6", "btnOtherOptions", "cmdCash", "cmdCharge", "cmdOtherOptionsBack",
                           "ToolbarButton1", "mnuLock", "mnuUserSettings"})
    EXPECT_TRUE(UserRights::isEnabled(UserRights::command(main(), QLatin1String(name)))) << name;
  // The submenu cannot be opened without its right.
  EXPECT_FALSE(main().findChild<QMenu*>(QStringLiteral("mnuWomensUltrasoundReport"))->menuAction()->isEnabled());

  // A user without a rights row: every guarded command is off.
  Globals::gobjUser->signIn(db->rec, user::Employee{QStringLiteral("nobody"), QStringLiteral("E6"), {}, {}});
  // Rights follow the signed-in employee; E6 has no row, so this load must turn off everything the
  // earlier E5 load enabled.
  UserRights::load(main());
  EXPECT_TRUE(enabledGuards().isEmpty());
}

TEST_F(MainWindow, RightsAreReadForTheTrimmedEmployeeCodeAsBoundValues) {
  // The code is signed in with spaces around it while the row is stored under the trimmed code, so
  // the check only passes if load trims before looking it up.
  Globals::gobjUser->signIn(db->rec, user::Employee{QStringLiteral("o"), QStringLiteral(" O'NEIL "), {}, {}});
  giveRights(QStringLiteral("O'NEIL"), QStringLiteral("|6"));
  // Clearing the recorder here leaves exactly the statements load sends.
  db->rec->clear();
  UserRights::load(main());
  EXPECT_EQ(enabledGuards(), QStringList{"btnVerify"});
  const auto sent = db->rec->statements();
  // Three statements: the dump table is cleared first, the saved-rights procedure second; every
  // one carries the trimmed code as its only bound value.
  ASSERT_EQ(sent.size(), 3);
  EXPECT_TRUE(sent[0].text().startsWith(QStringLiteral("delete from RADIOLOGY..tbOBdumpuserrights")));
  EXPECT_EQ(sent[1].text(), QStringLiteral("RADIOLOGY..OB_GetSavedUserRights"));
  for (const auto& st : sent) EXPECT_EQ(st.values(), QVariantList{QStringLiteral("O'NEIL")});
  // The dump holds one row per right, rebuilt each time.
  UserRights::load(main());
  // After a second load the dump still holds one row for the one right, so each load clears before
  // it refills rather than appending.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBDumpUserRights WHERE EmployeeID = ?"),
                       {QStringLiteral("O'NEIL")}),
            QStringLiteral("1"));
}

TEST_F(MainWindow, MenusThatAreOffStayOffForEveryone) {
  // Every right from 1 to 23 is held, so anything still off below is out of reach of any right.
  giveRights(QStringLiteral("E5"), QStringLiteral("|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23"));
  UserRights::load(main());
  // These menu items stay off for a user holding every right.
  for (const char* name : {"mnuResultFree", "mnuIncomeOPD", "mnuReportBorrow", "mnuReportReturn", "mnuXrayConsumption",
                           "mnuWasteFilm", "mnu24HrsFilm", "mnuDipsReport", "mnuStatGrouped", "mnuStatGroupedExams",
                           "mnuStatDoc", "mnuStatQuorvel", "mnuDocContribution", "mnuChargeslipSettings"})
    EXPECT_FALSE(main().findChild<QAction*>(QLatin1String(name))->isEnabled()) << name;
  // A submenu is checked through its menuAction, the entry a user opens it from.
  for (const char* name : {"mnuResult", "mnuIncome", "mnuResultFormat"})
    EXPECT_FALSE(main().findChild<QMenu*>(QLatin1String(name))->menuAction()->isEnabled()) << name;
  // No right reaches these.
  for (const char* name : {"btnBorrow", "btnDailyCensus", "btnOtherReports", "btnFilms", "btnExam", "btnInterpretation",
                           "btnAdjust", "btnWaste", "cmdFileNumbers", "Image6"})
    EXPECT_FALSE(UserRights::isEnabled(UserRights::command(main(), QLatin1String(name)))) << name;
  // cmdFileNumbers is hidden as well as disabled.
  EXPECT_TRUE(main().findChild<QPushButton*>(QStringLiteral("cmdFileNumbers"))->isHidden());
}

// The letter of a caption's accelerator ("Charge Slip &Duplicate": D), or none.
QChar accelerator(const QString& caption) {
  // An escaped "&&" is skipped by searching again two past it, so "A && B &Cat" gives C: the first
  // & is at 2, its neighbour is &, the next & is at 7 and caption[8] is C. A lone & at the end
  // gives no letter, and the letter is uppercased.
  for (int i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
       i = caption.indexOf(QLatin1Char('&'), i + 2))
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
  // A null QChar, which callers test with isNull before sending a key.
  return {};
}

// associatedObjects can also hold toolbars or the window an action was added to, so the first
// QMenu among them is taken; null when the action is in no menu.
QMenu* menuHolding(QAction* a) {
  for (QObject* o : a->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  return nullptr;
}

// Every guarded command, for a user who holds every right but its own: a click, a
// double-click, its keys and its accelerator do nothing and open no window. The same click
// does its work once the command is enabled, so the routes tried are real ones.
TEST_F(MainWindow, AGuardedCommandWithoutItsRightDoesNothingByAnyRoute) {
  frmMain& m = main();
  // Every window a guarded command could open gets an opener, so any route that slipped through is
  // recorded in opened.
  for (const char* name :
       {"mnuResultFormatted", "RetrieveResult", "mnuResultFree", "OpenResultForm", "OpenResultByFormat",
        "clsRequestSearch", "frmVerificationList", "frmResultMaster", "frmResultsFile", "frmEntry", "frmInPatient",
        "cmdCharge", "frmWalkIn", "frmWalkInUpdate", "frmRequestFormPackage", "frmNursingRequest", "frmCancellation",
        "frmAssess", "frmAssessStatus", "frmScheduling", "frmDischargeNotice", "frmClearPatient", "frmDateRange",
        "frmDaily", "frmCashList", "frmReprint", "frmVerifySlip", "frmLedger", "frmCensus", "frmTransaction",
        "frmCancelChargeSlip", "frmChargeslipsetting", "frmFilms", "frmFilmsUsedEntry", "frmFilmsWasteEntry",
        "frmBorrow", "frmRequestMaster", "frmRequestFile", "frmBuildFilms", "frmExamBuild", "frmInterpretBuild",
        "frmDefaultRadio", "frmFileNumbers", "frmBorrowReport", "frmReturnReport", "frmBuildFormFormats"})
    openers.add(QLatin1String(name));
  // Shortcuts and Alt accelerators are only delivered while the main window is active.
  showActive(&m);
  ASSERT_TRUE(m.isActiveWindow());

  // What the user sees change: the option panels, the menu column, pop-up menus, windows
  // (but the menu the test opened to reach an item).
  QWidget* heldOpen = nullptr;
  // A snapshot of what a user would notice: visible option panels, a disabled menu column and
  // other visible top-level windows. Comparing it before and after a route shows whether the route
  // did anything visible.
  auto seen = [&] {
    QStringList s;
    for (QWidget* w : {m.ui->pctOutType, m.ui->pctDailyCensus, m.ui->pctOtherOptions})
      if (w->isVisible()) s << w->objectName();
    if (!m.ui->pctMainMenu->isEnabled()) s << QStringLiteral("menu column off");
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &m && w != heldOpen && w->isVisible()) s << QStringLiteral("window ") + w->objectName();
    return s;
  };
  // Back to idle between passes: closes pop-ups until none remain, hides the option panels, turns
  // the menu column back on and forgets recorded openers and the held menu.
  auto reset = [&] {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* w : {m.ui->pctOutType, m.ui->pctDailyCensus, m.ui->pctOtherOptions}) w->hide();
    m.ui->pctMainMenu->setEnabled(true);
    openers.opened.clear();
    heldOpen = nullptr;
  };
  // Brings `w` into view: its accordion panel, the Other Options panel, the notice strip.
  auto reach = [&](QWidget* w) {
    // Each accordion panel with the button that opens it; the button of whichever panel holds w is
    // clicked so w is on screen.
    const QList<std::pair<QWidget*, QPushButton*>> panels{{m.ui->pctRequest, m.ui->Command1}, {m.ui->pctResults, m.ui->Command2},
                                                          {m.ui->pctReports, m.ui->Command3}, {m.ui->pctBuildFile, m.ui->Command4},
                                                          {m.ui->pctMaintenance, m.ui->Command5}};
    for (const auto& [panel, button] : panels)
      if (panel->isAncestorOf(w)) QTest::mouseClick(button, Qt::LeftButton);
    // Command5 is clicked before btnOtherOptions so the Other Options button is reachable.
    if (m.ui->pctOtherOptions->isAncestorOf(w)) {
      QTest::mouseClick(m.ui->Command5, Qt::LeftButton);
      QTest::mouseClick(m.findChild<QWidget*>(QStringLiteral("btnOtherOptions")), Qt::LeftButton);
      ASSERT_TRUE(m.ui->pctOtherOptions->isVisible());
    }
    // The notice strip has no button, so it is shown directly.
    if (m.ui->pctPending->isAncestorOf(w)) m.ui->pctPending->show();
  };
  // The ways to a menu item, its menu shown: the mouse resting on it, a click, a double-click,
  // the keys that move to it and open it, its letter and its shortcut.
  auto menuRoutes = [&](QAction* a, bool enabled) {
    // An item can only be aimed at inside its open menu, so the menu is popped up at a fixed point
    // of the main window and the routes target the item's centre.
    QMenu* menu = menuHolding(a);
    ASSERT_NE(menu, nullptr) << qPrintable(a->objectName());
    heldOpen = menu;
    menu->popup(m.mapToGlobal(QPoint(300, 60)));
    ASSERT_TRUE(menu->isVisible());
    const QPoint at = menu->actionGeometry(a).center();
    // The enabled case tries just the one route that should work and stops there.
    if (enabled) {
      // The click that does the command's work (a submenu opens on Right).
      if (a->menu()) {
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Right);
      } else {
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
      }
      return;
    }
    // Hover, click and double-click at the item's centre; a disabled item must ignore all three.
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    QTest::mouseDClick(menu, Qt::LeftButton, {}, at);
    // The keys cannot make it the current item, so Enter and Right never reach it.
    menu->setActiveAction(a);
    EXPECT_NE(menu->activeAction(), a);
    QTest::keyClick(menu, Qt::Key_Right);
    // The letter goes to the open menu, where a letter picks an item; the shortcut goes to the
    // main window, where shortcuts are handled.
    if (const QChar letter = accelerator(a->text()); !letter.isNull()) QTest::keyClick(menu, letter.toLatin1());
    if (!a->shortcut().isEmpty()) QTest::keySequence(&m, a->shortcut());
  };
  // The ways to a button or picture: a click, a double-click, its keys and its accelerator.
  auto widgetRoutes = [&](QWidget* w, bool enabled) {
    // Image6 acts on a double-click, every other widget on a click.
    if (enabled) {
      if (w == m.ui->Image6) QTest::mouseDClick(w, Qt::LeftButton);
      else QTest::mouseClick(w, Qt::LeftButton);
      return;
    }
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    // A disabled widget refuses focus; the keys are still sent to show nothing reacts to them.
    w->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(w->hasFocus()) << qPrintable(w->objectName());
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(w, k);
    // Alt with the caption's letter goes to the main window, where a user would press it.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      if (const QChar letter = accelerator(b->text()); !letter.isNull())
        QTest::keyClick(&m, letter.toLatin1(), Qt::AltModifier);
  };

  ASSERT_EQ(UserRights::guardedCommands().size(), 31);
  // Command name to the right that enables it, used by the third pass; rights that enable no
  // command are left out.
  QHash<QString, QString> rightOf;
  for (int id = 1; id <= 23; ++id)
    if (const QString c = UserRights::commandForRight(QString::number(id)); !c.isEmpty()) rightOf.insert(c, QString::number(id));
  for (const QString& name : UserRights::guardedCommands()) {
    SCOPED_TRACE(name.toStdString());
    // Every right except the command's own, so the user is as strong as possible without it; for
    // btnVerify the row is "|1|2|3|4|5|7|8|...|23".
    QString rights;
    for (int id = 1; id <= 23; ++id)
      if (UserRights::commandForRight(QString::number(id)) != name) rights += QStringLiteral("|%1").arg(id);
    giveRights(QStringLiteral("E5"), rights);
    UserRights::load(m);
    QObject* command = UserRights::command(m, name);
    ASSERT_NE(command, nullptr);
    // The pass only means something if load has left the command disabled.
    ASSERT_FALSE(UserRights::isEnabled(command));

    reset();
    auto* action = qobject_cast<QAction*>(command);
    auto* widget = qobject_cast<QWidget*>(command);
    if (widget) reach(widget);
    const QStringList before = seen();
    // Cleared so any statement a route sends shows up below.
    db->rec->clear();
    if (action) menuRoutes(action, false);
    else widgetRoutes(widget, false);
    EXPECT_TRUE(openers.opened.isEmpty()) << qPrintable(openers.opened.join(QLatin1Char(',')));
    EXPECT_EQ(seen(), before);
    EXPECT_TRUE(script->modalsShown.isEmpty());
    EXPECT_TRUE(script->messages.isEmpty());
    EXPECT_TRUE(db->rec->statements().isEmpty());

    // Drawn enabled (as before a lock), the route that works is still inert without the right:
    // the command checks it when it runs.
    if (name == QLatin1String("cmdChargeSlipSettings")) continue;  // no action at all
    // Second pass: the command is drawn enabled while the row still lacks its right.
    reset();
    UserRights::setEnabled(command, true);
    if (widget) reach(widget);
    // Taken after reach, so panels opened only to get to the widget are not counted as a change;
    // the third pass compares against it too.
    const QStringList idle = seen();
    if (action) menuRoutes(action, true);
    else widgetRoutes(widget, true);
    EXPECT_TRUE(openers.opened.isEmpty()) << qPrintable(openers.opened.join(QLatin1Char(',')));
    // Menu items are left out because the working route opens a submenu for items that have one,
    // which seen() would count as a change.
    if (!action) {
      EXPECT_EQ(seen(), idle);
    }
    reset();

    // With its right, the same way works.
    if (!rightOf.contains(name)) continue;  // no right enables it
    // Only the command's own right is held, so a success cannot come from another right.
    giveRights(QStringLiteral("E5"), QLatin1Char('|') + rightOf.value(name));
    UserRights::load(m);
    ASSERT_TRUE(UserRights::isEnabled(command));
    if (widget) reach(widget);
    if (action) menuRoutes(action, true);
    else widgetRoutes(widget, true);
    // Either an opener ran or something visible changed from the idle snapshot.
    EXPECT_TRUE(!openers.opened.isEmpty() || seen() != idle) << "with its right, the route did nothing";
    reset();
  }
}

// ---- The accordion and the option panels ----

TEST_F(MainWindow, TheAccordionMovesThePanelButtons) {
  frmMain& m = main();
  auto tops = [&] {
    return QList<int>{m.ui->Command2->y(), m.ui->Command3->y(), m.ui->Command4->y(), m.ui->Command5->y()};
  };
  // At rest the four buttons sit at the bottom, 300 apart in the units ui::tw takes, with command6
  // just below them.
  EXPECT_EQ(tops(), (QList<int>{ui::tw(6300), ui::tw(6600), ui::tw(6900), ui::tw(7200)}));
  EXPECT_EQ(m.ui->Command1->y(), 0);
  EXPECT_EQ(m.ui->command6->y(), ui::tw(7500));
  // Opening the last panel lifts every button above it to the top, stacked 300 apart, and shows
  // that panel alone.
  m.ui->Command5->click();
  EXPECT_EQ(tops(), (QList<int>{ui::tw(300), ui::tw(600), ui::tw(900), ui::tw(1200)}));
  EXPECT_FALSE(m.ui->pctMaintenance->isHidden());
  EXPECT_TRUE(m.ui->pctRequest->isHidden());
  // Opening Results lifts only Command2; the others drop back to the bottom and Maintenance hides,
  // so one panel is open at a time.
  m.ui->Command2->click();
  EXPECT_EQ(tops(), (QList<int>{ui::tw(300), ui::tw(6600), ui::tw(6900), ui::tw(7200)}));
  EXPECT_FALSE(m.ui->pctResults->isHidden());
  EXPECT_TRUE(m.ui->pctMaintenance->isHidden());
  m.ui->Command2->click();  // the open panel again: nothing moves
  EXPECT_EQ(tops(), (QList<int>{ui::tw(300), ui::tw(6600), ui::tw(6900), ui::tw(7200)}));
  EXPECT_FALSE(m.ui->pctResults->isHidden());
  // The Reports panel's place is checked while it is closed.
  EXPECT_EQ(m.ui->pctReports->x(), ui::tw(60));
  EXPECT_EQ(m.ui->pctReports->y(), ui::tw(1020));
}

TEST_F(MainWindow, OptionPanelsDisableTheMenuColumnUntilTheyClose) {
  frmMain& m = main();
  enableEverything();
  openers.add(QStringLiteral("frmScheduling"));
  // The callback runs as frmReprint opens, so it checks the panel has already closed and the menu
  // column is back on at that moment.
  openers.add(QStringLiteral("frmReprint"), {}, [&](const QVariantMap&) {
    EXPECT_TRUE(m.ui->pctMainMenu->isEnabled());
    EXPECT_TRUE(m.ui->pctOtherOptions->isHidden());
  });
  click(QStringLiteral("btnOtherOptions"));
  EXPECT_FALSE(m.ui->pctMainMenu->isEnabled());
  EXPECT_FALSE(m.ui->pctOtherOptions->isHidden());
  EXPECT_EQ(m.ui->pctOtherOptions->pos(), QPoint(ui::tw(60), ui::tw(2340)));
  click(QStringLiteral("cmdSchedule"));
  EXPECT_EQ(openers.opened, QStringList{"frmScheduling"});
  EXPECT_FALSE(m.ui->pctMainMenu->isEnabled()) << "scheduling returns to the open panel";
  EXPECT_FALSE(m.ui->pctOtherOptions->isHidden());
  click(QStringLiteral("cmdOtherOptionsBack"));
  EXPECT_TRUE(m.ui->pctMainMenu->isEnabled());
  EXPECT_TRUE(m.ui->pctOtherOptions->isHidden());
  click(QStringLiteral("btnOtherOptions"));
  click(QStringLiteral("cmdDuplicate"));
  EXPECT_EQ(openers.opened.last(), QStringLiteral("frmReprint"));
  // A disabled menu column leaves the disabled-by-right commands disabled afterwards.
  UserRights::setEnabled(UserRights::command(m, QStringLiteral("btnVerify")), false);
  // btnOutRequest turns the menu column off and cmdBack turns it back on; that must not switch on
  // btnVerify, off by right, while btnInquiry comes back as it was.
  click(QStringLiteral("btnOutRequest"));
  click(QStringLiteral("cmdBack"));
  EXPECT_FALSE(UserRights::isEnabled(UserRights::command(m, QStringLiteral("btnVerify"))));
  EXPECT_TRUE(UserRights::isEnabled(UserRights::command(m, QStringLiteral("btnInquiry"))));
}

TEST_F(MainWindow, ChargePatientEntryClosesThePanelBeforeThePick) {
  frmMain& m = main();
  enableEverything();
  click(QStringLiteral("btnOutRequest"));
  EXPECT_FALSE(m.ui->pctOutType->isHidden());
  // The callback checks the Out-type panel has closed and the menu column is back on before the
  // pick window opens.
  openers.add(QStringLiteral("cmdCharge"), {}, [&](const QVariantMap&) {
    EXPECT_TRUE(m.ui->pctMainMenu->isEnabled());
    EXPECT_TRUE(m.ui->pctOutType->isHidden());
  });
  click(QStringLiteral("cmdCharge"));
  EXPECT_EQ(openers.opened, QStringList{"cmdCharge"});
  // Without a charge-patient entry registered the panel still closes and nothing opens.
  click(QStringLiteral("btnOutRequest"));
  // With the entry unregistered the count stays at one, from the first click.
  shell::unregisterOpener(QStringLiteral("cmdCharge"));
  click(QStringLiteral("cmdCharge"));
  EXPECT_TRUE(m.ui->pctOutType->isHidden());
  EXPECT_EQ(openers.opened.size(), 1);
}

// ---- Commands and the windows they open ----

TEST_F(MainWindow, CommandsOpenTheirWindowsWithTheirValues) {
  struct Case {
    const char* command;
    const char* opener;
    QVariantMap args;
    const char* dailyType = nullptr;
  };
  // The single ReportCode argument that report commands hand to frmDateRange.
  auto code = [](const char* c) { return QVariantMap{{QStringLiteral("ReportCode"), QString::fromLatin1(c)}}; };
  // Many commands share frmDateRange and differ only in ReportCode, so arguments are compared, not
  // only opener names.
  const QList<Case> cases{
      {"btnAssessment", "frmAssess", {}},
      {"btnInRequest", "frmInPatient", {}},
      {"btnResultEntry", "mnuResultFormatted", {}},
      {"btnInquiry", "RetrieveResult", {}},
      {"btnVerify", "frmVerificationList", {}},
      {"btnTransReport", "frmDateRange", code("MONTH")},
      {"btnDefault", "frmDefaultRadio", {}},
      {"ToolbarButton1", "frmTransaction", {}},
      {"cmdPrepaid", "frmRequestFormPackage", {}},
      {"mnuResultFormatted", "mnuResultFormatted", {}},
      {"mnuReportAssess", "frmAssessStatus", {}},
      {"mnuReportAudit", "frmDateRange", code("audit")},
      {"mnuReportStat", "frmDateRange", code("stat")},
      {"mnuFormats", "frmBuildFormFormats", {}},
      {"mnuWCAudit", "frmDateRange", code("wc_audit")},
      {"mnuWCMonthly", "frmDateRange", code("wc_monthly")},
      {"mnuWCStat", "frmDateRange", code("wc_stat")},
      {"mnuWCWeekly", "frmDateRange", code("wc_weekly")},
      {"mnuWCSonace", "frmDateRange", code("wc_sonace")},
      {"mnuWCPFAll", "frmDateRange", code("wc_pf_all")},
      {"mnuWCPFAR", "frmDateRange", code("wc_pf_ar")},
      {"mnuAcompIncome", "frmDateRange", code("ACOMP_INCOME")},
      {"mnuAccomplishment", "frmDateRange", code("ACCOMPLISHMENT")},
      {"mnuAnnualSummary", "frmDateRange", code("ANNUALSUMMARY")},
      {"mnuAnnualDetailed", "frmDateRange", code("ANNUALDETAILED")},
      {"cmdCash", "frmCashList", {}},
      {"cmdWalkInUpdate", "frmWalkInUpdate", {}},
      {"cmdSlip", "frmVerifySlip", {}},
      {"cmdLedger", "frmLedger", {}},
      {"cmdCensus", "frmCensus", {}},
  };
  enableEverything();
  QString dailyTypeSeen;
  for (const char* name : {"frmAssess", "frmInPatient", "mnuResultFormatted", "RetrieveResult", "frmVerificationList",
                           "frmDateRange", "frmInterpretBuild", "frmDefaultRadio", "frmExamBuild", "frmBuildFilms",
                           "frmTransaction", "frmRequestFormPackage", "frmAssessStatus", "frmBuildFormFormats",
                           "frmCashList", "frmWalkInUpdate", "frmVerifySlip", "frmLedger", "frmCensus"})
    openers.add(QLatin1String(name));
  openers.add(QStringLiteral("frmDaily"), {}, [&](const QVariantMap&) { dailyTypeSeen = Globals::gstrDailyReportType; });
  main().ui->cmdPrepaid->show();
  for (const Case& c : cases) {
    // Both lists are cleared each case, so argsOf[0] always holds this command's arguments.
    openers.opened.clear();
    openers.argsOf.clear();
    click(QLatin1String(c.command));
    ASSERT_EQ(openers.opened, QStringList{QLatin1String(c.opener)}) << c.command;
    EXPECT_EQ(openers.argsOf[0], c.args) << c.command;
    if (c.dailyType) {
      EXPECT_EQ(dailyTypeSeen, QLatin1String(c.dailyType));
    }
  }
  // The charge-slip settings button has no action; off menu items do nothing; the commands no
  // right enables, and the Daily Census panel's (reached only through one of them), do
  // nothing even when drawn enabled.
  openers.opened.clear();
  // Shown so its two buttons can be tried; they must still open nothing.
  main().ui->pctDailyCensus->show();
  for (const char* name : {"cmdChargeSlipSettings", "mnuResultFree", "mnuChargeslipSettings", "btnInterpretation",
                           "btnExam", "btnFilms", "btnBorrow", "btnAdjust", "btnWaste", "cmdInDaily", "cmdOutDaily"}) {
    // Widgets are forced enabled so the handler itself is tested rather than the disabled state;
    // actions are clicked as they are.
    if (auto* w = main().findChild<QWidget*>(QLatin1String(name))) w->setEnabled(true);
    click(QLatin1String(name));
  }
  EXPECT_TRUE(openers.opened.isEmpty()) << qPrintable(openers.opened.join(QLatin1Char(',')));
  // None of these set the slip-settings flag or the daily report type.
  EXPECT_TRUE(Globals::gstrSlipSettingsFromMenu.isEmpty());
  EXPECT_TRUE(dailyTypeSeen.isEmpty());
}

// No opener is added in this test, so each click must end with no message and no database
// statement.
TEST_F(MainWindow, CommandsWithoutARegisteredWindowDoNothing) {
  enableEverything();
  db->rec->clear();
  for (const char* name : {"btnAssessment", "btnResultEntry", "btnInquiry", "btnCancellation", "btnAdjust", "btnBorrow",
                           "mnuReportAudit", "cmdPrepaid"})
    click(QLatin1String(name));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(db->rec->statements().isEmpty());
}

TEST_F(MainWindow, CancellationHandsTheFoundRequestOver) {
  // The search's result map carries the found request's values.
  openers.add(QStringLiteral("clsRequestSearch"),
              {{QStringLiteral("Valid"), true},
               {QStringLiteral("HospNum"), QStringLiteral("100001")},
               {QStringLiteral("IDNum"), QStringLiteral("2600101")},
               {QStringLiteral("RefNum"), QStringLiteral("C815W")},
               {QStringLiteral("TransDate"), QStringLiteral("12/09/2026")}});
  openers.add(QStringLiteral("frmCancelChargeSlip"));
  Globals::gstrRevenueID = QStringLiteral("WC");
  main().CancelRequest();
  ASSERT_EQ(openers.opened, (QStringList{"clsRequestSearch", "frmCancelChargeSlip"}));
  // The search opens in cancel mode for the revenue ID set just above, with empty criteria.
  EXPECT_EQ(openers.argsOf[0], (QVariantMap{{"RevenueID", "WC"}, {"CancelMode", true}, {"Criteria", QString()}}));
  // The found values go on to the cancel window, with an empty RoomID.
  EXPECT_EQ(openers.argsOf[1], (QVariantMap{{"HospNum", "100001"},
                                            {"IDNum", "2600101"},
                                            {"RefNum", "C815W"},
                                            {"TransDate", "12/09/2026"},
                                            {"RoomID", QString()}}));
}

TEST_F(MainWindow, CancellationWithoutARequestEndsQuietly) {
  // A search returning Valid false stops the road before the cancel window.
  openers.add(QStringLiteral("clsRequestSearch"), {{QStringLiteral("Valid"), false}});
  openers.add(QStringLiteral("frmCancelChargeSlip"));
  main().CancelRequest();
  EXPECT_EQ(openers.opened, QStringList{"clsRequestSearch"});
}

TEST_F(MainWindow, FilmCountsAreSavedForThePickedRequest) {
  // The request the counts are saved against.
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, RevenueID) VALUES (17, '100001', 'WC')"));
  openers.add(QStringLiteral("frmRequestMaster"), {{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "AQUINO, LORNA DIAZ"}});
  openers.add(QStringLiteral("frmRequestFile"), {{"Valid", true}, {"ResultCode", "17"}});
  const QVariantMap counts{{"Valid", true}, {"Film1", 0}, {"Film2", 2}, {"Film3", 0}, {"Film4", 1},
                           {"Film5", 0}, {"Film6", 0}, {"Film7", 3}};
  openers.add(QStringLiteral("frmFilmsUsedEntry"), counts);
  openers.add(QStringLiteral("frmFilmsWasteEntry"), counts);
  // (No right enables the two buttons: the window's procedure is run as they would run it.)
  main().FilmAdjustOrWaste = 1;
  main().SaveFilmAdjustmentOrWaste();
  // argsOf[0] is the patient picker's; the file picker gets the picked ResultCode as HospNum and
  // RecordName as PatientName, and the count window the picked request number.
  EXPECT_EQ(openers.argsOf[1], (QVariantMap{{"HospNum", "100001"}, {"PatientName", "AQUINO, LORNA DIAZ"}}));
  EXPECT_EQ(openers.argsOf[2], (QVariantMap{{"RequestNum", "17"}}));
  const auto used = db->rec->matching(QStringLiteral("spRadio_UpdateFilmsUsed"));
  ASSERT_EQ(used.size(), 1);
  EXPECT_EQ(used[0].text(), QStringLiteral("RADIOLOGY..spRadio_UpdateFilmsUsed"));
  // Counts go as text with a leading space, 2 as " 2", the request number as plain "17", and the
  // first value empty.
  EXPECT_EQ(used[0].values(), (QVariantList{"", "17", " 0", " 2", " 0", " 1", " 0", " 0", " 3"}));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT Film2 || ',' || Film4 || ',' || Film7 FROM RADIOLOGY..tbOBULRequest "
                                      "WHERE RequestNum = 17")),
            QStringLiteral("2,1,3"));
  // Kind 2 writes the waste columns: Film7's 3 lands in FilmWaste7.
  main().FilmAdjustOrWaste = 2;
  main().SaveFilmAdjustmentOrWaste();
  EXPECT_EQ(openers.opened.last(), QStringLiteral("frmFilmsWasteEntry"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FilmWaste7 FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 17")),
            QStringLiteral("3"));

  // A request deleted while its counts were typed takes none: the save is not saved, and says
  // so (the program's handler shows the message).
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 17"));
  // Both kinds must throw db::NotSaved once the row is gone, so a save that changes no row is
  // reported rather than passed as done.
  for (int kind : {1, 2}) {
    main().FilmAdjustOrWaste = kind;
    try {
      main().SaveFilmAdjustmentOrWaste();
      ADD_FAILURE() << kind << ": counts for no request went as saved";
    } catch (const db::NotSaved& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Nothing was saved: this record was deleted or changed since it was loaded, "
                                            "perhaps at another workstation."));
    }
  }
}

TEST_F(MainWindow, FilmRoadStopsWhenAPickerIsClosed) {
  openers.add(QStringLiteral("frmRequestMaster"), {{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "X"}});
  // The file picker closing with Valid false ends the road before any count window, and no
  // statement is sent.
  openers.add(QStringLiteral("frmRequestFile"), {{"Valid", false}, {"ResultCode", "17"}});
  openers.add(QStringLiteral("frmFilmsUsedEntry"), {{"Valid", true}});
  openers.add(QStringLiteral("frmBorrow"));
  main().FilmAdjustOrWaste = 1;
  db->rec->clear();
  main().SaveFilmAdjustmentOrWaste();
  main().OpenBorrowedFilm();
  // Both roads stop at the file picker: patient then file, twice, never frmFilmsUsedEntry or
  // frmBorrow.
  EXPECT_EQ(openers.opened, (QStringList{"frmRequestMaster", "frmRequestFile", "frmRequestMaster", "frmRequestFile"}));
  EXPECT_TRUE(db->rec->statements().isEmpty());
}

TEST_F(MainWindow, BorrowedFilmOpensTheLoanForThePickedRequest) {
  openers.add(QStringLiteral("frmRequestMaster"), {{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "X"}});
  openers.add(QStringLiteral("frmRequestFile"), {{"Valid", true}, {"ResultCode", "21"}});
  openers.add(QStringLiteral("frmBorrow"));
  main().OpenBorrowedFilm();
  // The request number from the file picker is the loan window's only argument.
  EXPECT_EQ(openers.argsOf.last(), (QVariantMap{{"RequestNum", "21"}}));
}

}  // namespace
