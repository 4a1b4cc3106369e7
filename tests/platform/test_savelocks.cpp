// Each kind of save with another program on each database file in turn (a report reading
// it, a backup, a shell that holds it): the save completes, and waits only for a program on
// a file that it writes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QThread>
#include <atomic>
#include <thread>
#include <unistd.h>

#include "cash/assessment/AssessmentStore.h"
#include "cash/cashier/CashRequestStore.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/WaitCursor.h"
#include "requests/WalkIn.h"
#include "tests/resultroad/FreeTextFixture.h"
#include "tests/support/OtherFiles.h"

using namespace freetext_test;

namespace {

// Another program's connection to one database file.
struct Outsider {
  sqlite3* h = nullptr;
  explicit Outsider(const QString& file) { sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr); }
  ~Outsider() { sqlite3_close_v2(h); }
  bool run(const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  void end() { run("ROLLBACK"); }
};

class SaveLocks : public FreeTextTest {
 protected:
  void SetUp() override {
    FreeTextTest::SetUp();
    db->conn->setCommandTimeout(20);
  }
  void TearDown() override {
    db::setLockWaitNotifier(nullptr);
    FreeTextTest::TearDown();
  }
  // Runs `save` once for each database file and each way another program can hold it: reading
  // it (a report), and holding its write lock while it reads (a shell in a transaction). The
  // other program lets go as soon as the save waits for it. `writes`: the files the save
  // names; `landed` checks the save's rows after each run.
  void withEachFileHeld(const QStringList& writes, const std::function<void()>& save,
                        const std::function<void(int run)>& landed) {
    int run = 0;
    for (const QString& name : db::databaseNames()) {
      for (const bool writeLock : {false, true}) {
        SCOPED_TRACE(name.toStdString() + (writeLock ? " held by a shell" : " read by a report"));
        Outsider other(QDir(db->dir()).filePath(name + QStringLiteral(".db")));
        ASSERT_TRUE(other.run(writeLock ? "BEGIN IMMEDIATE" : "BEGIN"));
        ASSERT_TRUE(other.run("SELECT count(*) FROM sqlite_master"));
        bool waited = false;
        db::setLockWaitNotifier([&](bool on) {
          if (!on) return;
          waited = true;
          other.end();
        });
        script->messages.clear();
        save();
        db::setLockWaitNotifier(nullptr);
        other.end();
        EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
        landed(++run);
        if (!writes.contains(name)) {
          EXPECT_FALSE(waited) << "held up by a program on a file it does not write";
        } else if (writeLock) {
          EXPECT_TRUE(waited) << "the lock of a file it writes is real";
        }
      }
    }
  }
  QString count(const QString& sql) { return db->scalar(sql); }
};

TEST_F(SaveLocks, AnAssessment) {
  cash::assessment::Assessment a;
  a.patientName = QStringLiteral("BAUTISTA, CARMELA ORTIZ");
  a.date = QStringLiteral("12/11/2026");
  a.idNum = QStringLiteral("2600102");
  a.hospNum = QStringLiteral("100002");
  a.userID = QStringLiteral("9001");
  a.revenueID = QStringLiteral("WC");
  a.lines = {{QStringLiteral("WC"), QStringLiteral("WC006"), QStringLiteral("GYNECOLOGIC ULTRASOUND"),
              QStringLiteral("1500"), QStringLiteral("1"), QStringLiteral("1500")}};
  withEachFileHeld({QStringLiteral("BILLING")}, [&] { cash::assessment::save(*db->rec, a); }, [&](int run) {
    EXPECT_EQ(count(QStringLiteral("SELECT count(DISTINCT RefNum) FROM BILLING..tbCashAssessment")), QString::number(run));
  });
}

TEST_F(SaveLocks, AWalkInRegistration) {
  requests::walkin::Patient p;
  p.lastName = QStringLiteral("SANTOS");
  p.firstName = QStringLiteral("LUZ");
  p.birthDate = QStringLiteral("01/02/1990");
  p.civilStatus = QStringLiteral("1");
  p.age = QStringLiteral("36");
  p.sex = QStringLiteral("F");
  withEachFileHeld({QStringLiteral("PATIENT_DATA")}, [&] { requests::walkin::registerPatient(*db->rec, p); },
                   [&](int run) {
                     EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbCashPatient")), QString::number(run));
                   });
}

TEST_F(SaveLocks, ACashRequest) {
  cash::cashier::CashRequest r;
  r.idNum = QStringLiteral("W100");
  r.hospNum = QStringLiteral("100003");
  r.doctorID = QStringLiteral("D003");
  r.userID = QStringLiteral("9001");
  r.revenueID = QStringLiteral("WC");
  r.lines = {{QStringLiteral("WC"), QStringLiteral("WC006"), QStringLiteral("GYNECOLOGIC ULTRASOUND"), QStringLiteral("1"),
              QStringLiteral("1500"), {}, {}, {}}};
  const QString before = count(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest"));
  withEachFileHeld({QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")}, [&] { cash::cashier::save(*db->rec, r); },
                   [&](int run) {
                     EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest")).toInt(),
                               before.toInt() + run);
                   });
}

TEST_F(SaveLocks, AFreeTextResultAndItsCorrection) {
  Preview preview;
  recordPreviews(preview);
  withEachFileHeld({QStringLiteral("RADIOLOGY")},
                   [&] {
                     openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
                       w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL UTERUS."));
                       w.ui->cmdSave->click();
                     });
                   },
                   [&](int) {
                     EXPECT_EQ(count(QStringLiteral("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
                               QStringLiteral("NORMAL UTERUS."));
                   });
  withEachFileHeld({QStringLiteral("RADIOLOGY")},
                   [&] {
                     openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
                       w.ui->txtInterpret->setPlainText(QStringLiteral("CORRECTED %1.").arg(w.ui->txtTransNo->text()));
                       w.ui->cmdSave->click();
                     });
                   },
                   [&](int) {
                     EXPECT_EQ(count(QStringLiteral("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
                               QStringLiteral("CORRECTED 35004."));
                   });
}

// --- What the screen says while a save waits ------------------------------------------------

// The titles windows take while a save runs, as they are set, and the waiting window when it
// shows; `waiting` once it shows.
struct Titles : QObject {
  QStringList seen;
  std::atomic<bool> waiting{false};
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow()) return false;
    if (e->type() == QEvent::WindowTitleChange) seen << w->objectName() + QStringLiteral(": ") + w->windowTitle();
    if (e->type() == QEvent::Show && w->objectName() == QLatin1String("frmLockWait")) {
      const auto* text = w->findChild<QLabel*>(QStringLiteral("lblWaiting"));
      seen << QStringLiteral("shown: ") + (text ? text->text() : QStringLiteral("(no text)"));
      waiting = true;
    }
    return false;
  }
};

// While a save waits, the active window's title says what it waits for: another workstation's
// save, or the file another program holds, by its name; then its title comes back. A waiting
// window of the wait's own says it too, also with no window active (as between the log-in and
// the main window), and goes when the wait is over.
TEST_F(SaveLocks, TheScreenSaysWhatASaveWaitsFor) {
  ui::showLockWaits();
  const QString radiology = QDir(db->dir()).filePath(QStringLiteral("RADIOLOGY.db"));
  const QString turns = QDir(db->dir()).filePath(QStringLiteral("sonavel.turns"));
  const auto save = [&] {
    db::inTransaction(*db->conn, {QStringLiteral("RADIOLOGY")}, [&] {
      db->conn->execute(db::Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('W1')")));
    });
  };
  save();  // the queue's file is there
  const struct {
    const char* what;
    // Holds what the save waits for; gives what lets it go (on another thread).
    std::function<std::function<void()>()> hold;
    QString note;
  } cases[] = {
      {"another workstation's save",
       [&]() -> std::function<void()> {
         auto other = std::make_shared<db::SqliteConnection>(db->dir(), db::catalogueFor());
         auto tx = std::make_shared<db::Transaction>(*other, QStringList{QStringLiteral("RADIOLOGY")});
         return [other, tx]() mutable {
           tx->commit();
           tx.reset();
         };
       },
       QStringLiteral("waiting for another workstation's save...")},
      {"another program writing the database file",
       [&]() -> std::function<void()> {
         auto other = std::make_shared<Outsider>(radiology);
         EXPECT_TRUE(other->run("BEGIN IMMEDIATE"));
         return [other] { other->run("COMMIT"); };
       },
       QStringLiteral("waiting for RADIOLOGY.db, which another program holds...")},
      {"another program's lock on the queue",
       [&]() -> std::function<void()> {
         const int fd = testing_support::lockAsAnotherProgram(turns);
         EXPECT_GE(fd, 0);
         return [fd] { ::close(fd); };
       },
       QStringLiteral("waiting for sonavel.turns, which another program holds...")},
  };
  for (const auto& c : cases)
    for (const bool window : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (window ? " (a window active)" : " (no window active)"));
      Titles titles;
      std::function<void()> letGo = c.hold();
      // Let go once the waiting window says that the save waits (or after a minute, failing the
      // test).
      std::thread other([&] {
        for (int i = 0; i < 6000 && !titles.waiting; ++i) QThread::msleep(10);
        letGo();
      });
      testing::internal::CaptureStderr();
      if (window) {
        openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
          const QString before = w.windowTitle();
          qApp->installEventFilter(&titles);
          w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL UTERUS."));
          w.ui->cmdSave->click();
          qApp->removeEventFilter(&titles);
          QString sentence = c.note;
          sentence[0] = sentence[0].toUpper();
          EXPECT_EQ(titles.seen, (QStringList{QStringLiteral("frmEntry: ") + before + QStringLiteral(" - ") + c.note,
                                              QStringLiteral("frmLockWait: ") + ui::appTitle() + QStringLiteral(" - ") + c.note,
                                              QStringLiteral("shown: ") + sentence, QStringLiteral("frmEntry: ") + before}));
        });
      } else {
        QApplication::setActiveWindow(nullptr);
        qApp->installEventFilter(&titles);
        EXPECT_NO_THROW(save());
        qApp->removeEventFilter(&titles);
        QString sentence = c.note;
        sentence[0] = sentence[0].toUpper();
        EXPECT_EQ(titles.seen, (QStringList{QStringLiteral("frmLockWait: ") + ui::appTitle() + QStringLiteral(" - ") + c.note,
                                            QStringLiteral("shown: ") + sentence}));
        for (QWidget* w : QApplication::topLevelWidgets())
          EXPECT_NE(w->objectName(), QStringLiteral("frmLockWait")) << "the wait's window stayed";
      }
      testing::internal::GetCapturedStderr();
      other.join();
    }
}

}  // namespace
