// A charge line is posted under the department and the code it was looked up with. Entering a
// line's Department cell writes the department's own revenue ID there in the request windows
// and the cashier's entry, and the user may type another department or another code over a
// line and leave it without Enter; a save that meets a line whose department or code is no
// longer its look-up's refuses it, naming the line, and stores nothing.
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
  static QString editorAt(const Window& w) {
    if (!w.editor->isVisible()) return QStringLiteral("hidden");
    return QStringLiteral("%1,%2").arg(w.charges->row()).arg(w.charges->col());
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

}  // namespace
