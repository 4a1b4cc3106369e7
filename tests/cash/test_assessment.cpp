/*
 * Drives the cash assessment window, frmAssess, on the AssessmentTest fixture: patients are taken
 * from the patient list or found by number, examinations and supplies are typed into the charge
 * grid, and a holiday surcharge may be picked. Each test then checks what the save left behind:
 * the lines in BILLING..tbCashAssessment, the recorded procedure calls, the counter read by
 * assessmentCounter() and the one caught slip preview. The counter holds the next number to give,
 * 57 at the start, so a first save is WC57 and leaves 58. Other tests fail each statement of the
 * save in turn, refuse incomplete entries, skip numbers already held, and run eight taker
 * processes at once against one database folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "cash/assessment/AssessmentStore.h"
#include "platform/db/DatabaseSetup.h"
#include "requests/Forms.h"
#include "requests/frmWalkIn.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/requests/SurchargePick.h"
#include "tests/support/FailureInjection.h"
#include "tests/support/Processes.h"

using namespace testing_support;
using cash::assessment::frmAssess;
using requests::Col;

namespace {

class AssessmentEntry : public AssessmentTest {
 protected:
  // Returns the lines stored under `number` as one string, such as "WC WC001 1.0 1500.0; CS 1001
  // 2.0 265.2". The ORDER BY LineID sits in the subquery so group_concat sees the lines in entry
  // order; quantities and amounts come back as reals, hence the ".0".
  QString storedLines(const QString& number) {
    return scalar(QStringLiteral("SELECT group_concat(DeptCode || ' ' || ItemID || ' ' || Quantity || ' ' || Amount, '; ') "
                                 "FROM (SELECT * FROM BILLING..tbCashAssessment WHERE RefNum = ? ORDER BY LineID)"),
                  {number});
  }
};

TEST_F(AssessmentEntry, AWalkInIsRegisteredAssessedSavedAndPrinted) {
  frmMain& m = frmMain::instance();
  // The button is enabled by hand because click() on a disabled button does nothing, and it would
  // then never open the window.
  auto* btnAssessment = qobject_cast<QAbstractButton*>(UserRights::command(m, QStringLiteral("btnAssessment")));
  ASSERT_NE(btnAssessment, nullptr);
  btnAssessment->setEnabled(true);

  // The patient list: the new walk-in is registered from it, found by searching again and taken.
  pickPatient(QStringLiteral("W1004"), [&](cash::assessment::frmPatientList& list) {
    // The list is scripted before it opens; it answers by taking W1004 once the walk-in is
    // registered and found again.
    EXPECT_EQ(list.ui->txtSearch->text(), QStringLiteral("LOPEZ")) << "the list searches the typed last name";
    EXPECT_EQ(list.ui->flexMSHList->rows(), 1) << "no walk-in of that name yet";
    EXPECT_TRUE(list.ui->cmdAddWalkIn->isEnabled());
    registerWalkInFrom(list);
    QTest::keyClick(list.ui->txtSearch, Qt::Key_Return);
  });

  // drive() opens the window with the last lambda, runs the middle one once frmAssess is shown
  // active, and returns whether it opened.
  const bool opened = script->drive(
      QStringLiteral("frmAssess"), shownActive<frmAssess>([&](frmAssess& w) {
        EXPECT_TRUE(w.ui->optWalkin->isChecked());
        EXPECT_FALSE(w.ui->fraExams->isEnabled()) << "no examinations before a patient";
        w.ui->txtSname->setFocus();
        // Typed in lower case; the box holds it upper-cased, as the check below shows.
        QTest::keyClicks(w.ui->txtSname, QStringLiteral("lopez"));
        QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
        EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("LOPEZ"));
        EXPECT_EQ(w.ui->txtFname->text(), QStringLiteral("ANA"));
        EXPECT_EQ(w.ui->txtMname->text(), QStringLiteral("REYES"));
        EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("W1004"));
        EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral("CASH"));
        EXPECT_TRUE(w.SearchNow);
        EXPECT_TRUE(w.ui->fraExams->isEnabled());
        showActive(&w);  // active again once the list has closed

        // The requesting doctor by code: Enter fills the name, leaving the box checks it.
        w.ui->txtDoctorID->setFocus();
        QTest::keyClicks(w.ui->txtDoctorID, QStringLiteral("d001"));
        QTest::keyClick(w.ui->txtDoctorID, Qt::Key_Return);
        EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));

        // Two examinations and a supply, then the holiday surcharge.
        w.ui->grdTable->setFocus();
        // Three cells per line, each followed by Enter: department, code, quantity. The gross is
        // 1200 + 1600 + 2 x 102.00 = 3004.00.
        enterCells(w.ui->txtEntry, {"", "wc001", "", "", "WC005", "", "CS", "1001", "2"});
        EXPECT_EQ(w.ui->txtGross->text(), QStringLiteral("3004.00"));
        w.ui->chkHoliday->click();
        // The surcharge raises the lines to 1500.00, 2000.00 and 265.20 as stored below, which sum
        // to 3765.20.
        pickSurcharge(w.markup(), QStringLiteral("25"));
        EXPECT_EQ(w.ui->txtGross->text(), QStringLiteral("3765.20"));
        w.ui->cmdPrint->click();
      }),
      [&] { btnAssessment->click(); });
  ASSERT_TRUE(opened);

  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(frmAssess::instance().isLoaded()) << "a saved assessment closes the window";
  // WC57 was given, so the counter moved from 57 to 58.
  EXPECT_EQ(assessmentCounter(), QStringLiteral("58"));
  EXPECT_EQ(db->rec->transactionsRolledBack(), 0);

  // There is one entry call per line, and each carries the number WC57 and user 9001. The first
  // also carries the surcharged price, 1500.00.
  const auto entries = calls(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"));
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(texts(entries[0]), (QStringList{"", "LOPEZ, ANA REYES", "12/12/2026", "WC", "WC001", "1", "1500.00", "9001",
                                            "WC57", "CASH", "W1004", "D001", "DR. SANTIAGO,ELENA RAMOS", "WC"}));
  EXPECT_EQ(storedLines(QStringLiteral("WC57")), QStringLiteral("WC WC001 1.0 1500.0; WC WC005 1.0 2000.0; CS 1001 2.0 265.2"));
  // All lines share one date, patient and user, so DISTINCT gives one row, and TransDate holds no
  // time of day.
  EXPECT_EQ(scalar(QStringLiteral("SELECT DISTINCT TransDate || ' ' || HospNum || ' ' || IDNum || ' ' || UserID FROM "
                                  "BILLING..tbCashAssessment WHERE RefNum = 'WC57'")),
            QStringLiteral("2026-12-12 W1004 CASH 9001"))
      << "the date is stored as a date";

  // The slip: the assessment's own lines, as the grid showed them.
  const auto dumps = calls(QStringLiteral("spGlobal_DumpChargeSlip"));
  // There is one dump per line; the third is the supply with its unit price 102.00 and its
  // surcharged amount.
  ASSERT_EQ(dumps.size(), 3);
  EXPECT_EQ(texts(dumps[2]), (QStringList{"1001", "ULTRASOUND GEL 250ML", "2", "102.00", "265.20", "9001", ""}));
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
  for (const QString& part : {QStringLiteral("CHARGE SLIP"), QStringLiteral("WC57"), QStringLiteral("LOPEZ, ANA REYES"),
                              QStringLiteral("W1004"), QStringLiteral("OB ULTRASOUND (PELVIC)"),
                              QStringLiteral("TRANSVAGINAL ULTRASOUND"), QStringLiteral("ULTRASOUND GEL 250ML"),
                              QStringLiteral("1,500.00"), QStringLiteral("265.20"), QStringLiteral("3,765.20"),
                              QStringLiteral("DR. SANTIAGO,ELENA RAMOS"), QStringLiteral("TINA TESTER")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("No charges are on this slip.")));
}

TEST_F(AssessmentEntry, AFailureAtAnyStatementOfTheSaveLeavesNothing) {
  // The gross is 1700.00, the examination's 1200.00 plus the fee of 500.
  frmAssess& w = ready({{"", "WC001", ""}, {"SN", "D002", "500"}});
  ASSERT_EQ(w.ui->txtGross->text(), QStringLiteral("1700.00"));
  // The save is repeated with a failure put at one statement after another. The second lambda
  // tells when a save went through, and the third checks the state after each failed attempt n.
  const int statements = failEachStatementInTurn(
      *db->rec, 12,
      [&] {
        // Cleared before each attempt, so the check sees only that attempt's message.
        script->messages.clear();
        w.ui->cmdSave->click();
      },
      [&] { return !w.isLoaded(); },
      [&](int n) {
        ASSERT_EQ(script->messages.size(), 1) << n;
        EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The assessment was not saved")));
        EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("disk I/O error")));
        // A failure anywhere rolls the whole save back, the counter included.
        EXPECT_EQ(assessmentCounter(), QStringLiteral("57")) << "no number is spent (statement " << n << ")";
        EXPECT_EQ(assessmentRows(QStringLiteral("WC57")), 0) << n;
        EXPECT_EQ(w.charges().cell(2, Col::Amount), QStringLiteral("500.00")) << "the grid is kept";
      });
  EXPECT_EQ(statements, 4) << "the counter, the free-number test and the two lines";
  // The last run, with no failure, stores both lines and spends WC57.
  EXPECT_EQ(assessmentRows(QStringLiteral("WC57")), 2);
  EXPECT_EQ(assessmentCounter(), QStringLiteral("58"));
}

// Amounts that a surcharge leaves half a cent up: the total shown is what the lines store and
// what the slip prints, to the cent.
TEST_F(AssessmentEntry, TheTotalShownIsWhatIsStoredAndPrinted) {
  // The rates are 33.33, 0.10 and 0.20.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = CASE OtherRevenueID WHEN 'WC001' THEN 33.33 "
                         "WHEN 'WC005' THEN 0.10 ELSE 0.20 END WHERE OtherRevenueID IN ('WC001', 'WC005', 'WC003')"));
  frmAssess& w = ready({{"", "WC001", "3"}, {"", "WC005", ""}, {"", "WC003", ""}});
  // The gross is 3 x 33.33 + 0.10 + 0.20 = 100.29.
  ASSERT_EQ(w.ui->txtGross->text(), QStringLiteral("100.29"));
  w.ui->chkHoliday->click();
  pickSurcharge(w.markup(), QStringLiteral("25"));
  // With 25% the lines round to 124.99 (from 124.9875), 0.13 (from 0.125) and 0.25, which sum to
  // 125.37. The unrounded sum, 125.3625, would show as 125.36.
  EXPECT_EQ(w.ui->txtGross->text(), QStringLiteral("125.37"));
  w.ui->cmdPrint->click();
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(storedLines(QStringLiteral("WC57")),
            QStringLiteral("WC WC001 3.0 124.99; WC WC005 1.0 0.13; WC WC003 1.0 0.25"));
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("125.37"))) << qPrintable(previews[0].pdf);
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("125.36"))) << qPrintable(previews[0].pdf);
}

// A line dropped by emptying its code, a fee typed with three decimals and left by a click on
// Save/Print, and an amount of 65,538.90 x 1.15 (half a cent above 75,369.73): the total shown is
// what the lines store and what the slip prints.
TEST_F(AssessmentEntry, ALineDroppedOrLeftUnconfirmedIsStoredAsTheTotalShows) {
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = 65538.90 WHERE OtherRevenueID = 'WC001'"));
  // WC001 at 1.15 x 65538.90 = 75369.735 shows as 75369.74. WC002's 1500.00 makes the gross
  // 76869.74.
  frmAssess& w = ready({{"", "WC001", "1.15"}, {"", "WC002", ""}});
  requests::ChargeGrid& g = w.charges();
  ASSERT_EQ(w.ui->txtGross->text(), QStringLiteral("76869.74"));
  dropLine(g, w.ui->txtEntry, 2);
  EXPECT_EQ(w.ui->txtGross->text(), QStringLiteral("75369.74"));
  // The editor starts a new line in row 3 at its department cell.
  g.EditCell(3, g.column(Col::Department));
  enterCells(w.ui->txtEntry, {"SN", "D002"});
  ASSERT_EQ(g.col(), g.column(Col::Amount));
  QTest::keyClicks(w.ui->txtEntry, QStringLiteral("999.999"));
  // The 999.999 still in the editor is counted as 1000.00, as it will be stored.
  EXPECT_EQ(w.ui->txtGross->text(), QStringLiteral("76369.74")) << "the fee as it will be stored";
  // A real mouse click, so the editor loses its focus as it would for a user. A call to click()
  // would not move the focus.
  QTest::mouseClick(w.ui->cmdPrint, Qt::LeftButton);
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(storedLines(QStringLiteral("WC57")), QStringLiteral("WC WC001 1.15 75369.74; SN D002 1.0 1000.0"));
  ASSERT_EQ(previews.size(), 1);
  for (const QString& part : {QStringLiteral("75,369.74"), QStringLiteral("1,000.00"), QStringLiteral("76,369.74")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("FIRST TRIMESTER"))) << "the dropped line";
}

// Save and Save/Print pressed by their keys while a quantity or an amount is being typed: the
// focus stays in the cell, and the line is stored as the cell left would make it.
TEST_F(AssessmentEntry, ASaveByItsKeyTakesTheCellBeingTyped) {
  const struct {
    const char* name;
    Qt::Key key;
  } saves[] = {{"Alt+S", Qt::Key_S}, {"Alt+P", Qt::Key_P}};
  // Each case fills the cells in `entered` and types `typed` over the cell the editor then stands
  // in. WC006 stores 5 x 1400.00 = 7000.0 for a quantity of 5, and an amount of 999.999 is stored
  // as 1000.0.
  const struct {
    const char* what;
    QStringList entered;  // each followed by Enter
    Col cell;             // where the editor then stands
    const char* typed;    // left in it
    const char* stored;
  } cells[] = {
      {"a quantity", {"", "WC006"}, Col::Quantity, "5", "WC WC006 5.0 7000.0"},
      {"an amount (the examination's may be typed)", {"", "WC006", "1"}, Col::Amount, "999.999", "WC WC006 1.0 1000.0"},
  };
  for (const auto& save : saves) {
    for (const auto& c : cells) {
      SCOPED_TRACE(std::string(c.what) + " and " + save.name);
      frmAssess& w = ready({c.entered});
      // ready() leaves the editor in the cell after the entered ones; a case that starts elsewhere
      // would not test the cell it names.
      ASSERT_EQ(w.charges().col(), w.charges().column(c.cell));
      typeOver(w.ui->txtEntry, QLatin1String(c.typed));
      ASSERT_TRUE(w.ui->txtEntry->hasFocus());
      // Read before the save, since the save moves the counter.
      const QString number = QStringLiteral("WC") + assessmentCounter();
      QTest::keyClick(w.ui->txtEntry, save.key, Qt::AltModifier);
      // The key presses the button as a click would, once its press is shown.
      for (QDeadlineTimer waiting(30000); w.isLoaded() && !waiting.hasExpired();) QTest::qWait(10);
      // The window closing shows that the save ran; the loop above polls up to 30 seconds for it.
      EXPECT_FALSE(w.isLoaded());
      EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(storedLines(number), QLatin1String(c.stored));
      // A window a failed case left open is unloaded so the next ready() starts afresh.
      if (w.isLoaded()) w.unload();
      script->messages.clear();
    }
  }
}

TEST_F(AssessmentEntry, NumbersAlreadyHeldAreSkipped) {
  // WC57 and WC58 are held by rows with no other data, so the save must pass over both.
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum) VALUES ('WC57'), ('WC58')"));
  db::Connection& conn = *db->rec;
  cash::assessment::Assessment a;
  a.idNum = QStringLiteral("CASH");
  a.hospNum = QStringLiteral("W1001");
  a.revenueID = QStringLiteral("WC");
  a.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QString(), QStringLiteral("1"),
              QStringLiteral("1200.00")}};
  EXPECT_EQ(cash::assessment::save(conn, a), QStringLiteral("WC59"));
  EXPECT_EQ(assessmentCounter(), QStringLiteral("60")) << "one above the number given";

  // However many numbers are held, the save goes on to the first free one.
  db->sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 60 UNION ALL SELECT i + 1 FROM n WHERE i < 160) "
                         "INSERT INTO BILLING..tbCashAssessment (RefNum) SELECT 'WC' || i FROM n"));
  // Numbers 60 to 160 are held, 101 of them, and a single save still reaches WC161.
  EXPECT_EQ(cash::assessment::save(conn, a), QStringLiteral("WC161"));
  EXPECT_EQ(assessmentCounter(), QStringLiteral("162"));
}

// An entry without a coded line still takes its number and stores nothing; its slip has no
// line.
TEST_F(AssessmentEntry, AnEntryWithoutACodedLineTakesItsNumber) {
  frmAssess& w = ready({{"", "WC001", ""}});
  // Clearing the code after ready() leaves the entry with no coded line.
  w.charges().setCell(1, Col::Code, QString());
  w.ui->cmdPrint->click();
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(assessmentCounter(), QStringLiteral("58"));
  EXPECT_EQ(assessmentRows(QStringLiteral("WC57")), 0);
  // With no line there is nothing to dump, yet the slip still shows the number.
  EXPECT_TRUE(calls(QStringLiteral("spGlobal_DumpChargeSlip")).isEmpty());
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("WC57"))) << qPrintable(previews[0].pdf);
}

TEST_F(AssessmentEntry, RefusedSavesWriteNothingAndTakeNoNumber) {
  const QString lastname = QStringLiteral("Please enter the patient's lastname.");
  const struct {
    const char* what;
    std::function<void(frmAssess&)> change;
    QString message;
    QString title;
  } cases[] = {
      {"no doctor", [](frmAssess& w) { w.ui->txtDoctor->clear(); },
       QStringLiteral("Cannot save charges withour requesting doctor."), QStringLiteral("Message")},
      {"no doctor code", [](frmAssess& w) { w.ui->txtDoctorID->clear(); },
       QStringLiteral("Cannot save charges withour requesting doctor."), QStringLiteral("Message")},
      {"blank names",
       [](frmAssess& w) {
         for (QLineEdit* b : {w.ui->txtSname, w.ui->txtFname, w.ui->txtMname}) b->setText(QStringLiteral("  "));
       },
       lastname, QStringLiteral("Assessment")},
      {"a zero quantity", [](frmAssess& w) { w.charges().setCell(1, Col::Quantity, QStringLiteral("0")); },
       QStringLiteral("Please enter the quantity for the exam OB ULTRASOUND (PELVIC)."), QStringLiteral("Assessment")},
      {"a zero amount", [](frmAssess& w) { w.charges().setCell(1, Col::Amount, QStringLiteral("0.00")); },
       QStringLiteral("Please enter the quantity for the exam OB ULTRASOUND (PELVIC)."), QStringLiteral("Assessment")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmAssess& w = ready({{"", "WC001", ""}});
    c.change(w);
    script->messages.clear();
    // The recorded statements are cleared, so the check below sees only this click's.
    db->rec->clear();
    w.ui->cmdPrint->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, c.message);
    EXPECT_EQ(script->messages[0].title, c.title);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(db->rec->matching(QStringLiteral("tbAssessmentNum")).isEmpty()) << "no number is taken";
    EXPECT_TRUE(calls(QStringLiteral("spRadio_AssessmentEntry")).isEmpty());
    EXPECT_TRUE(previews.isEmpty());
    // Closed without saving, for the next case.
    script->answer(QMessageBox::Yes);
    w.ui->cmdClose->click();
    ASSERT_FALSE(w.isLoaded());
  }
  EXPECT_EQ(assessmentCounter(), QStringLiteral("57"));
}

// SearchNow, kept for the run: a patient chosen from the list sets it and opens the
// examinations; a list left without a choice while it is set clears it and finds again.
TEST_F(AssessmentEntry, TheFindAndThePatientList) {
  frmAssess& w = assess();
  ASSERT_FALSE(w.SearchNow);
  // The number alone finds the patient; fraExams stays disabled because the list was not used.
  find(w, w.ui->optWalkin, QStringLiteral("W1001"));
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("NAVARRO")) << "found by number, without the list";
  EXPECT_FALSE(w.ui->fraExams->isEnabled()) << "no patient was chosen from the list yet";

  // Typing another last name empties the numbers; the name alone opens the list.
  w.ui->txtSname->setFocus();
  // One key typed into the last name empties both numbers.
  QTest::keyClick(w.ui->txtSname, Qt::Key_Backspace);
  EXPECT_EQ(w.ui->txtHospNum->text(), QString());
  EXPECT_EQ(w.ui->txtIDNum->text(), QString());
  w.ui->txtSname->clear();
  pickPatient(QStringLiteral("W1002"));
  typeEnter(w.ui->txtSname, QStringLiteral("OCAMPO"));
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("OCAMPO"));
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("W1002"));
  EXPECT_TRUE(w.SearchNow);
  EXPECT_TRUE(w.ui->fraExams->isEnabled());

  // The list left without a choice while SearchNow is set: its last number comes back into the
  // last-name box and is found again; SearchNow is cleared.
  showActive(&w);
  typeInto(w.ui->txtSname, QStringLiteral("Z"));
  // An empty number scripts the list to close without a choice.
  pickPatient(QString());
  QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
  EXPECT_FALSE(w.SearchNow);
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("OCAMPO"));
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("W1002"));
  EXPECT_TRUE(w.ui->fraExams->isEnabled()) << "nothing disables it again";

  // Left without a choice while SearchNow is clear: the number goes into the box, nothing more.
  showActive(&w);
  typeInto(w.ui->txtSname, QStringLiteral("Z"));
  // Cleared so the count below sees only the list this Enter opens.
  script->modalsShown.clear();
  QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
  EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPatientList")), 1);
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("W1002"));
  EXPECT_EQ(w.ui->txtHospNum->text(), QString());

  // Another patient type clears the patient and puts the focus in the last name.
  showActive(&w);
  // Choosing the registered type clears the patient left from the walk-in search.
  w.ui->optReg->click();
  for (QLineEdit* box : {w.ui->txtSname, w.ui->txtFname, w.ui->txtMname, w.ui->txtIDNum})
    EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), w.ui->txtSname);
}

TEST_F(AssessmentEntry, AConfinedPatientIsPricedByRoomClass) {
  frmAssess& w = assess();
  // Scripted before the find; DOMINGO's name opens the list, which takes 2600103.
  pickPatient(QStringLiteral("2600103"));
  find(w, w.ui->optConfined, QStringLiteral("DOMINGO"));
  showActive(&w);
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("DOMINGO"));
  // Finding a confined patient sets the global room class used for pricing.
  EXPECT_EQ(Globals::gstrRoomClassID, QStringLiteral("D")) << "room 402";
  w.ui->grdTable->setFocus();
  enterCells(w.ui->txtEntry, {"", "WC001", "", "CS", "1001", ""});
  EXPECT_EQ(w.charges().cell(1, Col::Price), QStringLiteral("1250.00")) << "rate D";
  EXPECT_EQ(w.charges().cell(2, Col::Price), QStringLiteral("85.00")) << "supplies at the price in";
}

TEST_F(AssessmentEntry, CloseClosesWhateverTheDoctorCodeHolds) {
  frmAssess& w = ready({{"", "WC001", ""}});
  w.ui->txtDoctorID->setFocus();
  // A code that names no doctor, left in the box when Close is pressed.
  w.ui->txtDoctorID->setText(QStringLiteral("NOSUCH"));
  script->answer(QMessageBox::No);
  w.ui->cmdClose->click();
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Abandon current entry?")})
      << "Close runs no code check, and asks before an entry is dropped";
  EXPECT_TRUE(w.isLoaded()) << "No keeps the window";
  script->answer(QMessageBox::Yes);
  w.ui->cmdClose->click();
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(assessmentCounter(), QStringLiteral("57"));
}

// Coming back to the window puts the cursor in the last name, unless a click brought it back:
// then the box clicked keeps it, and what is typed goes there.
TEST_F(AssessmentEntry, AClickThatBringsTheWindowBackKeepsItsBox) {
  frmAssess& w = ready({});
  // A second top-level window that takes the activation away from the assessment.
  QWidget other;
  other.show();
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click);
    QApplication::setActiveWindow(&other);
    ASSERT_NE(QApplication::activeWindow(), &w);
    // The press comes before the window is active again and the release after, as for a click that
    // brings the window back.
    if (click) QTest::mousePress(w.ui->txtDoctorID, Qt::LeftButton);
    showActive(&w);
    if (click) QTest::mouseRelease(w.ui->txtDoctorID, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), click ? w.ui->txtDoctorID : w.ui->txtSname);
  }
  w.ui->txtDoctorID->clear();
  // Typed into whichever box holds the focus; the doctor code upper-cases it, and the last name
  // keeps NAVARRO.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("d001"));
  EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D001"));
  EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("NAVARRO"));
}

// --- Eight workstations at once ------------------------------------------------------------

TEST_F(AssessmentEntry, EightProcessesTakeDistinctNumbers) {
  // The counter restarts at 1, the table is emptied and WC7 is held, so the takers must pass over
  // it.
  db->sql(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 1"));
  db->sql(QStringLiteral("DELETE FROM BILLING..tbCashAssessment"));
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum) VALUES ('WC7')"));  // held already
  // The fixture's own connection is closed before the takers open the folder.
  db->conn->close();
  // Eight processes with ten saves each give 80 numbers.
  QStringList all = runAtOnce(QStringLiteral("assessment_taker"), {db->dir(), QStringLiteral("10")}, 8);
  ASSERT_EQ(all.size(), 80);
  QStringList expected;
  // The numbers 1 to 81 without 7 are 80 numbers, one for each save.
  for (int n = 1; n <= 81; ++n)
    if (n != 7) expected << QStringLiteral("WC%1").arg(n);
  // Sorted by the number after "WC", so WC10 follows WC9.
  std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.mid(2).toInt() < b.mid(2).toInt(); });
  EXPECT_EQ(all, expected) << "every number once, the held one skipped";

  // A fresh connection reads what the takers left.
  const auto other = db->openAnother();
  db::Connection& check = *other;
  const auto count = [&](const QString& sql) { return check.open(db::Statement::sql(sql)).field(0).toInt(); };
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE PatientName = 'TAKER'")), 160)
      << "two lines each, none lost";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT RefNum) FROM BILLING..tbCashAssessment WHERE PatientName = 'TAKER'")),
            80);
  // The counter stands at 82, one above the last number given, WC81.
  EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM BILLING..tbAssessmentNum")), 82);
}

}  // namespace
