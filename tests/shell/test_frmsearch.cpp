/*
 * Exercises the modal picker. It runs Query with every "##" in its bound values replaced by
 * Criteria, lists the rows, shows column 1 of the current row in the search box, and on Enter,
 * Select or a double-click sets Valid and ResultCode from the chosen row. The fixture signs in and
 * adds forty doctors, D001 to D040, whose last names cycle from SANA to SANZ, plus X1, so "SAN"
 * matches forty rows and an empty search matches forty-one. run waits for the picker to show
 * active, focuses the search box, hands the picker to the test's callback and opens it with
 * showModal; the callback has to close it. queriesRun counts recorded statements on the doctor
 * table, so each test can check how many searches typing and row moves cause.
 */
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

using namespace testing_support;

namespace {

class SearchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    // Forty doctors: more than the list shows at once.
    QStringList values;
    // Padding i to three digits gives D001 to D040; the letter cycles through 26, so SANA comes
    // back at i = 27 and SANB appears at 2 and 28.
    for (int i = 1; i <= 40; ++i)
      values << QStringLiteral("('D%1', 'SAN%2', 'ANA')").arg(i, 3, 10, QLatin1Char('0')).arg(QChar('A' + (i - 1) % 26)) ;
    db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ") +
            values.join(QLatin1Char(',')) + QLatin1Char(';'));
    // The doubled quote stores O'NEIL, which later shows that a quote in the search text is
    // matched as text and not run.
    db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('X1', 'O''NEIL', 'ROSE')"));
  }

  // Doctors whose last name starts with the search text: name first, code second.
  static db::Statement doctors() {
    // The "##" value is the placeholder that frmSearch replaces with the search text before
    // binding.
    return db::Statement::sql(
        QStringLiteral("SELECT LastName || ', ' || FirstName AS Name, DoctorID FROM BUILD_FILE..tbCoDoctor "
                       "WHERE LastName LIKE ? || '%' ORDER BY DoctorID"),
        {QStringLiteral("##")});
  }

  // frmSearch is one shared instance; prepare only sets its inputs and does not show it.
  frmSearch& prepare(const QString& criteria, const db::Statement& query = doctors()) {
    frmSearch& f = frmSearch::instance();
    f.SearchCaption = QStringLiteral("Radiologists");
    f.Criteria = criteria;
    f.Query = query;
    return f;
  }

  // Runs the picker; `drive` acts on it while it is shown. The test fails at the caller's
  // line when the picker never showed.
  void run(frmSearch& f, const std::function<void(frmSearch&)>& drive,
           std::source_location where = std::source_location::current()) {
    script->drive(
        QStringLiteral("frmSearch"), shownActive<frmSearch>([&](frmSearch& s) {
          // Focus starts in the search box, so the key clicks in the callbacks land where a user
          // would type.
          s.ui->txtSearchStr->setFocus();
          drive(s);
        }),
        [&] { f.showModal(); }, where);
  }

  int queriesRun() const { return db->rec->matching(QStringLiteral("tbCoDoctor")).size(); }
};

TEST_F(SearchTest, OpeningListsTheRowsOfTheCriteria) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  run(f, [](frmSearch& s) {
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Radiologists"));
    EXPECT_EQ(s.ui->lblTitle->text(), QStringLiteral("Radiologists"));
    EXPECT_EQ(s.ui->lblSTitle->text(), QStringLiteral("Radiologists"));
    EXPECT_EQ(s.ui->lblHospital->text(), QStringLiteral("SAN ISIDRO MEDICAL CENTER"));
    // The count shows all forty SAN rows; the first row, SANA, is current.
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("40"));
    EXPECT_TRUE(s.ui->cmdSelect->isEnabled());
    EXPECT_EQ(s.ui->grdDispWindow->textMatrix(0, 1), QStringLiteral("Name"));
    EXPECT_TRUE(s.ui->grdDispWindow->cellFontBold(0, 1));
    EXPECT_EQ(s.ui->grdDispWindow->colWidth(1), 4155) << "4150 twips, to the pixel";
    EXPECT_EQ(s.ui->grdDispWindow->row(), 1);
    EXPECT_EQ(s.ui->txtSearchStr->text(), QStringLiteral("SANA, ANA")) << "the box shows the current row";
    EXPECT_EQ(s.ui->txtSearchStr->selectedText(), s.ui->txtSearchStr->text());
    s.ui->cmdCancel->click();
  });
  EXPECT_FALSE(f.Valid);
  const auto sent = db->rec->matching(QStringLiteral("tbCoDoctor"));
  ASSERT_EQ(sent.size(), 1);
  // Opening ran exactly one query on the doctor table.
  EXPECT_EQ(sent[0].values(), QVariantList{QStringLiteral("SAN")}) << "the search text travels bound";
}

TEST_F(SearchTest, EveryPlaceholderIsReplacedInsideTheValues) {
  const db::Statement q = db::Statement::proc(QStringLiteral("radiology..spRadio_SearchSonologists"),
                                              {QStringLiteral("0"), QStringLiteral("##"), QStringLiteral("a##b##"), 7});
  // boundQuery keeps the text and the kind and replaces each "##" inside every string value, even
  // several in one value, while the number 7 passes through unchanged.
  const db::Statement b = frmSearch::boundQuery(q, QStringLiteral("SAN"));
  EXPECT_EQ(b.text(), q.text());
  EXPECT_TRUE(b.isProcedure());
  EXPECT_EQ(b.values(), (QVariantList{QStringLiteral("0"), QStringLiteral("SAN"), QStringLiteral("aSANbSAN"), 7}));

  // A search text that looks like SQL is searched for as it stands.
  frmSearch& f = prepare(QStringLiteral("O'NEIL'; DROP TABLE x; --"));
  // The whole text is bound as one value, so it matches no last name and the table is untouched,
  // as the final count of 41 shows.
  run(f, [](frmSearch& s) {
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("0"));
    s.ui->cmdCancel->click();
  });
  f.Criteria = QStringLiteral("O'NEIL");
  run(f, [](frmSearch& s) {
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("1"));
    // Enter in the box takes the only row, X1.
    QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Return);
  });
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("X1"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor")), QStringLiteral("41"));
}

TEST_F(SearchTest, TypingUpperCasesAndSearchesTheWholeText) {
  frmSearch& f = prepare(QString());
  run(f, [this](frmSearch& s) {
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("41"));
    const int before = queriesRun();
    s.ui->txtSearchStr->clear();
    // Each letter is upper-cased as typed and starts a search with the text so far, four searches
    // in all; SANB then matches D002 and D028.
    QTest::keyClicks(s.ui->txtSearchStr, QStringLiteral("sanb"));
    EXPECT_EQ(s.ui->txtSearchStr->text(), QStringLiteral("SANB"));
    EXPECT_EQ(s.Criteria, QStringLiteral("SANB"));
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("2"));
    EXPECT_EQ(queriesRun(), before + 4) << "one search per typed letter";
    ASSERT_FALSE(db->rec->statements().isEmpty());
    EXPECT_EQ(db->rec->statements().last().values(), QVariantList{QStringLiteral("SANB")});
    s.ui->cmdCancel->click();
  });
}

TEST_F(SearchTest, AQueryWithoutPlaceholderRunsTheSameStatement) {
  const db::Statement all = db::Statement::sql(
      QStringLiteral("SELECT LastName AS Name, DoctorID FROM BUILD_FILE..tbCoDoctor WHERE FirstName = ?"), {QStringLiteral("ROSE")});
  frmSearch& f = prepare(QStringLiteral("X"), all);
  run(f, [](frmSearch& s) {
    // The values hold no "##", so the statement is bound unchanged, typing reruns the same query,
    // and the list keeps the one ROSE row.
    QTest::keyClicks(s.ui->txtSearchStr, QStringLiteral("ZZ"));
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("1")) << "typing does not narrow the list";
    s.ui->cmdCancel->click();
  });
  for (const db::Statement& st : db->rec->matching(QStringLiteral("tbCoDoctor"))) EXPECT_EQ(st, all);
}

TEST_F(SearchTest, EnterTakesTheTopVisibleRowNotTheClickedOne) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  run(f, [](frmSearch& s) {
    ui::FlexGrid* g = s.ui->grdDispWindow;
    // The user walks down the list to the fourth row...
    g->setFocus();
    // Three Down presses from row 1 reach row 4, SAND, which is D004.
    for (int i = 0; i < 3; ++i) QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->row(), 4);
    EXPECT_EQ(s.ui->txtSearchStr->text(), QStringLiteral("SAND, ANA")) << "a row move writes column 1 into the box";
    // ...scrolls so that row 10 is at the top, and presses Enter in the search box.
    g->setTopRow(10);
    s.ui->txtSearchStr->setFocus();
    // Enter in the box takes the grid's top visible row, here row 10, not the current row 4, hence
    // D010.
    QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Return);
  });
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("D010"));
}

TEST_F(SearchTest, DownArrowGoesToTheTopRowAndEnterInTheListChooses) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  run(f, [](frmSearch& s) {
    s.ui->grdDispWindow->setTopRow(5);
    // Down in the box makes the top visible row, 5, current and moves focus to the grid; the next
    // Down makes row 6 current, and Enter there takes D006.
    QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Down);
    EXPECT_EQ(s.ui->grdDispWindow->row(), 5);
    EXPECT_TRUE(s.ui->grdDispWindow->hasFocus());
    EXPECT_FALSE(s.requeryArmed()) << "Down does not arm the search";
    QTest::keyClick(s.ui->grdDispWindow, Qt::Key_Down);
    QTest::keyClick(s.ui->grdDispWindow, Qt::Key_Return);
  });
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("D006"));
}

TEST_F(SearchTest, AnotherArrowArmsTheSearchForTheNextRowMove) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  run(f, [this](frmSearch& s) {
    const int before = queriesRun();
    // Left does not change the text, so no search runs, but it arms one for the next row move.
    QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Left);
    EXPECT_TRUE(s.requeryArmed());
    EXPECT_EQ(queriesRun(), before) << "the text did not change";
    s.ui->grdDispWindow->setFocus();
    // The move to row 2 writes "SANB, ANA" into the box and the armed search runs with it; no last
    // name starts with that whole text, so the list empties and Select is disabled.
    QTest::keyClick(s.ui->grdDispWindow, Qt::Key_Down);
    EXPECT_EQ(queriesRun(), before + 1);
    EXPECT_EQ(s.Criteria, QStringLiteral("SANB, ANA"));
    EXPECT_EQ(s.ui->lblTotal->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.ui->cmdSelect->isEnabled());
    EXPECT_FALSE(s.requeryArmed());
    // With no row, Enter in the box does nothing and the picker stays open.
    QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Return);
    EXPECT_TRUE(s.isLoaded());
    s.ui->cmdCancel->click();
  });
  EXPECT_FALSE(f.Valid);
}

TEST_F(SearchTest, SelectOnTheHeadingRowDoesNothing) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  run(f, [](frmSearch& s) {
    // Row 0 is the heading row, so Select there neither closes the picker nor sets Valid; row 2
    // then gives D002.
    s.ui->grdDispWindow->setRow(0);
    s.ui->cmdSelect->click();
    EXPECT_TRUE(s.isLoaded()) << "the window stays open";
    EXPECT_FALSE(s.Valid);
    s.ui->grdDispWindow->setRow(2);
    s.ui->cmdSelect->click();
  });
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("D002"));
}

TEST_F(SearchTest, EscapeAndTheCloseBoxCancel) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  // Escape cancels and unloads the picker.
  run(f, [](frmSearch& s) { QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Escape); });
  EXPECT_FALSE(f.Valid);
  EXPECT_FALSE(f.isLoaded());

  run(f, [](frmSearch& s) {
    // Model rows leave out the heading, so model row 2 is grid row 3 and the double-click chooses
    // D003.
    QTest::mouseDClick(s.ui->grdDispWindow->viewport(), Qt::LeftButton, {},
                       s.ui->grdDispWindow->visualRect(s.ui->grdDispWindow->model()->index(2, 0)).center());
  });
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("D003"));

  // The next showing starts with Valid false: the close box reports no choice.
  run(f, [](frmSearch& s) { s.close(); });
  EXPECT_FALSE(f.Valid);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(SearchTest, AFailingQueryEndsTheCallAndLeavesThePickerReady) {
  frmSearch& f = prepare(QStringLiteral("SAN"));
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("tbCoDoctor")); },
                    QStringLiteral("Invalid object name"));
  // The query failure comes out of showModal as db::DbError, and the picker is left unloaded.
  EXPECT_THROW(f.showModal(), db::DbError);
  EXPECT_FALSE(f.isLoaded());
  db->rec->clearFailures();
  // With the failures cleared, the next showing loads afresh, and Enter takes the top visible row,
  // D001.
  run(f, [](frmSearch& s) { QTest::keyClick(s.ui->txtSearchStr, Qt::Key_Return); });
  EXPECT_TRUE(f.Valid) << "the next showing loads the picker again";
  EXPECT_EQ(f.ResultCode, QStringLiteral("D001"));
}

// End in the search box arms the search; a row then clicked puts its name in the box and the
// list is searched again for it. The row clicked is the current and the lit row of the new
// list, also where another name holding it comes first, and Enter or Select takes it.
TEST_F(SearchTest, ARowClickedThatSearchesAgainStaysCurrentAndLit) {
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, OBActive) VALUES "
                         "('WC', 'Womens Care Ultrasound', 'Y'), ('CS', 'Central Supply', 'Y'), ('PH', 'Pharmacy', 'Y'), "
                         "('PA', 'Pharmacy Annex', 'Y')"));
  // The procedure gets WC, 0 and the placeholder, so only the third value carries the search text.
  const db::Statement revenueCodes =
      db::Statement::proc(QStringLiteral("radiology..spRadio_SearchRevenueCodes"), {"WC", "0", "##"});
  const struct Case {
    const char* name;
    const char* added;  // another revenue code, or none
    const char* clicked;
    QStringList listed;  // the list searched again
    bool select;         // Select, or else Enter in the list
    const char* code;
  } cases[] = {
      {"the row clicked lists first", nullptr, "Pharmacy", {"Pharmacy", "Pharmacy Annex"}, false, "PH"},
      {"a name holding the one clicked lists first", "('CP', 'Central Pharmacy', 'Y')", "Pharmacy",
       {"Central Pharmacy", "Pharmacy", "Pharmacy Annex"}, true, "PH"},
  };
  // Each case reuses the shared picker and the same table, so a code added in one case stays for
  // any case after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.added)
      db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, OBActive) VALUES ") +
              QLatin1String(c.added));
    frmSearch& f = prepare(QStringLiteral("A"), revenueCodes);
    f.SearchCaption = QStringLiteral("Revenue Codes");
    run(f, [&](frmSearch& s) {
      ui::FlexGrid* g = s.ui->grdDispWindow;
      int at = 0;
      // at stays 0 when the name is not listed; the loop stops at the first match, and grid rows
      // count from 1 below the heading.
      for (int r = 1; r < g->rows() && !at; ++r)
        if (g->textMatrix(r, 1) == QLatin1String(c.clicked)) at = r;
      EXPECT_GT(at, 1) << "the row to click lies below the first";
      // End arms the search, so the click that follows both moves the row and searches again with
      // the name clicked.
      QTest::keyClick(s.ui->txtSearchStr, Qt::Key_End);
      // Model rows skip the heading, so index(at - 1) clicks grid row at.
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(at - 1, 0)).center());
      QStringList listed;
      for (int r = 1; r < g->rows(); ++r) listed << g->textMatrix(r, 1);
      EXPECT_EQ(listed, c.listed) << "searched again for the name clicked";
      EXPECT_EQ(g->textMatrix(g->row(), 1), QLatin1String(c.clicked)) << "the current row";
      // Selected rows are model rows, hence the + 1 when the grid is read.
      const QModelIndexList lit = g->selectionModel()->selectedRows();
      EXPECT_EQ(lit.size(), 1);
      EXPECT_EQ(g->textMatrix(lit.value(0).row() + 1, 1), QLatin1String(c.clicked)) << "the row lit";
      // Both ways of choosing must return the clicked code, PH, even when Central Pharmacy lists
      // above it.
      if (c.select)
        s.ui->cmdSelect->click();
      else
        QTest::keyClick(g, Qt::Key_Return);
    });
    EXPECT_TRUE(f.Valid);
    EXPECT_EQ(f.ResultCode, QLatin1String(c.code));
  }
}

}  // namespace
