#include <gtest/gtest.h>

#include <QLineEdit>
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

// A shown window with a picker holding 12/12/2026 at 3:30 PM and a box after it; the focus in
// the picker's month.
struct PickerWindow {
  QWidget w;
  ui::DatePicker* picker = new ui::DatePicker(&w);
  QLineEdit* next = new QLineEdit(&w);
  PickerWindow() {
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(picker);
    lay->addWidget(next);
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

// A picker that holds no date is refused with a word, and keeps the focus; a date passes.
TEST(DatePicker, HoldsNoDateIsRefused) {
  testing_support::UiScript script;
  PickerWindow pw;
  EXPECT_TRUE(ui::datePickerHolds(pw.picker, QStringLiteral("result date")));
  EXPECT_TRUE(script.messages.isEmpty());
  type(QStringLiteral("99/99/9999"));
  pw.next->setFocus();
  EXPECT_FALSE(ui::datePickerHolds(pw.picker, QStringLiteral("result date")));
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_EQ(script.messages[0].text,
            QStringLiteral("The result date \"99/99/9999\" is not a date. Enter it in 'mm/dd/yyyy' format."));
  EXPECT_EQ(focused(), pw.picker);
}

}  // namespace
