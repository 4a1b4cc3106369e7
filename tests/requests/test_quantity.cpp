// The quantity of a charge line, in every window's grid: a text the cell refuses says why,
// Enter on a missing quantity does what the window says, and a line with a code is not saved
// without a quantity; every window stores the quantity its line shows or refuses the save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "tests/requests/EveryChargeGrid.h"
#include "tests/requests/GridFixture.h"
#include "tests/requests/SavingWindows.h"

using namespace testing_support;
using requests::Col;

namespace {

const QString kRefused = QStringLiteral(
    "Line 1 (OB ULTRASOUND (PELVIC)): the quantity \"%1\" cannot be charged. Enter a number above 0 and up to 9999.");
const QString kMissing = QStringLiteral(
    "Line 1 (OB ULTRASOUND (PELVIC)): the quantity is missing. Enter a number above 0 and up to 9999.");

class Quantity : public GridTest {
 protected:
  // An examination line at 1,200.00 x 2, written in as a line the window is handed, with the
  // editor on its quantity.
  requests::ChargeGrid& examinationLine(const ChargeGridWindow& w) {
    open(w.policy());
    requests::ChargeGrid& g = charges();
    g.setCell(1, Col::Department, QStringLiteral("WC"));
    g.setCell(1, Col::Code, QStringLiteral("WC001"));
    g.setCell(1, Col::Name, QStringLiteral("OB ULTRASOUND (PELVIC)"));
    g.setCell(1, Col::Price, QStringLiteral("1200.00"));
    g.setCell(1, Col::Quantity, QStringLiteral("2"));
    g.setCell(1, Col::Amount, QStringLiteral("2400.00"));
    g.takeAsHanded(1);
    g.EditCell(1, g.column(Col::Quantity));
    script->messages.clear();
    return g;
  }
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    editor()->selectAll();
    editor()->paste();
    QCoreApplication::processEvents();  // the refusal is told once the editor has its text back
  }
  void emptyEditor() {
    editor()->selectAll();
    key(Qt::Key_Backspace);
  }
};

TEST_F(Quantity, ARefusedPasteOrKeySaysWhyAndLeavesTheCellAsItWas) {
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    SCOPED_TRACE(w.name);
    requests::ChargeGrid& g = examinationLine(w);
    ASSERT_TRUE(g.isEditing());
    const QString before = g.cell(1, Col::Quantity);
    for (const QString& text : {QStringLiteral("99999999999999"), QStringLiteral("-5"), QStringLiteral("abc")}) {
      script->messages.clear();
      paste(text);
      EXPECT_EQ(script->texts(), QStringList{kRefused.arg(text)}) << text.toStdString();
      EXPECT_EQ(g.cell(1, Col::Quantity), before) << text.toStdString();
      EXPECT_TRUE(g.isEditing());
    }
    // A text the cell takes is taken without a word.
    script->messages.clear();
    paste(QStringLiteral("3"));
    EXPECT_TRUE(script->messages.isEmpty());
    EXPECT_EQ(g.cell(1, Col::Quantity), QStringLiteral("3"));
    // A key that would take the quantity out of range is refused with the same reason.
    emptyEditor();
    type(QStringLiteral("99999"));
    QCoreApplication::processEvents();
    EXPECT_EQ(script->texts(), QStringList{kRefused.arg(QStringLiteral("99999"))});
    EXPECT_EQ(g.cell(1, Col::Quantity), QStringLiteral("9999"));
  }
}

// Only the in-patient grid has a zero rule: in the others Enter takes the quantity as it
// stands, and the save asks for it.
TEST_F(Quantity, EnterOnAMissingQuantityDoesWhatTheWindowSays) {
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    for (const QString& typed : {QString(), QStringLiteral("0")}) {
      SCOPED_TRACE(std::string(w.name) + " quantity \"" + typed.toStdString() + "\"");
      requests::ChargeGrid& g = examinationLine(w);
      emptyEditor();
      type(typed);
      enter();
      const bool one = w.onEnter == ZeroQuantity::BecomesOne;
      EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(g.cell(1, Col::Quantity), one ? QStringLiteral("1") : typed);
      EXPECT_EQ(g.cell(1, Col::Amount), one ? QStringLiteral("1200.00") : QStringLiteral("0.00"));
      EXPECT_EQ(host_->txtTotal->text(), one ? QStringLiteral("1200.00") : QStringLiteral("0.00"));
      EXPECT_NE(g.col(), g.column(Col::Quantity)) << "the editor moves on";
      if (one) continue;
      // The save does not take the line without its quantity.
      EXPECT_FALSE(g.CheckLines());
      EXPECT_EQ(script->texts(), QStringList{typed.isEmpty() ? kMissing : kRefused.arg(typed)});
    }
  }
}

TEST_F(Quantity, TheSaveRefusesACodedLineWithoutAQuantityButADoctorsFee) {
  for (const ChargeGridWindow& w : kChargeGridWindows) {
    SCOPED_TRACE(w.name);
    requests::ChargeGrid& g = examinationLine(w);
    g.LeaveCell();
    // A doctor's fee is charged by the amount typed for it.
    g.grdTable->setRows(3);
    g.setCell(2, Col::Department, QStringLiteral("SN"));
    g.setCell(2, Col::Code, QStringLiteral("D002"));
    g.setCell(2, Col::Name, QStringLiteral("PROF. FEE: DR. MENDOZA, CARLOS"));
    g.setCell(2, Col::Amount, QStringLiteral("500.00"));
    g.takeAsHanded(2);
    EXPECT_TRUE(g.CheckLines());
    EXPECT_TRUE(script->messages.isEmpty());

    g.setCell(1, Col::Quantity, QString());
    EXPECT_FALSE(g.CheckLines());
    EXPECT_EQ(script->texts(), QStringList{kMissing});
    EXPECT_EQ(editorAt(), QStringLiteral("1,%1").arg(g.column(Col::Quantity))) << "the user is sent to the quantity";
  }
}

// Each window that saves a charge grid, its line WC001 x 1 typed, then its quantity typed over
// and Save clicked.
class QuantityAtSave : public SavingWindowTest {};

// Whatever is typed into a line's quantity, each window stores the figure its line shows, to
// the cent, or refuses the save and writes nothing: a text that is not one number as a whole
// is refused alike in all of them, and a missing quantity as the window says.
TEST_F(QuantityAtSave, EveryWindowStoresTheQuantityItShowsOrRefusesIt) {
  const QString refused = QStringLiteral(
      "Line 1 (OB ULTRASOUND (PELVIC)): the quantity \"%1\" cannot be charged. Enter a number above 0 and up to 9999.");
  const struct {
    const char* name;
    Window (QuantityAtSave::*open)();
    QString missing;  // what a save says of a missing quantity; empty: the window makes it 1
    QStringList saved;  // what a save says
  } windows[] = {
      {"in-patient request", &QuantityAtSave::inPatient, {}, {QStringLiteral("Saving completed...")}},
      {"out-patient request", &QuantityAtSave::outPatient,
       QStringLiteral("Please indicate the quantity for the exam 'OB ULTRASOUND (PELVIC)'."),
       {QStringLiteral("Requests have been saved.")}},
      {"cashier", &QuantityAtSave::cashier,
       QStringLiteral("Please indicate the quantity for the exam 'OB ULTRASOUND (PELVIC)'."),
       {QStringLiteral("Requests have been saved.")}},
      {"assessment", &QuantityAtSave::assessment,
       QStringLiteral("Please enter the quantity for the exam OB ULTRASOUND (PELVIC)."), {}},
  };
  enum Outcome { Refused, Missing, Stored };
  const struct {
    QString typed;
    Outcome outcome;
    double quantity = 0;  // stored
  } cases[] = {
      {QStringLiteral("1.5.5"), Refused}, {QStringLiteral("1+5"), Refused}, {QStringLiteral("2.+"), Refused},
      {QStringLiteral("+"), Missing},     {QStringLiteral("-"), Missing},   {QStringLiteral("1.5"), Stored, 1.5},
      {QStringLiteral("2"), Stored, 2},   {QStringLiteral("-2"), Stored, 2},  // the minus sign is not taken
  };
  for (const auto& w : windows) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(w.name) + " quantity \"" + c.typed.toStdString() + "\"");
      const Window win = (this->*w.open)();
      requests::ChargeGrid& g = *win.charges;
      ASSERT_EQ(g.cell(1, Col::Code), QStringLiteral("WC001")) << script->texts().join('|').toStdString();
      const double price = g.value(1, Col::Price);
      ASSERT_GT(price, 0);
      clickChargeCell(g, 1, Col::Quantity);
      ASSERT_TRUE(g.isEditing());
      typeOver(win.editor, c.typed);
      const QString number = win.nextNumber();
      script->messages.clear();
      QTest::mouseClick(win.save, Qt::LeftButton);
      const QString stored = scalar(win.storedLine, {number});
      const bool makesOne = c.outcome == Missing && w.missing.isEmpty();
      if (c.outcome == Stored || makesOne) {
        const double quantity = makesOne ? 1 : c.quantity;
        EXPECT_EQ(script->texts(), w.saved);
        const QStringList figures = stored.split(QLatin1Char(' '));
        EXPECT_EQ(figures.size(), 2) << "stored " << stored.toStdString();
        EXPECT_DOUBLE_EQ(figures.value(0).toDouble(), quantity);
        EXPECT_DOUBLE_EQ(figures.value(1).toDouble(), quantity * price);
      } else {
        EXPECT_EQ(script->texts(), QStringList{c.outcome == Refused ? refused.arg(c.typed) : w.missing});
        EXPECT_TRUE(stored.isEmpty()) << "stored " << stored.toStdString();
        EXPECT_EQ(win.nextNumber(), number) << "no number is taken";
      }
      win.close();
    }
  }
}

}  // namespace
