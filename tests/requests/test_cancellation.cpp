#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "requests/frmCancellation.h"
#include "tests/requests/RequestEntryFixture.h"

using namespace testing_support;
using requests::frmCancellation;

namespace {

// The demo's requests: 2 charged to admission 2600101, 4 to registration O2600501, 26004
// paid at the cashier under OR104530, 26003 of admission 2600106 whose bill closed today.
class Cancellation : public RequestEntryTest {
 protected:
  // Opens the window on a request through its opener, `drive` working it; the test fails at
  // the caller's line when the window never opened. Gives whether it opened.
  bool open(const QString& requestNum, const std::function<void(frmCancellation&)>& drive,
            std::source_location where = std::source_location::current()) {
    return script->drive(
        QStringLiteral("frmCancellation"), shownActive(drive),
        [&] { shell::open(QStringLiteral("frmCancellation"), {{QStringLiteral("RequestNum"), requestNum}}); }, where);
  }
  QString status(int requestNum) {
    return scalar(QStringLiteral("SELECT Status FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = ?"), {requestNum});
  }
};

TEST_F(Cancellation, ShowsTheRequestWithItsPatient) {
  ASSERT_TRUE(open(QStringLiteral("2"), [this](frmCancellation& w) {
    expectPatientBoxes(&w, {{"txtSname", "AQUINO"},
                            {"txtFname", "LORNA"},
                            {"txtMname", "DIAZ"},
                            {"optSex", "1"},
                            {"optCivil", "2"},
                            {"txtBirth", "03/14/1992"},
                            {"txtAge", "34"},
                            {"txtHouse", "12 Mabini St."},
                            {"txtTown", "DALVORO CITY, METRO MANILA"},
                            {"txtAdmNo", "2600101"},
                            {"txtHospNo", "100001"},
                            {"txtRoomNo", "301"}});
    EXPECT_EQ(w.ui->txtTransDate->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(w.ui->txtCSlip->text(), QStringLiteral("C1001W"));
    EXPECT_EQ(w.ui->txtTransNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w.ui->grdExams->textMatrix(1, 1), QStringLiteral("WC003"));
    EXPECT_EQ(w.ui->grdExams->textMatrix(1, 2), QStringLiteral("BIOPHYSICAL PROFILE"));
    EXPECT_EQ(w.ui->grdExams->textMatrix(1, 3), QStringLiteral("1800.00"));
    EXPECT_FALSE(w.BillingDate().isValid()) << "the admission's bill is open";
    EXPECT_EQ(QApplication::focusWidget(), w.ui->txtSname);
    // Close asks before leaving a shown request; No keeps the window.
    w.ui->cmdClose->click();
    EXPECT_TRUE(w.isLoaded());
    ASSERT_FALSE(script->messages.isEmpty());
    EXPECT_EQ(script->messages.last().text, QStringLiteral("Abandon current entry?"));
    EXPECT_EQ(script->messages.last().icon, ui::Icon::Question);
    script->answer(QMessageBox::Yes);
    w.ui->cmdClose->click();
    EXPECT_FALSE(w.isLoaded());
  }));
  EXPECT_EQ(status(2), QStringLiteral("P")) << "nothing cancelled";
}

struct ProcCase {
  int requestNum;
  const char* procedure;
  QStringList args;
  const char* kind;
  const char* item;
  const char* refNum;
  double credit;  // the charge taken back from the account (0: none is posted)
};

TEST_F(Cancellation, EachKindOfRequestGoesThroughItsProcedure) {
  const ProcCase cases[] = {
      {2, "RADIOLOGY..spRadio_InCancellation", {"4", "2", "2600101", "WC003", "1800.00", "C1001W", "9001"}, "I",
       "WC003", "C1001W", -1800},
      {4, "RADIOLOGY..spOB_OutCancellation2", {"4", "O2600501", "WC002", "1500.00", "C1003W", "9001"}, "O", "WC002",
       "C1003W", -1500},
      {26004, "RADIOLOGY..spRadio_CashCancellation", {"4", "26004", "CASH", "WC002", "1500.00", "OR104530"}, "C", "WC002",
       "OR104530", 0},
  };
  for (const ProcCase& c : cases) {
    SCOPED_TRACE(c.procedure);
    ASSERT_TRUE(open(QString::number(c.requestNum), [](frmCancellation& w) {
      w.ui->cmdSave->click();
      EXPECT_FALSE(w.isLoaded()) << "a cancellation closes the window without a question";
    }));
    const auto sent = calls(QString::fromLatin1(c.procedure));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(texts(sent[0]), c.args);
    EXPECT_EQ(status(c.requestNum), QStringLiteral("C"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kind || '|' || ItemID || '|' || RefNum FROM RADIOLOGY..tbOBULCancellation "
                                    "WHERE RequestNum = ?"),
                     {c.requestNum}),
              QStringLiteral("%1|%2|%3").arg(QLatin1String(c.kind), QLatin1String(c.item), QLatin1String(c.refNum)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ifnull(sum(Amount), 0) FROM BILLING..tbCharges WHERE ItemID = ? AND RefNum = ? "
                                    "AND Amount < 0"),
                     {QString::fromLatin1(c.item), QString::fromLatin1(c.refNum)})
                  .toDouble(),
              c.credit);
  }
  EXPECT_TRUE(script->messages.isEmpty()) << "no message confirms a cancellation";

  // A request already cancelled (from another window) is not taken back twice, and its
  // cancellation is told as not saved: the window stays.
  ASSERT_TRUE(open(QStringLiteral("2"), [this](frmCancellation& w) {
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Nothing was saved: this record was deleted or changed since "
                                                          "it was loaded, perhaps at another workstation.")});
    EXPECT_TRUE(w.isLoaded());
    script->answer(QMessageBox::Yes);
    w.ui->cmdClose->click();
  }));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCharges WHERE RefNum = 'C1001W' AND Amount < 0")),
            QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULCancellation WHERE RequestNum = 2")),
            QStringLiteral("1"));
}

// A receipt that paid an examination three times, each line taken by a request of its own
// figures: a cancelled request gives back one paid line of its figures, once, however often
// and from however many desks it is cancelled; the other requests keep theirs.
TEST_F(Cancellation, ACashRequestCancelledGivesBackThePaidLineItTookOnce) {
  // Request 26004 is W1001's WC002, 1 x 1,500.00, under OR104530.
  db->insert(QStringLiteral("RADIOLOGY..tbOBULRequest"),
             {"RequestNum", "HospNum", "IDNum", "RefNum", "RevenueID", "ItemID", "Quantity", "Amount", "Status"},
             {{26090, "W1001", "CASH", "OR104530", "WC", "WC002", 2, 3000, "P"},
              {26091, "W1001", "CASH", "OR104530", "WC", "WC002", 1, 1500, "P"}});
  db->insert(QStringLiteral("BILLING..tbCashAssessment"),
             {"RefNum", "PatientName", "DeptCode", "ItemID", "Quantity", "Amount", "IDNum", "HospNum", "RevenueID",
              "ORNumber", "RequestFlag"},
             {{"WC71", "NAVARRO, LIZA PEREZ", "WC", "WC002", 1, 1500, "CASH", "W1001", "WC", "OR104530", "Y"},
              {"WC71", "NAVARRO, LIZA PEREZ", "WC", "WC002", 1, 1500, "CASH", "W1001", "WC", "OR104530", "Y"},
              {"WC71", "NAVARRO, LIZA PEREZ", "WC", "WC002", 2, 3000, "CASH", "W1001", "WC", "OR104530", "Y"}});
  // The receipt's lines in the order paid, "quantity x amount:flag".
  const auto paidLines = [this] {
    return scalar(QStringLiteral("SELECT group_concat(f, ' ') FROM (SELECT CAST(Quantity AS INTEGER) || 'x' || "
                                 "CAST(Amount AS INTEGER) || ':' || RequestFlag AS f FROM BILLING..tbCashAssessment "
                                 "WHERE ORNumber = 'OR104530' ORDER BY LineID)"));
  };
  const auto cancelled = [this](int requestNum) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULCancellation WHERE RequestNum = ?"), {requestNum});
  };

  ASSERT_TRUE(open(QStringLiteral("26004"), [](frmCancellation& w) { w.ui->cmdSave->click(); }));
  EXPECT_EQ(status(26004), QStringLiteral("C"));
  EXPECT_EQ(paidLines(), QStringLiteral("1x1500:Y 1x1500: 2x3000:Y")) << "a line of its own figures";

  // Cancelled again: nothing more comes back.
  ASSERT_TRUE(open(QStringLiteral("26004"), [](frmCancellation& w) { w.ui->cmdSave->click(); }));
  EXPECT_EQ(paidLines(), QStringLiteral("1x1500:Y 1x1500: 2x3000:Y"));
  EXPECT_EQ(cancelled(26004), QStringLiteral("1"));

  // Two desks open request 26090 and both save: the other desk first.
  ASSERT_TRUE(open(QStringLiteral("26090"), [&](frmCancellation& w) {
    const auto other = db->openAnother();
    other->execute(db::Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_CashCancellation"),
        {QStringLiteral("4"), QStringLiteral("26090"), QStringLiteral("CASH"), QStringLiteral("WC002"),
         QStringLiteral("3000.00"), QStringLiteral("OR104530")}));
    EXPECT_EQ(paidLines(), QStringLiteral("1x1500:Y 1x1500: 2x3000:"));
    w.ui->cmdSave->click();
  }));
  EXPECT_EQ(status(26090), QStringLiteral("C"));
  EXPECT_EQ(paidLines(), QStringLiteral("1x1500:Y 1x1500: 2x3000:")) << "request 26091 keeps its line";
  EXPECT_EQ(cancelled(26090), QStringLiteral("1"));
  EXPECT_EQ(status(26091), QStringLiteral("P"));
}

TEST_F(Cancellation, AnAdmissionWhoseBillClosedTodayIsRefused) {
  shell::open(QStringLiteral("frmCancellation"), {{QStringLiteral("RequestNum"), QStringLiteral("26003")}});
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCancellation")));
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Cannot cancel this request. The patient's account was already "
                                                     "closed. Please contact Billing Department for further instructions."));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(script->messages[0].title, noTitle());
  EXPECT_FALSE(frmCancellation::instance().isLoaded());
  EXPECT_EQ(status(26003), QStringLiteral("P"));

  // Paid at the cashier: never refused, whatever the admission's bill.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET RefNum = 'OR200001' WHERE RequestNum = 26003"));
  EXPECT_TRUE(open(QStringLiteral("26003"), [](frmCancellation& w) {
    EXPECT_EQ(w.BillingDate(), QDate(1900, 1, 1));
    w.ui->cmdSave->click();
  }));
  EXPECT_EQ(script->messages.size(), 1);
  EXPECT_EQ(calls(QStringLiteral("spRadio_CashCancellation")).size(), 1);
}

TEST_F(Cancellation, EveryActivationChecksTheAccountAgain) {
  // Request 26003's bill closes on 12 December; the window is opened the day before.
  const auto day = [](int d) { db::setServerClock([d] { return QDateTime(QDate(2026, 12, d), QTime(10, 0)); }); };
  const auto serverDates = [this] { return calls(QStringLiteral("DateToday")).size(); };
  // Another window over it (modal, as a message box is) and back; no waiting for a window
  // that the check closes.
  const auto activateAgain = [](QWidget* w) {
    QWidget other;
    other.setWindowModality(Qt::ApplicationModal);
    showActive(&other);
    other.hide();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
  };
  day(11);
  ASSERT_TRUE(open(QStringLiteral("26003"), [&](frmCancellation& w) {
    EXPECT_EQ(serverDates(), 1) << "the first showing is checked once";
    activateAgain(&w);
    EXPECT_EQ(serverDates(), 2);
    EXPECT_TRUE(w.isLoaded());
    // Activated again on the day the bill closed: refused, and the window closes.
    day(12);
    activateAgain(&w);
    EXPECT_FALSE(w.isLoaded());
  }));
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Cannot cancel this request. The patient's account was already "
                                                     "closed. Please contact Billing Department for further instructions."));
  EXPECT_TRUE(calls(QStringLiteral("spRadio_InCancellation")).isEmpty());
  EXPECT_EQ(status(26003), QStringLiteral("P"));
}

TEST_F(Cancellation, UnknownRequestsOddCodesAndAnEmptyLine) {
  // No such request: an empty window that closes without a question.
  EXPECT_TRUE(open(QStringLiteral("999"), [](frmCancellation& w) {
    EXPECT_TRUE(w.ui->txtSname->text().isEmpty());
    EXPECT_TRUE(w.ui->grdExams->textMatrix(1, 1).isEmpty());
    w.ui->cmdClose->click();
    EXPECT_FALSE(w.isLoaded());
  }));
  EXPECT_TRUE(script->messages.isEmpty());

  // An empty civil-status code is Single; a sex other than M or F selects neither.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = '', Sex = 'U' WHERE HospNum = '100003'"));
  EXPECT_TRUE(open(QStringLiteral("4"), [](frmCancellation& w) {
    EXPECT_TRUE(w.ui->optCivil_1->isChecked());
    EXPECT_FALSE(w.ui->optSex_0->isChecked());
    EXPECT_FALSE(w.ui->optSex_1->isChecked());
    // The heading line chosen: its empty code and amount go, and nothing is cancelled.
    w.ui->grdExams->setRow(0);
    w.ui->cmdSave->click();
  }));
  const auto sent = calls(QStringLiteral("spOB_OutCancellation2"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(texts(sent[0]), (QStringList{"4", "O2600501", "", "", "C1003W", "9001"}));
  EXPECT_EQ(status(4), QStringLiteral("P"));
}

}  // namespace
