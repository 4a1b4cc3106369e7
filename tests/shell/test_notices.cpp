#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"

#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/Relay.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

// A sound player that writes down what it was asked to do.
struct PlayerLog {
  QStringList calls;
  bool output = true;
  bool opens = true;
};
class FakePlayer : public ui::SoundPlayer {
 public:
  explicit FakePlayer(std::shared_ptr<PlayerLog> log) : log_(std::move(log)) {}
  bool hasOutput() override { return log_->output; }
  bool open(const QString& path) override {
    log_->calls << QStringLiteral("open ") + QFileInfo(path).fileName();
    return log_->opens;
  }
  void play() override { log_->calls << QStringLiteral("play"); }
  void stop() override { log_->calls << QStringLiteral("stop"); }
  void close() override { log_->calls << QStringLiteral("close"); }

 private:
  std::shared_ptr<PlayerLog> log_;
};

class Notices : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn(QStringLiteral("E5"));
    player = std::make_shared<PlayerLog>();
    shell::NoticeService::setPlayerFactory([p = player] { return std::make_unique<FakePlayer>(p); });
    alert = tmp.filePath(QStringLiteral("Dangerous.mp3"));
    QFile f(alert);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ID3");
    m().notices().setAlertFile(alert);
    // The checks' own connection, its statements recorded.
    checks = std::make_shared<db::RecordingConnection>(db->openAnother());
    shell::NoticeService::setConnectionFactory([c = checks] { return c; });
  }
  void TearDown() override {
    // The checks end with the main window, before their connection goes.
    ui::resetInstances();
    shell::NoticeService::setConnectionFactory(nullptr);
    checks.reset();
    shell::NoticeService::setPlayerFactory(nullptr);
    ShellTest::TearDown();
  }
  frmMain& m() { return frmMain::instance(); }
  // The status line's word of a failing check, while it stands.
  QString checkFailed() { return m().lblCheckFailed->isHidden() ? QString() : m().lblCheckFailed->text(); }
  void pending(int n) {
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULRequest"));
    for (int i = 0; i < n; ++i) db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RevenueID, Status) VALUES ('WC', 'P')"));
  }
  void discharge(int n) {
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioDischargeNotice"));
    for (int i = 0; i < n; ++i)
      db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioDischargeNotice (IDNum, RevenueID) VALUES ('2600103', 'WC')"));
  }
  void prepaid(int n) {
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioPrepaidRequest"));
    for (int i = 0; i < n; ++i)
      db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioPrepaidRequest (RefNum, RevenueID) VALUES ('C9%1W', 'WC')").arg(i));
  }
  QTemporaryDir tmp;
  QString alert;
  std::shared_ptr<PlayerLog> player;
  FakeOpeners openers;
  std::shared_ptr<db::RecordingConnection> checks;
};

const QString kCheckFailed = QStringLiteral("The pending requests and notices could not be checked: ");

TEST_F(Notices, PendingPollShowsAndHidesTheStrip) {
  frmMain& w = m();
  pending(3);
  discharge(1);
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  EXPECT_FALSE(w.ui->pctPending->isHidden());
  EXPECT_TRUE(w.tmrLight->isActive());
  EXPECT_EQ(player->calls, (QStringList{"open Dangerous.mp3", "play"}));
  EXPECT_TRUE(w.ui->btnDischarge->isVisibleTo(&w));

  // Every check that finds requests starts the sound again from its beginning.
  player->calls.clear();
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  EXPECT_EQ(player->calls, (QStringList{"stop", "close", "open Dangerous.mp3", "play"}));

  pending(0);
  player->calls.clear();
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  EXPECT_TRUE(w.ui->pctPending->isHidden());
  EXPECT_FALSE(w.tmrLight->isActive());
  EXPECT_EQ(player->calls, (QStringList{"stop", "close"}));
  EXPECT_FALSE(w.ui->btnDischarge->isVisibleTo(&w)) << "the Discharge button lies inside the strip";
  EXPECT_FALSE(w.ui->btnDischarge->isHidden());
  // On the checks' own connection: nothing goes through the user's.
  const auto sent = checks->matching(QStringLiteral("spRadio_CheckPending"));
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[0].values(), QVariantList{QStringLiteral("WC")});
  EXPECT_TRUE(db->rec->matching(QStringLiteral("spRadio_CheckPending")).isEmpty());
}

// Another workstation's request, saved on its own connection, shows at this one's next poll.
TEST_F(Notices, ARequestSavedAtAnotherWorkstationShowsAtTheNextPoll) {
  frmMain& w = m();
  pending(0);
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  ASSERT_TRUE(w.ui->pctPending->isHidden());
  const auto other = db->openAnother();
  {
    db::Transaction t(*other);
    other->execute(db::Statement::sql(
        QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RevenueID, Status) VALUES ('WC', 'P')")));
    t.commit();
  }
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  EXPECT_FALSE(w.ui->pctPending->isHidden());
}

TEST_F(Notices, TheAlertSoundsOnlyWhereItCan) {
  pending(1);
  // No file: no sound, no message.
  m().notices().setAlertFile(tmp.filePath(QStringLiteral("missing.mp3")));
  ASSERT_TRUE(checked([&] { m().tmrTimer_Timer(); }));
  EXPECT_FALSE(player->calls.contains(QStringLiteral("play")));
  // No audio output counts the same.
  m().notices().setAlertFile(alert);
  player->output = false;
  ASSERT_TRUE(checked([&] { m().tmrTimer_Timer(); }));
  EXPECT_FALSE(player->calls.contains(QStringLiteral("play")));
  EXPECT_TRUE(script->messages.isEmpty());
  // A file the player refuses: "Now Playing" at each check.
  player->output = true;
  player->opens = false;
  ASSERT_TRUE(checked([&] { m().tmrTimer_Timer(); }));
  ASSERT_TRUE(checked([&] { m().tmrTimer_Timer(); }));
  ASSERT_EQ(script->texts(), (QStringList{"Now Playing", "Now Playing"}));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_FALSE(player->calls.contains(QStringLiteral("play")));
}

TEST_F(Notices, TheTextScrollsOneLetterATick) {
  frmMain& w = m();
  const QString message = QStringLiteral("There are pending requests issued.");
  ASSERT_EQ(message.size(), 34);
  QStringList seen;
  for (int i = 0; i < 37; ++i) {
    w.tmrLight_Timer();
    seen << w.ui->Text1->text();
  }
  EXPECT_EQ(seen[0], QString());
  EXPECT_EQ(seen[1], QStringLiteral("T"));
  EXPECT_EQ(seen[2], QStringLiteral("Th"));
  EXPECT_EQ(seen[34], message);
  EXPECT_EQ(seen[35], message) << "the whole text stands one more tick";
  EXPECT_EQ(seen[36], QStringLiteral("T"));

  // The box holds the whole sentence, from its first letter, beside the Discharge button.
  w.ui->pctPending->show();
  w.ui->btnDischarge->show();
  w.ui->Text1->setText(message);
  (void)w.ui->Text1->grab();  // the box scrolls to its cursor when it is painted
  const int middle = w.ui->Text1->height() / 2;
  EXPECT_EQ(w.ui->Text1->cursorPositionAt(QPoint(1, middle)), 0) << "the text has scrolled";
  EXPECT_EQ(w.ui->Text1->cursorPositionAt(QPoint(w.ui->Text1->width() - 1, middle)), message.size());
  EXPECT_LE(w.ui->Text1->geometry().right(), w.ui->btnDischarge->x()) << "the button covers the text";
  EXPECT_TRUE(w.ui->pctPending->rect().contains(w.ui->btnDischarge->geometry()));
}

TEST_F(Notices, NoticePollShowsTheButtonsWithItsTimerStopped) {
  frmMain& w = m();
  discharge(2);
  prepaid(1);
  w.tmrNotice->start();
  ASSERT_TRUE(checked([&] {
    w.tmrNotice_Timer();
    EXPECT_FALSE(w.tmrNotice->isActive()) << "the notice check stops its timer while it works";
    EXPECT_TRUE(w.notices().checking());
  }));
  EXPECT_TRUE(w.tmrNotice->isActive());
  EXPECT_FALSE(w.ui->btnDischarge->isHidden());
  EXPECT_TRUE(w.tmrMerlin->isActive());
  EXPECT_FALSE(w.ui->cmdPrepaid->isHidden());
  const auto discharges = checks->matching(QStringLiteral("spRadio_LoadDischargeNoticeCount"));
  const auto prepaidChecks = checks->matching(QStringLiteral("spRadio_CheckPrepaidRequest"));
  ASSERT_EQ(discharges.size(), 1);
  ASSERT_EQ(prepaidChecks.size(), 1);
  EXPECT_EQ(discharges[0].values(), QVariantList{"WC"});
  EXPECT_EQ(prepaidChecks[0].values(), QVariantList{"WC"});

  // The 20-second timer shows the button again.
  w.ui->btnDischarge->hide();
  w.tmrMerlin_Timer();
  EXPECT_FALSE(w.ui->btnDischarge->isHidden());

  discharge(0);
  prepaid(0);
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  EXPECT_TRUE(w.ui->btnDischarge->isHidden());
  EXPECT_FALSE(w.tmrMerlin->isActive());
  EXPECT_TRUE(w.ui->cmdPrepaid->isHidden());
  EXPECT_TRUE(w.tmrNotice->isActive());
}

TEST_F(Notices, AFailedNoticeCheckKeepsPolling) {
  frmMain& w = m();
  w.tmrNotice->start();
  checks->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("Prepaid")); });
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  EXPECT_EQ(checkFailed(), kCheckFailed + QStringLiteral("Injected failure"));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(w.tmrNotice->isActive());
}

// A tick that comes while its check still waits on the checks' thread starts nothing: the one
// check shows what it found when it comes back, and the window's thread went on meanwhile.
TEST_F(Notices, ATickWhileItsCheckStillWaitsStartsNothing) {
  frmMain& w = m();
  pending(2);
  w.ui->pctPending->hide();
  QSemaphore reached, letGo;
  checks->failWhen([&](const db::Statement&) {
    reached.release();
    letGo.tryAcquire(1, 30000);
    return false;
  });
  ASSERT_TRUE(checked([&] {
    w.tmrTimer_Timer();
    ASSERT_TRUE(reached.tryAcquire(1, 30000)) << "the check never reached the database";
    for (int i = 0; i < 3; ++i) w.tmrTimer_Timer();
    EXPECT_TRUE(w.notices().checking());
    letGo.release();
  }));
  EXPECT_FALSE(w.ui->pctPending->isHidden());
  EXPECT_FALSE(w.notices().checking());
  EXPECT_EQ(checks->matching(QStringLiteral("spRadio_CheckPending")).size(), 1);
}

// The discharge road begins while a notice check still waits: what that check finds is not
// shown over the road's own check, and the timers stay as the road leaves them.
TEST_F(Notices, ANoticeCheckUnderWayWhenTheDischargeRoadBeginsShowsNothing) {
  frmMain& w = m();
  discharge(1);
  QSemaphore reached, letGo;
  checks->failWhen([&](const db::Statement&) {
    reached.release();
    letGo.tryAcquire(1, 30000);
    return false;
  });
  openers.add(QStringLiteral("frmDischargeNotice"), {{"Valid", true}, {"IDNum", "2600103"}},
              [&](const QVariantMap&) { shell::notices().pause(); });
  openers.add(QStringLiteral("frmClearPatient"), {}, [&](const QVariantMap&) {
    // The check, which finds the notice, comes back while the clearance window stands.
    letGo.release(2);
    EXPECT_TRUE(checked([] {}));
    EXPECT_FALSE(w.tmrNotice->isActive()) << "a check started the paused notice timer";
    EXPECT_TRUE(w.ui->btnDischarge->isHidden()) << "a check showed what it found behind the road";
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbRadioDischargeNotice SET Status = 'C'"));
    shell::notices().resume();
  });
  w.tmrNotice_Timer();
  ASSERT_TRUE(reached.tryAcquire(1, 30000)) << "the check never reached the database";
  w.ProcessDischargeNotice();
  EXPECT_TRUE(w.ui->btnDischarge->isHidden()) << "the road's own check found the notice cleared";
  EXPECT_TRUE(w.tmrNotice->isActive());
  EXPECT_FALSE(w.notices().checking());
}

// While the database does not answer every check fails, tick after tick: the status line says
// so once, with no box, and when the database answers again the notices come back by
// themselves and the line goes.
TEST_F(Notices, APollFailingTickAfterTickIsToldOnceAndComesBackByItself) {
  frmMain& w = m();
  pending(2);
  prepaid(1);
  w.ui->pctPending->hide();
  w.tmrTimer->start();
  w.tmrNotice->start();
  // Each time a check comes back: whether the status line tells a failure, and its text.
  QList<bool> told;
  QStringList texts;
  QObject::connect(&w.notices(), &shell::NoticeService::checkCameBack, [&] {
    told << !checkFailed().isEmpty();
    if (!checkFailed().isEmpty() && !texts.contains(checkFailed())) texts << checkFailed();
  });
  const auto tickBoth = [&](int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
      ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
    }
  };
  checks->failWhen([](const db::Statement&) { return true; }, QStringLiteral("The server does not answer"));
  tickBoth(3);
  EXPECT_EQ(told, QList<bool>(6, true));
  EXPECT_EQ(texts, QStringList{kCheckFailed + QStringLiteral("The server does not answer")});
  EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
  EXPECT_TRUE(w.tmrTimer->isActive());
  EXPECT_TRUE(w.tmrNotice->isActive());
  EXPECT_TRUE(w.ui->pctPending->isHidden() && w.ui->cmdPrepaid->isHidden()) << "nothing came through while it failed";

  // The server answers: the next ticks show the notices, with nothing asked of the user.
  checks->clearFailures();
  told.clear();
  tickBoth(1);
  EXPECT_EQ(told, (QList<bool>{false, false}));
  EXPECT_FALSE(w.ui->pctPending->isHidden());
  EXPECT_FALSE(w.ui->cmdPrepaid->isHidden());
  EXPECT_TRUE(script->messages.isEmpty());

  // A later outage is told again, once.
  checks->failWhen([](const db::Statement&) { return true; }, QStringLiteral("The server is gone"));
  told.clear();
  tickBoth(2);
  EXPECT_EQ(told, QList<bool>(4, true));
  EXPECT_EQ(checkFailed(), kCheckFailed + QStringLiteral("The server is gone"));
  EXPECT_TRUE(script->messages.isEmpty());
  w.tmrTimer->stop();
  w.tmrNotice->stop();
}

// During an outage a save fails and its error box stands while the timers' ticks fail too:
// the checks add no box over it, and say it in the status line.
TEST_F(Notices, ATickThatFailsWhileASavesErrorBoxStandsAddsNoBox) {
  frmMain& w = m();
  w.tmrTimer->start();
  w.tmrNotice->start();
  checks->failWhen([](const db::Statement&) { return true; }, QStringLiteral("The server does not answer"));
  const QString saveFailed = QStringLiteral("The request was not saved: nothing was posted and no charge-slip number "
                                            "was used.\n\nThe server does not answer");
  script->onMessage([&](const ui::Message& shown) {
    if (shown.text != saveFailed) return;
    EXPECT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
    EXPECT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  });
  // As a save shows its failure.
  ui::msg(saveFailed, QMessageBox::Ok, ui::Icon::Critical, QStringLiteral("Message"));
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  EXPECT_EQ(script->texts(), QStringList{saveFailed});
  EXPECT_EQ(checkFailed(), kCheckFailed + QStringLiteral("The server does not answer"));
  EXPECT_TRUE(w.tmrTimer->isActive());
  EXPECT_TRUE(w.tmrNotice->isActive());
  w.tmrTimer->stop();
  w.tmrNotice->stop();
}

// The server's host hangs. The check that meets it waits on its own thread until the command
// time-out, and the status line tells the lost link; for as long as the host stays away the
// window answers at every moment, a box is drawn as it opens, and once the host is back the
// notices come back by themselves and the line goes.
TEST_F(Notices, WhileTheServerGivesNoAnswerTheWindowAnswersAndTheNoticesComeBack) {
  if (!TestDb::onServer()) GTEST_SKIP() << "the host that hangs stands between the client and a server";
  // The checks' connection is opened as the user's: through the relay.
  shell::NoticeService::setConnectionFactory(nullptr);
  auto* direct = dynamic_cast<db::PgConnection*>(db->conn.get());
  ASSERT_TRUE(direct);
  Relay relay(*direct);
  ASSERT_TRUE(relay.started());
  // Through the relay, with a log-on that is given up after 10 seconds: a check that waited
  // for it would hold the window up that long.
  std::shared_ptr<db::Connection> through = db::connectServer(relay.through(db->dir(), 10), db::definitionsDir());
  Globals::gobjUser->signIn(through, user::Employee{QStringLiteral("tester"), QStringLiteral("E5"),
                                                    QStringLiteral("TINA TESTER"), QStringLiteral("TST")});
  frmMain& w = m();
  pending(2);
  through->setCommandTimeout(1);
  // The checks' connection is opened while the host answers.
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  ASSERT_EQ(checkFailed(), QString());
  w.ui->pctPending->hide();
  relay.stop();
  ASSERT_TRUE(checked([&] { w.tmrTimer_Timer(); }));
  EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
  EXPECT_TRUE(checkFailed().contains(QStringLiteral("was lost (the server gave no answer")))
      << qPrintable(checkFailed());

  // How long the event loop is held up at most, by the beats of a 10 ms timer, while the
  // checks tick every few tens of milliseconds.
  QElapsedTimer sinceBeat;
  qint64 longest = 0;
  QTimer beat;
  beat.setInterval(10);
  QObject::connect(&beat, &QTimer::timeout, [&] { longest = qMax(longest, sinceBeat.restart()); });
  int ticks = 0;
  QObject::connect(w.tmrTimer, &QTimer::timeout, [&] { ++ticks; });
  sinceBeat.start();
  beat.start();
  w.tmrTimer->start(30);
  w.tmrNotice->start(45);

  // A real box opens with the checks' ticks due (a save's failure, say): it is drawn before
  // they could have waited for a log-on, and stands while they tick behind it.
  script.reset();
  struct Drawn : QObject {
    QElapsedTimer opened;
    qint64 after = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* widget = qobject_cast<QWidget*>(o);
      if (e->type() == QEvent::Paint && after < 0 && widget && qobject_cast<QMessageBox*>(widget->window()))
        after = opened.elapsed();
      return false;
    }
  } drawn;
  qApp->installEventFilter(&drawn);
  int ticksAtOpen = -1;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (ticksAtOpen < 0) ticksAtOpen = ticks;
    // Closed once drawn and ticked behind; or after half a minute, so a box never drawn fails.
    if ((drawn.after >= 0 && ticks >= ticksAtOpen + 5) || drawn.opened.elapsed() > 30000) box->reject();
  });
  closer.start();
  // The checks' ticks are due as the box opens.
  QThread::msleep(100);
  drawn.opened.start();
  ui::showError(QStringLiteral("The request was not saved."));
  closer.stop();
  qApp->removeEventFilter(&drawn);
  script = std::make_unique<UiScript>();
  EXPECT_GE(drawn.after, 0) << "the box was never drawn";
  EXPECT_LT(drawn.after, 5000) << "the box was drawn " << drawn.after << " ms after it opened";

  // The outage goes on for a few more ticks; then the host is back.
  const int before = ticks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 10; }, 60000));
  EXPECT_TRUE(w.ui->pctPending->isHidden());
  relay.resume();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.ui->pctPending->isHidden(); }, 30000)) << "the notices never came back";
  EXPECT_EQ(checkFailed(), QString());
  EXPECT_LT(longest, 5000) << "the window was held up for " << longest << " ms";
  w.tmrTimer->stop();
  w.tmrNotice->stop();
}

TEST_F(Notices, NothingIsCheckedWhileNobodyIsLoggedIn) {
  frmMain& w = m();
  pending(2);
  discharge(1);
  w.tmrNotice->start();
  w.ui->pctPending->hide();
  Globals::gobjUser = std::make_unique<clsCurrentUser>();  // as after a failed unlock
  db->rec->clear();
  w.tmrTimer_Timer();
  w.tmrNotice_Timer();
  EXPECT_FALSE(w.notices().checking());
  EXPECT_TRUE(checks->statements().isEmpty());
  EXPECT_TRUE(db->rec->statements().isEmpty());
  EXPECT_TRUE(w.ui->pctPending->isHidden()) << "the strip keeps its last state";
  EXPECT_TRUE(w.ui->btnDischarge->isHidden());
  EXPECT_TRUE(w.tmrNotice->isActive());
}

TEST_F(Notices, TheDischargeRoadPausesAndResumesTheNotices) {
  frmMain& w = m();
  discharge(1);
  w.tmrTimer->start();
  ASSERT_TRUE(checked([&] { w.tmrNotice_Timer(); }));
  ASSERT_TRUE(w.tmrNotice->isActive() && w.tmrMerlin->isActive());

  struct Seen {
    bool notice, merlin, pending;
  };
  QList<Seen> seen;
  auto look = [&] { seen << Seen{w.tmrNotice->isActive(), w.tmrMerlin->isActive(), w.tmrTimer->isActive()}; };
  // The notice list pauses at its load and starts the notice check again at its unload.
  openers.add(QStringLiteral("frmDischargeNotice"), {{"Valid", true}, {"IDNum", "2600103"}}, [&](const QVariantMap&) {
    look();
    shell::notices().pause();
    look();
    shell::notices().resumeNoticeCheck();
    look();
  });
  // The clearance window pauses at the end of its load and starts both at its unload; it
  // clears the notice in between.
  openers.add(QStringLiteral("frmClearPatient"), {}, [&](const QVariantMap&) {
    shell::notices().pause();
    look();
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbRadioDischargeNotice SET Status = 'C'"));
    shell::notices().resume();
    look();
  });
  db->rec->clear();
  w.ui->btnDischarge->click();

  ASSERT_EQ(seen.size(), 5);
  EXPECT_FALSE(seen[0].notice) << "the road stops the notice check first";
  EXPECT_FALSE(seen[1].notice || seen[1].merlin);
  EXPECT_TRUE(seen[2].notice && !seen[2].merlin);
  EXPECT_FALSE(seen[3].notice || seen[3].merlin);
  EXPECT_TRUE(seen[4].notice && seen[4].merlin);
  for (const Seen& s : seen) EXPECT_TRUE(s.pending) << "the 30-second check goes on";
  EXPECT_EQ(openers.argsOf[1], (QVariantMap{{"IDNum", "2600103"}}));
  // The notice check ran at once when the road ended: the cleared notice hides the button.
  EXPECT_EQ(db->rec->matching(QStringLiteral("spRadio_LoadDischargeNoticeCount")).size(), 1);
  EXPECT_TRUE(w.ui->btnDischarge->isHidden());
  EXPECT_FALSE(w.tmrMerlin->isActive());
  EXPECT_TRUE(w.tmrNotice->isActive());
}

TEST_F(Notices, NoChoiceInTheNoticeListSkipsTheClearance) {
  frmMain& w = m();
  discharge(1);
  openers.add(QStringLiteral("frmDischargeNotice"), {{"Valid", false}, {"IDNum", ""}});
  openers.add(QStringLiteral("frmClearPatient"));
  w.ProcessDischargeNotice();
  EXPECT_EQ(openers.opened, QStringList{"frmDischargeNotice"});
  EXPECT_EQ(db->rec->matching(QStringLiteral("spRadio_LoadDischargeNoticeCount")).size(), 1);
  EXPECT_FALSE(w.ui->btnDischarge->isHidden());
  EXPECT_TRUE(w.tmrNotice->isActive());
}

}  // namespace
