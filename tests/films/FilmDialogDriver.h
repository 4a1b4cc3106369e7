#pragma once
#include <QStringList>
#include <QTableWidget>

#include "tests/support/WindowDriver.h"

// Drives a film dialog the way a user does (the shared window driver), and reads its grid.
namespace films_test {

using testing_support::clickCell;
using testing_support::focused;
using testing_support::press;
using testing_support::shownActive;
using testing_support::type;

// The texts of the seven count cells.
inline QStringList counts(QTableWidget* grid) {
  QStringList out;
  for (int r = 1; r <= 7; ++r) out << (grid->item(r, 2) ? grid->item(r, 2)->text() : QStringLiteral("<none>"));
  return out;
}

}  // namespace films_test
