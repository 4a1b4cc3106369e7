/*
 * Checks log-in, the lock screen, user rights and the user rights editor through the main window
 * and frmUserRights. The Rights fixture seeds three users: ann (E1) with rights 1 and 2, bob (E2)
 * with 4, 5 and 19, and boss (A9) with 22 plus a password-rights row. Scripted handlers answer the
 * log-in and administrator dialogs with whatever credentials a test stored last. Locking and
 * unlocking as another user must swap the name, rights, open panels and the connection used by the
 * timed checks. The editor tests cover picking an employee, marking rights, saving, searching and
 * closing.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <QApplication>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "shell/frmStandBy.h"
#include "shell/frmUserRights.h"
#include "ui_frmUserRights.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

using namespace testing_support;

namespace {

class Rights : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Every log-in gets a connection of its own over the one database.
    clsCurrentUser::setConnectionFactory(
        [this] { return std::shared_ptr<db::Connection>(std::make_shared<db::RecordingConnection>(db->conn)); });
    // The fourth value is what the main window's user label shows (" User : AN"), and the last two
    // appear in the editor as "last, first".
    db->addUser(QStringLiteral("E1"), QStringLiteral("ann"), QStringLiteral("pw1"), QStringLiteral("AN"),
                QStringLiteral("ALBA"), QStringLiteral("ANN"));
    db->addUser(QStringLiteral("E2"), QStringLiteral("bob"), QStringLiteral("pw2"), QStringLiteral("BB"),
                QStringLiteral("BUENO"), QStringLiteral("BOB"));
    db->addUser(QStringLiteral("A9"), QStringLiteral("boss"), QStringLiteral("pw9"), QStringLiteral("BS"),
                QStringLiteral("CASTRO"), QStringLiteral("BEA"));
    // Only boss gets the PASSWORD rights row with 00 and 1, the same codes the administrator check
    // sets, so only boss passes it; each rights string lists right numbers, each led by a pipe.
    db->sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordRights VALUES ('A9', '00', '1');"
                           "INSERT INTO RADIOLOGY..tbOBUserRights (EmployeeID, EmployeeRights) VALUES "
                           "('E1', '|1|2'), ('E2', '|4|5|19'), ('A9', '|22');"));
    // The handlers read the credential fields when a dialog appears, not when they are registered,
    // so a later nextLogIn or admin change applies to the next dialog.
    answerDialogs();
  }
  // The log-in dialogs are answered with the credentials the test sets last.
  void answerDialogs() {
    for (const QString& name : {QStringLiteral("frmLogin"), QStringLiteral("frmAdminCheck")})
      script->allowModal(name, [this, name](QDialog* d) {
        // One handler serves both dialog names; the administrator dialog takes the admin pair and
        // the log-in dialog the login pair, and the dialog's result after OK is returned as its
        // answer.
        const bool admin = name == QLatin1String("frmAdminCheck");
        d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(admin ? adminName : loginName);
        d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(admin ? adminPassword : loginPassword);
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return d->result();
      });
  }
  // Only stores the credentials; nothing logs in until a log-in dialog is shown.
  void nextLogIn(const QString& name, const QString& password) {
    loginName = name;
    loginPassword = password;
  }
  QString loginName, loginPassword, adminName, adminPassword;
  // Uses EXPECT rather than ASSERT on startUp, so a failed start is reported while the caller
  // still gets the window.
  frmMain& startAs(const QString& name, const QString& password) {
    nextLogIn(name, password);
    frmMain& m = frmMain::instance();
    EXPECT_TRUE(m.startUp());
    return m;
  }
  static bool on(frmMain& m, const char* name) {
    return UserRights::isEnabled(UserRights::command(m, QLatin1String(name)));
  }
  // Turns each selected row's text into its key with itemKey, in list order, so comparisons are by
  // right number.
  static QStringList marked(frmUserRights& w) {
    QStringList keys;
    for (int k = 0; k < w.ui->lstRights->count(); ++k)
      if (w.ui->lstRights->item(k)->isSelected()) keys << frmUserRights::itemKey(w.ui->lstRights->item(k)->text());
    return keys;
  }
  // Finds the row whose second column holds the employee code, makes it current, and runs the pick
  // handler as a user's pick would.
  static void pickRow(frmUserRights& w, const QString& code) {
    for (int r = 0; r < w.ui->grdUsers->rowCount(); ++r)
      if (w.ui->grdUsers->item(r, 1)->text() == code) {
        w.ui->grdUsers->setCurrentCell(r, 1);
        w.grdUsers_Pick();
        return;
      }
    ADD_FAILURE() << "no row for " << qPrintable(code);
  }
  // Types the text into the search box and runs the search handler directly.
  static void search(frmUserRights& w, const QString& text) {
    w.ui->txtEmployeeID->setText(text);
    w.cmdSearch_Click();
  }
};

// ---- Lock screen ----

// The checks behind the main window work on a connection of their own for whoever is logged
// in: an unlock closes the one of the log-in before at once, the next check opens its own, and
// the program's end closes it.
TEST_F(Rights, TheChecksConnectionGoesWithItsLogIn) {
  // Two connections are handed out in order; opened.at throws if a third is ever asked for.
  const std::vector<std::shared_ptr<db::RecordingConnection>> opened{
      std::make_shared<db::RecordingConnection>(db->openAnother()),
      std::make_shared<db::RecordingConnection>(db->openAnother())};
  std::atomic<int> made{0};
  shell::NoticeService::setConnectionFactory([&]() -> std::shared_ptr<db::Connection> { return opened.at(made++); });
  // Counts the recorded pending-check calls on one connection, showing which log-in's connection
  // each check used.
  const auto checks = [](db::RecordingConnection& c) {
    return c.matching(QStringLiteral("spRadio_CheckPending")).size();
  };
  frmMain& m = startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  ASSERT_TRUE(checked([&] { m.tmrTimer_Timer(); }));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(checks(*opened[0]), 1);

  // While locked, the lock dialog switches the credentials to bob and clicks OK, so the unlock
  // logs bob in.
  script->onModal(QStringLiteral("frmStandBy"), [&](QDialog* d) {
    nextLogIn(QStringLiteral("bob"), QStringLiteral("pw2"));
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return d->result();
  });
  m.ui->mnuLock->trigger();
  ASSERT_EQ(Globals::employeeCode(), QStringLiteral("E2"));
  // Bob's unlock must already have closed ann's connection, before any new check runs.
  EXPECT_EQ(opened[0]->state(), db::Connection::Closed) << "ann's checks kept their connection";
  ASSERT_TRUE(checked([&] { m.tmrTimer_Timer(); }));
  EXPECT_EQ(made, 2);
  // The second check went to the second connection and added nothing to ann's.
  EXPECT_EQ(checks(*opened[0]), 1);
  EXPECT_EQ(checks(*opened[1]), 1);
  EXPECT_EQ(opened[1]->state(), db::Connection::Open);

  // Answers Yes to the question raised when the program ends, so command6_Click goes through to
  // the end.
  script->answer(QMessageBox::Yes);
  m.command6_Click();
  ASSERT_TRUE(m.ended());
  EXPECT_EQ(opened[1]->state(), db::Connection::Closed) << "the checks' connection outlived the program";
}

TEST_F(Rights, UnlockingAsAnotherUserBringsTheirNameAndRights) {
  frmMain& m = startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  // Ann's rights 1 and 2 turn on the assessment and out-patient request buttons but not result
  // entry.
  ASSERT_EQ(m.lblUser->text(), QStringLiteral(" User : AN"));
  ASSERT_TRUE(on(m, "btnAssessment") && on(m, "btnOutRequest") && !on(m, "btnResultEntry"));

  bool checkedWhileLocked = false;
  script->onModal(QStringLiteral("frmStandBy"), [&](QDialog* d) {
    // Records whether the lock menu item shows as checked while the lock dialog is up.
    checkedWhileLocked = m.ui->mnuLock->isChecked();
    auto* unlock = d->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // A wrong password: the lock stays, nobody is logged in, the polls rest.
    nextLogIn(QStringLiteral("bob"), QStringLiteral("wrong"));
    // The window is set back to normal so the check below can show that a failed unlock maximizes
    // it again.
    m.setWindowState(Qt::WindowNoState);
    unlock->click();
    EXPECT_FALSE(Globals::gobjUser->Connected());
    EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(d->close()) << "the lock screen cannot be closed without a log-in";
    // The timers are run while nobody is logged in; the expected single error message at the end
    // shows they add no messages.
    m.tmrTimer_Timer();
    m.tmrNotice_Timer();
    // Then bob logs in.
    nextLogIn(QStringLiteral("bob"), QStringLiteral("pw2"));
    unlock->click();
    return d->result();
  });
  m.ui->mnuLock->trigger();

  EXPECT_TRUE(checkedWhileLocked);
  EXPECT_FALSE(m.ui->mnuLock->isChecked());
  EXPECT_TRUE(frmStandBy::instance().Unlocked);
  EXPECT_EQ(Globals::employeeCode(), QStringLiteral("E2"));
  EXPECT_EQ(m.lblUser->text(), QStringLiteral(" User : BB"));
  // Each command is checked again after bob's rights replace ann's; bob's 4, 5 and 19 leave
  // assessment and out-patient request off.
  EXPECT_FALSE(on(m, "btnAssessment")) << "ann's rights must not stay with bob";
  EXPECT_FALSE(on(m, "btnOutRequest"));
  EXPECT_TRUE(on(m, "btnResultEntry"));
  EXPECT_TRUE(on(m, "btnInquiry"));
  EXPECT_TRUE(on(m, "mnuReportAssess"));
  // Only the wrong password's attempt produced the invalid-credentials message, exactly once.
  EXPECT_EQ(script->texts().count(QStringLiteral("Invalid user name or password.")), 1);
}

TEST_F(Rights, UnlockingAsTheSameUserKeepsEverything) {
  frmMain& m = startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  script->onModal(QStringLiteral("frmStandBy"), [&](QDialog* d) {
    nextLogIn(QStringLiteral("ann"), QStringLiteral("pw1"));
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return d->result();
  });
  m.mnuLock_Click();
  EXPECT_EQ(m.lblUser->text(), QStringLiteral(" User : AN"));
  // The same user's unlock leaves the label and every checked button as before, and the lock
  // screen is hidden afterwards.
  EXPECT_TRUE(on(m, "btnAssessment") && on(m, "btnOutRequest") && !on(m, "btnResultEntry"));
  EXPECT_TRUE(frmStandBy::instance().isHidden());
}

// Whatever stood on the screen at the lock obeys the rights of whoever unlocks: the
// out-patient options ann opened close for bob, who may not open them, and their commands,
// drawn again as they stood, do nothing by any route. Ann unlocking keeps them open.
TEST_F(Rights, AnUnlockByAUserWithoutTheRightLeavesNothingOfTheFirstUsersCommands) {
  FakeOpeners openers;
  openers.add(QStringLiteral("frmCashList"));
  openers.add(QStringLiteral("cmdCharge"));
  frmMain& m = startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  showActive(&m);
  auto lockAndUnlockAs = [&](const QString& name, const QString& password) {
    // setModal replaces any earlier lock-dialog handler, so each call unlocks as the given user.
    script->setModal(QStringLiteral("frmStandBy"), [&, name, password](QDialog* d) {
      nextLogIn(name, password);
      d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      return d->result();
    });
    m.mnuLock_Click();
    showActive(&m);
  };
  // Opening the out-patient options shows pctOutType and disables the main menu panel, as the
  // checks after ann's unlock confirm.
  m.ui->btnOutRequest->click();
  ASSERT_FALSE(m.ui->pctOutType->isHidden());
  lockAndUnlockAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  EXPECT_FALSE(m.ui->pctOutType->isHidden()) << "the same user finds the panel as she left it";
  EXPECT_FALSE(m.ui->pctMainMenu->isEnabled());

  lockAndUnlockAs(QStringLiteral("bob"), QStringLiteral("pw2"));
  EXPECT_TRUE(m.ui->pctOutType->isHidden()) << "bob may not open the out-patient options";
  EXPECT_TRUE(m.ui->pctMainMenu->isEnabled());
  EXPECT_FALSE(on(m, "btnOutRequest"));

  // The panel is put back by hand as ann left it, so the loop can prove that bob's clicks,
  // double-clicks, keys and direct click() on each visible, enabled button open nothing.
  m.ui->pctOutType->show();
  m.ui->pctMainMenu->setEnabled(false);
  for (QPushButton* b : {m.ui->cmdCash, m.ui->cmdCharge}) {
    SCOPED_TRACE(b->objectName().toStdString());
    ASSERT_TRUE(b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseDClick(b, Qt::LeftButton);
    b->setFocus(Qt::TabFocusReason);
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(b, k);
    b->click();
    EXPECT_TRUE(openers.opened.isEmpty()) << qPrintable(openers.opened.join(QLatin1Char(',')));
  }
  EXPECT_TRUE(script->messages.isEmpty());
  // Ann again: the same buttons work.
  lockAndUnlockAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  m.ui->btnOutRequest->click();
  m.ui->cmdCash->click();
  // Only cmdCash was pressed for ann, so the cash list is the one entry.
  EXPECT_EQ(openers.opened, QStringList{QStringLiteral("frmCashList")});
}

// ---- User settings ----

TEST_F(Rights, UserSettingsNeedAnAdministrator) {
  frmMain& m = startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  auto answerAdmin = [&](const QString& name, const QString& password) {
    adminName = name;
    adminPassword = password;
  };
  // Bob has no password-rights row, so the administrator check refuses him with one "Access
  // denied!" message, and the editor never opens.
  answerAdmin(QStringLiteral("bob"), QStringLiteral("pw2"));  // no administrator right
  m.findChild<QAction*>(QStringLiteral("mnuUserSettings"))->trigger();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Access denied!"));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Unauthorized user"));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmUserRights")));
  // The check is set up with department 00, right 1, employee right 30 and its title before the
  // dialog, matching boss's seeded row.
  EXPECT_EQ(Globals::gobjBrisko->PasswordDeptcode, QStringLiteral("00"));
  EXPECT_EQ(Globals::gobjBrisko->PasswordRightCode, QStringLiteral("1"));
  EXPECT_EQ(Globals::gobjBrisko->EmployeeRightCode, QStringLiteral("30"));
  EXPECT_EQ(Globals::gobjBrisko->Passwordtitle, QStringLiteral("Administrator Rights Only"));

  answerAdmin(QStringLiteral("boss"), QStringLiteral("pw9"));
  m.mnuUserSettings_Click();
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmUserRights")));
  // Boss passes, so the editor opens and no second message is added.
  EXPECT_EQ(script->messages.size(), 1);
}

TEST_F(Rights, PickShowsTheEmployeesSavedRightsAndSaveStoresThem) {
  startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  // Right 15 is written into bob's row to show that numbers missing from the catalogue are neither
  // marked nor kept.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBUserRights SET EmployeeRights = '|4|15|19' WHERE EmployeeID = 'E2'"));
  frmUserRights& w = frmUserRights::instance();
  w.ensureLoaded();
  // The catalogue, active rows only, in number order, each keyed by its ID at the far right.
  ASSERT_EQ(w.ui->lstRights->count(), 21);
  EXPECT_TRUE(w.ui->lstRights->item(0)->text().startsWith(QStringLiteral("Assessment     ")));
  EXPECT_EQ(frmUserRights::itemKey(w.ui->lstRights->item(9)->text()), QStringLiteral("10"));
  EXPECT_EQ(frmUserRights::itemKey(w.ui->lstRights->item(20)->text()), QStringLiteral("23"));
  // Before any pick, the rights frame and Save stay disabled.
  EXPECT_FALSE(w.ui->fraRights->isEnabled());
  EXPECT_FALSE(w.ui->cmdSave->isEnabled());
  const auto* keys = w.findChild<QLabel*>(QStringLiteral("lblKeys"));
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->text(), QStringLiteral("Press   F10 - Build Form Formats             F12 - Add Rights  F2 - Setup"));
  EXPECT_TRUE(keys->isVisibleTo(&w));

  search(w, QStringLiteral("BUE"));
  ASSERT_EQ(w.ui->grdUsers->rowCount(), 1);
  EXPECT_EQ(w.ui->grdUsers->item(0, 2)->text(), QStringLiteral("BUENO, BOB"));
  // Picking fills the employee box, hides the result list and enables Save.
  pickRow(w, QStringLiteral("E2"));
  EXPECT_EQ(w.ui->txtEmployee->text(), QStringLiteral("BUENO, BOB"));
  EXPECT_TRUE(w.ui->fmeUsers->isHidden());
  EXPECT_TRUE(w.ui->cmdSave->isEnabled());
  EXPECT_EQ(marked(w), (QStringList{"4", "19"})) << "15 is not offered, so it is not marked";

  w.ui->lstRights->item(0)->setSelected(true);
  // Ann's own rights are changed behind the editor's back to show that the save reloads the
  // logged-in user's rights from the database.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBUserRights SET EmployeeRights = '|6' WHERE EmployeeID = 'E1'"));
  w.cmdSave_Click();
  // Row 0 (key 1) was added, 15 was dropped as not offered, and UpdatedBy is E1, the logged-in
  // user, not the edited employee.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT EmployeeRights || '/' || UpdatedBy FROM RADIOLOGY..tbOBUserRights "
                                      "WHERE EmployeeID = 'E2'")),
            QStringLiteral("|1|4|19/E1"));
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("User Rights Updated"));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Message"));
  // After saving, the window unloads itself.
  EXPECT_FALSE(w.isLoaded());
  // The logged-in user's own rights were loaded again after the save.
  frmMain& m = frmMain::instance();
  // With ann's row now |6, the verify command turns on and assessment turns off.
  EXPECT_TRUE(on(m, "btnVerify"));
  EXPECT_FALSE(on(m, "btnAssessment"));
}

TEST_F(Rights, MarksOfAnEarlierPickNeverCarryOver) {
  startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  frmUserRights& w = frmUserRights::instance();
  w.ensureLoaded();
  search(w, QString());
  pickRow(w, QStringLiteral("E2"));
  EXPECT_EQ(marked(w), (QStringList{"4", "5", "19"}));
  // Select-all marks all 21 rows, and the next pick must clear them and uncheck the box.
  w.ui->chkSelectAll->click();
  EXPECT_EQ(marked(w).size(), 21);
  search(w, QString());
  pickRow(w, QStringLiteral("E1"));
  EXPECT_EQ(marked(w), (QStringList{"1", "2"}));
  EXPECT_FALSE(w.ui->chkSelectAll->isChecked());
  // An employee with no rights row: nothing marked; saving with nothing marked stores "".
  search(w, QString());
  ASSERT_GT(w.ui->grdUsers->rowCount(), 2);
  // With A9's rights row deleted, the pick marks nothing, and the save then stores an empty string
  // for A9 while E1's row is left alone.
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = 'A9'"));
  pickRow(w, QStringLiteral("A9"));
  EXPECT_TRUE(marked(w).isEmpty());
  w.cmdSave_Click();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT '[' || EmployeeRights || ']' FROM RADIOLOGY..tbOBUserRights "
                                      "WHERE EmployeeID = 'A9'")),
            QStringLiteral("[]"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT EmployeeRights FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = 'E1'")),
            QStringLiteral("|1|2"));
}

TEST_F(Rights, SaveIsOnlyForThePickedEmployee) {
  startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  frmUserRights& w = frmUserRights::instance();
  w.ensureLoaded();
  // A save with nobody picked must write nothing and show no message.
  w.cmdSave_Click();  // nobody picked
  search(w, QString());
  pickRow(w, QStringLiteral("E2"));
  // The user types another search in the box: the pick ends, Save waits for a new one.
  w.show();
  QApplication::setActiveWindow(&w);
  w.ui->txtEmployeeID->setFocus();
  w.ui->txtEmployeeID->selectAll();
  // Typing into the search box ends the pick, disabling Save and the rights frame; the direct save
  // that follows must not create a row for ZZ9 or change bob's.
  QTest::keyClicks(w.ui->txtEmployeeID, QStringLiteral("ZZ9"));
  EXPECT_FALSE(w.ui->cmdSave->isEnabled());
  EXPECT_FALSE(w.ui->fraRights->isEnabled());
  w.cmdSave_Click();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = 'ZZ9'")),
            QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT EmployeeRights FROM RADIOLOGY..tbOBUserRights WHERE EmployeeID = 'E2'")),
            QStringLiteral("|4|5|19"));
  EXPECT_TRUE(script->messages.isEmpty());
  // A search that finds nobody leaves the list as it was and says nothing.
  const int rows = w.ui->grdUsers->rowCount();
  // The box still holds ZZ9, so this search finds nobody and must keep the earlier rows and stay
  // silent.
  w.cmdSearch_Click();
  EXPECT_EQ(w.ui->grdUsers->rowCount(), rows);
  EXPECT_TRUE(script->messages.isEmpty());
  w.unload();
}

// The window closes itself (Save) or by "&Close", not on Esc.
TEST_F(Rights, EscDoesNotCloseTheWindow) {
  startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  frmUserRights& w = frmUserRights::instance();
  w.ensureLoaded();
  w.show();
  QApplication::setActiveWindow(&w);
  w.ui->txtEmployeeID->setFocus();
  // Escape is sent both to the search box and to the window; neither may unload or hide it.
  QTest::keyClick(w.ui->txtEmployeeID, Qt::Key_Escape);
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.isVisible());
  w.ui->cmdClose->click();
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(Rights, SearchSendsTheTypedTextAsAValue) {
  startAs(QStringLiteral("ann"), QStringLiteral("pw1"));
  frmUserRights& w = frmUserRights::instance();
  w.ensureLoaded();
  // The quoted OR text is matched as a literal value, so no employee matches, the list stays
  // empty, and the result list stays shown.
  search(w, QStringLiteral("x' OR '1'='1"));
  EXPECT_EQ(w.ui->grdUsers->rowCount(), 0);
  EXPECT_FALSE(w.ui->fmeUsers->isHidden());
}

}  // namespace
