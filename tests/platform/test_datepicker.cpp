#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/ui/DatePicker.h"
#include "tests/support/UiScript.h"
#include "tests/support/WindowDriver.h"

namespace {

using testing_support::focused;
using testing_support::press;
using testing_support::type;

// A shown window with a picker holding 12/12/2026 at 3:30 PM, a box and a button after it; the
// focus in the picker's month.
struct PickerWindow {
  QWidget w;
  ui::DatePicker* picker = new ui::DatePicker(&w);
  QLineEdit* next = new QLineEdit(&w);
  QPushButton* button = new QPushButton(QStringLiteral("Save"), &w);
  PickerWindow() {
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(picker);
    lay->addWidget(next);
    lay->addWidget(button);
    picker->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(15, 30)));
    testing_support::showActive(&w);
    picker->setFocus();
    picker->setCurrentSectionIndex(0);
  }
};

// Typing a date: "/" moves from the month to the day to the year (also after a part that moved
// on by itself), digits fill the parts, nothing leaves the picker, and what cannot be a date
// stands as typed and holds no date.
TEST(DatePicker, TypedDatesStayInThePickerAsTyped) {
  struct Case {
    const char* typed;
    const char* shown;
    QDate date;  // invalid: the picker holds no date
  };
  const Case cases[] = {
      {"12/31/2025", "12/31/2025", QDate(2025, 12, 31)},
      {"12312025", "12/31/2025", QDate(2025, 12, 31)},
      {"1/5/2026", "01/05/2026", QDate(2026, 1, 5)},
      {"09/09/2027", "09/09/2027", QDate(2027, 9, 9)},
      {"3/", "03/12/2026", QDate(2026, 3, 12)},
      {"99/99/9999", "99/99/9999", QDate()},
      {"02/30/2026", "02/30/2026", QDate()},
      {"13/01/2026", "13/01/2026", QDate()},
      {"12/31/25", "12/31/25", QDate()},
      {"12/31/2025/7", "12/31/20257", QDate()},  // a fifth digit goes into the year
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    PickerWindow pw;
    type(QString::fromLatin1(c.typed));
    EXPECT_EQ(focused(), pw.picker);
    EXPECT_EQ(pw.next->text(), QString());
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(pw.picker->holdsDate(), c.date.isValid());
    if (c.date.isValid()) {
      EXPECT_EQ(pw.picker->dateTime(), QDateTime(c.date, QTime(15, 30)));  // the time is kept
    }
  }
}

// The picker shows `shown` and holds exactly that date at the time of day it had (3:30 PM), or
// holds no date.
void expectShown(ui::DatePicker* picker, const char* shown, bool holds) {
  EXPECT_EQ(picker->text(), QString::fromLatin1(shown));
  EXPECT_EQ(picker->holdsDate(), holds);
  if (holds) {
    EXPECT_EQ(picker->dateTime(),
              QDateTime(QDate::fromString(QString::fromLatin1(shown), QStringLiteral("MM/dd/yyyy")), QTime(15, 30)));
  }
}

// Typing that begins in the part clicked: the picker holds exactly the date it shows, with the
// time of day it had, or holds no date; a year it cannot hold is never moved to its first or
// last date.
TEST(DatePicker, TypingBeginsInThePartClicked) {
  struct Case {
    int part;  // clicked before the typing: 0 the month, 1 the day, 2 the year
    const char* typed;
    const char* shown;
    bool holds;
  };
  const Case cases[] = {
      {0, "01/15/2025", "01/15/2025", true},
      {1, "01/15/2025", "12/01/152025", false},  // the year takes "15" and "2025"
      {2, "01/15/2025", "12/12/01152025", false},
      {1, "15/2025", "12/15/2025", true},
      {0, "1", "01/12/2026", true},
      {0, "13", "13/12/2026", false},
      {1, "5", "12/05/2026", true},
      {1, "31", "12/31/2026", true},
      {1, "32", "12/32/2026", false},
      {2, "5", "12/12/5", false},
      {2, "25", "12/12/25", false},
      {2, "202", "12/12/202", false},
      {2, "2025", "12/12/2025", true},
      {2, "20251", "12/12/20251", false},  // no digit typed is lost
      {0, "12/12/5", "12/12/5", false},
      {1, "12/20251", "12/12/20251", false},
      {2, "1752", "12/12/1752", true},
      {2, "1751", "12/12/1751", false},  // before the picker's first date
      {2, "0000", "12/12/0000", false},
      {2, "9999", "12/12/9999", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from part " + std::to_string(c.part));
    PickerWindow pw;
    testing_support::clickDatePart(pw.picker, c.part);
    type(QString::fromLatin1(c.typed));
    expectShown(pw.picker, c.shown, c.holds);
    pw.next->setFocus();  // leaving keeps what is shown
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(c.shown));
  }
}

// A click on a part between the typing makes it the part the next digit fills, the first
// click (which takes the focus) as well as the later ones.
TEST(DatePicker, AClickChoosesThePartTheNextDigitFills) {
  struct Step {
    int part;
    const char* typed;
  };
  const struct {
    std::vector<Step> steps;
    const char* shown;
    bool holds;
  } cases[] = {
      {{{1, "05"}, {0, "11"}, {2, "2025"}}, "11/05/2025", true},
      {{{0, "1"}, {1, "5"}}, "01/05/2026", true},
      {{{2, "2025"}, {0, "1"}, {1, "31"}}, "01/31/2025", true},
      {{{1, "3"}, {1, "1"}}, "12/01/2026", true},  // the part clicked again begins anew
      {{{0, "1"}, {0, "3"}}, "03/12/2026", true},
      {{{0, "13"}}, "13/12/2026", false},
      {{{0, "13"}, {2, "2025"}}, "13/12/2025", false},
      {{{0, "13"}, {0, "11"}}, "11/12/2026", true},
      {{{2, "25"}, {1, "7"}}, "12/7/25", false},  // as typed: no date to show
      {{{2, "25"}, {2, "2027"}}, "12/12/2027", true},
      {{{1, "32"}, {1, "30"}, {0, "02"}}, "02/30/2026", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    PickerWindow pw;
    pw.next->setFocus();
    for (const Step& s : c.steps) {
      testing_support::clickDatePart(pw.picker, s.part);
      EXPECT_EQ(focused(), pw.picker);
      type(QString::fromLatin1(s.typed));
    }
    expectShown(pw.picker, c.shown, c.holds);
  }
}

// A key that moves the cursor to another part leaves a month that cannot be as typed; the
// typing goes on in the part the cursor is in.
TEST(DatePicker, KeysThatMoveTheCursorLeaveTheTextAsTyped) {
  const struct {
    Qt::Key key;
    const char* name;
    const char* shown;
  } cases[] = {
      {Qt::Key_Left, "Left", "13/5/2026"},  // from the selected day to its start
      {Qt::Key_Right, "Right", "13/12/5"},  // past the day's end, into the year
      {Qt::Key_End, "End", "13/12/5"},
      {Qt::Key_Home, "Home", "05/12/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PickerWindow pw;
    type(QStringLiteral("13"));
    press(c.key);
    EXPECT_EQ(pw.picker->text(), QStringLiteral("13/12/2026"));
    EXPECT_FALSE(pw.picker->holdsDate());
    type(QStringLiteral("5"));
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(c.shown));
  }
}

// Tab leaves the picker at once, whatever part has the cursor.
TEST(DatePicker, TabLeavesAtOnce) {
  PickerWindow pw;
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), pw.next);
}

// A picker that holds no date is refused with a word, and gets the focus back with its text as
// typed, the month ready to be typed again; a date passes.
TEST(DatePicker, HoldsNoDateIsRefused) {
  for (const char* typed : {"99/99/9999", "02/30/2026"}) {
    SCOPED_TRACE(typed);
    testing_support::UiScript script;
    PickerWindow pw;
    EXPECT_TRUE(ui::datePickerHolds(pw.picker, QStringLiteral("result date")));
    EXPECT_TRUE(script.messages.isEmpty());
    type(QString::fromLatin1(typed));
    pw.next->setFocus();
    EXPECT_FALSE(ui::datePickerHolds(pw.picker, QStringLiteral("result date")));
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0].text,
              QStringLiteral("The result date \"%1\" is not a date. Enter it in 'mm/dd/yyyy' format.").arg(typed));
    EXPECT_EQ(focused(), pw.picker);
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(typed));
    type(QStringLiteral("03"));
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(typed).replace(0, 2, QStringLiteral("03")));
  }
}

// Text that is no date stays as it stands whichever way the picker is left: Tab or Shift+Tab, a
// click on a box or on a button, the calendar opened and closed, another window taking the
// activation, the window hidden and shown again or closed and opened again.
TEST(DatePicker, LeavingKeepsTextThatIsNoDate) {
  enum class Way { Tab, Backtab, ClickBox, ClickButton, CalendarEscape, CalendarClickAway, OtherWindow, HideShow, CloseOpen };
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::Tab, "Tab"},
              {Way::Backtab, "Shift+Tab"},
              {Way::ClickBox, "a click on a box"},
              {Way::ClickButton, "a click on a button"},
              {Way::CalendarEscape, "the calendar closed by Escape"},
              {Way::CalendarClickAway, "the calendar closed by a click outside"},
              {Way::OtherWindow, "another window active"},
              {Way::HideShow, "hidden and shown"},
              {Way::CloseOpen, "closed and opened"}};
  // Typed, or (without `typed`) the month deleted with Home and two Deletes.
  const char* texts[][2] = {{"02/30/2025", "02/30/2025"}, {"02/29/2025", "02/29/2025"}, {"04/31/2025", "04/31/2025"},
                            {"13/01/2026", "13/01/2026"}, {"99/99/9999", "99/99/9999"}, {"12/31/25", "12/31/25"},
                            {nullptr, "/12/2026"}};
  for (const auto& [typed, shown] : texts) {
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(shown) + ", " + w.name);
      PickerWindow pw;
      pw.picker->setCalendarPopup(true);
      pw.picker->setFocus();
      pw.picker->setCurrentSectionIndex(0);
      if (typed) {
        type(QString::fromLatin1(typed));
      } else {
        press(Qt::Key_Home);
        press(Qt::Key_Delete);
        press(Qt::Key_Delete);
      }
      ASSERT_EQ(pw.picker->text(), QString::fromLatin1(shown));
      QWidget other;
      switch (w.way) {
        case Way::Tab: press(Qt::Key_Tab); break;
        case Way::Backtab: press(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Way::ClickBox: QTest::mouseClick(pw.next, Qt::LeftButton); break;
        case Way::ClickButton: QTest::mouseClick(pw.button, Qt::LeftButton); break;
        case Way::CalendarEscape:
        case Way::CalendarClickAway: {
          QWidget* calendar = testing_support::openCalendar(pw.picker);
          ASSERT_NE(calendar, nullptr);
          if (w.way == Way::CalendarEscape) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          else QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(-20, -20));
          EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
          break;
        }
        case Way::OtherWindow: testing_support::showActive(&other); break;
        case Way::HideShow:
          pw.picker->parentWidget()->hide();
          testing_support::showActive(&pw.w);
          break;
        case Way::CloseOpen:
          pw.w.close();
          testing_support::showActive(&pw.w);
          break;
      }
      EXPECT_EQ(pw.picker->text(), QString::fromLatin1(shown));
      EXPECT_FALSE(pw.picker->holdsDate());
    }
  }
}

// A day chosen in the calendar opened over text that is no date is taken, the one it opens on
// too; the calendar left by Escape after moving to another day leaves the text as typed.
TEST(DatePicker, ADayChosenInTheCalendarIsTaken) {
  const struct {
    // In the calendar, which opens on the last date the picker held: 02/03/2026, as the day's
    // first digit was typed.
    std::vector<Qt::Key> keys;
    const char* shown;
    bool holds;
  } cases[] = {
      {{Qt::Key_Return}, "02/03/2026", true},
      {{Qt::Key_Right, Qt::Key_Return}, "02/04/2026", true},
      {{Qt::Key_Right, Qt::Key_Escape}, "02/30/2025", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    PickerWindow pw;
    pw.picker->setCalendarPopup(true);
    type(QStringLiteral("02/30/2025"));
    ASSERT_NE(testing_support::openCalendar(pw.picker), nullptr);
    for (const Qt::Key key : c.keys) press(key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(pw.picker->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(pw.picker->holdsDate(), c.holds);
  }
}

}  // namespace
