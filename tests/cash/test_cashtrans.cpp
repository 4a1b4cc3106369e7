// The cashier's charge entry: its grid (prices, moves, look-ups) and its save, which posts
// every line under one number in one transaction or nothing at all.
#include <gtest/gtest.h>

#include "cash/cashier/CashRequestStore.h"
#include "platform/conv/Conv.h"
#include "platform/db/DatabaseSetup.h"
#include "requests/RequestCommon.h"
#include "tests/cash/CashierFixture.h"
#include "tests/support/FailureInjection.h"
#include "tests/support/Processes.h"

using namespace testing_support;
using cash::cashier::frmCashTrans;
using requests::Col;

namespace {

class CashEntry : public CashierTest {
 protected:
  void SetUp() override {
    CashierTest::SetUp();
    Globals::gblnIncludeDoctorFee = true;  // the department's option in the demo data
  }
  // A request typed from scratch for walk-in W1001: an examination, a reader's fee and a supply.
  frmCashTrans& typedRequest() {
    frmCashTrans& w = scratchEntry();
    requests::ChargeGrid& g = w.charges();
    // The Department cell offers the department itself: Enter takes it.
    enterFrom(w, 1, {"", "WC001", "2"});
    enterFrom(w, 2, {"SN", "D002", "500"});
    enterFrom(w, 3, {"CS", "1002", "2"});
    EXPECT_EQ(g.rows(), 5) << "moving on from the last line adds one";
    return w;
  }
  // An examination line: its code, quantity and amount as the grid shows them.
  struct Figures {
    QString code, quantity, amount;
  };
  // Receipt `orNumber` of out-patient O2600501 (hospital number 100003) paid `codes`, one
  // line each at rate A, none requested yet.
  void payReceipt(const QString& orNumber, const QStringList& codes) {
    QList<Figures> lines;
    for (const QString& code : codes) lines.append({code, QStringLiteral("1"), QString::number(rateA(code), 'f', 2)});
    payLines(orNumber, lines);
  }
  // The same, the receipt's lines paid for the figures given.
  void payLines(const QString& orNumber, const QList<Figures>& lines) {
    std::vector<QVariantList> rows;
    for (const Figures& l : lines)
      rows.push_back({"WC70", "CASTILLO, JOANNA REYES", "2026-12-12", "WC", l.code, l.quantity.toDouble(),
                      l.amount.toDouble(), "O2600501", "100003", "WC", orNumber});
    db->insert(QStringLiteral("BILLING..tbCashAssessment"),
               {"RefNum", "PatientName", "TransDate", "DeptCode", "ItemID", "Quantity", "Amount", "IDNum", "HospNum",
                "RevenueID", "ORNumber"},
               rows);
  }
  double rateA(const QString& code) {
    return scalar(QStringLiteral("SELECT RateA FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?"), {code})
        .toDouble();
  }
  // The charge entry as the look-up leaves it for out-patient O2600501 and the receipt in
  // the box `orNumber`: `codes` preloaded, one line each, as the receipt paid them.
  frmCashTrans& paidEntry(const QString& orNumber, const QStringList& codes = {QStringLiteral("WC005")}) {
    QList<Figures> lines;
    for (const QString& code : codes) lines.append({code, QStringLiteral("1"), QString::number(rateA(code), 'f', 2)});
    return paidEntry(orNumber, lines);
  }
  // The same, with the lines' figures given (the price is the amount of one).
  frmCashTrans& paidEntry(const QString& orNumber, const QList<Figures>& lines) {
    frmCashTrans& w = entry();
    castillo(*w.ui);
    w.ui->txtORNo->setText(orNumber);
    requests::ChargeGrid& g = w.charges();
    for (int row = 1; row <= lines.size(); ++row) {
      const Figures& l = lines[row - 1];
      RequestEntryTest::line(
          g, row,
          {"WC", l.code,
           scalar(QStringLiteral("SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?"),
                  {l.code}),
           conv::money(l.amount.toDouble() / l.quantity.toDouble()), l.quantity, l.amount});
    }
    w.setCashRequest(true);
    showActive(&w);
    return w;
  }
  static QString line(const requests::ChargeGrid& g, int row) {
    QStringList out;
    for (Col c : {Col::Department, Col::Code, Col::Name, Col::Price, Col::Quantity, Col::Amount, Col::EditFlag})
      out << g.cell(row, c);
    return out.join(QLatin1Char('|'));
  }
};

TEST_F(CashEntry, LinesArePricedForTheCashPatient) {
  frmCashTrans& w = typedRequest();
  requests::ChargeGrid& g = w.charges();
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(line(g, 1), QStringLiteral("WC|WC001|OB ULTRASOUND (PELVIC)|1200.00|2|2400.00|N")) << "a walk-in: rate A";
  EXPECT_EQ(g.cell(1, Col::Portable), QStringLiteral("1300.00"));
  EXPECT_EQ(line(g, 2), QStringLiteral("SN|D002|PROF. FEE: DR. MENDOZA, CARLOS|||500.00|"));
  EXPECT_EQ(line(g, 3), QStringLiteral("CS|1002|PROBE COVER, STERILE|35.00|2|70.00|"));
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("2970.00"));

  // A registration the HMO check names is priced at rate B; an open rate stops on Amount.
  w.ui->txtOPDNo->setText(QStringLiteral("O2600502"));
  enterFrom(w, 4, {"", "WC003"});
  EXPECT_EQ(g.cell(4, Col::Price), QStringLiteral("2000.00")) << "rate B";
  typeEnter(w.ui->txtEntry, QStringLiteral("1"));
  w.ui->txtOPDNo->setText(QStringLiteral("O2600501"));
  enterFrom(w, 5, {"", "WC006", "1"});
  EXPECT_EQ(g.cell(5, Col::Price), QStringLiteral("1400.00")) << "rate A";
  EXPECT_EQ(g.col(), g.column(Col::Amount)) << "the amount of an open rate is typed";
  typeEnter(w.ui->txtEntry, QStringLiteral("1350"));
  EXPECT_EQ(g.cell(5, Col::Amount), QStringLiteral("1350.00"));
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("6320.00"));

  // Both registrations were charged these examinations before: the cashier is told.
  EXPECT_EQ(script->texts(),
            (QStringList{QStringLiteral("Patient was already charged with (WC003) BIOPHYSICAL PROFILE at 2026-12-12 09:40:00"),
                         QStringLiteral("Patient was already charged with (WC006) GYNECOLOGIC ULTRASOUND at 2026-12-08 "
                                        "09:10:00")}));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("WARNING!"));

  // The code as typed is looked for on the other lines: the key filter upper-cases it.
  script->messages.clear();
  enterFrom(w, 6, {"", "wc001"});
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("Exam already selected."), QStringLiteral("Invalid Code")}));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Assessment"));
  EXPECT_EQ(g.cell(6, Col::Code), QString());
}

TEST_F(CashEntry, TheDepartmentColumnOpensOnlyWithTheDepartmentsOption) {
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    Globals::gblnIncludeDoctorFee = option;
    frmCashTrans& w = scratchEntry();
    requests::ChargeGrid& g = w.charges();
    g.EditCell(1, g.column(Col::Department));
    EXPECT_EQ(g.cell(1, Col::Department), QStringLiteral("WC"));
    EXPECT_EQ(g.col(), g.column(option ? Col::Department : Col::Code));
    EXPECT_EQ(w.ui->txtEntry->text(), option ? QStringLiteral("WC") : QString());
    // Quantity takes digits, the point and the plus sign only.
    for (const char* cell : {"", "WC001"})
      if (option || *cell) typeEnter(w.ui->txtEntry, QLatin1String(cell));
    QTest::keyClicks(w.ui->txtEntry, QStringLiteral("a2+x"));
    EXPECT_EQ(w.ui->txtEntry->text(), QStringLiteral("2+")) << "the proposed 1 typed over with what was let through";
    w.unload();
  }
}

TEST_F(CashEntry, SaveAndPrintPostsEveryLineUnderOneNewNumber) {
  frmCashTrans& w = typedRequest();
  db->rec->clear();
  w.ui->cmdPrint->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(counter(), QStringLiteral("2002")) << "one number for the whole request";
  EXPECT_EQ(db->rec->transactionsRolledBack(), 0);

  const auto saves = calls(QStringLiteral("spMRI_SaveCashRequest"));
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(texts(saves[0]), (QStringList{"CASH", "WC001", "2", "2400.00", "W1001", "D001", "9001", "C2001W", "OPD", "",
                                          "", "", "", "", "", "", "", "WC"}));
  EXPECT_TRUE(calls(QStringLiteral("spRadio_CashUpdate")).isEmpty()) << "nothing was paid";
  EXPECT_EQ(requestRows(QStringLiteral("C2001W")),
            (QStringList{"W1001 CASH WC WC001 2.0 2400.0 D001 OPD O P", "W1001 CASH SN D002 0.0 500.0 D001 OPD O P",
                         "W1001 CASH CS 1002 2.0 70.0 D001 OPD O P"}))
      << "the fee and the supply are posted as the request windows post them";
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(RevenueID || ' ' || Amount, '; ') FROM "
                                  "(SELECT * FROM BILLING..tbCharges WHERE RefNum = 'C2001W' ORDER BY ChargeID)")),
            QStringLiteral("WC 2400.0; SN 500.0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT Quantity || ' ' || RefNum FROM BUILD_FILE..tbInvStockCard WHERE RefNum = 'C2001W'")),
            QStringLiteral("2.0 C2001W"));

  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
  EXPECT_TRUE(previews[0].busy) << "the hourglass stands while the slip is shown";
  for (const QString& part : {QStringLiteral("No. C2001W"), QStringLiteral("NAVARRO, LIZA PEREZ"), QStringLiteral("CASH"),
                              QStringLiteral("OB ULTRASOUND (PELVIC)"), QStringLiteral("PROBE COVER, STERILE"),
                              QStringLiteral("2,970.00")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
}

// A line dropped by emptying its code, a quantity retyped and not confirmed at Save/Print, an
// amount of 65,538.90 x 1.15 (half a cent above 75,369.73), and a fee beside a paid examination:
// the total shown is what the request stores and the slip prints.
TEST_F(CashEntry, TheTotalShownIsWhatIsStoredAndPrinted) {
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = 65538.90 WHERE OtherRevenueID = 'WC001'"));
  {
    frmCashTrans& w = typedRequest();
    requests::ChargeGrid& g = w.charges();
    ASSERT_EQ(w.ui->txtTotal->text(), QStringLiteral("131647.80"));
    dropLine(g, w.ui->txtEntry, 3);
    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("131577.80"));
    g.EditCell(1, g.column(Col::Quantity));
    w.ui->txtEntry->selectAll();
    QTest::keyClicks(w.ui->txtEntry, QStringLiteral("1.15"));
    QString shown;
    script->onMessage([&](const ui::Message&) { shown = w.ui->txtTotal->text(); });
    // Pressed from the program, the button takes no focus: the save itself settles the cell.
    w.ui->cmdPrint->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    EXPECT_EQ(shown, QStringLiteral("75869.74"));
    EXPECT_EQ(requestRows(QStringLiteral("C2001W")), (QStringList{"W1001 CASH WC WC001 1.15 75369.74 D001 OPD O P",
                                                                  "W1001 CASH SN D002 0.0 500.0 D001 OPD O P"}));
    ASSERT_EQ(previews.size(), 1);
    for (const QString& part : {QStringLiteral("75,369.74"), QStringLiteral("75,869.74")})
      EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
    EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("PROBE COVER"))) << "the dropped line";
  }
  // A fee typed beside the examination a receipt paid is not saved under the receipt: the
  // total leaves it out.
  frmCashTrans& w = paidEntry(QStringLiteral("OR104540"));
  w.charges().grdTable->setRows(3);
  enterFrom(w, 2, {"SN", "D002", "500"});
  EXPECT_EQ(w.charges().cell(2, Col::Amount), QStringLiteral("500.00"));
  EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("1600.00"));
}

TEST_F(CashEntry, AFailureAtAnyStatementOfTheSaveLeavesNothing) {
  frmCashTrans& w = typedRequest();
  const int statements = failEachStatementInTurn(
      *db->rec, 20,
      [&] {
        script->messages.clear();
        w.ui->cmdSave->click();
      },
      [&] { return !w.isLoaded(); },
      [&](int n) {
        ASSERT_EQ(script->messages.size(), 1) << n;
        EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The request was not saved"))) << n;
        EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("disk I/O error")));
        EXPECT_EQ(counter(), QStringLiteral("2001")) << "no number is spent (statement " << n << ")";
        EXPECT_TRUE(requestRows(QStringLiteral("C2001W")).isEmpty()) << n;
        EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("C2001W")), 0) << n;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbInvStockCard WHERE RefNum = 'C2001W'")),
                  QStringLiteral("0"))
            << n;
        EXPECT_EQ(w.charges().cell(3, Col::Amount), QStringLiteral("70.00")) << "the grid is kept";
      });
  EXPECT_EQ(statements, 6) << "the number, the examination, the fee (charge and request), the supply (stock card "
                              "and request)";
  EXPECT_EQ(requestRows(QStringLiteral("C2001W")).size(), 3);
  EXPECT_EQ(counter(), QStringLiteral("2002"));
}

TEST_F(CashEntry, ASaveOnAGivenConnectionWritesNothingThroughTheProgramsOwn) {
  const cash::cashier::CashRequest r = typedRequest().request();
  // A second connection on the same files: the examination, the fee and the supply all go there.
  auto other = std::make_shared<db::RecordingConnection>(db->conn);
  db->rec->clear();
  EXPECT_EQ(cash::cashier::save(*other, r), QStringLiteral("C2001W"));
  EXPECT_TRUE(db->rec->statements().isEmpty()) << "the program's connection was used";
  for (const char* name : {"spMRI_SaveCashRequest", "spOB_DoctorCharge", "spMorvane_AppendStockCard"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(other->matching(QString::fromLatin1(name)).size(), 1);
  }
  EXPECT_EQ(other->matching(QStringLiteral("spOB_SaveRequestOnly")).size(), 2);
  EXPECT_EQ(requestRows(QStringLiteral("C2001W")).size(), 3);
}

// The store itself posts nothing for a patient without both numbers, whoever calls it.
TEST_F(CashEntry, TheStoreSavesNothingForARequestWithoutBothNumbers) {
  const cash::cashier::CashRequest typed = typedRequest().request();
  for (const auto& [hospNum, idNum] : {std::pair{"", "CASH"}, std::pair{"W1001", " "}}) {
    SCOPED_TRACE(std::string(hospNum) + "/" + idNum);
    cash::cashier::CashRequest r = typed;
    r.hospNum = QLatin1String(hospNum);
    r.idNum = QLatin1String(idNum);
    db->rec->clear();
    EXPECT_THROW(cash::cashier::save(*db->rec, r), requests::PatientMissing);
    EXPECT_TRUE(db->rec->statements().isEmpty()) << qPrintable(db->rec->statements().value(0).display());
  }
  EXPECT_EQ(counter(), QStringLiteral("2001"));
}

TEST_F(CashEntry, RefusedSavesWriteNothingAndTakeNoNumber) {
  // The codes of `lines` emptied as a user empties them: a click on the cell, Ctrl+A,
  // BackSpace, Tab. Each line keeps its name.
  const auto emptyCodes = [](QList<int> lines) {
    return [lines](frmCashTrans& w) {
      for (int row : lines) {
        clickChargeCell(w.charges(), row, Col::Code);
        typeOver(w.ui->txtEntry, QString());
        QTest::keyClick(w.ui->txtEntry, Qt::Key_Tab);
        EXPECT_EQ(w.charges().cell(row, Col::Code), QString()) << row;
        EXPECT_NE(w.charges().cell(row, Col::Name), QString()) << row;
      }
    };
  };
  const struct {
    const char* what;
    std::function<void(frmCashTrans&)> change;
    QString message;
    std::function<frmCashTrans&()> open = {};  // none: the request typed from scratch
  } cases[] = {
      {"no doctor", [](frmCashTrans& w) { w.ui->txtDoctor->clear(); },
       QStringLiteral("Cannot save charges withour requesting doctor.")},
      {"no entry", [](frmCashTrans& w) { w.charges().grdTable->setRows(2), w.charges().setCell(1, Col::Name, {}); },
       QStringLiteral("There are no entries to be saved.")},
      {"an examination at 0", [](frmCashTrans& w) { w.charges().setCell(1, Col::Amount, QStringLiteral("0.00")); },
       QStringLiteral("Please indicate the quantity for the exam 'OB ULTRASOUND (PELVIC)'.")},
      {"a quantity past the limit", [](frmCashTrans& w) { w.charges().setCell(1, Col::Quantity, QStringLiteral("99999")); },
       QStringLiteral("Line 1 (OB ULTRASOUND (PELVIC)): the quantity \"99999\" cannot be charged. Enter a number above 0 "
                      "and up to 9999.")},
      // A line whose code is emptied is left out; a save left with no line stores nothing.
      {"the paid line emptied", emptyCodes({1}), QStringLiteral("There are no entries to be saved."),
       [this]() -> frmCashTrans& { return paidEntry(QStringLiteral("OR104540")); }},
      {"two lines, both emptied", emptyCodes({1, 2}), QStringLiteral("There are no entries to be saved."),
       [this]() -> frmCashTrans& {
         frmCashTrans& w = scratchEntry();
         enterFrom(w, 1, {"", "WC001", "1"});
         enterFrom(w, 2, {"", "WC005", "1"});
         return w;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmCashTrans& w = c.open ? c.open() : typedRequest();
    c.change(w);
    script->messages.clear();
    db->rec->clear();
    w.ui->cmdSave->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, c.message);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(db->rec->matching(QStringLiteral("tbOBULOPD")).isEmpty()) << "no number is taken";
    EXPECT_TRUE(calls(QStringLiteral("spMRI_SaveCashRequest")).isEmpty());
    w.unload();
  }
  EXPECT_EQ(counter(), QStringLiteral("2001"));
}

// What a save posts: a paid request its examinations only, as paid, under its receipt (a fee or
// a supply beside them, which the receipt did not pay, is refused rather than left out); an
// unpaid one every line under a new number, even without an examination of the department.
TEST_F(CashEntry, APaidRequestPostsItsExaminationsAsPaidAndAnUnpaidOneEveryLine) {
  db->insert(QStringLiteral("BILLING..tbCashAssessment"),
             {"RefNum", "PatientName", "TransDate", "DeptCode", "ItemID", "Quantity", "Amount", "IDNum", "HospNum",
              "RevenueID", "ORNumber"},
             {{"WC60", "NAVARRO, LIZA PEREZ", "2026-12-12", "WC", "WC001", 2, 0, "CASH", "W1001", "WC", "OR104599"}});
  {
    frmCashTrans& w = typedRequest();
    w.ui->txtORNo->setText(QStringLiteral("OR104599"));
    w.charges().setCell(1, Col::Amount, QStringLiteral("0.00"));  // no quantity check for what was paid
    db->rec->clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(),
              QStringList{QStringLiteral("Line 2 (PROF. FEE: DR. MENDOZA, CARLOS): the code D002 of the department SN "
                                         "would not be stored by this save. Empty the line's code to leave it out.")});
    EXPECT_TRUE(calls(QStringLiteral("spRadio_CashUpdate")).isEmpty()) << "nothing is written";
    EXPECT_TRUE(requestRows(QStringLiteral("OR104599")).isEmpty());
    dropLine(w.charges(), w.ui->txtEntry, 2);
    dropLine(w.charges(), w.ui->txtEntry, 3);
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    ASSERT_EQ(calls(QStringLiteral("spRadio_CashUpdate")).size(), 1);
    EXPECT_EQ(texts(calls(QStringLiteral("spRadio_CashUpdate"))[0]), (QStringList{"OR104599", "WC001", "WC", "2", "0"}))
        << "the line's quantity as it stands, its amount in cents";
    EXPECT_EQ(requestRows(QStringLiteral("OR104599")), QStringList{"W1001 CASH WC WC001 2.0 0.0 D001 OPD O P"});
    EXPECT_EQ(scalar(QStringLiteral("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE RefNum = 'WC60'")),
              QStringLiteral("Y"));
    EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("OR104599")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbInvStockCard WHERE RefNum = 'OR104599'")),
              QStringLiteral("0"));
    EXPECT_EQ(counter(), QStringLiteral("2001")) << "no number is taken";
  }
  script->messages.clear();
  {
    frmCashTrans& w = typedRequest();
    w.charges().setCell(1, Col::Code, QString());  // the fee and the supply alone
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    EXPECT_EQ(requestRows(QStringLiteral("C2001W")),
              (QStringList{"W1001 CASH SN D002 0.0 500.0 D001 OPD O P", "W1001 CASH CS 1002 2.0 70.0 D001 OPD O P"}));
    EXPECT_EQ(counter(), QStringLiteral("2002"));
  }
}

// A receipt pays each of its examinations once: every examination line of a request saved
// under it takes a line the receipt paid and no request has taken yet, of the same code;
// anything else is refused, naming the line, and nothing is saved. The steps run one after
// the other on the same receipts, as the cashier reopens them from the list.
TEST_F(CashEntry, AReceiptPaysEachOfItsExaminationsOnce) {
  payReceipt(QStringLiteral("OR7001"), {"WC006", "WC010"});
  payReceipt(QStringLiteral("OR7002"), {"WC005", "WC001", "WC002"});
  payReceipt(QStringLiteral("OR7003"), {"WC005", "WC005"});  // the same examination paid twice
  const auto typeCode = [](int row, const QString& code) {
    return [row, code](frmCashTrans& w) {
      w.charges().EditCell(row, w.charges().column(Col::Code));
      typeEnter(w.ui->txtEntry, code);
      EXPECT_EQ(w.charges().cell(row, Col::Code), code.trimmed()) << "the look-up took the code";
    };
  };
  const struct {
    const char* what;
    QString orNumber;  // as the box holds it
    QStringList preloaded;
    std::function<void(frmCashTrans&)> change;
    int refusedLine;  // 0: saved
    QString refusedExam;
    QString paidAfter;  // the receipt's lines afterwards
  } steps[] = {
      {"one of two examinations", "OR7001", {"WC010"}, {}, 0, {}, "WC006: WC010:Y"},
      {"reopened: the one requested typed over the one left", "OR7001", {"WC006"}, typeCode(1, "WC010"), 1,
       "WC010 HYSTEROSONOSALPINGOGRAPHY", "WC006: WC010:Y"},
      {"the one left", "OR7001", {"WC006"}, {}, 0, {}, "WC006:Y WC010:Y"},
      {"a window filled before that save", "OR7001", {"WC006"}, {}, 1, "WC006 GYNECOLOGIC ULTRASOUND",
       "WC006:Y WC010:Y"},
      {"a paid examination typed again with a blank after it", "OR7002", {"WC005", "WC001", "WC002"},
       typeCode(3, "WC005 "), 3, "WC005 TRANSVAGINAL ULTRASOUND", "WC005: WC001: WC002:"},
      {"an examination paid under another receipt", "OR7002", {"WC005", "WC001", "WC002"}, typeCode(2, "WC006"), 2,
       "WC006 GYNECOLOGIC ULTRASOUND", "WC005: WC001: WC002:"},
      {"a line added beside the paid ones", "OR7002", {"WC005", "WC001", "WC002"},
       [](frmCashTrans& w) {
         requests::ChargeGrid& g = w.charges();
         g.grdTable->setRows(5);
         enterFrom(w, 4, {"", "WC003"});
         g.setCell(4, Col::Quantity, QStringLiteral("1"));  // locked in a preloaded request
         g.setCell(4, Col::Amount, QStringLiteral("1800.00"));
       },
       4, "WC003 BIOPHYSICAL PROFILE", "WC005: WC001: WC002:"},
      {"three examinations, the box with a blank after the receipt", "OR7002 ", {"WC005", "WC001", "WC002"}, {}, 0, {},
       "WC005:Y WC001:Y WC002:Y"},
      {"the examination paid twice, once", "OR7003", {"WC005"}, {}, 0, {}, "WC005:Y WC005:"},
      {"twice at once, once left", "OR7003", {"WC005", "WC005"}, {}, 2, "WC005 TRANSVAGINAL ULTRASOUND",
       "WC005:Y WC005:"},
      {"once more", "OR7003", {"WC005"}, {}, 0, {}, "WC005:Y WC005:Y"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const QString receipt = step.orNumber.trimmed();
    const QStringList requested = requestRows(receipt);
    frmCashTrans& w = paidEntry(step.orNumber, step.preloaded);
    if (step.change) step.change(w);
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(paidLines(receipt), step.paidAfter);
    if (!step.refusedLine) {
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
      EXPECT_EQ(requestRows(receipt).size(), requested.size() + step.preloaded.size());
      continue;
    }
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text,
              QStringLiteral("Line %1 (%2): this examination was not paid under O.R. number %3, so it cannot be "
                             "requested under it. Nothing was saved.")
                  .arg(step.refusedLine)
                  .arg(step.refusedExam, receipt));
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(w.isLoaded()) << "the window stays as it was";
    EXPECT_EQ(requestRows(receipt), requested) << "nothing was saved";
    w.unload();
  }
  EXPECT_EQ(requestRows(QStringLiteral("OR7001")),
            (QStringList{"100003 O2600501 WC WC010 1.0 4500.0 D001 OPD O P", "100003 O2600501 WC WC006 1.0 1400.0 D001 OPD O P"}));
  EXPECT_EQ(requestRows(QStringLiteral("OR7003")).size(), 2) << "one request for each time it was paid";
  EXPECT_EQ(counter(), QStringLiteral("2001")) << "a paid request takes no number";
}

// A request line under a receipt takes a paid line of its code paid for the figures the line
// shows, quantity and amount to the cent: a receipt that paid one code for different figures
// (the same amount for another quantity too) gives each line the paid line of its own
// figures, and a line whose figures were not paid (a code typed over another line and looked
// up at the rate it has now, raised since the receipt was paid) is refused with the figures
// paid, with nothing saved. The steps run one after the
// other, as the cashier reopens the receipts.
TEST_F(CashEntry, ARequestUnderAReceiptCarriesTheFiguresOfThePaidLineItTakes) {
  payReceipt(QStringLiteral("OR7001"), {"WC006", "WC010"});  // 1 x 1,400.00 and 1 x 4,500.00
  payLines(QStringLiteral("OR7004"), {{"WC005", "1", "1600.00"}, {"WC005", "2", "3200.00"}, {"WC005", "1", "1599.99"}});
  payLines(QStringLiteral("OR7005"), {{"WC005", "1", "1600.00"}, {"WC005", "2", "1600.00"}});  // 2 x 800.00
  const QList<Figures> paid7001{{"WC006", "1", "1400.00"}, {"WC010", "1", "4500.00"}};
  // The rates raised since OR7001 was paid.
  for (const auto& [code, rate] : {std::pair{"WC006", 1450}, std::pair{"WC010", 4600}})
    db->conn->execute(
        db::Statement::sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = ? WHERE OtherRevenueID = ?"),
                           {rate, QLatin1String(code)}));
  // The line `from` emptied, its code typed over line `onto`, by clicks and keys.
  const auto moveCode = [](int from, int onto) {
    return [from, onto](frmCashTrans& w) {
      requests::ChargeGrid& g = w.charges();
      const QString code = g.cell(from, Col::Code);
      clickChargeCell(g, from, Col::Code);
      typeOver(w.ui->txtEntry, QString());
      QTest::keyClick(w.ui->txtEntry, Qt::Key_Escape);
      clickChargeCell(g, onto, Col::Code);
      typeOver(w.ui->txtEntry, code);
      QTest::keyClick(w.ui->txtEntry, Qt::Key_Return);
      EXPECT_EQ(g.cell(onto, Col::Code), code) << "the look-up took the code";
      EXPECT_TRUE(g.cell(from, Col::Code).isEmpty());
    };
  };
  const struct {
    const char* what;
    QString orNumber;
    QList<Figures> preloaded;
    std::function<void(frmCashTrans&)> change;
    int refusedLine;  // 0: saved
    QString refusedExam;
    QString lineShows;    // the refused line's "quantity x amount" on the screen
    QString paidFigures;  // the message's figures of the paid lines left: empty when none is left
    QString paidAfter;    // the receipt's lines afterwards
  } steps[] = {
      {"WC010 typed over WC006, its own line emptied", "OR7001", paid7001, moveCode(2, 1), 1,
       "WC010 HYSTEROSONOSALPINGOGRAPHY", "1 x 4600.00", "1 x 4500.00", "WC006: WC010:"},
      {"WC006 typed over WC010, its own line emptied", "OR7001", paid7001, moveCode(1, 2), 2,
       "WC006 GYNECOLOGIC ULTRASOUND", "1 x 1450.00", "1 x 1400.00", "WC006: WC010:"},
      {"as paid", "OR7001", paid7001, {}, 0, {}, {}, {}, "WC006:Y WC010:Y"},
      {"the code's second paid line, by its quantity",
       "OR7004",
       {{"WC005", "2", "3200.00"}},
       {},
       0,
       {},
       {},
       {},
       "WC005: WC005:Y WC005:"},
      {"the code's third paid line, a cent from the first",
       "OR7004",
       {{"WC005", "1", "1599.99"}},
       {},
       0,
       {},
       {},
       {},
       "WC005: WC005:Y WC005:Y"},
      {"figures whose paid line was taken",
       "OR7004",
       {{"WC005", "2", "3200.00"}},
       {},
       1,
       "WC005 TRANSVAGINAL ULTRASOUND",
       "2 x 3200.00",
       "1 x 1600.00",
       "WC005: WC005:Y WC005:Y"},
      {"the figures left, twice",
       "OR7004",
       {{"WC005", "1", "1600.00"}, {"WC005", "1", "1600.00"}},
       {},
       2,
       "WC005 TRANSVAGINAL ULTRASOUND",
       "1 x 1600.00",
       {},
       "WC005: WC005:Y WC005:Y"},
      {"the figures left", "OR7004", {{"WC005", "1", "1600.00"}}, {}, 0, {}, {}, {}, "WC005:Y WC005:Y WC005:Y"},
      {"the amount paid for one, paid for two",
       "OR7005",
       {{"WC005", "2", "1600.00"}},
       {},
       0,
       {},
       {},
       {},
       "WC005: WC005:Y"},
      {"the amount paid for two again",
       "OR7005",
       {{"WC005", "2", "1600.00"}},
       {},
       1,
       "WC005 TRANSVAGINAL ULTRASOUND",
       "2 x 1600.00",
       "1 x 1600.00",
       "WC005: WC005:Y"},
      {"the amount paid for one", "OR7005", {{"WC005", "1", "1600.00"}}, {}, 0, {}, {}, {}, "WC005:Y WC005:Y"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const QStringList requested = requestRows(step.orNumber);
    frmCashTrans& w = paidEntry(step.orNumber, step.preloaded);
    if (step.change) step.change(w);
    requests::ChargeGrid& g = w.charges();
    // What the refused line shows while the refusal stands.
    QString shown;
    script->messages.clear();
    script->onMessage([&](const ui::Message&) {
      if (step.refusedLine)
        shown = g.cell(step.refusedLine, Col::Quantity) + QStringLiteral(" x ") + g.cell(step.refusedLine, Col::Amount);
    });
    w.ui->cmdSave->click();
    script->onMessage({});
    EXPECT_EQ(paidLines(step.orNumber), step.paidAfter);
    if (!step.refusedLine) {
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
      EXPECT_EQ(requestRows(step.orNumber).size(), requested.size() + step.preloaded.size());
      continue;
    }
    ASSERT_EQ(script->messages.size(), 1);
    const QString line = QStringLiteral("Line %1 (%2)").arg(step.refusedLine).arg(step.refusedExam);
    EXPECT_EQ(script->messages[0].text,
              step.paidFigures.isEmpty()
                  ? line + QStringLiteral(": this examination was not paid under O.R. number %1, so it cannot be "
                                          "requested under it. Nothing was saved.")
                               .arg(step.orNumber)
                  : line + QStringLiteral(": O.R. number %1 paid this examination as %2, but the line shows %3. A "
                                          "request under the receipt carries what was paid. Nothing was saved.")
                               .arg(step.orNumber, step.paidFigures, step.lineShows));
    EXPECT_EQ(shown, step.lineShows) << "the figures refused are those the screen shows";
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(w.isLoaded()) << "the window stays as it was";
    EXPECT_EQ(requestRows(step.orNumber), requested) << "nothing was saved";
    w.unload();
  }
  EXPECT_EQ(requestRows(QStringLiteral("OR7001")), (QStringList{"100003 O2600501 WC WC006 1.0 1400.0 D001 OPD O P",
                                                                "100003 O2600501 WC WC010 1.0 4500.0 D001 OPD O P"}));
  EXPECT_EQ(requestRows(QStringLiteral("OR7004")), (QStringList{"100003 O2600501 WC WC005 2.0 3200.0 D001 OPD O P",
                                                                "100003 O2600501 WC WC005 1.0 1599.99 D001 OPD O P",
                                                                "100003 O2600501 WC WC005 1.0 1600.0 D001 OPD O P"}));
  EXPECT_EQ(requestRows(QStringLiteral("OR7005")), (QStringList{"100003 O2600501 WC WC005 2.0 1600.0 D001 OPD O P",
                                                                "100003 O2600501 WC WC005 1.0 1600.0 D001 OPD O P"}));
}

TEST_F(CashEntry, TheDoctorBoxesKeepTheLettersAsTyped) {
  frmCashTrans& w = scratchEntry();
  for (QLineEdit* box : {w.ui->txtDoctor, w.ui->txtDoctorID}) {
    box->clear();
    typeInto(box, QStringLiteral("Dr. Santiago"));
    EXPECT_EQ(box->text(), QStringLiteral("Dr. Santiago")) << box->objectName().toStdString();
  }
}

TEST_F(CashEntry, DoctorCodeZeroSavesWithTheTypedName) {
  frmCashTrans& w = scratchEntry();
  enterFrom(w, 1, {"", "WC001", "1"});
  w.ui->txtDoctorID->setFocus();
  w.ui->txtDoctorID->setText(QStringLiteral("0"));
  w.ui->txtDoctor->setText(QStringLiteral("LUZ MARASIGAN"));
  w.ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_EQ(requestRows(QStringLiteral("C2001W")), QStringList{QStringLiteral("W1001 CASH WC WC001 1.0 1200.0 0 OPD O P")});
}

// --- Eight workstations at once ------------------------------------------------------------

TEST_F(CashEntry, EightProcessesSavingTakeDistinctConsecutiveNumbers) {
  db->conn->close();
  QStringList all = runAtOnce(QStringLiteral("cash_taker"), {db->dir(), QStringLiteral("10")}, 8);
  ASSERT_EQ(all.size(), 80);
  std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
    return a.mid(1, a.size() - 2).toInt() < b.mid(1, b.size() - 2).toInt();
  });
  QStringList expected;
  for (int n = 2001; n <= 2080; ++n) expected << QStringLiteral("C%1W").arg(n);
  EXPECT_EQ(all, expected) << "every number once, none skipped";

  const auto other = db->openAnother();
  db::Connection& check = *other;
  const auto count = [&](const QString& sql) { return check.open(db::Statement::sql(sql)).field(0).toInt(); };
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest WHERE HospNum = 'TAKER'")), 160)
      << "two lines each, none lost";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT RefNum) FROM RADIOLOGY..tbOBULRequest WHERE HospNum = 'TAKER'")),
            80);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCharges WHERE HospNum = 'TAKER'")), 160);
  EXPECT_EQ(count(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), 2081);
}

// Desks saving the same receipt at once: its paid lines are taken once each, whoever asks.
TEST_F(CashEntry, DesksSavingUnderOneReceiptAtOnceTakeEachPaidLineOnce) {
  payReceipt(QStringLiteral("OR7100"), {"WC001", "WC005", "WC001", "WC005"});  // paid for two requests
  db->conn->close();
  QStringList all = runAtOnce(QStringLiteral("receipt_taker"), {db->dir(), QStringLiteral("1")}, 6);
  all.sort();
  EXPECT_EQ(all, (QStringList{"OR7100", "OR7100", "refused", "refused", "refused", "refused"}));

  const auto other = db->openAnother();
  const auto count = [&](const QString& sql) { return other->open(db::Statement::sql(sql)).field(0).toInt(); };
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest WHERE RefNum = 'OR7100'")), 4)
      << "two requests of two examinations, nothing of the refused ones";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE ORNumber = 'OR7100' AND "
                                 "RequestFlag = 'Y'")),
            4);
}

}  // namespace
