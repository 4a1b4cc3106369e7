/*
 * Tests the out-patient request entry window, frmOutPatient: reaching it through charge-patient
 * entry, the checks that refuse a save, the guard on quantities, paid requests, saving by key,
 * surcharges, the reset at each opening, the health-plan rate, a failure mid-save and the
 * cost-centre slip. Tests either fill the window directly with filled() or reach it through the
 * patient list and cmdCharge with chargePatient(), then act on its boxes and its ChargeGrid. After
 * each save they check the messages caught by script, the statements caught by db->rec through
 * calls(), the rows stored, the slip counter and the previews. The counter starts at 2001; a save
 * that posts charges takes slip C2001W and moves it to 2002, which is why tests expect one or the
 * other.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/FlexGrid.h"
#include "requests/ChargePatientEntry.h"
#include "requests/frmOutPatient.h"
#include "tests/requests/RequestEntryFixture.h"
#include "tests/requests/SurchargePick.h"

using namespace testing_support;
using requests::Col;
using requests::frmOutPatient;

namespace {

// Fixture with the two ways a test gets a filled window.
class OutPatientEntry : public RequestEntryTest {
 protected:
  // Charge-patient entry picks the registration `idNum`; `drive` runs while the out-patient
  // window is shown (and active). The test fails at the caller's line when it never showed.
  void chargePatient(const QString& idNum, const std::function<void(frmOutPatient&)>& drive,
                     std::source_location where = std::source_location::current()) {
    // The patient-list answer is queued before cmdCharge opens the list, and where is passed on so
    // a failure points at the test's own line.
    pickInList(idNum, {}, where);
    script->drive(
        QStringLiteral("frmOutPatient"), shownActive(drive),
        [] { shell::open(QStringLiteral("cmdCharge")); }, where);
  }
  // The window filled as a caller fills it, without a list.
  frmOutPatient& filled(const QString& idNum, const QString& hospNum) {
    // The window is one shared instance; ensureLoaded is called before its boxes are set.
    frmOutPatient& w = frmOutPatient::instance();
    w.ensureLoaded();
    // Only the patient boxes are set: the doctor, the lines and the flags are left to each test.
    w.ui->txtOPDNo->setText(idNum);
    w.ui->txtHospNo->setText(hospNum);
    w.ui->txtRoomNo->setText(QStringLiteral("OPD"));
    w.ui->txtSname->setText(QStringLiteral("ESPIRITU"));
    w.ui->txtFname->setText(QStringLiteral("MARIBEL"));
    return w;
  }
};

TEST_F(OutPatientEntry, WholeSaveThroughChargePatientEntry) {
  bool driven = false;
  chargePatient(QStringLiteral("O2600501"), [&](frmOutPatient& w) {
    expectPatientBoxes(&w, {{"txtSname", "CASTILLO"},
                            {"txtOPDNo", "O2600501"},
                            {"txtHospNo", "100003"},
                            {"txtRoomNo", "OPD"},
                            {"txtBirth", "07/21/1996"},
                            {"optCivil", "1"},
                            {"optSex", "1"}});
    // No doctor yet: the code box opens empty.
    EXPECT_EQ(w.ui->txtDoctorID->text(), QString());
    EXPECT_EQ(w.ui->lblRequestCaption->text(), QStringLiteral("Out-Patient Request Entry"));

    // A doctor outside the master file: code "0" and the name typed, apostrophe and all.
    w.ui->txtDoctorID->setFocus();
    QTest::keyClicks(w.ui->txtDoctorID, QStringLiteral("0"));
    QTest::keyClick(w.ui->txtDoctorID, Qt::Key_Return);
    EXPECT_TRUE(w.ui->txtEntry->isVisible()) << "Enter in the code box opens the grid's editor";
    w.ui->txtDoctor->setText(QStringLiteral("DR. O'NEIL'; DROP TABLE tbOBULRequest; --"));
    w.ui->txtEntry->setFocus();
    typeEnter(w.ui->txtEntry, QStringLiteral("WC"));
    typeEnter(w.ui->txtEntry, QStringLiteral("WC002"));
    typeEnter(w.ui->txtEntry, QStringLiteral("1"));
    typeEnter(w.ui->txtEntry, QStringLiteral("SN"));
    typeEnter(w.ui->txtEntry, QStringLiteral("D002"));
    typeEnter(w.ui->txtEntry, QStringLiteral("650"));  // the fee, into Price
    typeEnter(w.ui->txtEntry, QString());              // quantity 1
    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("2150.00"));
    // Saves and prints in one press.
    w.ui->cmdPrint->click();
    driven = true;
  });
  ASSERT_TRUE(driven);

  // The demo's registration was charged WC002 before (its pending request).
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("Patient was already charged with (WC002) FIRST TRIMESTER "
                                                         "ULTRASOUND at 2026-12-12 10:05:00"),
                                          QStringLiteral("Requests have been saved.")}));
  // A save that goes through unloads the window.
  EXPECT_FALSE(frmOutPatient::instance().isLoaded());
  // Slip C2001W was used, so the counter moves from 2001 to 2002.
  EXPECT_EQ(counter(), QStringLiteral("2002"));
  const auto charge = calls(QStringLiteral("RADIOLOGY..spOB_SaveOutCharge"));
  ASSERT_EQ(charge.size(), 1);
  // The examination line's call: registration, code, quantity, amount 1500.00, hospital number,
  // slip C2001W and room OPD, with the typed name and doctor code 0 near its end.
  EXPECT_EQ(texts(charge[0]), (QStringList{"O2600501", "WC002", "1", "1500.00", "100003", "0", "9001", "C2001W", "OPD",
                                           "", "", "", "", "", "", "", "",
                                           "DR. O'NEIL'; DROP TABLE tbOBULRequest; --", "0", "WC"}));
  const auto fee = calls(QStringLiteral("RADIOLOGY..spOB_DoctorCharge"));
  ASSERT_EQ(fee.size(), 1);
  // The fee goes by its own call with the doctor code and 650.00, not by a second
  // spOB_SaveOutCharge.
  EXPECT_EQ(texts(fee[0]), (QStringList{"O", "C2001W", "O2600501", "D002", "650.00", "9001"}));
  EXPECT_EQ(calls(QStringLiteral("RADIOLOGY..spOB_SaveRequestOnly")).size(), 1);
  // No receipt number, so no cash update.
  EXPECT_TRUE(calls(QStringLiteral("spRadio_CashUpdate")).isEmpty());

  // The typed name is stored exactly as typed, and every table is still there.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RequestDocName FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'C2001W' AND "
                                  "ItemID = 'WC002'")),
            QStringLiteral("DR. O'NEIL'; DROP TABLE tbOBULRequest; --"));
  // Both lines stored a request row under the slip, and the billing rows carry each department's
  // amount.
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(RevenueID || ':' || Amount, ' ') FROM BILLING..tbCharges WHERE "
                                  "RefNum = 'C2001W' ORDER BY ChargeID")),
            QStringLiteral("WC:1500.0 SN:650.0"));

  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].busy) << "the hourglass stays through the preview";
  // The busy cursor is off again once the save is done.
  EXPECT_FALSE(busy());
  for (const QString& part : {QStringLiteral("C2001W"), QStringLiteral("CASTILLO, JOANNA REYES"),
                              QStringLiteral("O2600501"), QStringLiteral("FIRST TRIMESTER ULTRASOUND"),
                              QStringLiteral("READERS FEE: DR. MENDOZA"), QStringLiteral("2,150.00"),
                              QStringLiteral("TINA TESTER")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
}

TEST_F(OutPatientEntry, ChargePatientEntryRefusals) {
  const QString closed = QStringLiteral(
      "Cannot post charges because the patient's account has already been closed. \nPlease contact BILLING "
      "DEPARTMENT for further instructions.");
  const QString personal = QStringLiteral(
      "Patient`s with Personal Account is Not Allowed.\nPlease Use Cash Assessment Entry Option for this Patient.");
  const QString revoked = QStringLiteral("Registration for the selected patient is revoked.");
  // Gives O2600501 an account number and billing date, so its account counts as closed.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = '100003', BillingDate = '2026-12-12' "
                         "WHERE IDNum = 'O2600501'"));
  // Each case picks a registration and presses cmdCharge; revokeDuringPick, when set, changes the
  // registration while the list is being picked, so the refusal depends on its state at the
  // choice.
  const struct {
    const char* idNum;
    QString text, title;
    ui::Icon icon;
    const char* revokeDuringPick;
  } cases[] = {
      {"O2600504", closed, QStringLiteral("Closed Bill"), ui::Icon::Exclamation, nullptr},
      {"O2600501", closed, QStringLiteral("Closed Bill"), ui::Icon::Exclamation, nullptr},  // personal too
      {"O2600505", personal, QStringLiteral("Message"), ui::Icon::Information, nullptr},
      {"O2600503", revoked, QStringLiteral("Message"), ui::Icon::Information, "UPDATE PATIENT_DATA..tbOutPatient SET "
                                                                              "OPDStatus = ' R ' WHERE IDNum = 'O2600503'"},
      {"O2600502", revoked, QStringLiteral("Message"), ui::Icon::Information,
       "DELETE FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'O2600502'"},
  };
  for (const auto& c : cases) {
    script->messages.clear();
    script->modalsShown.clear();
    const char* change = c.revokeDuringPick;
    // The callback runs at the pick, between the listing and the check.
    pickInList(QString::fromLatin1(c.idNum), [this, change] {
      if (change) db->sql(QString::fromLatin1(change));
    });
    shell::open(QStringLiteral("cmdCharge"));
    // Each refusal shows one message with its own title and icon, and the out-patient window never
    // opens.
    ASSERT_EQ(script->texts(), QStringList{c.text}) << c.idNum;
    EXPECT_EQ(script->messages[0].title, c.title);
    EXPECT_EQ(script->messages[0].icon, c.icon);
    EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmOutPatient")));
  }
  // A list left without a choice opens nothing.
  script->messages.clear();
  script->modalsShown.clear();
  // An empty pick stands for a list closed without a choice.
  pickInList(QString());
  shell::open(QStringLiteral("cmdCharge"));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(script->modalsShown, QStringList{QStringLiteral("frmPickList")});

  // The registration test on its own.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'X' WHERE IDNum = 'O2600504'"));
  // Spaces round the ID are ignored and a status of X still counts as active; an unknown ID or a
  // text with quotes answers false.
  EXPECT_TRUE(requests::IsRegistrationActive(QStringLiteral(" O2600504 ")));
  EXPECT_TRUE(requests::IsRegistrationActive(QStringLiteral("O2600505")));
  EXPECT_FALSE(requests::IsRegistrationActive(QStringLiteral("O2600506")));
  EXPECT_FALSE(requests::IsRegistrationActive(QStringLiteral("NONE' OR '1'='1")));
}

TEST_F(OutPatientEntry, SavesThatAreRefused) {
  frmOutPatient& w = filled(QStringLiteral("O2600503"), QStringLiteral("100006"));
  requests::ChargeGrid& g = w.charges();
  db->rec->clear();
  const struct {
    const char* doctorID;
    const char* doctor;
    QStringList lines;  // line 1, line 2 (as `line` writes them)
    QString text, title;
    ui::Icon icon;
  } cases[] = {
      {"", "", {}, QStringLiteral("Cannot save charges withour requesting doctor."), QStringLiteral("Message"),
       ui::Icon::Critical},
      {"D001", "", {}, QStringLiteral("Cannot save charges withour requesting doctor."), QStringLiteral("Message"),
       ui::Icon::Critical},
      {"D001", "DR. SANTIAGO,ELENA RAMOS", {}, QStringLiteral("There are no entries to be saved."), noTitle(),
       ui::Icon::Exclamation},
      // Only a line without a code: an entry, but nothing that posts.
      {"D001", "DR. SANTIAGO,ELENA RAMOS", {"WC", "", "Womens Care Ultrasound"},
       QStringLiteral("There are no entries to be saved."), noTitle(), ui::Icon::Exclamation},
      {"D001", "DR. SANTIAGO,ELENA RAMOS", {"WC", "WC010", " HYSTEROSONOSALPINGOGRAPHY ", "0.00", "1", "0.00"},
       QStringLiteral("Please indicate the quantity for the exam 'HYSTEROSONOSALPINGOGRAPHY'."),
       QStringLiteral("Outpatient Charges"), ui::Icon::Information},
  };
  // The last case has quantity 1 but price and amount 0.00: the zero amount is what brings the
  // quantity message.
  for (const auto& c : cases) {
    script->messages.clear();
    w.ui->txtDoctorID->setText(QString::fromLatin1(c.doctorID));
    w.ui->txtDoctor->setText(QString::fromLatin1(c.doctor));
    g.grdTable->setRows(2);
    line(g, 1, {"", "", "", "", "", ""});
    if (!c.lines.isEmpty()) line(g, 1, c.lines);
    w.ui->cmdPrint->click();
    ASSERT_EQ(script->texts(), QStringList{c.text});
    EXPECT_EQ(script->messages[0].title, c.title);
    EXPECT_EQ(script->messages[0].icon, c.icon);
    EXPECT_TRUE(w.isLoaded());
  }
  // The quantity message reopens the editor on Quantity of the grid's current line.
  EXPECT_EQ(g.col(), g.column(Col::Quantity));
  EXPECT_TRUE(g.isEditing());
  // None of the refusals took a slip number or sent a statement, and nothing was previewed.
  EXPECT_EQ(counter(), QStringLiteral("2001"));
  EXPECT_TRUE(calls(QStringLiteral("tbOBULOPD")).isEmpty());
  EXPECT_TRUE(calls(QStringLiteral("RADIOLOGY..spOB_")).isEmpty());
  EXPECT_TRUE(previews.isEmpty());
}

// Whatever a Quantity cell is given, by paste or by any other way into the cell, the line
// and the row stored never hold a negative, infinite or absurd charge.
TEST_F(OutPatientEntry, PastedOrPlacedQuantitiesNeverChargeAnAbsurdFigure) {
  const auto refusal = [](const QString& quantity) {
    return QStringLiteral("Line 1 (FIRST TRIMESTER ULTRASOUND): the quantity ") +
           (quantity.isEmpty() ? QStringLiteral("is missing.")
                               : QStringLiteral("\"%1\" cannot be charged.").arg(quantity)) +
           QStringLiteral(" Enter a number above 0 and up to 9999.");
  };
  const struct {
    QString text;
    QString afterPaste;   // the cell once pasted into the editor holding "1"
  } cases[] = {
      {QStringLiteral("-5"), QStringLiteral("1")},
      {QStringLiteral("1e309"), QStringLiteral("1")},
      {QStringLiteral("1e-400"), QStringLiteral("1")},
      {QStringLiteral("99999999999"), QStringLiteral("1")},
      {QStringLiteral("1,5"), QStringLiteral("1")},
      {QStringLiteral("abc"), QStringLiteral("1")},
      {QStringLiteral("0"), QStringLiteral("0")},
      {QString(), QString()},  // no quantity
      {QStringLiteral("2"), QStringLiteral("2")},
  };
  // Only posted saves take a slip, so the expected slip number moves on only in the posting
  // branch.
  int slip = 2001;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Each text goes once by paste into the open editor and once placed straight in the cell.
    for (const bool paste : {true, false}) {
      script->messages.clear();
      db->rec->clear();
      frmOutPatient& w = filled(QStringLiteral("O2600503"), QStringLiteral("100006"));
      w.ui->txtDoctorID->setText(QStringLiteral("D001"));
      w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
      requests::ChargeGrid& g = w.charges();
      line(g, 1, {"WC", "WC002", "FIRST TRIMESTER ULTRASOUND", "1500.00", "1", "1500.00"});
      if (paste) {
        g.EditCell(1, g.column(Col::Quantity));
        ASSERT_TRUE(g.isEditing());
        QApplication::clipboard()->setText(c.text);
        w.ui->txtEntry->selectAll();
        w.ui->txtEntry->paste();
        // Lets queued events from the paste run before the cell is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(g.cell(1, Col::Quantity), c.afterPaste);
        // A text the cell refuses is said at once.
        if (c.afterPaste != c.text)
          EXPECT_EQ(script->texts(), QStringList{refusal(c.text)});
        else
          EXPECT_TRUE(script->messages.isEmpty());
        // Enter leaves the editor; the refusal message is then cleared so only the save's messages
        // are judged.
        QTest::keyClick(w.ui->txtEntry, Qt::Key_Return);
        script->messages.clear();
      } else {
        // Placed directly, the raw text reaches the cell, and ComputeRowAmount then works the
        // line's amount from it.
        g.setCell(1, Col::Quantity, c.text);
        g.EditCell(1, g.column(Col::Quantity));
        g.setEditorText(c.text);  // the editor shows what the cell holds
        g.ComputeRowAmount();
      }
      // What a paste leaves on screen is never negative nor beyond the grid's limits.
      if (paste) {
        // 9999 × 1500.0 is the largest amount the quantity can give on this line.
        EXPECT_TRUE(g.value(1, Col::Amount) >= 0 && g.value(1, Col::Amount) <= 9999 * 1500.0);
      }
      const QString quantity = g.cell(1, Col::Quantity);
      // The branch is chosen from what the line holds just before Save, not from the text given.
      const bool noAmount = g.value(1, Col::Amount) == 0;
      w.ui->cmdSave->click();
      const bool posted = !calls(QStringLiteral("spOB_SaveOutCharge")).isEmpty();
      // A zero amount: nothing posts and the quantity question is shown, as in the refused-save
      // test.
      if (noAmount) {
        EXPECT_FALSE(posted);
        EXPECT_TRUE(script->texts().value(0).startsWith(QStringLiteral("Please indicate the quantity"))) << script->texts().join('|').toStdString();
      } else if (quantity.toInt() > 0 && quantity.toInt() <= 9999) {
        ASSERT_TRUE(posted) << script->texts().join('|').toStdString();
        const QString ref = QStringLiteral("C%1W").arg(slip++);
        // The row stored holds the figures the line showed.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Quantity || ' ' || Amount FROM BILLING..tbCharges WHERE RefNum = ?"), {ref}),
                  QStringLiteral("%1.0 %2.0").arg(quantity).arg(1500 * quantity.toInt()));
      } else {
        EXPECT_FALSE(posted) << "nothing is posted";
        ASSERT_EQ(script->messages.size(), 1);
        EXPECT_EQ(script->messages[0].text, refusal(quantity));
        EXPECT_TRUE(w.isLoaded()) << "the window keeps the entry";
        EXPECT_EQ(g.col(), g.column(Col::Quantity)) << "the user is sent to the line's quantity";
        EXPECT_EQ(g.row(), 1);
      }
      // Unloading gives the next pass a fresh window.
      if (w.isLoaded()) w.unload();
    }
  }
}

TEST_F(OutPatientEntry, PaidRequestKeepsItsReceiptNumber) {
  // The receipt paid the examination at nothing: its line goes at 0.00, without a question.
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET Amount = 0 WHERE ORNumber = 'OR104522'"));
  // With the receipt's amount at 0 the examination line goes at 0.00.
  frmOutPatient& w = filled(QStringLiteral("O2600502"), QStringLiteral("100005"));
  // The trailing space stays in the box.
  w.ui->txtORNo->setText(QStringLiteral("OR104522 "));
  // Marks the window as a paid request.
  w.CashRequest = true;
  w.ui->txtDoctorID->setText(QStringLiteral("D003"));
  w.ui->txtDoctor->setText(QStringLiteral("DR. GONZALES,TERESA LIM"));
  requests::ChargeGrid& g = w.charges();
  line(g, 1, {"WC", "WC002", "FIRST TRIMESTER ULTRASOUND", "0.00", "1", "0.00"});
  // The fee line holds a doctor code but no price or quantity.
  line(g, 2, {"SN", "D002", "PROF. FEE: DR. MENDOZA, CARLOS", "", "", "500.00"});
  line(g, 3, {"CS", "1002", "PROBE COVER, STERILE", "35.00", "1", "35.00", "188", "CS"});
  db->rec->clear();
  script->drive(
      QStringLiteral("frmOutPatient"),
      [](QDialog* d) {
        auto& shown = static_cast<frmOutPatient&>(*d);
        showActive(&shown);
        EXPECT_FALSE(shown.ui->cmdPrint->isEnabled()) << "a request with an O.R. number is saved with Save only";
        EXPECT_EQ(shown.ui->txtTotal->text(), QStringLiteral("35.00")) << "the fee paid at the cashier is not saved";
        // Nor is it left out without a word: the cashier drops it.
        shown.ui->cmdSave->click();
        EXPECT_TRUE(shown.isLoaded());
        // With the fee line dropped, the second Save goes through.
        dropLine(shown.charges(), shown.ui->txtEntry, 2);
        shown.ui->cmdSave->click();
        return d->result();
      },
      [&] { w.showModal(); });

  EXPECT_EQ(script->texts(),
            (QStringList{QStringLiteral("Line 2 (PROF. FEE: DR. MENDOZA, CARLOS): the code D002 of the department SN "
                                        "would not be stored by this save. Empty the line's code to leave it out."),
                         QStringLiteral("Requests have been saved.")}));
  EXPECT_EQ(counter(), QStringLiteral("2001")) << "a paid request takes no charge-slip number";
  const auto cash = calls(QStringLiteral("spRadio_CashUpdate"));
  ASSERT_EQ(cash.size(), 1);
  EXPECT_EQ(texts(cash[0]), (QStringList{"OR104522 ", "WC002", "WC", "1", "0"}))
      << "the receipt number as the box holds it, the line's quantity, its amount in cents";
  const auto charge = calls(QStringLiteral("spOB_SaveOutCharge"));
  ASSERT_EQ(charge.size(), 1);
  // The charge call's eighth value is the receipt number without its trailing space, while the
  // cash update got the box's text as it stood.
  EXPECT_EQ(charge[0].value(7).toString(), QStringLiteral("OR104522"));
  EXPECT_EQ(charge[0].value(3).toString(), QStringLiteral("0.00")) << "a zero amount goes without a question";
  EXPECT_TRUE(calls(QStringLiteral("spOB_DoctorCharge")).isEmpty()) << "fees were paid at the cashier";
  // The supply line writes one stock-card entry.
  EXPECT_EQ(calls(QStringLiteral("spMorvane_AppendStockCard")).size(), 1);
  // Two request rows, the examination and the supply, and no billing charge rows for a paid
  // request.
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("OR104522")), 2);
  EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("OR104522")), 0);
  // The receipt is marked with RequestFlag Y.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE ORNumber = 'OR104522'")),
            QStringLiteral("Y"));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(w.CashRequest) << "cleared at unload";

  // Only a receipt number beginning "OR" is paid: another one takes a new number.
  frmOutPatient& again = filled(QStringLiteral("O2600502"), QStringLiteral("100005"));
  // A lower-case "or" is not taken as a paid receipt, so the save takes slip C2001W.
  again.ui->txtORNo->setText(QStringLiteral("or104522"));
  again.ui->txtDoctorID->setText(QStringLiteral("D003"));
  again.ui->txtDoctor->setText(QStringLiteral("DR. GONZALES,TERESA LIM"));
  line(again.charges(), 1, {"WC", "WC002", "FIRST TRIMESTER ULTRASOUND", "1300.00", "1", "1300.00"});
  again.ui->cmdSave->click();
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 1);
  EXPECT_EQ(counter(), QStringLiteral("2002"));
}

// Save and Save/Print pressed by their keys while a quantity or an amount is being typed: the
// focus stays in the cell, and the line is stored as the cell left would make it.
TEST_F(OutPatientEntry, ASaveByItsKeyTakesTheCellBeingTyped) {
  const struct {
    const char* name;
    Qt::Key key;
  } saves[] = {{"Alt+S", Qt::Key_S}, {"Alt+P", Qt::Key_P}};
  // Quantity 5 of WC006 at 1400.00 each stores 7000.0; the typed amount 999.999 stores as 1000.0,
  // rounded to two places.
  const struct {
    const char* what;
    QStringList entered;  // each followed by Enter, from the line's Department
    Col cell;             // where the editor then stands
    const char* typed;    // left in it
    const char* stored;
  } cells[] = {
      {"a quantity", {"WC", "WC006"}, Col::Quantity, "5", "WC006 5.0 7000.0"},
      {"an amount (the examination's may be typed)", {"WC", "WC006", "1"}, Col::Amount, "999.999", "WC006 1.0 1000.0"},
  };
  for (const auto& save : saves) {
    for (const auto& c : cells) {
      SCOPED_TRACE(std::string(c.what) + " and " + save.name);
      frmOutPatient& w = filled(QStringLiteral("O2600501"), QStringLiteral("100003"));
      w.ui->txtDoctorID->setText(QStringLiteral("D001"));
      w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
      showActive(&w);
      requests::ChargeGrid& g = w.charges();
      clickChargeCell(g, 1, Col::Department);
      // Each Enter moves the editor on, from Department to Code and beyond.
      for (const QString& cell : c.entered) typeEnter(w.ui->txtEntry, cell);
      ASSERT_EQ(g.col(), g.column(c.cell));
      typeOver(w.ui->txtEntry, QLatin1String(c.typed));
      // The editor still has focus when the key goes in, so its text is not yet in the cell.
      ASSERT_TRUE(w.ui->txtEntry->hasFocus());
      // The slip this save will take, read before the save.
      const QString slip = QStringLiteral("C%1W").arg(counter());
      script->messages.clear();
      QTest::keyClick(w.ui->txtEntry, save.key, Qt::AltModifier);
      // The key presses the button as a click would, once its press is shown.
      for (QDeadlineTimer waiting(30000); w.isLoaded() && !waiting.hasExpired();) QTest::qWait(10);
      EXPECT_FALSE(w.isLoaded());
      EXPECT_TRUE(script->shown(QStringLiteral("Requests have been saved."))) << script->texts().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(scalar(QStringLiteral("SELECT ItemID || ' ' || Quantity || ' ' || Amount FROM RADIOLOGY..tbOBULRequest "
                                      "WHERE RefNum = ?"),
                       {slip}),
                QLatin1String(c.stored));
      if (w.isLoaded()) w.unload();
    }
  }
}

// A surcharge picked while a fee is open in its Amount cell: the cell shows the fee with the
// surcharge at once, and the save stores what the window shows.
TEST_F(OutPatientEntry, AnOpenAmountShowsTheSurchargePicked) {
  frmOutPatient& w = frmOutPatient::instance();
  w.ensureLoaded();
  castillo(*w.ui);
  showActive(&w);
  requests::ChargeGrid& g = w.charges();
  clickChargeCell(g, 1, Col::Department);
  // WC006 x 3, its amount as it comes; the reader's fee at 500.25, its quantity 1.
  for (const char* cell : {"WC", "WC006", "3", "", "SN", "D002", "500.25", ""})
    typeEnter(w.ui->txtEntry, QLatin1String(cell));
  ASSERT_EQ(g.row(), 2);
  ASSERT_EQ(g.col(), g.column(Col::Amount));
  ASSERT_EQ(w.ui->txtEntry->text(), QStringLiteral("500.25"));
  script->messages.clear();  // the demo's earlier charge of WC006, told at its look-up

  // Holiday ticked, then 25 picked: the examination goes up 25 percent and the fee by the fixed 30
  // percent, 500.25 × 1.3 = 650.325, shown as 650.33.
  QTest::mouseClick(w.ui->chkHoliday, Qt::LeftButton);
  pickSurcharge(*w.pctMarkup, QStringLiteral("25"));
  EXPECT_TRUE(w.ui->txtEntry->isVisible());
  EXPECT_EQ(w.ui->txtEntry->text(), QStringLiteral("650.33")) << "the fee with the fixed 30 percent";
  // WC006 × 3 at 1400, 4200, becomes 5250, and with 650.33 the total is 5900.33.
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("5900.33"));

  const QString slip = QStringLiteral("C%1W").arg(counter());
  w.ui->cmdSave->click();
  // The open cell's text is stored as shown.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(RevenueID || ':' || Amount, ' ') FROM BILLING..tbCharges WHERE "
                                  "RefNum = ? ORDER BY ChargeID"),
                   {slip}),
            QStringLiteral("WC:5250.0 SN:650.33"));
  if (w.isLoaded()) w.unload();
}

TEST_F(OutPatientEntry, EachOpeningStartsClean) {
  // Another caller fills the window for a paid in-patient cash request and never shows it.
  frmOutPatient& w = filled(QStringLiteral("2600101"), QStringLiteral("100001"));
  w.ui->lblRequestCaption->setText(QStringLiteral("In-Patient Cash Request Entry"));
  w.ui->txtORNo->setText(QStringLiteral("OR555"));
  w.CashRequest = true;
  line(w.charges(), 1, {"WC", "WC001", "OB ULTRASOUND (PELVIC)", "0.00", "1", "0.00"});

  bool driven = false;
  // Opening through charge-patient entry replaces all the earlier state: the patient from the new
  // registration, no receipt, CashRequest off, the out-patient caption, a grid of two empty rows,
  // Print enabled and the registration's account.
  chargePatient(QStringLiteral("O2600503"), [&](frmOutPatient& shown) {
    EXPECT_EQ(shown.ui->txtSname->text(), QStringLiteral("FLORES"));
    EXPECT_EQ(shown.ui->txtORNo->text(), QString());
    EXPECT_FALSE(shown.CashRequest);
    EXPECT_EQ(shown.ui->lblRequestCaption->text(), QStringLiteral("Out-Patient Request Entry"));
    EXPECT_EQ(shown.charges().rows(), 2);
    EXPECT_EQ(shown.charges().cell(1, Col::Code), QString());
    EXPECT_TRUE(shown.ui->cmdPrint->isEnabled());
    EXPECT_EQ(shown.Account, QStringLiteral("PHILCARE HMO"));
    driven = true;
  });
  EXPECT_TRUE(driven);
}

TEST_F(OutPatientEntry, TheDoctorBoxesKeepTheLettersAsTyped) {
  frmOutPatient& w = filled(QStringLiteral("O2600503"), QStringLiteral("100006"));
  for (QLineEdit* box : {w.ui->txtDoctor, w.ui->txtDoctorID}) {
    // typeInto goes key by key; the mixed-case text stays as typed in both boxes.
    typeInto(box, QStringLiteral("Dr. Santiago"));
    EXPECT_EQ(box->text(), QStringLiteral("Dr. Santiago")) << box->objectName().toStdString();
  }
}

TEST_F(OutPatientEntry, FailureOnTheThirdRowAndTheHmoRate) {
  frmOutPatient& w = filled(QStringLiteral("O2600502"), QStringLiteral("100005"));
  // The registration's account is a health plan: examinations take rate H.
  EXPECT_TRUE(w.Check_IfHMO(QStringLiteral(" O2600502 ")));
  EXPECT_FALSE(w.Check_IfHMO(QStringLiteral("O2600501")));
  EXPECT_FALSE(w.Check_IfHMO(QStringLiteral("NONE")));
  requests::ChargeGrid& g = w.charges();
  g.setCell(1, Col::Department, QStringLiteral("WC"));
  g.grdTable->setCurrent(1, 2);
  ASSERT_TRUE(g.LookupExam(QStringLiteral("WC005")));
  // WC005 at rate H prices at 1400.00.
  EXPECT_EQ(g.cell(1, Col::Price), QStringLiteral("1400.00"));

  // An examination, a reader's fee (two rows) and a supply: the third row fails.
  w.ui->txtDoctorID->setText(QStringLiteral("D003"));
  w.ui->txtDoctor->setText(QStringLiteral("DR. GONZALES,TERESA LIM"));
  line(g, 1, {"WC", "WC005", "TRANSVAGINAL ULTRASOUND", "1400.00", "1", "1400.00"});
  line(g, 2, {"SN", "D002", "PROF. FEE: DR. MENDOZA, CARLOS", "500.00", "", "500.00"});
  line(g, 3, {"CS", "1002", "PROBE COVER, STERILE", "35.00", "1", "35.00", "188", "CS"});
  script->messages.clear();
  db->rec->clear();
  int rows = 0;
  // Counts procedure statements only and fails the third.
  db->rec->failWhen([&rows](const db::Statement& st) { return st.isProcedure() && ++rows == 3; });
  w.ui->cmdSave->click();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("Injected failure")));
  EXPECT_EQ(calls(QStringLiteral("spOB_SaveRequestOnly")).size(), 1) << "the third row is the fee's request row";
  // After the failure no row under the slip stays in either table, the counter stays at 2001, and
  // the window keeps its lines for another try.
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 0);
  EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("C2001W")), 0);
  EXPECT_EQ(counter(), QStringLiteral("2001"));
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(g.cell(3, Col::Code), QStringLiteral("1002"));
}

TEST_F(OutPatientEntry, CostCenterSlipIsPreviewedFromTheReportsDatabase) {
  frmOutPatient& w = filled(QStringLiteral("O2600401"), QStringLiteral("100003"));
  w.ui->txtSname->setText(QStringLiteral("CASTILLO"));
  w.ui->txtFname->setText(QStringLiteral("JOANNA"));
  w.ui->txtMname->setText(QStringLiteral("REYES"));
  w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
  // An employee ID; the print replaces it with that employee's name.
  w.RequestingNurse = QStringLiteral("2001");
  w.PrintCostCenterSlip(QStringLiteral("C991W"));
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("Charge Slip C991W"));
  EXPECT_EQ(w.RequestingNurse, QStringLiteral("BAUTISTA, LIZA TAN"));
  for (const QString& part : {QStringLiteral("OB COST CENTER SLIP"), QStringLiteral("CASTILLO, JOANNA REYES"),
                              QStringLiteral("TRANSVAGINAL ULTRASOUND"), QStringLiteral("PROBE COVER, STERILE"),
                              QStringLiteral("1,635.00"), QStringLiteral("BAUTISTA, LIZA TAN"),
                              QStringLiteral("SAN ISIDRO MEDICAL CENTER")})
    EXPECT_TRUE(previews[0].text.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].text);
  bool fromReports = false;
  for (const db::Statement& st : calls(QStringLiteral("spOB_PrintChargeSlip")))
    fromReports = fromReports || st.text().startsWith(QLatin1String("REPORTS"), Qt::CaseInsensitive);
  EXPECT_TRUE(fromReports) << "the cost-centre slip's tables are logged on to the reports database";
}

}  // namespace
