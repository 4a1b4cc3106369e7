// A charge line is posted under the department and the code it was looked up with. Entering a
// line's Department cell writes the department's own revenue ID there in the request windows
// and the cashier's entry, and the user may type another department or another code over a
// line and leave it without Enter; a save that meets a line whose department or code is no
// longer its look-up's refuses it, naming the line, and stores nothing. A line the window was
// handed (the cashier's paid lines, the nursing station's) counts as looked up with what it
// came with, and a line the save would leave out is refused too.
#include <gtest/gtest.h>

#include "shell/Globals.h"
#include "tests/requests/SavingWindows.h"

using namespace testing_support;
using requests::Col;

namespace {

class LineDepartment : public SavingWindowTest {
 protected:
  void SetUp() override {
    SavingWindowTest::SetUp();
    Globals::gblnIncludeDoctorFee = true;  // the cashier takes readers' fees and supplies
  }
  static QString refusal(int line, const QString& name, const QString& code, const QString& under,
                         const QString& shown) {
    return QStringLiteral("Line %1 (%2): the code %3 was looked up under the department %4, but the line now shows the "
                          "department \"%5\". Enter the line's department again.")
        .arg(line)
        .arg(name, code, under, shown);
  }
  static QString codeRefusal(int line, const QString& name, const QString& shown, const QString& lookedUp) {
    return QStringLiteral("Line %1 (%2): the code \"%3\" shown was not looked up on this line (it was looked up as %4). "
                          "Enter the line's code again.")
        .arg(line)
        .arg(name, shown, lookedUp);
  }
  // Where the editor stands: "row,column", or "hidden".
  static QString editorAt(const requests::ChargeGrid& g, const QLineEdit* editor) {
    if (!editor->isVisible()) return QStringLiteral("hidden");
    return QStringLiteral("%1,%2").arg(g.row()).arg(g.col());
  }
  static QString editorAt(const Window& w) { return editorAt(*w.charges, w.editor); }
  // The charge entry as the cashier's look-up fills it for CASTILLO's receipt OR104540, which
  // paid WC / WC005 / 1,600.00; `fn` works it while it is shown.
  void paidEntry(std::function<void(cash::cashier::frmCashTrans&)> fn) {
    auto& l = cash::cashier::frmCashPatient::instance();
    l.PatientName = QStringLiteral("CASTILLO, JOANNA REYES");
    l.ui->txtAssessNum->setText(QStringLiteral("OR104540"));
    pickInList(QStringLiteral("O2600501"));
    script->setModal(QStringLiteral("frmCashTrans"), shownActive<cash::cashier::frmCashTrans>(std::move(fn)));
    script->setModal(QStringLiteral("frmCashPatient"), [](QDialog* d) {
      static_cast<cash::cashier::frmCashPatient*>(d)->ui->cmdClose->click();
      return d->result();
    });
    l.showModal();
  }
};

// The line kinds, each typed as line 2 after the examination WC001 x 1.
enum Kind { Examination, Fee, Supply };
const struct {
  Kind kind;
  const char* name;
  QString department, code, other;  // `other`: the department typed over it
  QString otherCode;                // the code typed over it
  QString shown;                    // what the line shows (a fee's: the window's own)
} kKinds[] = {
    {Examination, "examination", "WC", "WC002", "SN", "WC008", "FIRST TRIMESTER ULTRASOUND"},
    {Fee, "reader's fee", "SN", "D002", "CS", "D005", {}},
    {Supply, "supply", "CS", "1002", "SN", "1001", "PROBE COVER, STERILE"},
};

struct WindowCase {
  const char* name;
  SavingWindowTest::Window (LineDepartment::*open)();
  bool rewrites;              // entering a Department cell writes the department's own revenue ID
  QList<QStringList> keys;    // the keys that type each kind of line (none: the window takes no such line)
  QString feeName;            // what the fee's line shows
  QStringList saved;          // what a save says
};

TEST_F(LineDepartment, ALineIsSavedOnlyUnderTheDepartmentAndCodeItWasLookedUpWith) {
  const WindowCase windows[] = {
      {"in-patient request", &LineDepartment::inPatient, true,
       {{"WC", "WC002", "1"}, {"SN", "D002"}, {"CS", "1002", "2"}}, "DR. MENDOZA, CARLOS",
       {QStringLiteral("Saving completed...")}},
      {"out-patient request", &LineDepartment::outPatient, true,
       {{"WC", "WC002", "1"}, {"SN", "D002", "500", ""}, {}}, "PROF. FEE: DR. MENDOZA, CARLOS",
       {QStringLiteral("Requests have been saved.")}},
      {"cashier", &LineDepartment::cashier, true,
       {{"WC", "WC002", "1"}, {"SN", "D002", "500"}, {"CS", "1002", "2"}}, "PROF. FEE: DR. MENDOZA, CARLOS",
       {QStringLiteral("Requests have been saved.")}},
      {"assessment", &LineDepartment::assessment, false,
       {{"WC", "WC002", "1"}, {"SN", "D002", "500"}, {"CS", "1002", "2"}}, "PROF. FEE: DR. MENDOZA, CARLOS", {}},
  };
  enum Road { PassedThrough, Retyped, CodeRetyped };
  const char* roads[] = {"passed through", "retyped", "code retyped without a look-up"};
  feePrompt(QStringLiteral("500"));  // the in-patient window asks the fee
  for (const WindowCase& w : windows) {
    for (const auto& k : kKinds) {
      const QStringList& keys = w.keys[k.kind];
      if (keys.isEmpty()) continue;
      for (const Road road : {PassedThrough, Retyped, CodeRetyped}) {
        SCOPED_TRACE(std::string(w.name) + ", " + k.name + ", " + roads[road]);
        const Window win = (this->*w.open)();
        requests::ChargeGrid& g = *win.charges;
        enterCells(win.editor, keys);
        ASSERT_EQ(g.cell(2, Col::Department) + ' ' + g.cell(2, Col::Code), k.department + ' ' + k.code)
            << script->texts().join('|').toStdString();
        if (road == PassedThrough) {
          // Escape, a click on line 1's quantity and Enter: the editor moves on into line 2's department.
          QTest::keyClick(win.editor, Qt::Key_Escape);
          clickChargeCell(g, 1, Col::Quantity);
          QTest::keyClick(win.editor, Qt::Key_Return);
          ASSERT_EQ(editorAt(win), QStringLiteral("2,%1").arg(g.column(Col::Department)));
        } else if (road == Retyped) {
          // Another department typed over it, and the code not looked up again.
          clickChargeCell(g, 2, Col::Department);
          typeOver(win.editor, k.other);
        } else {
          // Another code typed over it and left with Tab: no look-up.
          clickChargeCell(g, 2, Col::Code);
          typeOver(win.editor, k.otherCode);
          QTest::keyClick(win.editor, Qt::Key_Tab);
          EXPECT_EQ(g.cell(2, Col::Code), k.otherCode);
        }
        const QString shown = g.cell(2, Col::Department);
        const bool refused = road != PassedThrough || (w.rewrites && k.department != QLatin1String("WC"));
        const QString number = win.nextNumber();
        script->messages.clear();
        QTest::mouseClick(win.save, Qt::LeftButton);
        const QString stored = scalar(win.storedLines, {number});
        if (!refused) {
          EXPECT_EQ(script->texts(), w.saved);
          EXPECT_EQ(stored, QStringLiteral("WC WC001; ") + k.department + ' ' + k.code);
          win.close();
          continue;
        }
        const QString name = k.kind == Fee ? w.feeName : k.shown;
        const Col sentTo = road == CodeRetyped ? Col::Code : Col::Department;
        EXPECT_EQ(script->texts(), QStringList{road == CodeRetyped ? codeRefusal(2, name, k.otherCode, k.code)
                                                                   : refusal(2, name, k.code, k.department, shown)});
        EXPECT_TRUE(stored.isEmpty()) << "stored " << stored.toStdString();
        EXPECT_EQ(win.nextNumber(), number) << "no number is taken";
        EXPECT_EQ(editorAt(win), QStringLiteral("2,%1").arg(g.column(sentTo))) << "sent to the cell";
        EXPECT_TRUE(win.editor->hasFocus());
        if (road == CodeRetyped) {
          // Enter looks the code shown up; the rest of the line is typed as at first, and it saves.
          QTest::keyClick(win.editor, Qt::Key_Return);
          enterCells(win.editor, keys.mid(2));
          script->messages.clear();
          QTest::mouseClick(win.save, Qt::LeftButton);
          EXPECT_EQ(script->texts(), w.saved);
          EXPECT_EQ(scalar(win.storedLines, {number}), QStringLiteral("WC WC001; ") + k.department + ' ' + k.otherCode);
        }
        win.close();
      }
    }
  }
}

// A line whose code is looked up again under the department typed over it is saved under that
// department: the reader's fee made the examination WC002.
TEST_F(LineDepartment, ALineLookedUpAgainUnderItsNewDepartmentIsSaved) {
  const struct {
    const char* name;
    Window (LineDepartment::*open)();
    QStringList fee;
    QStringList saved;
  } windows[] = {
      {"in-patient request", &LineDepartment::inPatient, {"SN", "D002"}, {QStringLiteral("Saving completed...")}},
      {"out-patient request", &LineDepartment::outPatient, {"SN", "D002", "500", ""},
       {QStringLiteral("Requests have been saved.")}},
      {"cashier", &LineDepartment::cashier, {"SN", "D002", "500"}, {QStringLiteral("Requests have been saved.")}},
      {"assessment", &LineDepartment::assessment, {"SN", "D002", "500"}, {}},
  };
  feePrompt(QStringLiteral("500"));  // the in-patient window asks the fee
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    const Window win = (this->*w.open)();
    requests::ChargeGrid& g = *win.charges;
    enterCells(win.editor, w.fee);
    ASSERT_EQ(g.cell(2, Col::Code), QStringLiteral("D002"));
    clickChargeCell(g, 2, Col::Department);
    typeOver(win.editor, QStringLiteral("WC"));
    QTest::keyClick(win.editor, Qt::Key_Return);
    ASSERT_EQ(editorAt(win), QStringLiteral("2,%1").arg(g.column(Col::Code)));
    typeOver(win.editor, QStringLiteral("WC002"));
    QTest::keyClick(win.editor, Qt::Key_Return);
    ASSERT_EQ(g.cell(2, Col::Code), QStringLiteral("WC002")) << script->texts().join('|').toStdString();
    ASSERT_EQ(editorAt(win), QStringLiteral("2,%1").arg(g.column(Col::Quantity)));
    typeOver(win.editor, QStringLiteral("1"));
    QTest::keyClick(win.editor, Qt::Key_Return);
    const QString number = win.nextNumber();
    script->messages.clear();
    QTest::mouseClick(win.save, Qt::LeftButton);
    EXPECT_EQ(script->texts(), w.saved);
    EXPECT_EQ(scalar(win.storedLines, {number}), QStringLiteral("WC WC001; WC WC002"));
    win.close();
  }
}

// The paid line of CASTILLO's receipt OR104540 (WC / WC005 / 1,600.00) as the cashier's look-up
// hands it to the charge entry: its department or its code typed over is refused as a line
// retyped, a fee typed beside it, which the receipt did not pay and the request does not
// store, is refused too, and so is a line typed beside it whose code was never looked up.
// Nothing is requested and the paid line stays unrequested; the line entered again (or the
// other line's code emptied) saves.
TEST_F(LineDepartment, APaidLineHandedToTheCashierIsSavedOnlyAsItCame) {
  using cash::cashier::frmCashTrans;
  const QString paidName = QStringLiteral("TRANSVAGINAL ULTRASOUND");
  const auto retype = [](Col c, const QString& text) {
    return [c, text](frmCashTrans& w) {
      clickChargeCell(w.charges(), 1, c);
      typeOver(w.ui->txtEntry, text);
      QTest::keyClick(w.ui->txtEntry, Qt::Key_Tab);
    };
  };
  // Empties the code being edited and leaves it with Escape: the line is left out.
  const auto emptyCode = [](frmCashTrans& w) {
    typeOver(w.ui->txtEntry, QString());
    QTest::keyClick(w.ui->txtEntry, Qt::Key_Escape);
  };
  // Types `text` over the cell being edited, then Enter there and on the `more` cells after it.
  const auto enterAgain = [](const QString& text, const QStringList& more = {}) {
    return [text, more](frmCashTrans& w) {
      typeOver(w.ui->txtEntry, text);
      QTest::keyClick(w.ui->txtEntry, Qt::Key_Return);
      enterCells(w.ui->txtEntry, more);
    };
  };
  const struct {
    const char* name;
    std::function<void(frmCashTrans&)> change;
    QString refusal;
    int line;
    Col sentTo;
    std::function<void(frmCashTrans&)> again;
  } cases[] = {
      {"department changed to SN", retype(Col::Department, QStringLiteral("SN")),
       refusal(1, paidName, QStringLiteral("WC005"), QStringLiteral("WC"), QStringLiteral("SN")), 1, Col::Department,
       enterAgain(QStringLiteral("WC"), {""})},  // the department, then its code looked up
      {"department changed to CS", retype(Col::Department, QStringLiteral("CS")),
       refusal(1, paidName, QStringLiteral("WC005"), QStringLiteral("WC"), QStringLiteral("CS")), 1, Col::Department,
       enterAgain(QStringLiteral("WC"), {""})},
      {"code changed", retype(Col::Code, QStringLiteral("WC001")),
       codeRefusal(1, paidName, QStringLiteral("WC001"), QStringLiteral("WC005")), 1, Col::Code,
       enterAgain(QStringLiteral("WC005"))},
      {"a fee typed beside it",
       [](frmCashTrans& w) {
         w.charges().grdTable->setRows(3);
         CashierTest::enterFrom(w, 2, {"SN", "D002", "500"});
       },
       QStringLiteral("Line 2 (PROF. FEE: DR. MENDOZA, CARLOS): the code D002 of the department SN would not be stored "
                      "by this save. Empty the line's code to leave it out."),
       2, Col::Code, emptyCode},
      // A fresh line: its department looked up, a code typed and left with Tab. (Its amount stays
      // 0, which only a request paid at the cashier lets through to this check.)
      {"a line typed beside it, its code never looked up",
       [](frmCashTrans& w) {
         w.charges().grdTable->setRows(3);
         CashierTest::enterFrom(w, 2, {"WC"});
         typeOver(w.ui->txtEntry, QStringLiteral("WC002"));
         QTest::keyClick(w.ui->txtEntry, Qt::Key_Tab);
       },
       QStringLiteral("Line 2 (Womens Care Ultrasound): the code \"WC002\" shown was not looked up on this line. Enter "
                      "the line's code again."),
       2, Col::Code, emptyCode},
  };
  const auto paidLine = [&] {
    return scalar(
        QStringLiteral("SELECT group_concat(ItemID || ':' || RequestFlag, ' ') FROM BILLING..tbCashAssessment "
                       "WHERE ORNumber = ? AND DeptCode = ?"),
        {QStringLiteral("OR104540"), QStringLiteral("WC")});
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    paidEntry([&](frmCashTrans& w) {
      shown = true;
      requests::ChargeGrid& g = w.charges();
      ASSERT_EQ(g.cell(1, Col::Department) + ' ' + g.cell(1, Col::Code) + ' ' + g.cell(1, Col::Amount),
                QStringLiteral("WC WC005 1600.00"));
      c.change(w);
      script->messages.clear();
      QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
      EXPECT_EQ(script->texts(), QStringList{c.refusal});
      EXPECT_TRUE(w.isLoaded()) << "the entry stays open";
      EXPECT_EQ(scalar(QLatin1String(kRequestLines), {QStringLiteral("OR104540")}), QString()) << "nothing is requested";
      EXPECT_EQ(paidLine(), QStringLiteral("WC005:")) << "the paid line is not taken";
      EXPECT_EQ(editorAt(g, w.ui->txtEntry), QStringLiteral("%1,%2").arg(c.line).arg(g.column(c.sentTo)));
      EXPECT_TRUE(w.ui->txtEntry->hasFocus());
      c.again(w);
      script->messages.clear();
      QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(scalar(QLatin1String(kRequestLines), {QStringLiteral("OR104540")}), QStringLiteral("WC WC005"));
    EXPECT_EQ(paidLine(), QStringLiteral("WC005:Y"));
    // The receipt is paid and unrequested again for the next case.
    unrequestReceipt(QStringLiteral("OR104540"));
  }
}

// The nursing station's lines of NR1002 (O2600501: WC005, and the supply 1002 with no stock
// location) in the out-patient request: the examination's code typed over is refused, and so is
// the supply, which the save would leave out; the request saves once its lines are as they came
// or dropped.
TEST_F(LineDepartment, AStationsLinesAreSavedOnlyAsTheyCame) {
  requests::frmOutPatient& w = requests::frmOutPatient::instance();
  w.NursingRequest = true;
  w.IDNum = QStringLiteral("O2600501");
  w.ensureLoaded();
  castillo(*w.ui);
  showActive(&w);
  requests::ChargeGrid& g = w.charges();
  ASSERT_EQ(g.cell(1, Col::Code) + ' ' + g.cell(2, Col::Department) + ' ' + g.cell(2, Col::Code),
            QStringLiteral("WC005 CS 1002"));
  const QString number = QStringLiteral("C%1W").arg(counter());
  const auto save = [&] {
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  };

  clickChargeCell(g, 1, Col::Code);
  typeOver(w.ui->txtEntry, QStringLiteral("WC008"));
  QTest::keyClick(w.ui->txtEntry, Qt::Key_Tab);
  save();
  EXPECT_EQ(script->texts(), QStringList{codeRefusal(1, QStringLiteral("TRANSVAGINAL ULTRASOUND"), QStringLiteral("WC008"),
                                                     QStringLiteral("WC005"))});
  EXPECT_EQ(editorAt(g, w.ui->txtEntry), QStringLiteral("1,%1").arg(g.column(Col::Code)));

  typeOver(w.ui->txtEntry, QStringLiteral("WC005"));
  QTest::keyClick(w.ui->txtEntry, Qt::Key_Tab);
  save();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Line 2 (PROBE COVER, STERILE): the code 1002 of the department "
                                                        "CS would not be stored by this save. Empty the line's code to "
                                                        "leave it out.")});
  EXPECT_EQ(editorAt(g, w.ui->txtEntry), QStringLiteral("2,%1").arg(g.column(Col::Code)));
  EXPECT_EQ(QStringLiteral("C%1W").arg(counter()), number) << "no number is taken";
  EXPECT_EQ(scalar(QLatin1String(kRequestLines), {number}), QString()) << "nothing is stored";

  typeOver(w.ui->txtEntry, QString());
  save();
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_EQ(scalar(QLatin1String(kRequestLines), {number}), QStringLiteral("WC WC005"));
}

// A line whose code is looked up again after its quantity was given, or a fresh line whose
// quantity editor opened and was not confirmed, saved at once: the line's amount and the total
// show at once the price times the quantity the line then holds, and the line is stored at
// them, never at the amount of the code it held nor without its amount.
TEST_F(LineDepartment, ALineLookedUpAgainIsSavedAtItsNewPrice) {
  const struct {
    const char* name;
    SavingWindowTest::Window (LineDepartment::*open)();
    QStringList typed;  // line 2 as first typed: a department, a code and maybe a quantity of 2
    QString other;      // the code then looked up over it (none: the line stays as typed)
    QString editor;     // what the quantity editor then shows
    QString amount;     // line 2's amount shown before the save
    QString total;      // the total shown before the save: line 1 (WC001 x 1) and line 2
    QString stored;     // line 2 as stored: code, quantity, amount
  } cases[] = {
      // The in-patient request's quantity opens on 1, which the line then holds.
      {"in-patient request, examination", &LineDepartment::inPatient, {"WC", "WC002", "2"}, "WC008", "1",
       "2500.00", "3700.00", "WC008 1.0 2500.0"},  // 1,200.00 + 1 x 2,500.00
      {"in-patient request, supply", &LineDepartment::inPatient, {"CS", "1002", "2"}, "1001", "1", "85.00",
       "1285.00", "1001 1.0 85.0"},
      {"out-patient request, examination", &LineDepartment::outPatient, {"WC", "WC002", "2"}, "WC008", "2",
       "4400.00", "5400.00", "WC008 2.0 4400.0"},  // 1,000.00 + 2 x 2,200.00
      {"cashier, examination", &LineDepartment::cashier, {"WC", "WC002", "2"}, "WC008", "2", "5000.00", "6200.00",
       "WC008 2.0 5000.0"},
      {"cashier, supply", &LineDepartment::cashier, {"CS", "1002", "2"}, "1001", "2", "170.00", "1370.00",
       "1001 2.0 170.0"},
      {"assessment, examination", &LineDepartment::assessment, {"WC", "WC002", "2"}, "WC008", "2", "5000.00",
       "6200.00", "WC008 2.0 5000.0"},
      {"assessment, supply", &LineDepartment::assessment, {"CS", "1002", "2"}, "1001", "2", "204.00", "1404.00",
       "1001 2.0 204.0"},
      // A fresh line: its quantity editor opened on 1 (the assessment's cell took 1 and its editor
      // stays empty) and the save comes before Enter.
      {"in-patient request, fresh line", &LineDepartment::inPatient, {"WC", "WC002"}, {}, "1", "1500.00", "2700.00",
       "WC002 1.0 1500.0"},
      {"out-patient request, fresh line", &LineDepartment::outPatient, {"WC", "WC002"}, {}, "1", "1300.00",
       "2300.00", "WC002 1.0 1300.0"},  // 1,000.00 + 1,300.00
      {"cashier, fresh line", &LineDepartment::cashier, {"WC", "WC002"}, {}, "1", "1500.00", "2700.00",
       "WC002 1.0 1500.0"},
      {"assessment, fresh line", &LineDepartment::assessment, {"WC", "WC002"}, {}, "", "1500.00", "2700.00",
       "WC002 1.0 1500.0"},
  };
  const QString line2 =
      QStringLiteral("SELECT ItemID || ' ' || Quantity || ' ' || Amount FROM %1 WHERE RefNum = ? AND ItemID <> ?");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Window win = (this->*c.open)();
    requests::ChargeGrid& g = *win.charges;
    enterCells(win.editor, c.typed);
    if (!c.other.isEmpty()) {
      clickChargeCell(g, 2, Col::Code);
      typeOver(win.editor, c.other);
      QTest::keyClick(win.editor, Qt::Key_Return);
    }
    EXPECT_EQ(editorAt(win), QStringLiteral("2,%1").arg(g.column(Col::Quantity)));
    EXPECT_EQ(win.editor->text(), c.editor);
    EXPECT_EQ(g.cell(2, Col::Amount), c.amount);
    EXPECT_EQ(g.txtTotal->text(), c.total);
    const QString number = win.nextNumber();
    script->messages.clear();
    QTest::mouseClick(win.save, Qt::LeftButton);
    const bool assessment = c.open == &LineDepartment::assessment;
    EXPECT_EQ(scalar(line2.arg(assessment ? QStringLiteral("BILLING..tbCashAssessment")
                                          : QStringLiteral("RADIOLOGY..tbOBULRequest")),
                     {number, QStringLiteral("WC001")}),
              c.stored)
        << script->texts().join(QLatin1Char('|')).toStdString();
    if (win.window->isVisible()) win.close();
  }
}

}  // namespace
