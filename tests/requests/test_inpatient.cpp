/*
 * Tests that drive the in-patient request window the way a user would. Each test finds an
 * admission by surname through a pick list, types lines into the charge grid, then saves or
 * prints. It then checks the messages shown, the statement calls the recorder kept, the rows the
 * database holds, the charge-slip counter and any slip previewed. The fixture's `script` answers
 * the modal windows and collects messages, `db->rec` records and can fail statements, and
 * `previews` collects the slips shown. The tests read these only after the window has been driven.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/FlexGrid.h"
#include "requests/frmInPatient.h"
#include "shell/ModFuncReport.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/requests/RequestEntryFixture.h"

using namespace testing_support;
using requests::Col;
using requests::frmInPatient;

namespace {

// Adds one helper to the request-entry fixture: opening the window already holding a found
// admission, which most tests start from.
class InPatientEntry : public RequestEntryTest {
 protected:
  // The window loaded and shown, the admission `idNum` found by the surname `surname`.
  frmInPatient& admit(const QString& surname, const QString& idNum) {
    // The window is a single instance. It is loaded and shown before the search so the surname box
    // can take the focus and the typed keys.
    frmInPatient& w = frmInPatient::instance();
    w.ensureLoaded();
    showActive(&w);
    // The list's answer is queued before Return opens the list. An empty `idNum` leaves the list
    // without a choice, which the refused-search case relies on.
    pickInList(idNum);
    w.ui->txtSname->setFocus();
    QTest::keyClicks(w.ui->txtSname, surname);
    QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
    return w;
  }
};

// Opens the window through the main window's command, and the modal handler below drives it while
// it is shown. This is the only path here that also checks the main window's slip label and the
// busy cursor.
TEST_F(InPatientEntry, WholeSaveFromTheMainWindowPostsEveryLineAndPreviewsTheSlip) {
  frmMain& m = frmMain::instance();
  auto* btnInRequest = qobject_cast<QAbstractButton*>(UserRights::command(m, QStringLiteral("btnInRequest")));
  ASSERT_NE(btnInRequest, nullptr);
  // The command is enabled by hand so the click below reaches it and opens the window.
  btnInRequest->setEnabled(true);
  // Answers the reader's fee prompt that the SN line raises, so the fee line gets 500.00 without a
  // quantity typed.
  feePrompt(QStringLiteral("500"));
  pickInList(QStringLiteral("2600101"));
  QList<bool> busyWhileTold;
  // Records the busy state at every message. A single `true` shows the hourglass was still up when
  // "Saving completed..." appeared.
  script->onMessage([&](const ui::Message&) { busyWhileTold << busy(); });
  bool driven = false;
  // Runs while the window is shown modally. It returns the dialog's result, so the click on the
  // main window returns only after this has driven the save.
  script->onModal(QStringLiteral("frmInPatient"), [&](QDialog* d) {
    auto& w = static_cast<frmInPatient&>(*d);
    showActive(&w);
    w.ui->txtSname->setFocus();
    QTest::keyClicks(w.ui->txtSname, QStringLiteral("aqu"));
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("AQU")) << "typed letters are upper-cased";
    QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
    expectPatientBoxes(&w, {{"txtSname", "AQUINO"},
                            {"txtFname", "LORNA"},
                            {"txtAdmNo", "2600101"},
                            {"txtAdmDate", "12/09/2026"},
                            {"txtRoomNo", "301"},
                            {"txtTown", "DALVORO CITY, METRO MANILA"},
                            {"optCivil", "2"},
                            {"optSex", "1"}});
    // The room class decides the examination's rate, which the 1500.00 bound in the charge row
    // below reflects.
    EXPECT_EQ(w.RoomClassID(), QStringLiteral("A"));
    EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D003"));
    EXPECT_TRUE(w.ui->Frame2->isEnabled());
    EXPECT_TRUE(w.ui->txtEntry->isVisible()) << "the grid takes the focus and opens its editor";

    // An examination at the room-class rate, a reader's fee and two supplies.
    typeEnter(w.ui->txtEntry, QStringLiteral("WC"));
    // Each line takes department, code, then quantity. The fee line (SN, D002) takes no quantity
    // because the prompt gives its amount.
    typeEnter(w.ui->txtEntry, QStringLiteral("WC002"));
    typeEnter(w.ui->txtEntry, QStringLiteral("1"));
    typeEnter(w.ui->txtEntry, QStringLiteral("SN"));
    typeEnter(w.ui->txtEntry, QStringLiteral("D002"));
    typeEnter(w.ui->txtEntry, QStringLiteral("CS"));
    typeEnter(w.ui->txtEntry, QStringLiteral("1001"));
    typeEnter(w.ui->txtEntry, QStringLiteral("2"));
    // 1500.00 for the examination, 500.00 for the fee and 2 × 85.00 = 170.00 for the supplies make
    // 2170.00.
    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("2170.00"));
    // Print saves first and then previews. The expectations after the click check both.
    w.ui->cmdPrint->click();
    driven = true;
    return d->result();
  });
  btnInRequest->click();
  // Proves the handler ran. Without it every expectation below would test a window never driven.
  ASSERT_TRUE(driven);

  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
  EXPECT_EQ(busyWhileTold, QList<bool>{true}) << "the hourglass stays until the save is told";
  EXPECT_FALSE(busy()) << "and goes when the preview is closed";
  EXPECT_FALSE(frmInPatient::instance().isLoaded()) << "a saved request closes the window";
  // The counter stood at 2001 before and the slip took that number as C2001W, so one save leaves
  // the counter at 2002.
  EXPECT_EQ(counter(), QStringLiteral("2002"));
  EXPECT_EQ(m.ui->lblChargeslip->text(), QStringLiteral("2002"));
  EXPECT_EQ(db->rec->transactionsCommitted(), 1);

  // The rows sent, with their values bound.
  const auto charge = calls(QStringLiteral("RADIOLOGY..spOB_SaveInCharge"));
  // Only the examination goes through the in-charge procedure. The fee goes to the doctor-charge
  // procedure, and both the fee and the supply go through the request-only procedure, hence two
  // calls there.
  ASSERT_EQ(charge.size(), 1);
  EXPECT_EQ(texts(charge[0]),
            (QStringList{"4", "2600101", "WC002", "FIRST TRIMESTER ULTRASOUND", "1", "1500.00", "100001", "D003", "301",
                         "9001", "C2001W", "", "", "", "", "", "", "", "", "GONZALES, TERESA", "", "", "WC", "0"}));
  const auto fee = calls(QStringLiteral("RADIOLOGY..spOB_DoctorCharge"));
  ASSERT_EQ(fee.size(), 1);
  EXPECT_EQ(texts(fee[0]), (QStringList{"I", "C2001W", "2600101", "D002", "500.00", "9001"}));
  const auto only = calls(QStringLiteral("RADIOLOGY..spOB_SaveRequestOnly"));
  ASSERT_EQ(only.size(), 2);
  EXPECT_EQ(texts(only[0]),
            (QStringList{"WC", "100001", "2600101", "D002", "D003", "1", "500.00", "301", "C2001W", "SN", "9001"}));
  EXPECT_EQ(texts(only[1]),
            (QStringList{"WC", "100001", "2600101", "1001", "D003", "2", "170.00", "301", "C2001W", "CS", "9001"}));
  const auto card = calls(QStringLiteral("spMorvane_AppendStockCard"));
  ASSERT_EQ(card.size(), 1);
  // Argument 4 is the slip number and argument 11 the stock location, 188, that the supply was
  // taken from.
  EXPECT_EQ(card[0].value(4).toString(), QStringLiteral("C2001W"));
  EXPECT_EQ(card[0].value(11).toString(), QStringLiteral("188"));
  // No nursing queue was opened in this run, so no line is followed by a nursing update.
  EXPECT_TRUE(calls(QStringLiteral("spRadio_InNurseUpdate")).isEmpty());

  // What the database holds.
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 3);
  EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("C2001W")), 2);
  EXPECT_EQ(rowsOf(QStringLiteral("BUILD_FILE..tbInvStockCard"), QStringLiteral("C2001W")), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT RevenueID || ' ' || Status || ' ' || RequestDept || ' ' || PatientType FROM "
                                  "RADIOLOGY..tbOBULRequest WHERE RefNum = 'C2001W' AND ItemID = 'WC002'")),
            QStringLiteral("WC P WC I"));
  // The two supplies taken leave 118 on hand at location 188.
  EXPECT_EQ(scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID = '1001' AND LocationID = '188'"))
                .toDouble(),
            118);

  // The charge slip of that number, previewed before the window closed.
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
  // The busy flag was recorded when the preview opened.
  EXPECT_TRUE(previews[0].busy) << "the hourglass stays through the preview";
  for (const QString& part : {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("CHARGE SLIP"),
                              QStringLiteral("C2001W"), QStringLiteral("AQUINO, LORNA DIAZ"), QStringLiteral("2600101"),
                              QStringLiteral("FIRST TRIMESTER ULTRASOUND"), QStringLiteral("READERS FEE: DR. MENDOZA"),
                              QStringLiteral("ULTRASOUND GEL 250ML"), QStringLiteral("2,170.00"),
                              QStringLiteral("TINA TESTER")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  // One slip row is written for each of the three lines, under the user who saved.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlip WHERE RefNum = 'C2001W' AND UserID = '9001'")),
            QStringLiteral("3"));
}

// A supply of a fraction, typed into the grid: the save lands whole, its stock card keeps the
// quantity and the stock on hand goes down by it, on either engine.
TEST_F(InPatientEntry, ASupplyOfAFractionIsSavedAndTakenFromTheStock) {
  // 2.75 and 0.005 are two fractional quantities. Each pass admits, saves and closes on its own.
  for (const QString& quantity : {QStringLiteral("2.75"), QStringLiteral("0.005")}) {
    SCOPED_TRACE(quantity.toStdString());
    // Read afresh on each pass because the first pass's save lowers the stock the second one
    // starts from.
    const double onHand =
        scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID = '1002' AND LocationID = '188'"))
            .toDouble();
    frmInPatient& w = admit(QStringLiteral("AQU"), QStringLiteral("2600101"));
    typeEnter(w.ui->txtEntry, QStringLiteral("CS"));
    typeEnter(w.ui->txtEntry, QStringLiteral("1002"));
    typeEnter(w.ui->txtEntry, quantity);
    // Clears what the admission showed, so the check below sees only what the save says.
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
    // The save has already advanced the counter, so the slip it used is the counter minus one.
    const QString slip = QStringLiteral("C%1W").arg(counter().toInt() - 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Quantity FROM BUILD_FILE..tbInvStockCard WHERE RefNum = ?"), {slip}).toDouble(),
              quantity.toDouble());
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID = '1002' AND LocationID = '188'"))
            .toDouble(),
        onHand - quantity.toDouble());
    EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), slip), 1);
    // A saved request closes the window. The close is only for a window still open, so the next
    // pass loads it fresh.
    if (w.isLoaded()) w.ui->cmdClose->click();
  }
}

// A line dropped by emptying its code, a quantity not yet confirmed when Save/Print is pressed by
// its key, and an amount of 65,538.90 x 1.15 (half a cent above 75,369.73): the total shown is what
// the lines store and what the slip prints.
TEST_F(InPatientEntry, TheTotalShownIsWhatIsStoredAndPrinted) {
  // 65,538.90 × 1.15 = 75,369.735, which must round up to 75,369.74 in the cell, the stored row
  // and the slip alike.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = 65538.90 WHERE OtherRevenueID = 'WC001'"));
  frmInPatient& w = admit(QStringLiteral("AQU"), QStringLiteral("2600101"));
  ASSERT_TRUE(w.ui->txtEntry->isVisible());
  requests::ChargeGrid& g = w.charges();
  for (const char* cell : {"WC", "WC001", "1.15", "WC", "WC002", "1"}) typeEnter(w.ui->txtEntry, QLatin1String(cell));
  EXPECT_EQ(g.cell(1, Col::Amount), QStringLiteral("75369.74"));
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("76869.74"));
  dropLine(g, w.ui->txtEntry, 2);
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("75369.74"));
  // A third line whose quantity is typed and not confirmed.
  g.EditCell(3, g.column(Col::Department));
  for (const char* cell : {"WC", "WC003"}) typeEnter(w.ui->txtEntry, QLatin1String(cell));
  QTest::keyClicks(w.ui->txtEntry, QStringLiteral("2"));
  QString shown;
  script->messages.clear();  // the examinations were charged before
  // Captures the total at the moment the save's message appears, after the unconfirmed quantity
  // has been taken.
  script->onMessage([&](const ui::Message&) { shown = w.ui->txtTotal->text(); });
  ASSERT_TRUE(w.ui->txtEntry->hasFocus());
  // Alt+P is Print's key. It is pressed while the quantity editor still holds the unconfirmed 2.
  QTest::keyClick(w.ui->txtEntry, Qt::Key_P, Qt::AltModifier);
  // The key presses the button as a click would, once its press is shown.
  for (QDeadlineTimer waiting(30000); w.isLoaded() && !waiting.hasExpired();) QTest::qWait(10);
  ASSERT_FALSE(w.isLoaded());

  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
  // 75369.74 + 3600.00 = 78969.74: the total includes the quantity taken at the save.
  EXPECT_EQ(shown, QStringLiteral("78969.74"));
  // The rows come in request order. The dropped WC002 is absent, and the unconfirmed quantity was
  // stored as 2.0.
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(ItemID || ' ' || Quantity || ' ' || Amount, '; ') FROM (SELECT * "
                                  "FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'C2001W' ORDER BY RequestNum)")),
            QStringLiteral("WC001 1.15 75369.74; WC003 2.0 3600.0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT sum(Amount) FROM BILLING..tbCharges WHERE RefNum = 'C2001W'")),
            QStringLiteral("78969.74"));
  ASSERT_EQ(previews.size(), 1);
  for (const QString& part : {QStringLiteral("75,369.74"), QStringLiteral("3,600.00"), QStringLiteral("78,969.74")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("FIRST TRIMESTER"))) << "the dropped line";
}

TEST_F(InPatientEntry, AdmissionsThatCannotBeCharged) {
  // Gives 2600101 both a cash-basis flag of 0 and a bill dated the same day as IGNACIO's, so the
  // case below shows that the closed-account check wins.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyOB = 0, BillingDate = '2026-12-12 08:00:00' "
                         "WHERE IDNum = '2600101'"));
  // GARCIA's bill is dated the day before, which does not block charging.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET BillingDate = '2026-12-11' WHERE IDNum = '2600104'"));
  const QString closed = QStringLiteral(
      "Cannot post charges. The patient's account has been already closed. Please contact billing for further "
      "instructions.");
  const QString cash = QStringLiteral(
      "Cannot post charges because the patient has been placed under cash basis only. If you want to post charges, "
      "please contact the credit and collections officer.");
  const struct {
    const char* surname;
    const char* idNum;
    QString message;  // empty: accepted
  } cases[] = {
      {"IGNACIO", "2600106", closed},    // billed today
      {"AQUINO", "2600101", closed},     // billed today and on cash basis: the bill comes first
      {"DOMINGO", "2600103", cash},      // flag 0
      {"HERNANDEZ", "2600105", cash},    // no flag
      {"GARCIA", "2600104", QString()},  // billed yesterday
  };
  // Each refused admission shows its one exclamation message and closes the window. The accepted
  // one leaves the line frame enabled and is closed by hand.
  for (const auto& c : cases) {
    script->messages.clear();
    frmInPatient& w = admit(QString::fromLatin1(c.surname), QString::fromLatin1(c.idNum));
    EXPECT_EQ(w.ui->txtAdmNo->text(), QString::fromLatin1(c.idNum));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(script->messages.isEmpty()) << c.idNum;
      EXPECT_TRUE(w.isLoaded());
      EXPECT_TRUE(w.ui->Frame2->isEnabled());
      w.ui->cmdClose->click();
    } else {
      ASSERT_EQ(script->texts(), QStringList{c.message}) << c.idNum;
      EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
      EXPECT_EQ(script->messages[0].title, noTitle());
      EXPECT_FALSE(w.isLoaded()) << "the window closes on a refused admission";
      EXPECT_FALSE(w.ui->Frame2->isEnabled());
    }
  }
  // No admission here saved anything, so the counter is still at 2001.
  EXPECT_EQ(counter(), QStringLiteral("2001"));

  // A list left without a choice changes nothing; leaving the box opens the list again.
  frmInPatient& w = admit(QStringLiteral("NOBODY"), QString());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.ui->txtFname->text(), QString());
  EXPECT_FALSE(w.ui->Frame2->isEnabled());
  // Counts the lists shown so far. Leaving the surname box for the doctor button must open exactly
  // one more.
  const int lists = script->modalsShown.count(QStringLiteral("frmPickList"));
  w.ui->txtSname->setFocus();
  w.ui->cmdDoctor->setFocus();
  EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPickList")), lists + 1);
  w.ui->cmdClose->click();
}

TEST_F(InPatientEntry, SavesThatAreRefusedTakeNoNumber) {
  frmInPatient& w = admit(QStringLiteral("GARCIA"), QStringLiteral("2600104"));
  requests::ChargeGrid& g = w.charges();
  script->messages.clear();
  // Clears the recorder so the call checks at the end see only this test's statements.
  db->rec->clear();

  // Nothing that posts: an empty grid, then only a line of a department without stock, which
  // the save names.
  for (int pass = 0; pass < 2; ++pass) {
    // On the second pass row 1 holds an XR line, whose department keeps no stock. The save refuses
    // it by name rather than leaving it out.
    if (pass == 1) line(g, 1, {"XR", "ANY", "X-Ray", "", "1", "100.00"});
    w.ui->cmdSave->click();
    ASSERT_EQ(script->texts(),
              QStringList{pass == 0 ? QStringLiteral("There are no entries to be saved.")
                                    : QStringLiteral("Line 1 (X-Ray): the code ANY of the department XR would not be "
                                                     "stored by this save. Empty the line's code to leave it out.")})
        << pass;
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
    script->messages.clear();
  }

  // A coded line without an amount sends the user to its quantity.
  line(g, 1, {"WC", "WC001", "OB ULTRASOUND (PELVIC)", "1200.00", "1", "1200.00"});
  line(g, 2, {"WC", "WC010", "HYSTEROSONOSALPINGOGRAPHY", "0.00", "1", "0.00"});
  w.ui->cmdPrint->click();
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Enter the quantity for HYSTEROSONOSALPINGOGRAPHY.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), g.column(Col::Quantity));
  EXPECT_TRUE(g.isEditing());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(previews.isEmpty());

  // Every refusal came before a number was taken or a request was posted.
  EXPECT_EQ(counter(), QStringLiteral("2001"));
  EXPECT_TRUE(calls(QStringLiteral("tbOBULOPD")).isEmpty());
  EXPECT_TRUE(calls(QStringLiteral("RADIOLOGY..spOB_")).isEmpty());
  w.ui->cmdClose->click();
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(InPatientEntry, AFailureOnTheThirdRowLeavesNoRowAndSpendsNoNumber) {
  frmInPatient& w = admit(QStringLiteral("GARCIA"), QStringLiteral("2600104"));
  requests::ChargeGrid& g = w.charges();
  line(g, 1, {"WC", "WC001", "OB ULTRASOUND (PELVIC)", "1100.00", "1", "1100.00"});
  line(g, 2, {"WC", "WC002", "FIRST TRIMESTER ULTRASOUND", "1400.00", "1", "1400.00"});
  line(g, 3, {"WC", "WC003", "BIOPHYSICAL PROFILE", "1700.00", "1", "1700.00"});
  const int requestsBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest")).toInt();
  const int chargesBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCharges")).toInt();
  script->messages.clear();
  db->rec->clear();
  int rows = 0;
  // Fails only the third in-charge call, after two rows were already sent inside the save's
  // transaction.
  db->rec->failWhen([&rows](const db::Statement& st) {
    return st.text() == QLatin1String("RADIOLOGY..spOB_SaveInCharge") && ++rows == 3;
  }, QStringLiteral("Disk full"));

  w.ui->cmdSave->click();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("Disk full")));
  EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The request was not saved")));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(calls(QStringLiteral("RADIOLOGY..spOB_SaveInCharge")).size(), 3) << "the third row failed";
  // One rollback undoes the two rows that succeeded, so both tables return to their counts from
  // before the save.
  EXPECT_EQ(db->rec->transactionsRolledBack(), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest")).toInt(), requestsBefore);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCharges")).toInt(), chargesBefore);
  // The number is taken only by a committed save, so the failed one leaves 2001 for the retry.
  EXPECT_EQ(counter(), QStringLiteral("2001")) << "no number spent";
  // The window keeps what was typed.
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(g.cell(3, Col::Code), QStringLiteral("WC003"));
  EXPECT_EQ(w.ui->txtAdmNo->text(), QStringLiteral("2600104"));

  // Once the database works again the same request lands under the number not spent.
  db->rec->clearFailures();
  script->messages.clear();
  w.ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 3);
  EXPECT_EQ(counter(), QStringLiteral("2002"));
}

TEST_F(InPatientEntry, DoctorChecksAndTheNursingUpdate) {
  frmInPatient& w = admit(QStringLiteral("GARCIA"), QStringLiteral("2600104"));
  script->messages.clear();
  // A code the list does not know: the message, and the focus stays in the box, so a click
  // on Save does nothing else.
  w.ui->txtDoctorID->setText(QStringLiteral("ZZZ"));
  w.ui->txtDoctorID->setFocus();
  // Leaves the doctor list without a choice, so ZZZ stays unknown when the focus leaves the box.
  pickInList(QString());
  w.ui->cmdSave->click();
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("You have inputed invalid doctor code. \nPlease recheck.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_TRUE(w.ui->txtDoctorID->hasFocus());
  EXPECT_TRUE(w.isLoaded());
  // The same with the mouse: the press that takes the focus runs the check once, and the
  // release of the refused click reaches nothing.
  script->messages.clear();
  // A real mouse press moves the focus and runs the check once. The refused focus keeps the click
  // from reaching Save.
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("You have inputed invalid doctor code. \nPlease recheck.")});
  EXPECT_TRUE(w.ui->txtDoctorID->hasFocus());
  // The next click is an ordinary one again.
  QTest::mouseClick(w.ui->chkHoliday, Qt::LeftButton);
  EXPECT_EQ(script->messages.size(), 2) << "leaving the box again checks it again";
  // Unchecks the holiday box the click ticked, so the later save is not made as a holiday one.
  w.ui->chkHoliday->setChecked(false);

  // A known code is written out as the doctor check writes it; "0" passes as it stands.
  w.ui->txtDoctorID->setText(QStringLiteral("D003"));
  EXPECT_TRUE(w.txtDoctorID_Validate());
  EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("DR. GONZALES,TERESA LIM"));
  // The spaces around "0" do not stop it from passing without a list or a message.
  w.ui->txtDoctorID->setText(QStringLiteral(" 0 "));
  const int lists = script->modalsShown.count(QStringLiteral("frmPickList"));
  EXPECT_TRUE(w.txtDoctorID_Validate());
  EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPickList")), lists);
  // "..." picks from the list: last name, ", ", first and middle name.
  pickInList(QStringLiteral("D005"));
  w.ui->cmdDoctor->click();
  EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D005"));
  EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("NAVARRO, CECILIA UY"));

  // Once a nursing queue was opened in the run, every coded line is followed by its update.
  Globals::gstrFromNurseRequest = QStringLiteral("1");
  line(w.charges(), 1, {"WC", "WC003", "BIOPHYSICAL PROFILE", "1700.00", "1", "1700.00"});
  script->messages.clear();
  w.ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
  const auto updates = calls(QStringLiteral("spRadio_InNurseUpdate"));
  ASSERT_EQ(updates.size(), 1);
  // The update carries the hospital number, the admission, the item and its department, and the
  // queue's row is then marked S.
  EXPECT_EQ(texts(updates[0]), (QStringList{"100007", "2600104", "WC003", "WC"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM RADIOLOGY..tbOBNurseRequest WHERE IDNum = '2600104'")),
            QStringLiteral("S"));
  // The stored requesting doctor is the one picked with "...", with the name as the list wrote it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RequestDocID || '|' || RequestDocName FROM RADIOLOGY..tbOBULRequest WHERE "
                                  "RefNum = 'C2001W'")),
            QStringLiteral("D005|NAVARRO, CECILIA UY"));
}

}  // namespace

namespace {

TEST_F(InPatientEntry, CostCenterSlipReadsTheSlipFromTheReportsDatabase) {
  frmInPatient& w = admit(QStringLiteral("GARCIA"), QStringLiteral("2600104"));
  // Given as an ID, the requesting nurse is replaced by the name the slip read gives.
  w.RequestingNurse = QStringLiteral("2001");
  db->rec->clear();
  // Printed at once on the default printer (offscreen there may be none: the print is then
  // refused with a message, after the slip was read).
  w.PrintCostCenterSlip(QStringLiteral("C990W"));
  EXPECT_EQ(w.RequestingNurse, QStringLiteral("BAUTISTA, LIZA TAN"));
  const auto read = calls(QStringLiteral("spOB_PrintChargeSlip"));
  ASSERT_EQ(read.size(), 1);
  // The slip is read through the REPORTS database, with the slip number and the admission as its
  // arguments.
  EXPECT_TRUE(read[0].text().startsWith(QLatin1String("REPORTS"), Qt::CaseInsensitive));
  EXPECT_EQ(texts(read[0]), (QStringList{"C990W", "2600104"}));
  EXPECT_TRUE(previews.isEmpty()) << "no preview";
  // A direct print leaves no preview and no report object behind.
  EXPECT_EQ(Globals::gobjReport, nullptr);
}

}  // namespace

namespace {

TEST_F(InPatientEntry, NursingModeLoadsTheStationsLinesAndPostsTheirPrice) {
  // Adds a second waiting line to the station queue for 2600104, beside the WC003 line already
  // there, at a price of 1100 and an amount of 2 × 1100 = 2200.
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Quantity, Amount, "
      "Status) VALUES ('100007', '2600104', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1100, 2, 2200, 'P')"));
  frmInPatient& w = frmInPatient::instance();
  w.NursingRequest = true;
  // The admission is set before loading, so the load reads that admission's queue.
  w.setIDNum(QStringLiteral("2600104"));
  w.ensureLoaded();
  requests::ChargeGrid& g = w.charges();
  // Row 0 holds the headings, so three rows are the two waiting lines, in rows 1 and 2, with no
  // line repeated by the second set-up.
  ASSERT_EQ(g.rows(), 3) << "both waiting lines stay after the second set-up";
  EXPECT_EQ(g.cell(1, Col::Code), QStringLiteral("WC003"));
  EXPECT_EQ(g.cell(2, Col::Code), QStringLiteral("WC001"));
  EXPECT_EQ(g.value(2, Col::Quantity), 2);
  EXPECT_EQ(g.grdTable->textMatrix(0, 3), QStringLiteral("Exam")) << "the headings are the grid's own";
  // The queue fills the boxes.
  w.ui->txtHospNo->setText(QStringLiteral("100007"));
  w.ui->txtAdmNo->setText(QStringLiteral("2600104"));
  w.ui->txtRoomNo->setText(QStringLiteral("501"));
  w.ui->txtDoctorID->setText(QStringLiteral("D001"));
  w.ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving completed...")});
  const auto rows = calls(QStringLiteral("RADIOLOGY..spOB_SaveInCharge"));
  ASSERT_EQ(rows.size(), 2);
  // For the queue's line, argument 5 carries the price of 1100 and argument 18 the line's amount
  // of 2200.
  EXPECT_EQ(rows[1].value(5).toDouble(), 1100) << "the amount argument carries the price";
  EXPECT_EQ(rows[1].value(18).toDouble(), 2200) << "the nursing amount carries the amount";
  // The save unloads the window, and unloading clears the nursing mode, so the next opening starts
  // as an ordinary request.
  EXPECT_FALSE(w.NursingRequest) << "cleared at unload";
}

}  // namespace
