#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "components/editor/OstrelTextbox.h"
#include "platform/ui/KeyFilters.h"

namespace {

TEST(OstrelTextbox, MainTextGivesBackWhatWasWrittenOrTyped) {
  OstrelTextbox ed;
  EXPECT_EQ(ed.MainText(), QString());
  for (const QString& text : {QStringLiteral("NORMAL PELVIC ULTRASOUND"), QStringLiteral("LINE 1\nLINE 2\n\nLINE 4"),
                              QStringLiteral("CR LF\r\nKEPT"), QStringLiteral("NO\u00A0BREAK\tTAB")}) {
    ed.setMainText(text);
    EXPECT_EQ(ed.MainText(), text);
    EXPECT_EQ(ed.toPlainText().count(QLatin1Char('\n')), text.count(QLatin1Char('\n')));  // shown line by line
  }
  ed.setMainText(QStringLiteral("ONE\nTWO"));
  ed.moveCursor(QTextCursor::End);
  QTest::keyClicks(&ed, QStringLiteral(" THREE"));
  EXPECT_EQ(ed.MainText(), QStringLiteral("ONE\nTWO THREE"));
  // By property, as a form reaching it at run time would.
  ed.setProperty("MainText", QStringLiteral("BY NAME"));
  EXPECT_EQ(ed.property("MainText").toString(), QStringLiteral("BY NAME"));
}

// The characters the editor holds, also once the user has typed in it: a no-break space, a line
// or paragraph separator, a carriage return with or without its line feed stay what they were.
TEST(OstrelTextbox, MainTextGivesTheCharactersHeldAroundWhatTheUserTyped) {
  const QList<QString> texts{QStringLiteral("NO\u00A0BREAK\u00A0SPACE"),
                             QStringLiteral("LINE\u2028SEPARATOR"),
                             QStringLiteral("PARAGRAPH\u2029SEPARATOR"),
                             QStringLiteral("LINE FEED\nAND\n\nBLANK"),
                             QStringLiteral("CR LF\r\nCR\rEND"),
                             QStringLiteral("\u2029\u2028\r\n\u00A0 MIXED \u00A0\r\u2029\n\u2028\r\n"),
                             QStringLiteral("ORDINARY TEXT"),
                             QString()};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    OstrelTextbox ed;
    ed.setMainText(text);
    EXPECT_EQ(ed.MainText(), text);
    ed.moveCursor(QTextCursor::End);
    QTest::keyClicks(&ed, QStringLiteral(" END"));
    ed.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&ed, QStringLiteral("START "));
    EXPECT_EQ(ed.MainText(), QStringLiteral("START ") + text + QStringLiteral(" END"));
    // What was deleted and taken back with undo is as it was.
    ed.selectAll();
    QTest::keyClick(&ed, Qt::Key_Delete);
    EXPECT_EQ(ed.MainText(), QString());
    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ed.MainText(), QStringLiteral("START ") + text + QStringLiteral(" END"));
  }
}

// A line the user starts reads as a line feed, also next to the separators that were written;
// a no-break space the user types stays one.
TEST(OstrelTextbox, ALineTheUserStartsIsALineFeed) {
  const QString para(QChar::ParagraphSeparator), line(QChar::LineSeparator);
  OstrelTextbox ed;
  ed.setMainText(QStringLiteral("A") + para + para + QStringLiteral("B") + line + QStringLiteral("C"));
  QTextCursor c = ed.textCursor();
  c.setPosition(2);  // the empty line between the two paragraph separators
  ed.setTextCursor(c);
  QTest::keyClick(&ed, Qt::Key_Return);
  QTest::keyClicks(&ed, QStringLiteral("X"));
  QTest::keyClick(&ed, Qt::Key_Return);
  EXPECT_EQ(ed.MainText(), QStringLiteral("A") + para + QStringLiteral("\nX\n") + para + QStringLiteral("B") + line +
                               QStringLiteral("C"));
  ed.moveCursor(QTextCursor::End);
  ed.moveCursor(QTextCursor::Left);  // just after the line separator
  QTest::keyClick(&ed, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&ed, QString(QChar(0x00A0)));
  EXPECT_EQ(ed.MainText(), QStringLiteral("A") + para + QStringLiteral("\nX\n") + para + QStringLiteral("B") + line +
                               QStringLiteral("\n\u00A0C"));
  // A selection that ends with a paragraph separator, typed over.
  ed.setMainText(QStringLiteral("A") + para + QStringLiteral("B"));
  c = ed.textCursor();
  c.setPosition(0);
  c.setPosition(2, QTextCursor::KeepAnchor);
  ed.setTextCursor(c);
  QTest::keyClick(&ed, Qt::Key_Return);
  EXPECT_EQ(ed.MainText(), QStringLiteral("\nB"));
}

TEST(OstrelTextbox, SecondTextReplacesTheWholeContent) {
  OstrelTextbox ed;
  ed.setMainText(QStringLiteral("OLD INTERPRETATION\nSECOND LINE"));
  ed.setSecondText(QStringLiteral("ADMITTING DIAGNOSIS: G1P0"));
  EXPECT_EQ(ed.MainText(), QStringLiteral("ADMITTING DIAGNOSIS: G1P0"));
  ed.setSecondText(QString());  // the clearing after a save
  EXPECT_EQ(ed.MainText(), QString());
  EXPECT_TRUE(ed.setProperty("SecondText", QStringLiteral("X")));
  EXPECT_EQ(ed.MainText(), QStringLiteral("X"));
}

TEST(OstrelTextbox, StateFlagIsTheChangedFlag) {
  OstrelTextbox ed;
  ed.setMainText(QStringLiteral("A"));
  EXPECT_FALSE(ed.StateFlag());
  QTest::keyClicks(&ed, QStringLiteral("B"));
  EXPECT_TRUE(ed.StateFlag());
  ed.setStateFlag(false);
  EXPECT_FALSE(ed.StateFlag());
  EXPECT_EQ(ed.MainText(), QStringLiteral("BA"));  // the flag leaves the text alone
  EXPECT_TRUE(ed.setProperty("StateFlag", false));
}

TEST(OstrelTextbox, TakesTheFocusAndLetsTheWindowsKeyFilterSeeTypedKeys) {
  QWidget w;
  auto* lay = new QVBoxLayout(&w);
  auto* before = new QLineEdit(&w);
  auto* ed = new OstrelTextbox(&w);
  auto* after = new QLineEdit(&w);
  lay->addWidget(before);
  lay->addWidget(ed);
  lay->addWidget(after);
  ui::upperCase(ed);
  ui::apostropheToBacktick(ed);
  QStringList seen;
  ui::onKey(ed, [&seen](QKeyEvent* e) {
    seen << e->text();
    return false;
  });
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), ed);
  ed->setFocus();  // the standard focus call
  EXPECT_TRUE(ed->hasFocus());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("o'brien"));
  EXPECT_EQ(ed->MainText(), QStringLiteral("O`BRIEN"));
  EXPECT_FALSE(seen.isEmpty());
  QTest::keyClick(ed, Qt::Key_Tab);  // Tab moves on like any control
  EXPECT_EQ(QApplication::focusWidget(), after);
  EXPECT_EQ(ed->MainText(), QStringLiteral("O`BRIEN"));
}

}  // namespace
