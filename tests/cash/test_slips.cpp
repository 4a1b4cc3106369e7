// The charge slips: the number series, the reprint, the verification and the cancellation.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "cash/cashier/frmCancelChargeSlip.h"
#include "cash/cashier/frmChargeslipsetting.h"
#include "cash/cashier/frmReprint.h"
#include "cash/cashier/frmVerifySlip.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/cash/CashierFixture.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/FailureInjection.h"
#include "ui_frmCancelChargeSlip.h"
#include "ui_frmChargeslipsetting.h"
#include "ui_frmReprint.h"
#include "ui_frmVerifySlip.h"

using namespace testing_support;
using cash::cashier::frmCancelChargeSlip;
using cash::cashier::frmChargeslipsetting;
using cash::cashier::frmReprint;
using cash::cashier::frmVerifySlip;

namespace {

// --- The number series -----------------------------------------------------------------------

class SlipSeries : public CashierTest {
 protected:
  frmChargeslipsetting& series() {
    auto& w = frmChargeslipsetting::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
};

TEST_F(SlipSeries, OnlyAWholeNumberAboveEverySlipIssuedIsTaken) {
  // The highest slip of the demo data, on a request or a charge.
  const int last = scalar(QStringLiteral(
                              "SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) FROM (SELECT RefNum "
                              "FROM RADIOLOGY..tbOBULRequest UNION ALL SELECT RefNum FROM BILLING..tbCharges) "
                              "WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'"))
                       .toInt();
  // The query takes every reference shaped C…W from requests and charges, keeps those whose middle
  // holds only digits, and returns the highest. For "C1006W", substr(RefNum, 2, length - 2) gives
  // "1006". The cases below use 1006 as a number already issued and expect 999 and 0 to be refused
  // as behind, so the highest issued slip must be above 1006.
  ASSERT_GT(last, 1006);
  // Every input that is not a plain run of at most nine digits gets this one message, whatever is
  // wrong with it.
  const QString digits = QStringLiteral("Please enter the charge slip number in digits (at most 9).");
  // %1 appears twice, so both places show `last`. With last = 3000 the text reads "…up to C3000W…
  // above 3000."
  const QString behind =
      QStringLiteral("Charge slips up to C%1W have been issued. Please enter a number above %1.").arg(last);
  // Each row pairs a typed entry with the single message it must raise. The format checks (empty,
  // blanks, letters, sign, ten digits, padded digits) come before the checks against issued slips.
  const struct {
    QString typed;
    QString message;
  } refused[] = {
      {QString(), digits},
      {QStringLiteral("   "), digits},
      {QStringLiteral("12A"), digits},
      {QStringLiteral("-5"), digits},
      {QStringLiteral("1234567890"), digits},
      {QStringLiteral(" 1006"), digits},  // taken as typed: a blank is no digit
      {QStringLiteral("1006 "), digits},
      {QStringLiteral("1006"), QStringLiteral("Charge Slip Number Already Exist, Try Another One.")},
      {QStringLiteral("1500"), behind},
      {QStringLiteral("999"), behind},
      {QStringLiteral("0"), behind},
  };
  // The window is reloaded for each case because a refused number leaves it open. It is unloaded
  // at the end of the loop so the next case starts from the stored counter.
  for (const auto& c : refused) {
    // Failures are tagged with the typed text, since the loop covers eleven inputs.
    SCOPED_TRACE(c.typed.toStdString());
    frmChargeslipsetting& w = series();
    // The box shows the stored counter on load. Seeing "2001" here also shows that the previous
    // case changed nothing.
    EXPECT_EQ(w.ui->txtChargeslip->text(), QStringLiteral("2001")) << "the counter, as loaded";
    // The box is emptied first so the case's text is the whole entry and nothing is appended to
    // "2001".
    w.ui->txtChargeslip->clear();
    // Cleared so the size check below counts only the message from this entry.
    script->messages.clear();
    typeEnter(w.ui->txtChargeslip, c.typed);
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, c.message);
    // All refusals share the title "Message", including the duplicate and the behind cases.
    EXPECT_EQ(script->messages[0].title, QStringLiteral("Message"));
    EXPECT_TRUE(w.isLoaded()) << "a refused number leaves the window open";
    // The stored counter is compared too, not just the box: a refusal must write nothing.
    EXPECT_EQ(counter(), QStringLiteral("2001"));
    // Unloading here makes the next series() call a fresh load rather than a reuse of the same
    // edited box.
    w.unload();
  }

  // A number above the last issued is where the series goes on.
  const QString next = QString::number(last + 500);
  frmChargeslipsetting& w = series();
  // The recorder is emptied so `calls` below sees only what accepting the number sent.
  db->rec->clear();
  // The number is set directly and accepted by clicking the label rather than by Enter, so this
  // path is checked apart from the Enter path used above.
  w.ui->txtChargeslip->setText(next);
  w.ui->Label2->setFocus();
  QTest::mouseClick(w.ui->Label2, Qt::LeftButton);
  // An accepted number closes the window and becomes the counter.
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(counter(), next);
  // The accepted number is checked once, wrapped as a slip reference. With last = 3000, next is
  // "3500" and the call carries "C3500W".
  const auto check = calls(QStringLiteral("Verifiy_Chargeslip"));
  ASSERT_EQ(check.size(), 1);
  EXPECT_EQ(texts(check[0]), QStringList{QLatin1Char('C') + next + QLatin1Char('W')});

  // Escape closes and writes nothing.
  frmChargeslipsetting& again = series();
  // A number that would be accepted (last + 900) is typed, then Escape is pressed. The counter
  // must still be `next`, so Escape saves nothing.
  again.ui->txtChargeslip->setText(QString::number(last + 900));
  QTest::keyClick(again.ui->txtChargeslip, Qt::Key_Escape);
  EXPECT_FALSE(again.isLoaded());
  EXPECT_EQ(counter(), next);
}

// Covers the checkbox that switches the next-number display on the main window, and when the box
// is offered at all.
TEST_F(SlipSeries, TheSwitchShowsTheNextNumberOnTheMainWindow) {
  frmMain& m = frmMain::instance();
  // A stored Switch of '1' makes the box load ticked.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET Switch = '1'"));
  // "Y" marks the window as opened from the menu, the only way the box is offered here.
  Globals::gstrSlipSettingsFromMenu = QStringLiteral("Y");
  // Cleared so the "SET Switch" count below counts only writes made during the load.
  db->rec->clear();
  frmChargeslipsetting& w = series();
  EXPECT_TRUE(w.ui->chkActive->isVisible());
  EXPECT_TRUE(w.ui->chkActive->isChecked());
  // isVisibleTo(&m) checks visibility within the main window regardless of whether the main window
  // itself is on screen.
  EXPECT_TRUE(m.ui->Label4->isVisibleTo(&m));
  EXPECT_TRUE(m.ui->lblChargeslip->isVisibleTo(&m));
  EXPECT_EQ(m.ui->lblChargeslip->text(), QStringLiteral("2001"));
  // The load writes the switch once even though the stored value is already '1', as if the box had
  // been clicked.
  EXPECT_EQ(db->rec->matching(QStringLiteral("SET Switch")).size(), 1) << "ticked at load counts as a click";

  // Unticking stores '0' and hides both the label and the number on the main window at once.
  w.ui->chkActive->click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT Switch FROM RADIOLOGY..tbOBULOPD")), QStringLiteral("0"));
  EXPECT_FALSE(m.ui->Label4->isVisibleTo(&m));
  EXPECT_FALSE(m.ui->lblChargeslip->isVisibleTo(&m));
  w.unload();

  // Opened otherwise the box is not offered; a stored "0" writes nothing.
  Globals::gstrSlipSettingsFromMenu.clear();
  db->rec->clear();
  frmChargeslipsetting& plain = series();
  EXPECT_FALSE(plain.ui->chkActive->isVisible());
  EXPECT_FALSE(plain.ui->chkActive->isChecked());
  // A stored "0" with the box not offered leads to no write at load.
  EXPECT_TRUE(db->rec->matching(QStringLiteral("SET Switch")).isEmpty());
}

// --- Reprint -------------------------------------------------------------------------------

class SlipReprint : public CashierTest {
 protected:
  // Returns the single reprint window, loaded and active. Repeated calls give the same instance.
  frmReprint& reprint() {
    auto& w = frmReprint::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // Returns columns 1 to 7 of grid row r; column 0 is left out. Row 0 holds the headers.
  static QStringList row(const frmReprint& w, int r) {
    QStringList out;
    for (int c = 1; c <= 7; ++c) out << w.ui->grdTable->textMatrix(r, c);
    return out;
  }
};

TEST_F(SlipReprint, AnInPatientsChargesAndTheSlipOfALine) {
  frmReprint& w = reprint();
  // The patient type starts on Inpatient, and Print stays off until charges are listed.
  EXPECT_EQ(w.ui->cmbPatientCode->currentText(), QStringLiteral("Inpatient"));
  EXPECT_FALSE(w.ui->cmdPrint->isEnabled());
  // Sets the choice the list answers with, so the name typed below resolves to admission 2600101.
  pickInList(QStringLiteral("2600101"));
  typeInto(w.ui->txtIDNum, QStringLiteral("aquino"));
  // The typed name is uppercased as it is entered.
  EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral("AQUINO"));
  QTest::keyClick(w.ui->txtIDNum, Qt::Key_Return);
  // Enter replaces the name with the chosen admission number and fills in the hospital number and
  // the surname.
  EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral("2600101"));
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("100001"));
  EXPECT_EQ(w.ui->txtLastName->text(), QStringLiteral("AQUINO"));
  // Five rows means the header plus the admission's four lines.
  ASSERT_EQ(w.ui->grdTable->rows(), 5) << "the admission's four lines, newest first";
  EXPECT_EQ(row(w, 0), (QStringList{"REF. #", "DATE", "CODE", "DESCRIPTION", "QTY", "AMOUNT", "ENCODER"}));
  // Row 1 (12/12) comes before row 3 (12/10), which shows newest-first order. The amount is shown
  // unformatted here, as 1800.00.
  EXPECT_EQ(row(w, 1), (QStringList{"C1001W", "12/12/2026 08:45AM", "WC003", "BIOPHYSICAL PROFILE", "1", "1800.00", "1002"}));
  EXPECT_EQ(row(w, 3), (QStringList{"C1000W", "12/10/2026 09:00AM", "WC001", "OB ULTRASOUND (PELVIC)", "1", "1200.00", "1002"}));
  EXPECT_TRUE(w.ui->cmdPrint->isEnabled());

  // Choosing grid row 3 selects the line of slip C1000W, so its slip is printed.
  w.ui->grdTable->setRow(3);
  w.ui->cmdPrint->click();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
  // The printed slip must carry the reference, the full name, the description, and the amount with
  // a thousands separator: the grid's 1200.00 appears as "1,200.00".
  for (const QString& part : {QStringLiteral("C1000W"), QStringLiteral("AQUINO, LORNA DIAZ"),
                              QStringLiteral("OB ULTRASOUND (PELVIC)"), QStringLiteral("1,200.00")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  // Another line of the same admission must not appear: only the chosen line's slip is printed.
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("BIOPHYSICAL PROFILE"))) << "the slip of that line only";
  EXPECT_TRUE(w.isLoaded()) << "the window stays for another print";

  // The in-patient list left without a choice: nothing changes but Print.
  pickInList(QString());
  // An empty choice followed by Enter with an empty box keeps the earlier rows but turns Print
  // off.
  typeEnter(w.ui->txtIDNum, QString());
  EXPECT_FALSE(w.ui->cmdPrint->isEnabled());
  EXPECT_EQ(w.ui->grdTable->textMatrix(1, 1), QStringLiteral("C1001W"));
}

TEST_F(SlipReprint, OutPatientsRevokedOrWithoutCharges) {
  frmReprint& w = reprint();
  w.ui->cmbPatientCode->setFocus();
  // Pressing O picks Outpatient and moves focus to the admission box.
  QTest::keyClick(w.ui->cmbPatientCode, Qt::Key_O);
  EXPECT_EQ(w.ui->cmbPatientCode->currentText(), QStringLiteral("Outpatient"));
  EXPECT_EQ(QApplication::focusWidget(), w.ui->txtIDNum);

  // A revoked registration raises one message and fills in no name.
  QTest::keyClicks(w.ui->txtIDNum, QStringLiteral("O2600506"));
  QTest::keyClick(w.ui->txtIDNum, Qt::Key_Return);
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Registration for the selected patient is revoked.")});
  EXPECT_TRUE(w.ui->txtLastName->text().isEmpty());

  w.ui->txtIDNum->setText(QStringLiteral("O2600502"));
  QTest::keyClick(w.ui->txtIDNum, Qt::Key_Return);
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("100005"));
  QStringList slips;
  for (int r = 1; r < w.ui->grdTable->rows(); ++r) slips << w.ui->grdTable->textMatrix(r, 1);
  // One slip can have several lines; C1006W covers three of the listed rows.
  EXPECT_EQ(slips.count(QStringLiteral("C1006W")), 3) << "the slip's examination, fee and supply";
  EXPECT_TRUE(w.ui->cmdPrint->isEnabled());
  // The row count is kept to show that the next search does not shrink the grid.
  const int rows = w.ui->grdTable->rows();

  // A patient without charges: the grid empties and Print goes.
  w.ui->txtIDNum->setText(QStringLiteral("O2600504"));
  QTest::keyClick(w.ui->txtIDNum, Qt::Key_Return);
  // A patient without charges leaves the earlier row count, with every cell emptied; only the
  // header row keeps its text.
  EXPECT_EQ(w.ui->grdTable->rows(), rows) << "the earlier rows stay, emptied";
  EXPECT_EQ(w.ui->grdTable->textMatrix(1, 1), QString());
  EXPECT_EQ(w.ui->grdTable->textMatrix(0, 1), QStringLiteral("REF. #"));
  EXPECT_FALSE(w.ui->cmdPrint->isEnabled());
  w.ui->grdTable->setFocus();
  // clickCell counts view rows, which start one below textMatrix rows, where row 0 is the header
  // (compare row - 1 further down). So this clicks the first line, which is now empty.
  clickCell(w.ui->grdTable, 0, 0);
  EXPECT_FALSE(w.ui->cmdPrint->isEnabled()) << "a row without a reference prints nothing";
  EXPECT_TRUE(previews.isEmpty());
}

// A search leaves no row chosen: Print, or a double-click below the rows, prints nothing; a
// row clicked prints that row's slip.
TEST_F(SlipReprint, OnlyTheSlipOfAChosenRowIsPrinted) {
  frmReprint& w = reprint();
  // Index 1 is Outpatient.
  w.ui->cmbPatientCode->setCurrentIndex(1);
  typeEnter(w.ui->txtIDNum, QStringLiteral("O2600502"));
  ui::FlexGrid* g = w.ui->grdTable;
  ASSERT_GT(g->rows(), 2);
  // A search selects no row, so Print has nothing to act on.
  EXPECT_TRUE(g->selectionModel()->selectedRows().isEmpty()) << "no row is lit";
  w.ui->cmdPrint->click();
  // The double-click lands 5 pixels below the last row's rectangle, on empty viewport space, where
  // no row lies.
  const QRect last = g->visualRect(g->model()->index(g->rowCount() - 1, 0));
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 5));
  EXPECT_TRUE(previews.isEmpty()) << "nothing printed without a row";

  // Finds the first grid row holding C1006W; 0 means none was found, which the assertion rejects.
  int row = 0;
  for (int r = 1; r < g->rows() && !row; ++r)
    if (g->textMatrix(r, 1) == QLatin1String("C1006W")) row = r;
  ASSERT_GT(row, 0);
  // row - 1 turns the textMatrix row into the view row clickCell expects.
  clickCell(g, row - 1, 2);
  w.ui->cmdPrint->click();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("C1006W"))) << qPrintable(previews[0].pdf);
  // The header text must not reach the printed slip.
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("REF. #")));
}

// --- Verification --------------------------------------------------------------------------

class SlipVerification : public CashierTest {};

TEST_F(SlipVerification, ListsASlipOrSaysItDoesNotExist) {
  auto& w = frmVerifySlip::instance();
  w.ensureLoaded();
  showActive(&w);
  ui::FlexGrid* g = w.ui->grdSlip;
  // The header text ends in a blank, kept as shown.
  EXPECT_EQ(g->textMatrix(0, 3), QStringLiteral("DESCRIPTION "));

  // Enter in an empty box sends nothing, whereas the Search button with an empty box still
  // searches, as the end of this test shows.
  QTest::keyClick(w.ui->txtRefNum, Qt::Key_Return);
  EXPECT_TRUE(db->rec->matching(QStringLiteral("spOBUL_VerifySlip")).isEmpty()) << "Enter in an empty box sends nothing";

  // The reference is sent in lower case exactly as typed, with no change of case.
  typeEnter(w.ui->txtRefNum, QStringLiteral("c1006w"));
  const auto sent = db->rec->matching(QStringLiteral("spOBUL_VerifySlip"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(texts(sent[0]), QStringList{QStringLiteral("c1006w")}) << "sent as typed";
  // Four rows means the header plus the slip's three lines.
  ASSERT_EQ(g->rows(), 4);
  QStringList first;
  // Builds "HEADER=value" pairs for row 1 from column 1 onward, so every column is checked against
  // its header.
  for (int c = 1; c < g->cols(); ++c) first << g->textMatrix(0, c) + QLatin1Char('=') + g->textMatrix(1, c);
  EXPECT_EQ(first, (QStringList{"ADM #.=O2600502", "CODE=WC005", "DESCRIPTION=TRANSVAGINAL ULTRASOUND", "QUANTITY=1",
                                "AMOUNT=1600.00", "ENCODER=1002"}));

  // An unknown reference raises an exclamation message and blanks every cell, the header row
  // included.
  w.ui->txtRefNum->setText(QStringLiteral("C1W"));
  w.ui->cmdSearch->click();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Charge Slip # C1W does not exists."));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  for (int r = 0; r < g->rows(); ++r)
    for (int c = 0; c < g->cols(); ++c) EXPECT_EQ(g->textMatrix(r, c), QString()) << r << "," << c;

  w.ui->txtRefNum->clear();
  w.ui->cmdSearch->click();
  // An empty reference still searches and is quoted as empty, leaving two blanks between "#" and
  // "does".
  EXPECT_EQ(script->messages.last().text, QStringLiteral("Charge Slip #  does not exists."));
}

// --- Cancellation --------------------------------------------------------------------------

class SlipCancellation : public CashierTest {
 protected:
  // The charge slip C1006W of patient 100005 loaded and shown, as the window opens for it.
  frmCancelChargeSlip& shownSlipC1006W() {
    // The three public fields are set before ensureLoaded, so they are in place when the window
    // loads for slip C1006W.
    frmCancelChargeSlip& w = frmCancelChargeSlip::instance();
    w.HospNum = QStringLiteral("100005");
    w.IDNum = QStringLiteral("O2600502");
    w.RefNum = QStringLiteral("C1006W");
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // The main window's cancellation button, the request search answering the request of
  // `refNum`; `fn` works the cancellation window.
  bool cancelFromMainWindow(const QString& hospNum, const QString& idNum, const QString& refNum,
                            std::function<void(frmCancelChargeSlip&)> fn,
                            std::source_location where = std::source_location::current()) {
    frmMain& m = frmMain::instance();
    // The button is looked up by name on the main window. If the command is not a button, the
    // failure is reported at the caller's line and no click is made.
    auto* button = qobject_cast<QAbstractButton*>(UserRights::command(m, QStringLiteral("btnCancellation")));
    if (!button) {
      ADD_FAILURE_AT(where.file_name(), int(where.line())) << "no cancellation button";
      return false;
    }
    // The button is enabled directly, so the click goes through whatever the rights had set.
    button->setEnabled(true);
    // The fake request search answers valid with the given patient, admission and reference, and a
    // fixed transaction date of 12/12/2026.
    FakeOpeners search;
    search.add(QStringLiteral("clsRequestSearch"), {{QStringLiteral("Valid"), true},
                                                    {QStringLiteral("HospNum"), hospNum},
                                                    {QStringLiteral("IDNum"), idNum},
                                                    {QStringLiteral("RefNum"), refNum},
                                                    {QStringLiteral("TransDate"), QStringLiteral("12/12/2026")}});
    // Clicks the button and hands the cancellation window, shown and active, to `fn`. Returns
    // drive's result, which callers may assert.
    return script->drive(QStringLiteral("frmCancelChargeSlip"), shownActive<frmCancelChargeSlip>(std::move(fn)),
                         [&] { button->click(); }, where);
  }
  // Returns "Item:Status" for each request line of the slip in RequestNum order, for example
  // "WC005:P D002:P 1002:P" before a cancellation.
  QString statuses(const QString& refNum) {
    return scalar(QStringLiteral("SELECT group_concat(ItemID || ':' || Status, ' ') FROM "
                                 "(SELECT * FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ? ORDER BY RequestNum)"),
                  {refNum});
  }
  // Sums the charges of the slip per item in item order, for example "D002 500.0; WC005 1600.0".
  // Reversing entries bring a sum to 0.0 rather than removing it.
  QString chargeTotal(const QString& refNum) {
    return scalar(QStringLiteral("SELECT group_concat(ItemID || ' ' || s, '; ') FROM (SELECT ItemID, sum(Amount) s "
                                 "FROM BILLING..tbCharges WHERE RefNum = ? GROUP BY ItemID ORDER BY ItemID)"),
                  {refNum});
  }
  // Stock on hand of item 1002 at location 188, the supply line of slip C1006W.
  QString onHand() {
    return scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID = '1002' AND LocationID = '188'"));
  }
};

TEST_F(SlipCancellation, OneClickCancelsTheWholeSlip) {
  // The stock is read before the cancellation so the return of two units can be checked.
  const QString stock = onHand();
  ASSERT_TRUE(cancelFromMainWindow(
      QStringLiteral("100005"), QStringLiteral("O2600502"), QStringLiteral("C1006W"), [&](frmCancelChargeSlip& w) {
        expectPatientBoxes(&w, {{"txtHospNo", "100005"}, {"txtAdmNo", "O2600502"}, {"txtCSlip", "C1006W"},
                                {"txtTransDate", "12/12/2026"}, {"txtSname", "ESPIRITU"}, {"txtMname", "CHUA"}});
        // Four rows means the header plus three lines. Column 1 has width 0, so it is hidden.
        ASSERT_EQ(w.ui->grdExams->rows(), 4);
        EXPECT_EQ(w.ui->grdExams->colWidth(1), 0);
        // Cleared so `calls` below counts only what the save sent.
        db->rec->clear();
        w.ui->cmdSave->click();
      }));
  // Exactly one message is shown, so no confirmation was asked before cancelling.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Charge slip cancellation completed.")}) << "nothing asked";
  EXPECT_FALSE(frmCancelChargeSlip::instance().isLoaded());

  const auto own = calls(QStringLiteral("spOB_OutCancellation2"));
  ASSERT_EQ(own.size(), 1);
  // The amount goes to the procedure as the grid shows it, "1600", not as "1600.00".
  EXPECT_EQ(texts(own[0]), (QStringList{"26010", "O2600502", "WC005", "1600", "C1006W", "9001", "WC"}))
      << "the amount as the grid shows it";
  const auto fee = calls(QStringLiteral("spOBUL_DoctorChargeCancel"));
  ASSERT_EQ(fee.size(), 1);
  // The fee is reversed with a negative amount of -500.00, matching the 500.0 charged under D002.
  EXPECT_EQ(texts(fee[0]), (QStringList{"O", "C1006W", "O2600502", "D002", "-500.00", "9001"}));
  const auto stockCard = calls(QStringLiteral("spMorvane_AppendStockCard"));
  ASSERT_EQ(stockCard.size(), 1);
  // Arguments 5 and 7 are quantity and amount: two covers at 35.00 give -2 and -70.
  EXPECT_EQ(stockCard[0].value(5).toDouble(), -2);
  EXPECT_EQ(stockCard[0].value(7).toDouble(), -70);
  const auto requestOnly = calls(QStringLiteral("spRadio_CancelRequestOnly"));
  ASSERT_EQ(requestOnly.size(), 1);
  EXPECT_EQ(texts(requestOnly[0]), (QStringList{"WC", "26012"}));
  // No transaction was rolled back during the save.
  EXPECT_EQ(db->rec->transactionsRolledBack(), 0);

  EXPECT_EQ(statuses(QStringLiteral("C1006W")), QStringLiteral("WC005:C D002:C 1002:C"));
  EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 0.0; WC005 0.0")) << "every charge taken back";
  // The stock rises by exactly the two units returned.
  EXPECT_EQ(onHand().toDouble(), stock.toDouble() + 2) << "the supply is back in stock";

  // Once cancelled, the slip has no line left: nothing is sent, and nothing is reversed twice.
  db->rec->clear();
  script->messages.clear();
  cancelFromMainWindow(QStringLiteral("100005"), QStringLiteral("O2600502"), QStringLiteral("C1006W"),
                       [](frmCancelChargeSlip& w) {
                         // A cancelled slip lists only the header row, so saving has no line to
                         // reverse.
                         EXPECT_EQ(w.ui->grdExams->rows(), 1);
                         w.ui->cmdSave->click();
                       });
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Charge slip cancellation completed.")});
  // No procedure is sent at all, and the totals stay at zero rather than going negative.
  for (const char* procedure : {"Cancellation2", "DoctorChargeCancel", "CancelRequestOnly", "AppendStockCard"})
    EXPECT_TRUE(db->rec->matching(QLatin1String(procedure)).isEmpty()) << procedure;
  EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 0.0; WC005 0.0"));
}

// A supply goes back to the stock card to the cent: one and a half probe covers at 35.00
// return -1.5 and -52.50.
TEST_F(SlipCancellation, ASupplyGoesBackToTheStockCardToTheCent) {
  // Request 26012 and its stock card row get a fractional quantity of 1.5, costing 52.5, so
  // rounding in the return would show.
  db->conn->execute(db::Statement::sql(
      QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET Quantity = ?, Amount = ? WHERE RequestNum = ?"), {1.5, 52.5, 26012}));
  db->conn->execute(db::Statement::sql(
      QStringLiteral("UPDATE BUILD_FILE..tbInvStockCard SET Quantity = ?, Amount = ? WHERE RefNum = ?"),
      {1.5, 52.5, QStringLiteral("C1006W")}));
  const QString stock = onHand();
  shownSlipC1006W().ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Charge slip cancellation completed.")});
  // Only the negative row is read, which is the one the cancellation appended.
  db::Recordset returned = db->query(
      QStringLiteral("SELECT Quantity, Amount FROM BUILD_FILE..tbInvStockCard WHERE RefNum = ? AND Quantity < 0"),
      {QStringLiteral("C1006W")});
  ASSERT_EQ(returned.recordCount(), 1);
  EXPECT_DOUBLE_EQ(returned.field(QStringLiteral("Quantity")).toDouble(), -1.5);
  EXPECT_DOUBLE_EQ(returned.field(QStringLiteral("Amount")).toDouble(), -52.5);
  // The stock goes back up by exactly 1.5.
  EXPECT_DOUBLE_EQ(onHand().toDouble(), stock.toDouble() + 1.5);
}

// A line whose charge never reached the account (or whose supply never left the stock) is
// cancelled, but nothing is taken back for it: the account never shows a credit it was not
// charged, and the user hears why.
struct NeverPosted {
  // Used as the test's name suffix when the suite is instantiated.
  const char* name;
  const char* missing;  // what the slip never posted
  const char* totals;   // the slip's charges afterwards, by item
  const char* named;    // the line the message names
  // How much the stock on hand should rise after the cancellation.
  double backInStock;
};

class SlipNeverCharged : public SlipCancellation, public testing::WithParamInterface<NeverPosted> {};

TEST_P(SlipNeverCharged, IsCancelledWithoutTakingBackWhatItNeverCharged) {
  const NeverPosted& c = GetParam();
  const QString stock = onHand();
  // Removes the posted record before the cancellation runs.
  db->sql(QLatin1String(c.missing));
  cancelFromMainWindow(QStringLiteral("100005"), QStringLiteral("O2600502"), QStringLiteral("C1006W"),
                       [](frmCancelChargeSlip& w) { w.ui->cmdSave->click(); });
  // The completion message is extended with the one line whose charge was never posted.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Charge slip cancellation completed.\n\nNo charge had been "
                                                        "posted to the patient's account for %1, so none was taken back.")
                                             .arg(QLatin1String(c.named))});
  EXPECT_EQ(statuses(QStringLiteral("C1006W")), QStringLiteral("WC005:C D002:C 1002:C")) << "every line cancelled";
  // Only the charges still present are reversed; a deleted item does not appear in the totals at
  // all.
  EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QLatin1String(c.totals));
  EXPECT_EQ(onHand().toDouble(), stock.toDouble() + c.backInStock);
}

// Three cases follow. With the examination or the fee missing, the supply still returns 2. With
// the stock card row deleted, nothing returns to stock (0) while both charges still reverse.
INSTANTIATE_TEST_SUITE_P(
    Lines, SlipNeverCharged,
    testing::Values(NeverPosted{"Examination", "DELETE FROM BILLING..tbCharges WHERE RefNum = 'C1006W' AND ItemID = 'WC005'",
                                "D002 0.0", "WC005 TRANSVAGINAL ULTRASOUND", 2},
                    NeverPosted{"Fee", "DELETE FROM BILLING..tbCharges WHERE RefNum = 'C1006W' AND ItemID = 'D002'",
                                "WC005 0.0", "D002 READERS FEE: DR. MENDOZA, CARLOS", 2},
                    NeverPosted{"Supply", "DELETE FROM BUILD_FILE..tbInvStockCard WHERE RefNum = 'C1006W'",
                                "D002 0.0; WC005 0.0", "1002 PROBE COVER, STERILE", 0}),
    [](const testing::TestParamInfo<NeverPosted>& info) { return std::string(info.param.name); });

TEST_F(SlipCancellation, TheProceduresThemselvesNeverReverseALineTwice) {
  // The procedures are run directly on the recording connection, twice each with the same
  // arguments, without the window.
  db::Connection& conn = *db->rec;
  for (int twice = 0; twice < 2; ++twice) {
    conn.execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_OutCancellation2"),
                                     {QStringLiteral("26010"), QStringLiteral("O2600502"), QStringLiteral("WC005"),
                                      QStringLiteral("1600"), QStringLiteral("C1006W"), QStringLiteral("9001"),
                                      QStringLiteral("WC")}));
    conn.execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spOBUL_DoctorChargeCancel"),
                                     {QStringLiteral("O"), QStringLiteral("C1006W"), QStringLiteral("O2600502"),
                                      QStringLiteral("D002"), QStringLiteral("-500.00"), QStringLiteral("9001")}));
    conn.execute(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"),
                                     {QStringLiteral("WC"), QStringLiteral("26012")}));
  }
  // After two runs the totals are zero, not negative, and three cancellation rows exist, not six.
  EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 0.0; WC005 0.0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULCancellation WHERE RefNum = 'C1006W'")),
            QStringLiteral("3"));
}

TEST_F(SlipCancellation, AFailureAtAnyStatementLeavesTheSlipAsItWas) {
  const QString stock = onHand();
  frmCancelChargeSlip& w = shownSlipC1006W();
  // Runs the save again and again, with the statements it issues failing one at a time. After each
  // failure, the last callback checks that the slip, the charges and the stock are unchanged and
  // that one message starting "The charge slip was not cancelled" is shown.
  const int statements = failEachStatementInTurn(
      *db->rec, 12,
      [&] {
        script->messages.clear();
        w.ui->cmdSave->click();
      },
      [&] { return !w.isLoaded(); },
      [&](int n) {
        ASSERT_EQ(script->messages.size(), 1) << n;
        EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The charge slip was not cancelled"))) << n;
        EXPECT_EQ(statuses(QStringLiteral("C1006W")), QStringLiteral("WC005:P D002:P 1002:P")) << n;
        EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 500.0; WC005 1600.0")) << n;
        EXPECT_EQ(onHand(), stock) << n;
      });
  // Seven statements: a charge and a cancellation for both the examination and the fee, then the
  // supply's check, stock card and request.
  EXPECT_EQ(statements, 7) << "the examination's charge and cancellation, the fee's, the supply's check, "
                              "stock card and request";
  // With no statement failing, the same save cancels all three lines.
  EXPECT_EQ(statuses(QStringLiteral("C1006W")), QStringLiteral("WC005:C D002:C 1002:C"));
}

// A line of the slip cancelled meanwhile (from another workstation) finds nothing to cancel:
// the slip's cancellation is refused whole, nothing of it is kept, and the user is told. The
// slip opened again lists the lines left, which cancel.
TEST_F(SlipCancellation, ALineCancelledMeanwhileRefusesTheWholeCancellation) {
  const QString stock = onHand();
  const struct {
    const char* line;
    const char* requestNum;
    const char* left;  // the statuses after the refusal
  } cases[] = {{"examination", "26010", "WC005:C D002:P 1002:P"},
               {"doctor's fee", "26011", "WC005:P D002:C 1002:P"},
               {"supply", "26012", "WC005:P D002:P 1002:C"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // All lines are reset to P on each round, because the previous case left one line cancelled.
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET Status = 'P' WHERE RefNum = 'C1006W'"));
    frmCancelChargeSlip& w = shownSlipC1006W();
    // The window is loaded while all three lines are still pending, then one is marked C behind
    // it.
    ASSERT_EQ(w.ui->grdExams->rows(), 4);
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET Status = 'C' WHERE RequestNum = ?"), {QLatin1String(c.requestNum)}));
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(),
              QStringList{QStringLiteral("The charge slip was not cancelled: nothing was changed.\n\nNothing was saved: "
                                         "this record was deleted or changed since it was loaded, perhaps at another "
                                         "workstation.")});
    // The refused save leaves the window open; only the line cancelled elsewhere is C.
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(statuses(QStringLiteral("C1006W")), QLatin1String(c.left));
    EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 500.0; WC005 1600.0"));
    EXPECT_EQ(onHand(), stock);
    // No cancellation row is kept for any line, the untouched ones included.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULCancellation WHERE RefNum = 'C1006W'")),
              QStringLiteral("0"));
    // Unloaded so the next case loads the slip afresh.
    w.unload();
  }

  // Opened again, the slip shows the two lines left, and they cancel.
  frmCancelChargeSlip& w = frmCancelChargeSlip::instance();
  w.ensureLoaded();
  showActive(&w);
  ASSERT_EQ(w.ui->grdExams->rows(), 3);
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Charge slip cancellation completed.")});
  EXPECT_EQ(statuses(QStringLiteral("C1006W")), QStringLiteral("WC005:C D002:C 1002:C"));
  EXPECT_EQ(chargeTotal(QStringLiteral("C1006W")), QStringLiteral("D002 0.0; WC005 0.0"));
  // The stock stays as it was: the supply cancelled elsewhere is not returned here.
  EXPECT_EQ(onHand(), stock) << "the supply cancelled elsewhere is not returned here";
}

TEST_F(SlipCancellation, PaidSlipsAreRefusedAndAdmissionsTakeTheInPatientProcedure) {
  const struct {
    const char* slip;
    const char* shown;
  } cases[] = {{"OR104530", "Cannot cancel paid charges."},
               {" OR104530", "Cannot cancel paid charges."},
               // Only the capitals mark a receipt: the slip is cancelled (it has no line here).
               {"or104530", "Charge slip cancellation completed."},
               {"Or104530", "Charge slip cancellation completed."}};
  // Slips starting with the capitals "OR", with or without a leading blank, are refused as paid.
  // The lower- and mixed-case forms go through and, having no lines, send nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slip);
    script->messages.clear();
    db->rec->clear();
    cancelFromMainWindow(QStringLiteral("W1001"), QStringLiteral("CASH"), QLatin1String(c.slip),
                         [](frmCancelChargeSlip& w) { w.ui->cmdSave->click(); });
    EXPECT_EQ(script->texts(), QStringList{QLatin1String(c.shown)});
    // No out-patient cancellation procedure is sent in any of these cases.
    EXPECT_TRUE(db->rec->matching(QStringLiteral("Cancellation2")).isEmpty());
    // Unloaded so each case opens the window anew.
    frmCancelChargeSlip::instance().unload();
  }

  // An admission number with blanks around it is passed through with the blanks kept, and takes
  // the in-patient procedure.
  cancelFromMainWindow(QStringLiteral("100001"), QStringLiteral(" 2600101 "), QStringLiteral("C1001W"),
                       [](frmCancelChargeSlip& w) { w.ui->cmdSave->click(); });
  const auto in = calls(QStringLiteral("spOB_InCancellation2"));
  ASSERT_EQ(in.size(), 1);
  EXPECT_EQ(texts(in[0]), (QStringList{"2", " 2600101 ", "WC003", "1800", "C1001W", "9001", "WC"}));
  EXPECT_EQ(statuses(QStringLiteral("C1001W")), QStringLiteral("WC003:C"));
}

}  // namespace
