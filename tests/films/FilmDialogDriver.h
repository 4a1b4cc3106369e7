#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTest>

// Drives a film dialog the way a user does: the dialog shown and active, keys typed into
// whatever has the focus, clicks on grid cells.
namespace films_test {

inline void showActive(QDialog* d) {
  d->show();
  d->activateWindow();
  QApplication::setActiveWindow(d);
  (void)QTest::qWaitForWindowActive(d);
}

inline QWidget* focused() { return QApplication::focusWidget(); }

inline void type(const QString& text) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr);
  QTest::keyClicks(w, text);
}

inline void press(Qt::Key key) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w, key);
}

inline void clickCell(QTableWidget* grid, int row, int column) {
  const QRect r = grid->visualItemRect(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// The texts of the seven count cells.
inline QStringList counts(QTableWidget* grid) {
  QStringList out;
  for (int r = 1; r <= 7; ++r) out << (grid->item(r, 2) ? grid->item(r, 2)->text() : QStringLiteral("<none>"));
  return out;
}

}  // namespace films_test
