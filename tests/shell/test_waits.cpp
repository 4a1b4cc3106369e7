// While a statement or a log-on waits (for a server that gives no answer, a lock another
// session holds, a file another program holds) the window goes on: its timers tick, a small
// waiting window says what it waits for and takes the input, the user may stop the wait, and
// what comes of it is one box in the program's words with nothing half-saved.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/Wait.h"
#include "platform/ui/WaitCursor.h"
#include "shell/NoticeService.h"
#include "shell/frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/Relay.h"

using namespace testing_support;

namespace {

class NoSound : public ui::SoundPlayer {
 public:
  bool hasOutput() override { return false; }
  bool open(const QString&) override { return false; }
  void play() override {}
  void stop() override {}
  void close() override {}
};

// Another session of the server that holds `table` locked against everyone until it goes.
std::shared_ptr<pg_conn> lockTable(const QString& conninfo, const char* table) {
  std::shared_ptr<pg_conn> c(PQconnectdb(conninfo.toUtf8().constData()), PQfinish);
  pg_result* r = PQexec(c.get(), (QByteArray("BEGIN; LOCK TABLE ") + table + " IN ACCESS EXCLUSIVE MODE").constData());
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c.get());
  PQclear(r);
  return c;
}

// The waiting window, while it stands.
QWidget* waitingWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmLockWait") && w->isVisible()) return w;
  return nullptr;
}

// What a row saw while its road ran.
struct Seen {
  int beats = 0;       // of the test's own one-second timer
  QStringList said;    // what the waiting window said, in turn
  int checksRun = 0;   // pending checks that reached the database while the road waited
  bool stopped = false;
};

class Waits : public AssessmentTest {
 protected:
  void SetUp() override {
    AssessmentTest::SetUp();
    ui::showLockWaits();
    shell::NoticeService::setPlayerFactory([] { return std::make_unique<NoSound>(); });
    if (TestDb::onServer()) {
      auto* direct = dynamic_cast<db::PgConnection*>(db->conn.get());
      ASSERT_TRUE(direct);
      relay = std::make_unique<Relay>(*direct);
      ASSERT_TRUE(relay->started());
    }
  }
  void TearDown() override {
    db::setLockWaitNotifier(nullptr);
    shell::NoticeService::setPlayerFactory(nullptr);
    relay.reset();
    AssessmentTest::TearDown();
  }

  // The clerk works on `conn` from now on (through the relay, say), its statements recorded.
  void workOn(std::shared_ptr<db::Connection> conn) {
    current = std::make_shared<db::RecordingConnection>(std::move(conn));
    Globals::gobjUser->signIn(current, user::Employee{QStringLiteral("tester"), QStringLiteral("9001"),
                                                      QStringLiteral("TINA TESTER"), QStringLiteral("TST")});
  }
  std::shared_ptr<db::Connection> throughRelay(int connectTimeout) {
    return db::connectServer(relay->through(db->dir(), connectTimeout), db::definitionsDir());
  }
  QString file(const char* name) const { return QDir(db->dir()).filePath(QLatin1String(name)); }
  int checksRun() const {
    auto* rec = dynamic_cast<db::RecordingConnection*>(&Globals::conn());
    return rec ? int(rec->matching(QStringLiteral("spRadio_CheckPending")).size()) : 0;
  }

  // Runs the road while the test's timer beats every second: each beat writes down what the
  // waiting window says and brings the pending check's tick; the second beat that finds it
  // saying `stopAt` stops the wait with its button.
  Seen walk(const std::function<void()>& road, const QString& stopAt) {
    Seen seen;
    bool inRoad = false;
    int sightings = 0;
    QTimer beat;
    beat.setInterval(1000);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      if (!inRoad) return;
      ++seen.beats;
      QWidget* box = waitingWindow();
      const auto* text = box ? box->findChild<QLabel*>(QStringLiteral("lblWaiting")) : nullptr;
      const QString said = text ? text->text() : QString();
      if (!said.isEmpty() && seen.said.value(seen.said.size() - 1) != said) seen.said << said;
      const int before = checksRun();
      frmMain::instance().tmrTimer_Timer();
      seen.checksRun += checksRun() - before;
      if (!stopAt.isEmpty() && said == stopAt && ++sightings == 2) {
        seen.stopped = true;
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdStop")), Qt::LeftButton);
      }
    });
    beat.start();
    inRoad = true;
    road();
    inRoad = false;
    return seen;
  }

  QString assessments() { return scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment")); }

  std::unique_ptr<Relay> relay;
  std::shared_ptr<db::RecordingConnection> current;
};

const QString kServerNote = QStringLiteral("Waiting for the database server's answer...");
const QString kLockNote = QStringLiteral("Waiting for a lock that another session of the database server holds...");
QString heldNote(const char* file) { return QStringLiteral("Waiting for %1, which another program holds...").arg(QLatin1String(file)); }
const QString kNotSaved =
    QStringLiteral("The assessment was not saved: nothing was stored and no assessment number was used.\n\n");

// What no box may say: the server's and the database library's own words.
const char* const kForeignWords[] = {"ERROR",     "FATAL",           "canceling statement", "terminating connection",
                                     "timeout expired", "unexpectedly", "could not",           "statement timeout"};

// Each road a user walks into a wait, on the engine it waits on. In every row the window's
// timers tick throughout, the waiting window says what the road waits for, a check's tick that
// comes meanwhile sends nothing on the connection that waits, one box tells the end in the
// program's words, and nothing is half-saved.
TEST_F(Waits, TheWindowGoesOnWhileAStatementOrALogOnWaits) {
  frmMain& m = frmMain::instance();
  cash::assessment::frmAssess& w = assess();
  const QString counter = assessmentCounter(), stored = assessments();
  struct Row {
    const char* what;
    bool server;
    // Sets up what the road waits for; gives what lets it go.
    std::function<std::function<void()>()> hold;
    std::function<void()> road;
    QString note;    // what the waiting window says
    bool stop;       // the user stops the wait (else it ends at its limit)
    QStringList box;  // what the one box says
    std::function<void()> left;  // what stands afterwards, once what it waited for is gone
  };
  const auto search = [&] { find(w, w.ui->optWalkin, QStringLiteral("NAVARRO")); };
  const auto patientEmpty = [&] { EXPECT_EQ(w.ui->txtHospNum->text(), QString()) << "the search found nothing"; };
  const auto save = [&] { QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton); };
  const auto nothingSaved = [&] {
    EXPECT_EQ(assessmentCounter(), counter) << "no assessment number was used";
    EXPECT_EQ(assessments(), stored) << "no line was stored";
    EXPECT_TRUE(w.isVisible()) << "the entry stays to be saved again";
  };
  const auto logOn = [&] { EXPECT_FALSE(m.startUp()); };
  const QString stoppedRead = db::WaitEnded::text(false), stoppedSave = db::WaitEnded::text(true);
  const std::vector<Row> rows = {
      {"a read while another session locks the table, stopped", true,
       [&]() -> std::function<void()> {
         auto locker = lockTable(db->dir(), "patient_data.tbcashpatient");
         return [locker]() mutable { locker.reset(); };
       },
       search, kLockNote, true, {stoppedRead}, patientEmpty},
      {"a read while another program holds the file, stopped", false,
       [&]() -> std::function<void()> {
         auto held = holdAsAnotherProgram(file("PATIENT_DATA.db"), "BEGIN EXCLUSIVE");
         return [held]() mutable { held.reset(); };
       },
       search, heldNote("PATIENT_DATA.db"), true, {stoppedRead}, patientEmpty},
      {"a read while another session locks the table, to its time-out", true,
       [&]() -> std::function<void()> {
         Globals::conn().setCommandTimeout(5);
         auto locker = lockTable(db->dir(), "patient_data.tbcashpatient");
         return [locker]() mutable { locker.reset(); };
       },
       search, kLockNote, false,
       {QStringLiteral("The database server gave no answer within the command time-out of 5 seconds"),
        QStringLiteral("What was being done was not finished")}, patientEmpty},
      {"a read while another program holds the file, to its time-out", false,
       [&]() -> std::function<void()> {
         Globals::conn().setCommandTimeout(3);
         auto held = holdAsAnotherProgram(file("PATIENT_DATA.db"), "BEGIN EXCLUSIVE");
         return [held]() mutable { held.reset(); };
       },
       search, heldNote("PATIENT_DATA.db"), false,
       {QStringLiteral("PATIENT_DATA.db is in use by another program, which held it for all of the 3 seconds")},
       patientEmpty},
      {"a save while another session locks the table, stopped", true,
       [&]() -> std::function<void()> {
         ready({{"", "WC001", ""}});
         auto locker = lockTable(db->dir(), "billing.tbcashassessment");
         return [locker]() mutable { locker.reset(); };
       },
       save, kLockNote, true, {kNotSaved + stoppedSave}, nothingSaved},
      {"a save while another program holds the file, stopped", false,
       [&]() -> std::function<void()> {
         ready({{"", "WC001", ""}});
         auto held = holdAsAnotherProgram(file("BILLING.db"), "BEGIN IMMEDIATE");
         return [held]() mutable { held.reset(); };
       },
       save, heldNote("BILLING.db"), true, {kNotSaved + stoppedSave}, nothingSaved},
      {"a lost link, then a search while the server gives no answer", true,
       [&]() -> std::function<void()> {
         workOn(throughRelay(3));
         current->open(db::Statement::sql(QStringLiteral("SELECT 1")));  // the link works
         const int pid = PQbackendPID(dynamic_cast<db::PgConnection&>(current->inner()).handle());
         db->openAnother()->execute(db::Statement::sql(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
         // A statement finds the link lost.
         EXPECT_THROW(current->open(db::Statement::sql(QStringLiteral("SELECT 1"))), db::DbError);
         relay->stop();
         return [&] { relay->resume(); };
       },
       search, kServerNote, false,
       {QStringLiteral("Cannot reach the database server"), QStringLiteral("again (the server gave no answer in time)")},
       patientEmpty},
      {"a log-on to a server that gives no answer", true,
       [&]() -> std::function<void()> {
         relay->stop();
         clsCurrentUser::setConnectionFactory([&]() -> std::shared_ptr<db::Connection> { return throughRelay(3); });
         return [&] { relay->resume(); };
       },
       logOn, kServerNote, false,
       {QStringLiteral("Cannot open the database: Cannot reach the database server"),
        QStringLiteral("(the server gave no answer in time)")}, {}},
      {"a log-on while another program holds a file of the data folder, stopped", false,
       [&]() -> std::function<void()> {
         auto held = holdAsAnotherProgram(file("PASSWORD.db"), "BEGIN EXCLUSIVE");
         qputenv("SONAVEL_DATA", db->dir().toUtf8());
         clsCurrentUser::setConnectionFactory([] { return db::openConfiguredDatabase(); });
         return [held]() mutable {
           qunsetenv("SONAVEL_DATA");
           held.reset();
         };
       },
       logOn, heldNote("PASSWORD.db"), true, {QStringLiteral("Cannot open the database: ") + stoppedRead}, {}},
  };
  for (const Row& row : rows) {
    if (row.server != TestDb::onServer()) continue;
    SCOPED_TRACE(row.what);
    signIn();
    Globals::conn().setCommandTimeout(20);
    script->messages.clear();
    std::function<void()> letGo = row.hold();
    testing::internal::CaptureStderr();  // where the program names another program's file
    const Seen seen = walk(row.road, row.stop ? row.note : QString());
    testing::internal::GetCapturedStderr();
    letGo();

    EXPECT_GE(seen.beats, 2) << "the timers stood still while the road waited";
    EXPECT_TRUE(seen.said.contains(row.note)) << seen.said.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seen.stopped, row.stop);
    EXPECT_EQ(seen.checksRun, 0) << "a check cut into the statement that waited";
    EXPECT_EQ(waitingWindow(), nullptr) << "the waiting window stayed";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    ASSERT_EQ(script->texts().size(), 1) << script->texts().join(QStringLiteral("\n---\n")).toStdString();
    const QString shown = script->texts()[0];
    for (const QString& part : row.box) EXPECT_TRUE(shown.contains(part)) << shown.toStdString();
    for (const char* foreign : kForeignWords) EXPECT_FALSE(shown.contains(QLatin1String(foreign))) << shown.toStdString();
    if (row.left) row.left();
    clsCurrentUser::setConnectionFactory(nullptr);
    signIn();
    w.ui->txtSname->clear();
    w.unload();
    w.ensureLoaded();
  }
}

// A check meets what holds the database (a server whose host hangs, a file another program
// holds) while the clerk types steadily into the assessment's last name: the check waits
// behind the window, every key lands where it was typed, no window comes up and the focus
// stays, the status line tells the outage once, and the line goes once the checks work again.
TEST_F(Waits, KeysTypedWhileACheckWaitsAllLandAndTheOutageIsToldOnce) {
  frmMain& m = frmMain::instance();
  cash::assessment::frmAssess& w = assess();
  struct Row {
    const char* what;
    bool server;
    std::function<std::function<void()>()> hold;  // gives what lets it go
    QString told;                                 // in the status line
  };
  const std::vector<Row> rows = {
      {"a server whose host hangs", true,
       [&]() -> std::function<void()> {
         relay->stop();
         return [&] { relay->resume(); };
       },
       QStringLiteral("was lost (the server gave no answer within the 5 seconds a check waits)")},
      {"RADIOLOGY.db held by another program", false,
       [&]() -> std::function<void()> {
         auto held = holdAsAnotherProgram(file("RADIOLOGY.db"), "BEGIN EXCLUSIVE");
         return [held]() mutable { held.reset(); };
       },
       QStringLiteral("RADIOLOGY.db is in use by another program, which held it for all of the 5 seconds")},
  };
  for (const Row& row : rows) {
    if (row.server != TestDb::onServer()) continue;
    SCOPED_TRACE(row.what);
    // The clerk works through the relay; the checks' connection is opened as the clerk's is.
    if (row.server) workOn(throughRelay(3));
    showActive(&w);
    w.ui->txtSname->setFocus();
    ASSERT_TRUE(checked([&] { m.tmrTimer_Timer(); }));
    ASSERT_TRUE(m.lblCheckFailed->isHidden());

    // Whenever a check comes back: a hidden status line that now tells an outage.
    int told = 0;
    bool shown = false;
    QString said;
    const auto look = [&] {
      if (!m.lblCheckFailed->isHidden() && !shown) {
        ++told;
        said = m.lblCheckFailed->text();
      }
      shown = !m.lblCheckFailed->isHidden();
    };
    const QMetaObject::Connection looking =
        QObject::connect(&m.notices(), &shell::NoticeService::checkCameBack, [&] { look(); });
    // A key every 50 ms, as the window system brings it to the window typed into: letters up to
    // twenty, then Backspace down to none, and so on. What they make is kept beside.
    QString typed;
    bool erasing = false;
    int keys = 0;
    QStringList wrong;
    QTimer typist;
    typist.setInterval(50);
    QObject::connect(&typist, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget())
        wrong << QStringLiteral("a modal window came up: ") + modal->objectName();
      if (waitingWindow()) wrong << QStringLiteral("the waiting window came up");
      if (QApplication::focusWidget() != w.ui->txtSname) wrong << QStringLiteral("the last name lost the focus");
      if (erasing) {
        QTest::keyClick(w.windowHandle(), Qt::Key_Backspace);
        typed.chop(1);
        erasing = !typed.isEmpty();
      } else {
        const char letter = char('A' + keys % 26);
        QTest::keyClick(w.windowHandle(), letter);
        typed += QLatin1Char(letter);
        erasing = typed.size() >= 20;
      }
      ++keys;
      if (w.ui->txtSname->text() != typed)
        wrong << QStringLiteral("after key %1 the box holds \"%2\", typed \"%3\"")
                     .arg(keys)
                     .arg(w.ui->txtSname->text(), typed);
      look();
    });
    typist.start();
    // The checks' timers tick faster than they come back.
    m.tmrTimer->start(200);
    m.tmrNotice->start(300);

    std::function<void()> letGo = row.hold();
    testing::internal::CaptureStderr();  // where the program names another program's file
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 60000)) << "the outage was never told";
    // The outage lasts a few more checks.
    const int keysAtTold = keys;
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys >= keysAtTold + 160; }, 60000));
    letGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown; }, 60000))
        << "the status line stayed after the checks worked again";
    typist.stop();
    m.tmrTimer->stop();
    m.tmrNotice->stop();
    testing::internal::GetCapturedStderr();
    QObject::disconnect(looking);

    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.mid(0, 5).join(QLatin1Char('\n')));
    EXPECT_EQ(w.ui->txtSname->text(), typed);
    EXPECT_GE(keys, 160);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(said.contains(row.told)) << qPrintable(said);
    EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
    EXPECT_EQ(checksRun(), 0) << "a check went through the clerk's connection";
  }
}

}  // namespace
