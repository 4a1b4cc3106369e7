#include <gtest/gtest.h>

#include <QKeyEvent>

#include "films/Registration.h"
#include "films/frmFilms.h"
#include "shell/Openers.h"
#include "tests/films/FilmDialogDriver.h"
#include "tests/support/ShellFixture.h"

using namespace films_test;

namespace {

const QString kNoFilms = QStringLiteral("You have to enter the film sizes.");

QVariantMap filmArgs(std::initializer_list<std::pair<int, int>> given) {
  QVariantMap m;
  for (int s = 1; s <= 7; ++s) m.insert(QStringLiteral("Film%1").arg(s), 0);
  for (auto [slot, n] : given) m.insert(QStringLiteral("Film%1").arg(slot), n);
  return m;
}

QList<int> handedBack(const QVariant& v) {
  const QVariantMap m = v.toMap();
  QList<int> out;
  for (int s = 1; s <= 7; ++s) out << m.value(QStringLiteral("Film%1").arg(s), -999).toInt();
  return out;
}

class FilmsEntry : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    films::registerOpeners();
  }
  // What the caller sees when `fn` drives one showing of the dialog (which must show).
  QVariant openWith(const QVariantMap& args, std::function<void(frmFilms&)> fn,
                    std::source_location where = std::source_location::current()) {
    QVariant out;
    script->drive(
        QStringLiteral("frmFilms"), shownActive(fn),
        [&] { out = shell::open(QStringLiteral("frmFilms"), args); }, where);
    return out;
  }
};

TEST_F(FilmsEntry, TypingIntoTheGridAsAUserDoes) {
  const QVariant out = openWith(filmArgs({}), [](frmFilms& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Films Entry"));
    ASSERT_EQ(f.grdTable->rowCount(), 8);
    ASSERT_EQ(f.grdTable->columnCount(), 3);
    EXPECT_EQ(f.grdTable->item(0, 0)->text(), QStringLiteral("Film Code"));
    EXPECT_EQ(f.grdTable->item(0, 1)->text(), QStringLiteral("Film Size"));
    EXPECT_EQ(f.grdTable->item(0, 2)->text(), QStringLiteral("Films Used"));
    EXPECT_EQ(f.grdTable->item(7, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(f.grdTable->item(7, 1)->text(), QStringLiteral("17x24"));
    EXPECT_EQ(counts(f.grdTable), QStringList(7, QStringLiteral("0")));
    // "&OK" has the focus and the editor waits until a count cell is entered.
    EXPECT_EQ(focused(), f.cmdSave);
    EXPECT_FALSE(f.txtEntry->isVisible());
    EXPECT_FALSE(f.cmdClose->isVisible());

    // A click on a count cell lays the editor over it with the count selected.
    clickCell(f.grdTable, 1, 2);
    ASSERT_TRUE(f.txtEntry->isVisible());
    EXPECT_EQ(focused(), f.txtEntry);
    EXPECT_EQ(f.txtEntry->selectedText(), QStringLiteral("0"));
    const QRect cell = f.grdTable->visualItemRect(f.grdTable->item(1, 2));
    EXPECT_EQ(f.txtEntry->geometry().size(), cell.size());
    EXPECT_EQ(f.txtEntry->mapTo(&f, QPoint(0, 0)), f.grdTable->viewport()->mapTo(&f, cell.topLeft()));
    type(QStringLiteral("2"));
    EXPECT_EQ(f.grdTable->item(1, 2)->text(), QStringLiteral("2"));  // written at every change

    // Down moves on with the next count selected; any character goes in as typed.
    press(Qt::Key_Down);
    EXPECT_EQ(f.grdTable->currentRow(), 2);
    EXPECT_EQ(f.txtEntry->selectedText(), QStringLiteral("0"));
    type(QStringLiteral("3 sheets"));
    press(Qt::Key_Return);
    EXPECT_EQ(f.grdTable->currentRow(), 3);
    type(QStringLiteral("abc"));
    press(Qt::Key_Left);  // the caret moves within the text, the row stays
    EXPECT_EQ(f.grdTable->currentRow(), 3);
    type(QStringLiteral("X"));
    EXPECT_EQ(f.grdTable->item(3, 2)->text(), QStringLiteral("abXc"));

    // Up on row 1 stays.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(f.grdTable->currentRow(), 1);
    EXPECT_TRUE(f.txtEntry->isVisible());
    EXPECT_EQ(f.txtEntry->text(), QStringLiteral("2"));

    // Enter and Down on row 7 stay.
    for (int i = 0; i < 6; ++i) press(Qt::Key_Return);
    EXPECT_EQ(f.grdTable->currentRow(), 7);
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    EXPECT_EQ(f.grdTable->currentRow(), 7);
    EXPECT_TRUE(f.txtEntry->isVisible());
    EXPECT_TRUE(f.isVisible());  // Enter never closes the dialog

    // A fixed cell never becomes current; the click enters the current count cell.
    clickCell(f.grdTable, 4, 1);
    EXPECT_EQ(f.grdTable->currentRow(), 7);
    EXPECT_EQ(f.grdTable->currentColumn(), 2);
    EXPECT_EQ(focused(), f.txtEntry);
    type(QStringLiteral("abc"));  // replaces the selected "0"
    clickCell(f.grdTable, 5, 2);
    EXPECT_EQ(f.grdTable->currentRow(), 5);

    EXPECT_EQ(counts(f.grdTable), (QStringList{"2", "3 sheets", "abXc", "0", "0", "0", "abc"}));
    f.cmdSave->click();
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_EQ(handedBack(out), (QList<int>{2, 3, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(script->messages.isEmpty());
}

// Every way of closing runs the same test: no count above 0 keeps the dialog open with
// the grid as it was; a count above 0 lets it close with the grid's counts.
TEST_F(FilmsEntry, EachWayOfClosingRunsTheSameTest) {
  const std::pair<const char*, std::function<void(frmFilms&)>> ways[] = {
      {"OK", [](frmFilms& f) { f.cmdSave->click(); }},
      {"hidden Cancel", [](frmFilms& f) { f.cmdClose->click(); }},
      {"Escape", [](frmFilms&) { press(Qt::Key_Escape); }},
      {"close box", [](frmFilms& f) { f.close(); }},
  };
  for (const auto& [name, closeIt] : ways) {
    SCOPED_TRACE(name);
    script->messages.clear();
    const QVariant out = openWith(filmArgs({}), [closeIt](frmFilms& f) {
      clickCell(f.grdTable, 2, 2);
      type(QStringLiteral("0"));
      closeIt(f);
      EXPECT_TRUE(f.isVisible());
      EXPECT_TRUE(f.isLoaded());
      EXPECT_EQ(counts(f.grdTable), QStringList(7, QStringLiteral("0")));
      clickCell(f.grdTable, 4, 2);
      type(QStringLiteral("5"));
      closeIt(f);
      EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text, kNoFilms);
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(script->messages[0].title, ui::appTitle());
    EXPECT_EQ(handedBack(out), (QList<int>{0, 0, 0, 5, 0, 0, 0}));
  }
}

// The test looks at the unrounded number, the counts are rounded.
TEST_F(FilmsEntry, WhatTheCellsHoldDecidesTheClose) {
  const struct {
    QStringList cells;
    bool closes;
    QList<int> counts;
  } cases[] = {
      {{"0.4"}, true, {0, 0, 0, 0, 0, 0, 0}},
      {{"0", "-1", "1"}, true, {0, -1, 1, 0, 0, 0, 0}},
      {{"2.5", "3.5", "1 2"}, true, {2, 4, 12, 0, 0, 0, 0}},
      {{"abc", "-3", ""}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells.join('|').toStdString());
    script->messages.clear();
    bool closed = false;
    const QVariant out = openWith(filmArgs({}), [&](frmFilms& f) {
      for (int i = 0; i < c.cells.size(); ++i) f.grdTable->item(i + 1, 2)->setText(c.cells[i]);
      f.cmdSave->click();
      closed = !f.isVisible();
      if (!closed) {
        f.grid->setCountText(7, QStringLiteral("1"));
        f.cmdSave->click();
      }
    });
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(script->shown(kNoFilms), !c.closes);
    if (c.closes) {
      EXPECT_EQ(handedBack(out), c.counts);
    }
  }
}

TEST_F(FilmsEntry, ReopeningShowsTheNewLinesCounts) {
  openWith(filmArgs({{1, 2}, {5, -4}}), [](frmFilms& f) {
    EXPECT_EQ(counts(f.grdTable), (QStringList{"2", "0", "0", "0", "-4", "0", "0"}));
    clickCell(f.grdTable, 2, 2);
    type(QStringLiteral("9"));
    f.cmdSave->click();
  });
  const QVariant out = openWith(filmArgs({{3, 6}}), [](frmFilms& f) {
    EXPECT_EQ(counts(f.grdTable), (QStringList{"0", "0", "6", "0", "0", "0", "0"}));
    EXPECT_FALSE(f.txtEntry->isVisible());
    EXPECT_EQ(f.grdTable->currentRow(), 1);
    f.cmdSave->click();
  });
  EXPECT_EQ(handedBack(out), (QList<int>{0, 0, 6, 0, 0, 0, 0}));
  // The members themselves hand over the same way.
  frmFilms& f = frmFilms::instance();
  f.Film7 = 11;
  f.Film3 = 0;
  script->drive(
      QStringLiteral("frmFilms"),
      [](QDialog* d) {
        auto& shown = static_cast<frmFilms&>(*d);
        EXPECT_EQ(shown.grdTable->item(7, 2)->text(), QStringLiteral("11"));
        shown.cmdSave->click();
        return d->result();
      },
      [&] { f.showModal(); });
  EXPECT_EQ(f.films()[7], 11);
}

// A count beyond the 16-bit range is refused with a message when the dialog closes; the
// dialog stays open on that cell with everything typed still there.
TEST_F(FilmsEntry, CountsBeyondSixteenBitsAreRefused) {
  for (const QString& big : {QStringLiteral("40000"), QStringLiteral("-32769"), QStringLiteral("32767.5")}) {
    SCOPED_TRACE(big.toStdString());
    script->messages.clear();
    const QVariant out = openWith(filmArgs({{1, 1}}), [&](frmFilms& f) {
      clickCell(f.grdTable, 2, 2);
      type(big);
      press(Qt::Key_Return);
      type(QStringLiteral("3"));
      f.cmdSave->click();
      EXPECT_TRUE(f.isVisible());
      EXPECT_EQ(counts(f.grdTable), (QStringList{"1", big, "3", "0", "0", "0", "0"}));
      EXPECT_EQ(f.grdTable->currentRow(), 2);
      EXPECT_EQ(focused(), f.txtEntry);
      EXPECT_EQ(f.txtEntry->selectedText(), big);
      type(QStringLiteral("32767"));
      f.close();
    });
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text,
              QStringLiteral("The count of 10x12 films is out of range: enter a whole number from -32768 to 32767."));
    EXPECT_EQ(handedBack(out), (QList<int>{1, 32767, 3, 0, 0, 0, 0}));
  }
}

}  // namespace
