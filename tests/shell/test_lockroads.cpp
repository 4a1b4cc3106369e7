// After a lock and an unlock the program works on the connection of the new log-in: every road
// that saves writes through it, and nothing goes through the connection of the log-in before.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/Registration.h"
#include "cash/cashier/frmCancelChargeSlip.h"
#include "films/FilmsEditDialog.h"
#include "requests/clsLoadExam.h"
#include "requests/frmInPatient.h"
#include "requests/frmOutPatient.h"
#include "shell/frmMain.h"
#include "shell/frmStandBy.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/cash/CashierFixture.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/shell/FakeOpeners.h"
#include "ui_frmCancelChargeSlip.h"

using namespace testing_support;

namespace {

// The department's demo data; the night clerk CRUZ starts the program (the first log-in's
// connection is the fixture's recording one), locks it and unlocks it, which opens a second
// connection of its own to the same data, as another log-in of the day does.
class AfterAnUnlock : public AssessmentTest {
 protected:
  void SetUp() override {
    AssessmentTest::SetUp();
    app::registerSubsystems();
    db->addUser(QStringLiteral("9002"), QStringLiteral("nightclerk"), QStringLiteral("pw"), QStringLiteral("CC"),
                QStringLiteral("CRUZ"), QStringLiteral("CARLA"));
    QStringList rights;
    for (int id = 1; id <= 23; ++id) rights << QString::number(id);
    db->insert(QStringLiteral("RADIOLOGY..tbOBUserRights"), {QStringLiteral("EmployeeID"), QStringLiteral("EmployeeRights")},
               {{QStringLiteral("9002"), QLatin1Char('|') + rights.join(QLatin1Char('|'))}});
    script->allowModal(QStringLiteral("frmLogin"), [](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("nightclerk"));
      d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw"));
      d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      return d->result();
    });
    clsCurrentUser::setConnectionFactory([this]() -> std::shared_ptr<db::Connection> {
      if (!started) {
        started = true;
        return db->rec;
      }
      return afterUnlock = std::make_shared<db::RecordingConnection>(db->openAnother());
    });
    db::setLockWaitNotifier([this](bool waiting) {
      if (waiting) ++waits;
    });
  }
  void TearDown() override {
    db::setLockWaitNotifier(nullptr);
    for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    AssessmentTest::TearDown();
  }

  // Starts the program as the clerk, uses the shared examination record once (as the first
  // request of the day does), then locks it and unlocks it.
  void startLockAndUnlock() {
    frmMain& m = frmMain::instance();
    ASSERT_TRUE(m.startUp());
    ASSERT_EQ(&Globals::conn(), db->rec.get());
    requests::gLoadExam().LoadExam(QStringLiteral("WC001"));
    script->onModal(QStringLiteral("frmStandBy"), [](QDialog* d) {
      d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      return d->result();
    });
    m.mnuLock_Click();
    ASSERT_TRUE(frmStandBy::instance().Unlocked);
    ASSERT_TRUE(afterUnlock);
    ASSERT_EQ(&Globals::conn(), afterUnlock.get());
    db->rec->clear();
    script->messages.clear();
  }

 public:
  // The roads. Each saves through the windows a user works, and checks what landed.
  void inPatientRequest() {
    pickInList(QStringLiteral("2600101"));
    script->drive(QStringLiteral("frmInPatient"), shownActive<requests::frmInPatient>([](requests::frmInPatient& w) {
                    w.ui->txtSname->setFocus();
                    typeEnter(w.ui->txtSname, QStringLiteral("AQU"));
                    for (const char* cell : {"WC", "WC002", "1", "CS", "1001", "2"})
                      typeEnter(w.ui->txtEntry, QLatin1String(cell));
                    w.ui->cmdSave->click();
                  }),
                  [] { shell::open(shell::opener::frmInPatient); });
    EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 2);
    EXPECT_EQ(rowsOf(QStringLiteral("BUILD_FILE..tbInvStockCard"), QStringLiteral("C2001W")), 1);
  }
  void outPatientRequest() {
    pickInList(QStringLiteral("O2600501"));
    script->drive(QStringLiteral("frmOutPatient"), shownActive<requests::frmOutPatient>([](requests::frmOutPatient& w) {
                    w.ui->txtDoctorID->setFocus();
                    typeEnter(w.ui->txtDoctorID, QStringLiteral("D001"));
                    for (const char* cell : {"WC", "WC001", "1"}) typeEnter(w.ui->txtEntry, QLatin1String(cell));
                    w.ui->cmdSave->click();
                  }),
                  [] { shell::open(shell::opener::cmdCharge); });
    EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("C2001W")), 1);
  }
  void cashEntry() {
    cash::cashier::frmCashTrans& w = CashierTest::scratchEntry();
    CashierTest::enterFrom(w, 1, {"", "WC001", "1"});
    CashierTest::enterFrom(w, 2, {"CS", "1002", "2"});
    w.ui->cmdSave->click();
    EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 2);
  }
  void assessment() {
    cash::assessment::frmAssess& w = ready({{"", "WC001", ""}, {"CS", "1001", "2"}});
    w.ui->cmdSave->click();
    EXPECT_EQ(assessmentRows(QStringLiteral("WC57")), 2);
  }
  // The demo's slip C1006W: an examination, a reader's fee and a supply issued from stock.
  void cancellationWithASupply() {
    FakeOpeners search;
    search.add(QStringLiteral("clsRequestSearch"), {{QStringLiteral("Valid"), true},
                                                    {QStringLiteral("HospNum"), QStringLiteral("100005")},
                                                    {QStringLiteral("IDNum"), QStringLiteral("O2600502")},
                                                    {QStringLiteral("RefNum"), QStringLiteral("C1006W")},
                                                    {QStringLiteral("TransDate"), QStringLiteral("12/12/2026")}});
    const QString stock = onHand();
    script->drive(QStringLiteral("frmCancelChargeSlip"),
                  shownActive<cash::cashier::frmCancelChargeSlip>(
                      [](cash::cashier::frmCancelChargeSlip& w) { w.ui->cmdSave->click(); }),
                  [] { frmMain::instance().CancelRequest(); });
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || Status, ' ') FROM "
                                    "(SELECT * FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'C1006W' ORDER BY RequestNum)")),
              QStringLiteral("WC005:C D002:C 1002:C"));
    EXPECT_EQ(onHand().toDouble(), stock.toDouble() + 2) << "the supply is back in stock";
  }
  void resultSave() {
    rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41001"),
                            [](resultforms::ResultForm& f) { f.cmdSave->click(); });
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41001")),
              QStringLiteral("1"));
  }
  void filmCounts() {
    FakeOpeners pickers;
    pickers.add(QStringLiteral("frmRequestMaster"), {{"Valid", true}, {"ResultCode", "100003"}, {"RecordName", "X"}});
    pickers.add(QStringLiteral("frmRequestFile"), {{"Valid", true}, {"ResultCode", "41001"}});
    frmMain& m = frmMain::instance();
    m.FilmAdjustOrWaste = 1;
    script->drive(QStringLiteral("frmFilmsUsedEntry"), shownActive<films::FilmsEditDialog>([](films::FilmsEditDialog& d) {
                    press(Qt::Key_Down);  // to the second film size, whose cell opens
                    type(QStringLiteral("3"));
                    press(Qt::Key_Return);
                    d.cmdSave->click();
                  }),
                  [&] { m.SaveFilmAdjustmentOrWaste(); });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Film2 FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41001")),
              QStringLiteral("3"));
  }

 protected:
  QString onHand() {
    return scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID = '1002' AND LocationID = '188'"));
  }

  std::shared_ptr<db::RecordingConnection> afterUnlock;
  bool started = false;
  int waits = 0;  // how often a statement waited for a lock
};

struct Road {
  const char* name;
  void (AfterAnUnlock::*save)();
  const char* told;  // the one message the road shows ("" for none)
};
const Road kRoads[] = {
    {"InPatientRequest", &AfterAnUnlock::inPatientRequest, "Saving completed..."},
    {"OutPatientRequest", &AfterAnUnlock::outPatientRequest, "Requests have been saved."},
    {"CashEntry", &AfterAnUnlock::cashEntry, "Requests have been saved."},
    {"Assessment", &AfterAnUnlock::assessment, ""},
    {"CancellationWithASupply", &AfterAnUnlock::cancellationWithASupply, "Charge slip cancellation completed."},
    {"ResultSave", &AfterAnUnlock::resultSave, ""},
    {"FilmCounts", &AfterAnUnlock::filmCounts, ""},
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class EveryRoadAfterAnUnlock : public AfterAnUnlock, public ::testing::WithParamInterface<Road> {};

// Any statement through the first log-in's connection fails once the program is unlocked:
// each road saves all the same, through the new one, without waiting for anything.
TEST_P(EveryRoadAfterAnUnlock, SavesThroughTheNewLogInsConnection) {
  ASSERT_NO_FATAL_FAILURE(startLockAndUnlock());
  db->rec->failWhen([](const db::Statement&) { return true; },
                    QStringLiteral("Sent through the connection from before the lock"));
  afterUnlock->clear();
  (this->*GetParam().save)();
  EXPECT_EQ(script->texts(), *GetParam().told ? QStringList{QLatin1String(GetParam().told)} : QStringList());
  EXPECT_TRUE(db->rec->statements().isEmpty()) << qPrintable(db->rec->statements().value(0).display());
  EXPECT_FALSE(afterUnlock->statements().isEmpty());
  EXPECT_EQ(afterUnlock->transactionsRolledBack(), 0);
  EXPECT_EQ(waits, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoadAfterAnUnlock, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// The first log-in's connection stays open with its short wait for locks: the cancellation of a
// slip with a supply line, whose transaction holds the stock card on the new connection, posts
// the supply back to stock at once and never waits for a lock it holds itself.
TEST_F(AfterAnUnlock, ACancellationWithASupplyWaitsForNothing) {
  ASSERT_NO_FATAL_FAILURE(startLockAndUnlock());
  db->rec->setCommandTimeout(1);
  cancellationWithASupply();
  EXPECT_EQ(script->texts(), QStringList{"Charge slip cancellation completed."});
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(afterUnlock->matching(QStringLiteral("spMorvane_AppendStockCard")).size(), 1);
}

}  // namespace
