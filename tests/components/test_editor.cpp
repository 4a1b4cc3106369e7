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
