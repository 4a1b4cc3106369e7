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
#include <QScopeGuard>
#include <QTimer>

#include "app/Registration.h"
#include "cash/assessment/frmScheduling.h"
#include "films/frmExamBuild.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "platform/db/Wait.h"
#include "platform/ui/WaitCursor.h"
#include "requests/frmCancellation.h"
#include "requests/frmOutPatient.h"
#include "requests/frmWalkIn.h"
#include "requests/frmWalkInUpdate.h"
#include "results/road/frmEntry.h"
#include "results/road/frmRetrieve.h"
#include "results/road/frmVerification.h"
#include "results/road/frmVerificationList.h"
#include "shell/NoticeService.h"
#include "shell/Openers.h"
#include "shell/StoredProcs.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/cash/CashierFixture.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/Relay.h"
#include "ui_frmCancellation.h"
#include "ui_frmExamBuild.h"
#include "ui_frmOutPatient.h"
#include "ui_frmScheduling.h"
#include "ui_frmEntry.h"
#include "ui_frmRetrieve.h"
#include "ui_frmVerification.h"
#include "ui_frmVerificationList.h"
#include "ui_frmWalkIn.h"
#include "ui_frmWalkInUpdate.h"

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

// What no box may say: the server's and the database library's own words.
const char* const kForeignWords[] = {"ERROR",     "FATAL",           "canceling statement", "terminating connection",
                                     "timeout expired", "unexpectedly", "could not",           "statement timeout"};

const QString kAssessmentNotSaved =
    QStringLiteral("The assessment was not saved: nothing was stored and no assessment number was used.\n\n");
const QString kRequestNotSaved =
    QStringLiteral("The request was not saved: nothing was posted and no charge-slip number was used.\n\n");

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

  // A road a user walks to a save, and what the save leaves.
  using Save = std::function<void()>;
  using Stands = std::function<bool()>;  // whether the window still holds the entry
  struct Road {
    const char* name;
    std::function<void()> reset;  // the record as it stood before the save
    // Brings the window to its Save and runs the row's steps with the click on Save (or
    // Save/Print) and what tells whether the window still holds the entry.
    std::function<void(const std::function<void(const Save&, const Stands&)>&)> walk;
    std::function<QString()> state;  // what the save stores, and the counter it moves
    QString start, saved;
    QStringList told;  // the window's words after a save
    QString notSaved;  // how its words for a save that failed begin
    QString stored;    // what the words of a doubt name
    QString slip;      // Save/Print: the number its charge slip shows
    bool reopens = true;  // whether the window opens again on the record once it is saved
    // Where the road takes another entry of the record, or another patient (`entry`): what
    // the held save and one more leave stored.
    QString twice = {};
    bool otherPatient = true;  // with `twice`: whether the road takes another patient too
    bool changes = false;      // a save of another entry of the record changes what is stored
    QString button = QStringLiteral("Save");  // the button `save` presses
  };
  // Which entry a road types: the one it saves, another of the same record, or another
  // patient's.
  enum class Typed { Same, OtherEntry, OtherPatient };
  Typed typed = Typed::Same;
  // Each window that saves, on its road: the assessment, the cashier's request entry (a charge
  // slip, and a receipt), the out-patient request, a result form, the walk-in update,
  // scheduling, a request's cancellation and the examination master file.
  std::vector<Road> savingRoads() {
    const auto q = [this](const char* sql, const QVariantList& values) { return scalar(QLatin1String(sql), values); };
    const auto exec = [this](const char* sql, const QVariantList& values) {
      db->conn->execute(db::Statement::sql(QLatin1String(sql), values));
    };
    const auto click = [](QAbstractButton* b) { return [b] { b->click(); }; };
    // Nothing under the next charge slips, C2001W and C2002W.
    const auto freshSlip = [=] {
      for (const char* slip : {"C2001W", "C2002W"}) {
        exec("DELETE FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ?", {QLatin1String(slip)});
        exec("DELETE FROM BILLING..tbCharges WHERE RefNum = ?", {QLatin1String(slip)});
      }
      exec("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = ?", {2001});
    };
    // The assessment and the cashier's request entry, by Save or by Save/Print.
    const auto assessment = [=, this](bool print) -> Road {
      Road road{print ? "assessment, Save/Print" : "assessment",
              [=] {
                // The assessment and the next one, of another entry or patient.
                for (const char* number : {"WC57", "WC58"})
                  exec("DELETE FROM BILLING..tbCashAssessment WHERE RefNum = ?", {QLatin1String(number)});
                exec("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = ?", {57});
              },
              [=, this](const auto& steps) {
                cash::assessment::frmAssess& w =
                    typed == Typed::OtherPatient
                        ? ready({{"", "WC001", ""}}, QStringLiteral("W1002"), QStringLiteral("OCAMPO"))
                        : ready({{"", typed == Typed::OtherEntry ? "WC004" : "WC001", ""}});
                steps(click(print ? w.ui->cmdPrint : w.ui->cmdSave), [&w] { return w.isVisible(); });
                w.ui->txtSname->clear();
                w.unload();
              },
              [=, this] {
                return q("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE RefNum = ?", {QStringLiteral("WC57")}) +
                       QLatin1Char(' ') + assessmentCounter();
              },
              "0 57",
              "1 58",
              {},
              kAssessmentNotSaved,
              "the assessment WC57 for NAVARRO, LIZA PEREZ was stored",
              print ? "WC57" : "",
              true,
              print ? "" : "1 59"};
      if (print) road.button = QStringLiteral("Save/Print");
      return road;
    };
    const auto cashier = [=, this](bool print) -> Road {
      Road road{print ? "cashier's request entry, Save/Print" : "cashier's request entry",
              freshSlip,
              [=](const auto& steps) {
                cash::cashier::frmCashTrans& w = CashierTest::scratchEntry();
                CashierTest::enterFrom(w, 1, {"", "WC001", "1"});
                steps(click(print ? w.ui->cmdPrint : w.ui->cmdSave), [&w] { return w.isVisible(); });
                w.unload();
              },
              [=, this] {
                return QString::number(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W"))) +
                       ' ' + counter();
              },
              "0 2001",
              "1 2002",
              {QStringLiteral("Requests have been saved.")},
              kRequestNotSaved,
              "the requests under charge slip C2001W for NAVARRO were stored",
              print ? "C2001W" : ""};
      if (print) road.button = QStringLiteral("Save/Print");
      return road;
    };
    return {
        assessment(false),
        cashier(false),
        assessment(true),
        cashier(true),
        {"cashier's request entry under a receipt",
         [=, this] {
           unrequestReceipt(QStringLiteral("OR104540"));
           // A second receipt of CASTILLO's that paid the same examination again.
           exec("DELETE FROM BILLING..tbCashAssessment WHERE ORNumber = ?", {QStringLiteral("OR104541")});
           exec("INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, "
                "Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber) "
                "SELECT ?, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, UserID, IDNum, HospNum, "
                "DoctorID, DoctorName, RevenueID, ? FROM BILLING..tbCashAssessment WHERE ORNumber = ? AND ItemID = ?",
                {QStringLiteral("WC61"), QStringLiteral("OR104541"), QStringLiteral("OR104540"),
                 QStringLiteral("WC005")});
           unrequestReceipt(QStringLiteral("OR104541"));
         },
         [=, this](const auto& steps) {
           // CASTILLO's examination paid under OR104540 (or, as another entry, under OR104541),
           // as the cashier's look-up hands it over.
           cash::cashier::frmCashTrans& w = CashierTest::entry();
           castillo(*w.ui);
           w.ui->txtORNo->setText(typed == Typed::OtherEntry ? QStringLiteral("OR104541") : QStringLiteral("OR104540"));
           line(w.charges(), 1,
                {"WC", "WC005",
                 q("SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?",
                   {QStringLiteral("WC005")}),
                 "1600.00", "1", "1600.00"});
           w.setCashRequest(true);
           showActive(&w);
           steps(click(w.ui->cmdSave), [&w] { return w.isVisible(); });
           w.unload();
         },
         [=, this] {
           QString state;
           for (const QString receipt : {QStringLiteral("OR104540"), QStringLiteral("OR104541")})
             state += QString::number(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), receipt)) + ' ' +
                      q("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE ORNumber = ? AND ItemID = ?",
                        {receipt, QStringLiteral("WC005")}) +
                      QLatin1Char('.');
           return state;
         },
         "0 .0 .",
         "1 Y.0 .",
         {QStringLiteral("Requests have been saved.")},
         kRequestNotSaved,
         "the requests under O.R. number OR104540 for CASTILLO were stored",
         "",
         true,
         "1 Y.1 Y.",
         false},
        {"out-patient request",
         freshSlip,
         [=, this](const auto& steps) {
           pickInList(typed == Typed::OtherPatient ? QStringLiteral("O2600503") : QStringLiteral("O2600501"));
           script->drive(QStringLiteral("frmOutPatient"),
                         shownActive<requests::frmOutPatient>([&](requests::frmOutPatient& w) {
                           w.ui->txtDoctorID->setFocus();
                           typeEnter(w.ui->txtDoctorID, QStringLiteral("D001"));
                           for (const char* cell : {"WC", typed == Typed::OtherEntry ? "WC004" : "WC001", "1"})
                             typeEnter(w.ui->txtEntry, QLatin1String(cell));
                           steps(click(w.ui->cmdSave), [&w] { return w.isVisible(); });
                           if (w.isLoaded()) {
                             script->answer(QMessageBox::Yes);
                             w.unload();
                           }
                         }),
                         [] { shell::open(shell::opener::cmdCharge); });
         },
         [=, this] {
           return QString::number(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("C2001W"))) + ' ' +
                  counter();
         },
         "0 2001",
         "1 2002",
         {QStringLiteral("Requests have been saved.")},
         kRequestNotSaved,
         "the requests under charge slip C2001W for CASTILLO, JOANNA REYES were stored",
         "",
         true,
         "1 2003"},
        {"result form",
         [=] { exec("DELETE FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {41001}); },
         [=, this](const auto& steps) {
           rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41001"),
                                   [&](resultforms::ResultForm& f) {
                                     steps(click(f.cmdSave), [&f] { return !f.txtTransNo->text().isEmpty(); });
                                   });
         },
         [=] { return q("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {41001}); },
         "0",
         "1",
         {},
         "The result was not saved.\n\n",
         "the result of request 41001 for CASTILLO, JOANNA REYES was stored"},
        {"walk-in update",
         [=, this] {
           exec("UPDATE PATIENT_DATA..tbCashPatient SET FirstName = ? WHERE HospNum = ?",
                {QStringLiteral("GRACE"), QStringLiteral("W1002")});
         },
         [=, this](const auto& steps) {
           requests::frmWalkInUpdate& w = requests::frmWalkInUpdate::instance();
           w.ensureLoaded();
           showActive(&w);
           w.ui->cboSearchBy->setCurrentIndex(1);
           w.ui->txtSearch->setFocus();
           w.ui->txtSearch->clear();
           typeEnter(w.ui->txtSearch, QStringLiteral("W1002"));
           w.ui->cmdEdit->click();
           w.ui->txtFirstName->setFocus();
           w.ui->txtFirstName->selectAll();
           QTest::keyClicks(w.ui->txtFirstName,
                            typed == Typed::OtherEntry ? QStringLiteral("graciela") : QStringLiteral("gracia"));
           steps(click(w.ui->cmdSave), [&w] { return !w.ui->txtHospNum->text().isEmpty(); });
           w.unload();
         },
         [=] {
           return q("SELECT FirstName FROM PATIENT_DATA..tbCashPatient WHERE HospNum = ?", {QStringLiteral("W1002")});
         },
         "GRACE",
         "GRACIA",
         {QStringLiteral("Patient's information has been updated.")},
         "",
         "the update of walk-in patient W1002 for OCAMPO, GRACIA SANTOS was stored",
         "",
         true,
         "GRACIELA",
         false,
         true},
        {"scheduling",
         [=, this] {
           exec("DELETE FROM RADIOLOGY..tbRadioSchedule WHERE IDNum = ? AND ItemID = ?",
                {QStringLiteral("O2600502"), QStringLiteral("MS002")});
         },
         [=, this](const auto& steps) {
           cash::assessment::frmScheduling& w = cash::assessment::frmScheduling::instance();
           w.ensureLoaded();
           showActive(&w);
           w.ui->SSTab1->setCurrentIndex(1);
           typeEnter(w.ui->txtIdNum, QStringLiteral("o2600502"));
           w.ui->cmdAdd->click();
           w.ui->dtSchedDate->setDate(QDate(2026, 12, 14));
           w.ui->dtSchedTime->setTime(QTime(10, 30));
           w.ui->txtExamID->setFocus();
           typeEnter(w.ui->txtExamID, QStringLiteral("MS002"));
           steps(click(w.ui->cmdSave), [&w] { return !w.ui->txtExamID->text().isEmpty(); });
           w.unload();
         },
         [=, this] {
           return q("SELECT COUNT(*) FROM RADIOLOGY..tbRadioSchedule WHERE IDNum = ? AND ItemID = ? AND SchedTime = ?",
                    {QStringLiteral("O2600502"), QStringLiteral("MS002"), QStringLiteral("10:30:00")});
         },
         "0",
         "1",
         {QStringLiteral("Record Successfully Saved.")},
         "",
         "the schedule of examination MS002 for ESPIRITU, MARIBEL CHUA was stored"},
        {"request cancellation",
         [=, this] {
           exec("UPDATE RADIOLOGY..tbOBULRequest SET Status = ? WHERE RequestNum = ?", {QStringLiteral("P"), 4});
           exec("DELETE FROM RADIOLOGY..tbOBULCancellation WHERE RequestNum = ?", {4});
         },
         [=, this](const auto& steps) {
           script->drive(
               QStringLiteral("frmCancellation"),
               shownActive<requests::frmCancellation>([&](requests::frmCancellation& w) {
                 steps(click(w.ui->cmdSave), [&w] { return w.isVisible(); });
                 if (w.isLoaded()) {
                   script->answer(QMessageBox::Yes);
                   w.unload();
                 }
               }),
               [] {
                 shell::open(shell::opener::frmCancellation, {{QStringLiteral("RequestNum"), QStringLiteral("4")}});
               });
         },
         [=, this] {
           return q("SELECT Status FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?", {4}) + QLatin1Char(' ') +
                  q("SELECT COUNT(*) FROM RADIOLOGY..tbOBULCancellation WHERE RequestNum = ?", {4});
         },
         "P 0",
         "C 1",
         {},
         "",
         "the cancellation of examination WC002 under charge slip C1003W was stored",
         "",
         false},
        {"examination master file",
         [=, this] {
           exec("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = ? WHERE OtherRevenueID = ?",
                {1200, QStringLiteral("WC001")});
         },
         [=, this](const auto& steps) {
           script->drive(
               QStringLiteral("frmExamBuild"), shownActive<frmExamBuild>([&](frmExamBuild& w) {
                 for (int row = 0; row < w.ui->grdTable->rowCount(); ++row)
                   if (w.ui->grdTable->item(row, 1) && w.ui->grdTable->item(row, 1)->text() == QLatin1String("WC001"))
                     w.ui->grdTable->setCurrentCell(row, 1);
                 QTest::keyClick(w.ui->grdTable, Qt::Key_Return);
                 w.ui->txtRateA->setText(QStringLiteral("1350"));
                 steps(click(w.ui->cmdSave), [&w] { return w.ui->tabBuild->currentIndex() != 0; });
                 w.unload();
               }),
               [] { shell::open(shell::opener::frmExamBuild); });
         },
         [=, this] {
           return q("SELECT CAST(RateA AS INTEGER) FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?",
                    {QStringLiteral("WC001")});
         },
         "1200",
         "1350",
         {QStringLiteral("The entry has been saved.")},
         "",
         "the examination WC001 was stored"},
        {"walk-in registration",
         [=] {
           for (const char* table : {"PATIENT_DATA..tbCashPatient", "PATIENT_DATA..tbMaster"})
             exec((QByteArray("DELETE FROM ") + table + " WHERE HospNum = ?").constData(), {QStringLiteral("W1004")});
           exec("UPDATE PATIENT_DATA..tbLastWalkInNum SET lastopd = ?, transnum = ?",
                {QStringLiteral("W1003"), QStringLiteral("1003")});
         },
         [=, this](const auto& steps) {
           script->drive(QStringLiteral("frmWalkIn"), shownActive<requests::frmWalkIn>([&](requests::frmWalkIn& w) {
                           typeInto(w.ui->txtSname, QStringLiteral("salazar"));
                           typeInto(w.ui->txtFname, QStringLiteral("mina"));
                           steps(click(w.ui->cmdSave), [&w] { return w.isVisible(); });
                           if (w.isLoaded()) w.ui->cmdClose->click();
                         }),
                         [] { shell::open(shell::opener::frmWalkIn); });
         },
         [=] {
           return q("SELECT COUNT(*) FROM PATIENT_DATA..tbCashPatient WHERE LastName = ?", {QStringLiteral("SALAZAR")}) +
                  QLatin1Char(' ') + q("SELECT lastopd FROM PATIENT_DATA..tbLastWalkInNum", {});
         },
         "0 W1003",
         "1 W1004",
         {},
         "",
         "the walk-in patient SALAZAR, MINA with hospital number W1004 was stored"},
        {"free-text result entry",
         [=] { exec("DELETE FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {6}); },
         [=, this](const auto& steps) {
           script->drive(QStringLiteral("frmEntry"), shownActive<frmEntry>([&](frmEntry& w) {
                           w.ui->txtSname->setFocus();
                           typeEnter(w.ui->txtSname, QStringLiteral("6"));
                           w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL UTERUS."));
                           steps(click(w.ui->cmdSave), [&w] { return !w.ui->txtTransNo->text().isEmpty(); });
                           w.ui->txtSname->setReadOnly(false);
                           w.ui->txtSname->clear();  // nothing to abandon
                           w.unload();
                         }),
                         [] { shell::open(shell::opener::frmEntry); });
         },
         [=] { return q("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {6}); },
         "0",
         "1",
         {},
         "The result was not saved.\n\n",
         "the result of request 6 for DOMINGO, PATRICIA SY was stored",
         "",
         false},
        {"result correction",
         [=] {
           exec("UPDATE RADIOLOGY..tbOBULResult SET Remarks = ?, VerifyByID = NULL, VerifyDate = NULL "
                "WHERE RequestNum = ?",
                {QString(), 35102});
         },
         [=, this](const auto& steps) {
           script->drive(QStringLiteral("frmRetrieve"), shownActive<frmRetrieve>([&](frmRetrieve& w) {
                           w.ui->rtfRemarks->setPlainText(QStringLiteral("SEEN AGAIN."));
                           steps(click(w.ui->cmdSave), [&w] { return w.isVisible(); });
                           if (w.isLoaded()) w.unload();
                         }),
                         [] { shell::open(shell::opener::frmRetrieve, {{QStringLiteral("RequestNum"), 35102}}); });
         },
         [=] { return q("SELECT ifnull(Remarks, '') FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {35102}); },
         "",
         "SEEN AGAIN.",
         {},
         "The result was not saved.\n\n",
         "the correction of the result of request 35102 for DOMINGO, PATRICIA SY was stored"},
        {"verification",
         [=] {
           exec("UPDATE RADIOLOGY..tbOBULResult SET VerifyByID = NULL, VerifyDate = NULL WHERE RequestNum = ?", {35102});
         },
         [=, this](const auto& steps) {
           script->drive(QStringLiteral("frmVerificationList"),
                         shownActive<frmVerificationList>([&](frmVerificationList& l) {
                           typeEnter(l.ui->txtLastName, QStringLiteral("DOMINGO"));
                           QTableWidget* g = l.ui->grdVerify;
                           int row = 0;
                           while (row < g->rowCount() && !(g->item(row, 2) && g->item(row, 2)->text() == "35102")) ++row;
                           ASSERT_LT(row, g->rowCount()) << "the result of request 35102 is not listed";
                           g->setCurrentCell(row, 3);
                           script->drive(QStringLiteral("frmVerification"),
                                         shownActive<frmVerification>([&](frmVerification& v) {
                                           steps(click(v.ui->cmdVerify), [&v] { return v.isVisible(); });
                                           if (v.isLoaded()) v.ui->cmdCancel->click();
                                         }),
                                         [&] { emit g->cellDoubleClicked(row, 3); });
                         }),
                         [] { shell::open(shell::opener::frmVerificationList); });
         },
         [=] {
           return q("SELECT ifnull(VerifyByID, '') FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {35102});
         },
         "",
         "9001",
         {},
         "",
         "the verification of the result of request 35102 for DOMINGO, PATRICIA SY was stored",
         "",
         false,
         {},
         true,
         true,
         QStringLiteral("Verify")},
    };
  }

  // The clerk saves through the relay, every window registered, with the settings the
  // start-up takes from the demo data (the result form names a radiologist, the department
  // charges readers' fees); a wait the relay holds is stopped from the waiting window once
  // stopWhenHeld is set. Gives what unregisters the windows.
  auto saveThroughRelay() {
    app::registerSubsystems();
    workOn(throughRelay(3));
    Globals::conn().setCommandTimeout(20);
    StoredProcs::LoadDefaultRadiologist();
    Globals::gblnIncludeDoctorFee = true;
    stopper.setInterval(20);
    QObject::connect(&stopper, &QTimer::timeout, [this] {
      QWidget* box = waitingWindow();
      if (!stopWhenHeld || stopped || !box || !relay->heard(QStringLiteral("held"))) return;
      stopped = true;
      QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdStop")), Qt::LeftButton);
    });
    stopper.start();
    return qScopeGuard([] {
      for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    });
  }
  // Saves on `road` with the answer to its COMMIT held back and the host hung before the wait
  // is stopped: the doubt names what to look at, the entry stays, and the server kept the save.
  // Gives the doubt's words. The host stays hung.
  QString putInDoubt(const Road& road, const Save& save, const Stands& stands) {
    EXPECT_EQ(road.state(), road.start);
    EXPECT_TRUE(relay->arm("hold"));
    QTimer hang;
    hang.setInterval(20);
    QObject::connect(&hang, &QTimer::timeout, [&] {
      if (!relay->heard(QStringLiteral("held"))) return;
      hang.stop();
      relay->stop();
      stopWhenHeld = true;
    });
    hang.start();
    stopped = false;
    script->messages.clear();
    save();
    stopWhenHeld = false;
    EXPECT_TRUE(stopped);
    const QStringList shown = script->texts();
    EXPECT_EQ(shown.size(), 1) << shown.join(QStringLiteral("\n---\n")).toStdString();
    const QString doubt = shown.value(0);
    EXPECT_TRUE(doubt.contains(QStringLiteral("this workstation cannot tell whether it was kept")))
        << doubt.toStdString();
    EXPECT_TRUE(doubt.endsWith(QStringLiteral("\n\nLook whether ") + road.stored +
                               QStringLiteral(". Until the database server can tell whether it kept the save, ") +
                               road.button + QStringLiteral(" asks it again and stores nothing.")))
        << doubt.toStdString();
    EXPECT_FALSE(doubt.contains(QStringLiteral("not saved"))) << doubt.toStdString();
    for (const char* foreign : kForeignWords)
      EXPECT_FALSE(doubt.contains(QLatin1String(foreign))) << doubt.toStdString();
    EXPECT_TRUE(stands()) << "the entry stays as typed";
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(road.state(), road.saved) << "the server kept it";
    return doubt;
  }
  // Save, the server able to tell that it kept the held save of the entry on the screen: the
  // window tells so and goes on exactly as after that save ended well (its own words, closed
  // or cleared, the charge slip of Save/Print shown), and nothing more is stored, by this Save
  // or any later one; `stored` is what the database then holds.
  void endsAsTheKeptSave(const Road& road, const Save& save, const Stands& stands, const QString& stored = {}) {
    script->messages.clear();
    previews.clear();
    save();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The database server kept the save after all: ") +
                                           road.stored + QStringLiteral(". Nothing was saved again.")} +
                                   road.told);
    EXPECT_FALSE(stands()) << "the window still holds the entry";
    if (road.slip.isEmpty()) {
      EXPECT_TRUE(previews.isEmpty());
    } else {
      EXPECT_EQ(previews.size(), 1);
      if (!previews.isEmpty()) {
        EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
        EXPECT_TRUE(previews[0].text.contains(road.slip)) << previews[0].text.toStdString();
      }
    }
    const QString expected = stored.isEmpty() ? road.saved : stored;
    EXPECT_EQ(road.state(), expected);
    // Whatever the window still shows saves nothing more.
    script->messages.clear();
    if (stands()) save();
    EXPECT_EQ(road.state(), expected);
  }

  bool stopWhenHeld = false, stopped = false;
  QTimer stopper;

  std::unique_ptr<Relay> relay;
  std::shared_ptr<db::RecordingConnection> current;
};

const QString kServerNote = QStringLiteral("Waiting for the database server's answer...");
const QString kLockNote = QStringLiteral("Waiting for a lock that another session of the database server holds...");
QString heldNote(const char* file) {
  return QStringLiteral("Waiting for %1, which another program holds...").arg(QLatin1String(file));
}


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
      {"a read while another session locks the table, stopped",
       true,
       [&]() -> std::function<void()> {
         auto locker = lockTable(db->dir(), "patient_data.tbcashpatient");
         return [locker]() mutable { locker.reset(); };
       },
       search,
       kLockNote,
       true,
       {stoppedRead},
       patientEmpty},
      {"a read while another program holds the file, stopped",
       false,
       [&]() -> std::function<void()> {
         auto held = holdAsAnotherProgram(file("PATIENT_DATA.db"), "BEGIN EXCLUSIVE");
         return [held]() mutable { held.reset(); };
       },
       search,
       heldNote("PATIENT_DATA.db"),
       true,
       {stoppedRead},
       patientEmpty},
      {"a read while another session locks the table, to its time-out",
       true,
       [&]() -> std::function<void()> {
         Globals::conn().setCommandTimeout(5);
         auto locker = lockTable(db->dir(), "patient_data.tbcashpatient");
         return [locker]() mutable { locker.reset(); };
       },
       search,
       kLockNote,
       false,
       {QStringLiteral("The database server gave no answer within the command time-out of 5 seconds"),
        QStringLiteral("What was being done was not finished")},
       patientEmpty},
      {"a read while another program holds the file, to its time-out",
       false,
       [&]() -> std::function<void()> {
         Globals::conn().setCommandTimeout(3);
         auto held = holdAsAnotherProgram(file("PATIENT_DATA.db"), "BEGIN EXCLUSIVE");
         return [held]() mutable { held.reset(); };
       },
       search,
       heldNote("PATIENT_DATA.db"),
       false,
       {QStringLiteral("PATIENT_DATA.db is in use by another program, which held it for all of the 3 seconds")},
       patientEmpty},
      {"a save while another session locks the table, stopped",
       true,
       [&]() -> std::function<void()> {
         ready({{"", "WC001", ""}});
         auto locker = lockTable(db->dir(), "billing.tbcashassessment");
         return [locker]() mutable { locker.reset(); };
       },
       save,
       kLockNote,
       true,
       {kAssessmentNotSaved + stoppedSave},
       nothingSaved},
      {"a save while another program holds the file, stopped",
       false,
       [&]() -> std::function<void()> {
         ready({{"", "WC001", ""}});
         auto held = holdAsAnotherProgram(file("BILLING.db"), "BEGIN IMMEDIATE");
         return [held]() mutable { held.reset(); };
       },
       save,
       heldNote("BILLING.db"),
       true,
       {kAssessmentNotSaved + stoppedSave},
       nothingSaved},
      {"a lost link, then a search while the server gives no answer",
       true,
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
       search,
       kServerNote,
       false,
       {QStringLiteral("Cannot reach the database server"),
        QStringLiteral("again (the server gave no answer in time)")},
       patientEmpty},
      {"a log-on to a server that gives no answer",
       true,
       [&]() -> std::function<void()> {
         relay->stop();
         clsCurrentUser::setConnectionFactory([&]() -> std::shared_ptr<db::Connection> { return throughRelay(3); });
         return [&] { relay->resume(); };
       },
       logOn,
       kServerNote,
       false,
       {QStringLiteral("Cannot open the database: Cannot reach the database server"),
        QStringLiteral("(the server gave no answer in time)")},
       {}},
      {"a log-on while another program holds a file of the data folder, stopped",
       false,
       [&]() -> std::function<void()> {
         auto held = holdAsAnotherProgram(file("PASSWORD.db"), "BEGIN EXCLUSIVE");
         qputenv("SONAVEL_DATA", db->dir().toUtf8());
         clsCurrentUser::setConnectionFactory([] { return db::openConfiguredDatabase(); });
         return [held]() mutable {
           qunsetenv("SONAVEL_DATA");
           held.reset();
         };
       },
       logOn,
       heldNote("PASSWORD.db"),
       true,
       {QStringLiteral("Cannot open the database: ") + stoppedRead},
       {}},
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

// A save whose answer to COMMIT never comes back is told as it ended. The server is asked
// whether it kept the save: kept, the window goes on as after that save; not kept, it says that
// nothing was saved, and Save saves it once. Each road that saves, with the answer to its
// COMMIT held back and the wait stopped from the waiting window, with the link dropped once
// COMMIT reached the server, and with the link dropped before it did (the server's session
// then still holds the save open). The rows and counters are read on a connection of the
// test's own.
TEST_F(Waits, ASaveWhoseCommitWentUnansweredIsToldAsItEnded) {
  if (!TestDb::onServer()) GTEST_SKIP() << "only a server's commit can go unanswered";
  const auto unregister = saveThroughRelay();
  const std::vector<Road> roads = savingRoads();
  // What becomes of the save's COMMIT (pg_relay), and whether the server keeps the save.
  const struct {
    const char* relay;
    bool kept;
  } ends[] = {{"hold", true}, {"drop-after", true}, {"drop-before", false}};

  const auto checkWords = [&](const QStringList& shown) {
    for (const QString& text : shown) {
      EXPECT_FALSE(text.contains(QStringLiteral("cannot tell"))) << text.toStdString();
      for (const char* foreign : kForeignWords) EXPECT_FALSE(text.contains(QLatin1String(foreign))) << text.toStdString();
    }
  };

  for (const Road& road : roads) {
    for (const auto& end : ends) {
      SCOPED_TRACE(std::string(road.name) + ", COMMIT " + end.relay);
      road.reset();
      script->messages.clear();
      road.walk([&](const Save& save, const Stands&) {
        ASSERT_EQ(road.state(), road.start);
        ASSERT_TRUE(relay->arm(end.relay));
        stopWhenHeld = QLatin1String(end.relay) == QLatin1String("hold");
        stopped = false;
        save();
        EXPECT_EQ(stopped, stopWhenHeld) << "the wait was stopped from the waiting window";
        stopWhenHeld = false;
        const QStringList shown = script->texts();
        checkWords(shown);
        if (end.kept) {
          // Kept: told as a save, exactly once in the database.
          EXPECT_EQ(shown, road.told);
          EXPECT_EQ(road.state(), road.saved);
          return;
        }
        // Not kept: told so, nothing stored, no number used; Save saves it once.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(road.notSaved)) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QStringLiteral("The whole save was rolled back: nothing of it was kept.")))
            << shown[0].toStdString();
        EXPECT_EQ(road.state(), road.start);
        script->messages.clear();
        save();
        EXPECT_EQ(script->texts(), road.told);
        EXPECT_EQ(road.state(), road.saved);
      });
      EXPECT_EQ(waitingWindow(), nullptr) << "the waiting window stayed";
    }
  }
}

// The server cannot be asked at first: the answer to COMMIT held back, the host hung before the
// wait is stopped. The doubt names what to look at, and Save refuses while the server cannot
// say. Once it can, it says that it kept the save: the window tells so and goes on exactly as
// after that save ended well (its own words, closed or cleared, the charge slip of Save/Print
// shown), and no button stores it again.
TEST_F(Waits, ASaveTheServerKeptAfterAllEndsAsThatSave) {
  if (!TestDb::onServer()) GTEST_SKIP() << "only a server's commit can go unanswered";
  const auto unregister = saveThroughRelay();
  for (const Road& road : savingRoads()) {
    SCOPED_TRACE(road.name);
    road.reset();
    script->messages.clear();
    previews.clear();
    road.walk([&](const Save& save, const Stands& stands) {
      const QString doubt = putInDoubt(road, save, stands);

      // Still hung: Save asks again, and refuses in the same words.
      script->messages.clear();
      save();
      EXPECT_EQ(script->texts(), QStringList{doubt});
      EXPECT_TRUE(stands());
      EXPECT_EQ(road.state(), road.saved);

      // The host is back: the server says that it kept the save, and the window goes on as
      // after that save.
      relay->resume();
      endsAsTheKeptSave(road, save, stands);
    });
    EXPECT_EQ(waitingWindow(), nullptr) << "the waiting window stayed";
  }
}

// A save held in doubt stays with its record until the server tells, whatever the user does
// meanwhile, the host back before the window is closed: the window closed and opened again
// with the same entry ends as the kept save; with another entry of the same patient the user
// is told that the earlier save was kept and that the entry on the screen was not saved, and
// the next Save stores it; a save of another patient in between neither lets the doubt go nor
// waits for it, and the first patient is stored once.
TEST_F(Waits, ASaveInDoubtStaysWithItsRecordUntilTheServerTells) {
  if (!TestDb::onServer()) GTEST_SKIP() << "only a server's commit can go unanswered";
  const auto unregister = saveThroughRelay();
  const struct {
    const char* name;
    Typed then;
  } rows[] = {{"closed and opened again with the same entry", Typed::Same},
              {"closed and opened again with another entry", Typed::OtherEntry},
              {"another patient saved in between", Typed::OtherPatient}};
  for (const Road& road : savingRoads()) {
    for (const auto& row : rows) {
      if (row.then == Typed::Same ? !road.reopens
                                  : road.twice.isEmpty() || (row.then == Typed::OtherPatient && !road.otherPatient))
        continue;
      SCOPED_TRACE(std::string(road.name) + ", " + row.name);
      road.reset();
      script->messages.clear();
      previews.clear();
      typed = Typed::Same;
      road.walk([&](const Save& save, const Stands& stands) {
        putInDoubt(road, save, stands);
        relay->resume();
      });
      if (row.then == Typed::OtherPatient) {
        typed = Typed::OtherPatient;
        script->messages.clear();
        road.walk([&](const Save& save, const Stands& stands) {
          save();
          EXPECT_EQ(script->texts(), road.told) << "the other patient's save was held up";
          EXPECT_FALSE(stands());
        });
        EXPECT_EQ(road.state(), road.twice);
        typed = Typed::Same;
      }
      typed = row.then == Typed::OtherEntry ? Typed::OtherEntry : Typed::Same;
      script->messages.clear();
      previews.clear();
      road.walk([&](const Save& save, const Stands& stands) {
        if (row.then != Typed::OtherEntry) {
          endsAsTheKeptSave(road, save, stands, row.then == Typed::OtherPatient ? road.twice : road.saved);
          return;
        }
        save();
        EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The database server kept the earlier save after all: ") +
                                               road.stored +
                                               QStringLiteral(". The entry on the screen is another one and was not "
                                                              "saved: ") +
                                               road.button + QStringLiteral(" now stores ") +
                                               (road.changes ? QStringLiteral("the change.")
                                                             : QStringLiteral("it as a new one."))});
        EXPECT_TRUE(stands()) << "the entry on the screen is kept as typed";
        EXPECT_EQ(road.state(), road.saved) << "the entry on the screen was stored as the earlier one";
        script->messages.clear();
        save();
        EXPECT_EQ(script->texts(), road.told);
        EXPECT_FALSE(stands());
        EXPECT_EQ(road.state(), road.twice);
      });
      typed = Typed::Same;
      EXPECT_EQ(waitingWindow(), nullptr) << "the waiting window stayed";
    }
  }
}

// The same entry saved by another action, once the server kept the plain Save held for it:
// the kept save is told and not stored again, and what that Save did not do still runs (the
// verification and the print of Verify/Print; a structured form's Save/Verify, which records
// the verification in its activity-log row).
TEST_F(Waits, TheSameEntryKeptAfterAllStillGetsWhatAnotherActionAddsToIt) {
  if (!TestDb::onServer()) GTEST_SKIP() << "only a server's commit can go unanswered";
  const auto unregister = saveThroughRelay();
  UserRights::setHeld({QStringLiteral("6")});  // the verification right
  const auto verifiedBy = [this](int request) {
    return scalar(QStringLiteral("SELECT ifnull(VerifyByID, '') FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?"),
                  {request});
  };
  const auto logged = [this](const char* action) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog WHERE Activity LIKE ?"),
                  {QLatin1String(action) + QStringLiteral("%HOSPNUM:100003; IDNUM:O2600501")});
  };
  const struct {
    const char* road;
    const char* then;                  // the button pressed once the server can tell
    std::function<QString()> added;    // what that button adds to the kept save
    QString before, after;             // what the kept Save left of it, and what the button adds
    bool printed;
  } rows[] = {
      {"free-text result entry", "cmdVerifyPrint", [&] { return verifiedBy(6); }, "", "9001", true},
      {"result correction", "cmdVerifyPrint", [&] { return verifiedBy(35102); }, "", "9001", true},
      {"result form", "cmdSaveVerify",
       [&] { return logged("SAVE RESULT") + QLatin1Char(' ') + logged("SAVE VERIFY RESULT"); }, "1 0", "1 1", false},
  };
  const std::vector<Road> roads = savingRoads();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.road);
    const auto road =
        std::find_if(roads.begin(), roads.end(), [&](const Road& r) { return r.name == std::string(row.road); });
    ASSERT_NE(road, roads.end());
    road->reset();
    script->messages.clear();
    previews.clear();
    road->walk([&](const Save& save, const Stands& stands) {
      putInDoubt(*road, save, stands);
      EXPECT_EQ(row.added(), row.before);
      relay->resume();
      QAbstractButton* then = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !then) then = w->findChild<QAbstractButton*>(QLatin1String(row.then));
      ASSERT_NE(then, nullptr);
      script->messages.clear();
      then->click();
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The database server kept the save after all: ") +
                                             road->stored + QStringLiteral(". Nothing was saved again.")});
      EXPECT_EQ(road->state(), road->saved) << "the result was stored once";
      EXPECT_EQ(row.added(), row.after);
      EXPECT_EQ(previews.size(), row.printed ? 1 : 0);
      EXPECT_FALSE(stands());
    });
  }
  UserRights::setHeld({});
}

}  // namespace
