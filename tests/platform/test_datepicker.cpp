#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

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
      {"12/31/2025/7", "12/31/2025", QDate(2025, 12, 31)},  // nothing after the year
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
