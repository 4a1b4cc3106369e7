#pragma once
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <source_location>

// Works a window the way a user does: the window shown and active, keys typed into whatever
// has the focus, clicks on grid cells; and reads what it shows.
namespace testing_support {

// Shows a window as its modal run would, active, so that focus and keys work.
inline void showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  (void)QTest::qWaitForWindowActive(w);
}

inline QWidget* focused() { return QApplication::focusWidget(); }

// Keys into whatever has the focus (the test fails when nothing has it).
inline void type(const QString& text) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr) << "nothing has the focus";
  QTest::keyClicks(w, text);
}
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr) << "nothing has the focus";
  QTest::keyClick(w, key, modifiers);
}

// Gives `box` the focus and types `text` into it.
inline void typeInto(QWidget* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}
// Types `text` into `box` and presses Enter there.
inline void typeEnter(QWidget* box, const QString& text) {
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// A modal-window handler (UiScript) that shows the window of class `W` active and lets
// `fn` work it; the window's result is what the caller gets.
template <class W>
std::function<int(QDialog*)> shownActive(std::function<void(W&)> fn) {
  return [fn = std::move(fn)](QDialog* d) {
    showActive(d);
    fn(static_cast<W&>(*d));
    return d->result();
  };
}

inline void clickCell(QTableWidget* grid, int row, int column) {
  const QRect r = grid->visualItemRect(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Clicks a part of a date picker's "mm/dd/yyyy" (0 the month, 1 the day, 2 the year) with the
// mouse, as a user does: on the box inside the picker, at the part's first character as shown.
inline void clickDatePart(QAbstractSpinBox* picker, int part) {
  auto* box = picker->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  const QString text = box->text();
  int start = 0;
  for (int i = 0; i < part; ++i) {
    const int slash = int(text.indexOf(QLatin1Char('/'), start));
    ASSERT_GE(slash, 0) << "no part " << part << " in " << text.toStdString();
    start = slash + 1;
  }
  const int end = int(text.indexOf(QLatin1Char('/'), start));
  const int target = (end < 0 ? int(text.size()) : end) > start ? start + 1 : start;  // an empty part: its place
  for (QPoint at(0, box->height() / 2); at.x() < box->width(); at.rx()++)
    if (box->cursorPositionAt(at) == target) {
      QTest::mouseClick(box, Qt::LeftButton, {}, at);
      return;
    }
  FAIL() << "part " << part << " of " << text.toStdString() << " is not shown";
}

// Opens a date picker's calendar as a user does, with a click on its arrow; gives the calendar
// (null when none opened).
inline QWidget* openCalendar(QAbstractSpinBox* picker) {
  const QPoint arrow(picker->width() - 6, picker->height() / 2);
  QTest::mousePress(picker, Qt::LeftButton, {}, arrow);
  QTest::mouseRelease(picker, Qt::LeftButton, {}, arrow);
  return QApplication::activePopupWidget();
}

// Checks the patient block of `window` against `expected`, box by box: a text box's control
// name and its text, or "optSex" / "optCivil" and the index of the checked option ("-1":
// none). Every window with a patient block names its controls alike (txtSname, optSex_1, …).
inline void expectPatientBoxes(const QWidget* window, const QMap<QString, QString>& expected,
                               std::source_location where = std::source_location::current()) {
  const auto fail = [&](const QString& box, const QString& shown, const QString& want) {
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << box.toStdString() << " shows \"" << shown.toStdString() << "\", expected \"" << want.toStdString() << '"';
  };
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
    const QString& box = it.key();
    QString shown;
    if (box == QLatin1String("optSex") || box == QLatin1String("optCivil")) {
      shown = QStringLiteral("-1");
      for (int i = 0; const auto* o = window->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(box).arg(i)); ++i)
        if (o->isChecked()) shown = QString::number(i);
    } else if (const auto* e = window->findChild<QLineEdit*>(box)) {
      shown = e->text();
    } else {
      fail(box, QStringLiteral("<no such box>"), it.value());
      continue;
    }
    if (shown != it.value()) fail(box, shown, it.value());
  }
}

}  // namespace testing_support
