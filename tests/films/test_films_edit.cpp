/*
 * Tests the two film-count editing dialogs, which the shell opens by name with a request number.
 * Each dialog loads its request through one stored procedure, shows the patient and exam labels
 * and seven count cells, and hands back a map holding Valid and Film1 to Film7. The fixture seeds
 * one request that has a patient row and one that has none. openWith drives a single showing and
 * decodes what it hands back. The tests cover editing and saving, every way of closing, unknown
 * requests and Null counts, the 16-bit limit, and a load that fails.
 */
#include <gtest/gtest.h>

#include "films/Registration.h"
#include "films/frmFilmsUsedEntry.h"
#include "films/frmFilmsWasteEntry.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/films/FilmDialogDriver.h"
#include "tests/support/ShellFixture.h"

using namespace films_test;

namespace {

// The decoded hand-back: valid copies the map's Valid entry, and counts holds Film1 to Film7 in
// that order.
struct Result {
  bool valid = false;
  QList<int> counts;
};

Result resultOf(const QVariant& v) {
  const QVariantMap m = v.toMap();
  Result r;
  r.valid = m.value(QStringLiteral("Valid")).toBool();
  // A missing FilmN entry decodes as -999, so an absent key can never pass for a saved zero.
  for (int s = 1; s <= 7; ++s) r.counts << m.value(QStringLiteral("Film%1").arg(s), -999).toInt();
  return r;
}

// The label texts before any load, in the order labels() returns them; an unknown request must
// leave these showing.
const QStringList kDesignTexts{"LAST NAME", "FIRST NAME", "MIDDLE NAME", "99999", "99999", "99999", "99999",
                               "EXAM DESCRIPTION"};

QStringList labels(const films::FilmsEditDialog& d) {
  // The order matches kDesignTexts, so the two lists compare position by position.
  return {d.lblLastName->text(), d.lblFirstName->text(), d.lblMiddleName->text(), d.lblRequest->text(),
          d.lblHospital->text(), d.lblAdmission->text(),  d.lblExamID->text(),     d.lblExam->text()};
}

class FilmsEdit : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    films::registerOpeners();
    // Request 41 has a patient row and counts in Film2, Film5, FilmWaste2 and FilmWaste7. Request
    // 42's hospital number has no patient row and no counts set.
    db->sql(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
        "  VALUES ('H100', 'DELA CRUZ', 'MARIA', 'SANTOS');"
        "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description,"
        "  Film2, Film5, FilmWaste2, FilmWaste7)"
        "  VALUES (41, 'H100', '2026-0007', 'WC', 'US01', 'PELVIC ULTRASOUND', 3, 1, 4, 2);"
        "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description)"
        "  VALUES (42, 'H200', 'O-55', 'WC', 'US02', 'OB ULTRASOUND');"));
    // Clearing the recorder after seeding leaves only the statements the dialogs run, which the
    // tests count.
    db->rec->clear();
  }
  // What the caller gets when `fn` drives one showing of the dialog `name` (which must show).
  Result openWith(const QString& name, const QString& requestNum, std::function<void(films::FilmsEditDialog&)> fn,
                  std::source_location where = std::source_location::current()) {
    QVariant out;
    // The action opens the dialog through the shell and keeps what open returns. Meanwhile the
    // script catches the showing of `name` and runs fn on it once it is active.
    script->drive(
        name, shownActive(fn),
        [&] { out = shell::open(name, {{QStringLiteral("RequestNum"), requestNum}}); }, where);
    return resultOf(out);
  }
};

TEST_F(FilmsEdit, UsedDialogLoadsTheRequestAndHandsBackTheEditedCounts) {
  const Result r = openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Films Used Editing"));
    EXPECT_EQ(d.Label6->text(), QStringLiteral("Films Used Editing"));
    EXPECT_EQ(labels(d), (QStringList{"DELA CRUZ", "MARIA", "SANTOS", "41", "H100", "2026-0007", "US01",
                                      "PELVIC ULTRASOUND"}));
    EXPECT_EQ(d.grdTable->item(0, 2)->text(), QStringLiteral("Films Used"));
    EXPECT_EQ(d.grdTable->item(2, 1)->text(), QStringLiteral("10x12"));
    // The seeded Film2 (3) and Film5 (1) show in rows 2 and 5; every other cell shows 0.
    EXPECT_EQ(counts(d.grdTable), (QStringList{"0", "3", "0", "0", "1", "0", "0"}));
    EXPECT_EQ(focused(), d.grdTable);  // the grid has the focus
    EXPECT_FALSE(d.txtEntry->isVisible());

    // A move of the grid's current cell enters the new cell.
    press(Qt::Key_Down);
    // Down moves the current cell from row 1 to row 2, and the entry box takes the focus, so the 7
    // typed next lands in row 2.
    EXPECT_EQ(d.grdTable->currentRow(), 2);
    ASSERT_EQ(focused(), d.txtEntry);
    type(QStringLiteral("7"));
    // Up returns to row 1 for the -2. Each Return then steps one row down, so two of them reach
    // row 3, where 4.5 is typed.
    press(Qt::Key_Up);
    type(QStringLiteral("-2"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    type(QStringLiteral("4.5"));  // rounds to the even 4
    d.cmdSave->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(r.valid);
  // Film1 -2, Film2 7 (it was 3), Film3 4, and the loaded 1 of Film5 kept.
  EXPECT_EQ(r.counts, (QList<int>{-2, 7, 4, 0, 1, 0, 0}));
  EXPECT_TRUE(script->messages.isEmpty());
  // One read, the request number bound; nothing written.
  ASSERT_EQ(db->rec->statements().size(), 1);
  EXPECT_EQ(db->rec->statements()[0].text(), QStringLiteral("RADIOLOGY..spOB_LoadRequest"));
  EXPECT_EQ(db->rec->statements()[0].values(), (QVariantList{QStringLiteral("41")}));
  // The table still holds the loaded 0 and 3 for Film1 and Film2 after the save.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT Film1 || ',' || Film2 FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
            QStringLiteral("0,3"));
}

TEST_F(FilmsEdit, WastedDialogShowsTheWastedCounts) {
  // The form type is bound as the first value of the waste load, ahead of the request number.
  Globals::gstrFormType = QStringLiteral("13");
  const Result r = openWith(QStringLiteral("frmFilmsWasteEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Films Wasted Entry"));
    EXPECT_EQ(d.Label6->text(), QStringLiteral("Films Wasted Entry"));
    EXPECT_EQ(d.grdTable->item(0, 2)->text(), QStringLiteral("Wasted"));
    EXPECT_EQ(d.lblLastName->text(), QStringLiteral("DELA CRUZ"));
    // Request 41's wasted counts: 4 in row 2 and 2 in row 7; the used counts play no part.
    EXPECT_EQ(counts(d.grdTable), (QStringList{"0", "4", "0", "0", "0", "0", "2"}));
    clickCell(d.grdTable, 7, 2);
    type(QStringLiteral("5"));
    d.cmdSave->click();
  });
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.counts, (QList<int>{0, 4, 0, 0, 0, 0, 5}));
  ASSERT_EQ(db->rec->statements().size(), 1);
  EXPECT_EQ(db->rec->statements()[0].text(), QStringLiteral("RADIOLOGY..spRadio_LoadRequest_Waste"));
  EXPECT_EQ(db->rec->statements()[0].values(), (QVariantList{QStringLiteral("13"), QStringLiteral("41")}));
}

// Close, Escape and the close box end the showing with Valid False, whatever was typed;
// Valid starts False at every showing, also after a saved one.
TEST_F(FilmsEdit, EveryOtherWayOfClosingGivesValidFalse) {
  // Each way of closing runs on both dialogs, and each closed showing follows a saved one.
  const std::pair<const char*, std::function<void(films::FilmsEditDialog&)>> ways[] = {
      {"Close", [](films::FilmsEditDialog& d) { d.cmdClose->click(); }},
      {"Escape", [](films::FilmsEditDialog&) { press(Qt::Key_Escape); }},
      {"close box", [](films::FilmsEditDialog& d) { d.close(); }},
  };
  for (const QString& dialog : {QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("frmFilmsWasteEntry")}) {
    for (const auto& [name, closeIt] : ways) {
      SCOPED_TRACE(dialog.toStdString() + " " + name);
      // A saved showing just before each closed one proves that Valid does not carry over from it.
      EXPECT_TRUE(openWith(dialog, QStringLiteral("41"), [](films::FilmsEditDialog& d) { d.cmdSave->click(); }).valid);
      // Request 42 is a different request, so its label shows that the second showing loaded
      // afresh.
      const Result r = openWith(dialog, QStringLiteral("42"), [closeIt](films::FilmsEditDialog& d) {
        EXPECT_FALSE(d.Valid);
        EXPECT_EQ(d.lblRequest->text(), QStringLiteral("42"));
        clickCell(d.grdTable, 1, 2);
        type(QStringLiteral("8"));
        closeIt(d);
        EXPECT_FALSE(d.isVisible());
      });
      EXPECT_FALSE(r.valid);
    }
  }
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(FilmsEdit, ZerosAreSavedWithoutComplaint) {
  const Result r = openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("42"), [](films::FilmsEditDialog& d) {
    // With no patient row, the three name labels are empty while the request's own labels fill in.
    EXPECT_EQ(labels(d), (QStringList{"", "", "", "42", "H200", "O-55", "US02", "OB ULTRASOUND"}));  // no patient row
    EXPECT_EQ(counts(d.grdTable), QStringList(7, QStringLiteral("0")));
    d.cmdSave->click();
  });
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.counts, QList<int>(7, 0));
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(FilmsEdit, AnUnknownRequestKeepsTheDesignTexts) {
  // A showing for a real request first, so stale texts would show.
  openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) { d.cmdSave->click(); });
  // The earlier showing of request 41 filled every label, so labels left unreset by the 9999 load
  // would show its texts.
  const Result r = openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("9999"), [](films::FilmsEditDialog& d) {
    EXPECT_EQ(labels(d), kDesignTexts);
    // An unknown request leaves the count cells empty rather than 0, yet saving still hands back
    // zeros.
    EXPECT_EQ(counts(d.grdTable), QStringList(7, QString()));
    d.cmdSave->click();
  });
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.counts, QList<int>(7, 0));
  EXPECT_TRUE(script->messages.isEmpty());
}

// A connection whose request rows come back with Null counts (a server's row may hold them).
class NullCounts : public db::RecordingConnection {
 public:
  using RecordingConnection::RecordingConnection;
  // Runs the real query, then sets to Null every column whose name starts with Film, wasted counts
  // included, in every row, and rebuilds the recordset with the same columns.
  db::Recordset open(const db::Statement& st) override {
    db::Recordset rs = RecordingConnection::open(st);
    QVector<QVariantList> rows = rs.rows();
    for (auto& row : rows)
      for (int c = 0; c < rs.fieldCount(); ++c)
        if (rs.fieldName(c).startsWith(QLatin1String("Film"))) row[c] = QVariant();
    return db::Recordset(rs.columns(), rows);
  }
};

TEST_F(FilmsEdit, NullCountsShowAsZero) {
  // Signing in again with this wrapper around the test database routes both dialogs' loads through
  // it.
  Globals::gobjUser->signIn(std::make_shared<NullCounts>(db->conn),
                            user::Employee{QStringLiteral("tester"), QStringLiteral("9001"), QStringLiteral("TINA TESTER"),
                                           QStringLiteral("TST")});
  for (const QString& dialog : {QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("frmFilmsWasteEntry")}) {
    const Result r = openWith(dialog, QStringLiteral("41"), [](films::FilmsEditDialog& d) {
      EXPECT_EQ(d.lblLastName->text(), QStringLiteral("DELA CRUZ"));
      EXPECT_EQ(counts(d.grdTable), QStringList(7, QStringLiteral("0")));
      d.cmdSave->click();
    });
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.counts, QList<int>(7, 0));
  }
}

TEST_F(FilmsEdit, SaveRefusesCountsBeyondSixteenBits) {
  const Result r = openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) {
    // Row 5 is the 14x17 row named in the refusal message below.
    clickCell(d.grdTable, 5, 2);
    type(QStringLiteral("70000"));
    d.cmdSave->click();
    EXPECT_TRUE(d.isVisible());
    // A refused save keeps the dialog up with Valid false; the cell keeps 70000, and the current
    // row stays on it, so the 12 typed next replaces the bad count.
    EXPECT_FALSE(d.Valid);
    EXPECT_EQ(counts(d.grdTable), (QStringList{"0", "3", "0", "0", "70000", "0", "0"}));
    EXPECT_EQ(d.grdTable->currentRow(), 5);
    type(QStringLiteral("12"));
    d.cmdSave->click();
    EXPECT_FALSE(d.isVisible());
  });
  // One message for the whole showing: the successful second save adds none.
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text,
            QStringLiteral("The count of 14x17 films is out of range: enter a whole number from -32768 to 32767."));
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.counts, (QList<int>{0, 3, 0, 0, 12, 0, 0}));

  // Refused, then closed: Valid False.
  const Result closed = openWith(QStringLiteral("frmFilmsWasteEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) {
    clickCell(d.grdTable, 1, 2);
    // -40000 is below -32768, so this save is refused too, and closing afterwards must still give
    // Valid false.
    type(QStringLiteral("-40000"));
    d.cmdSave->click();
    EXPECT_TRUE(d.isVisible());
    d.cmdClose->click();
  });
  EXPECT_FALSE(closed.valid);
}

TEST_F(FilmsEdit, AFailingLoadIsShownAndEndsTheShowingUnsaved) {
  // Every statement whose text contains LoadRequest fails, with this text as its error.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("LoadRequest")); },
                    QStringLiteral("Request table is locked"));
  const Result r = resultOf(shell::open(QStringLiteral("frmFilmsUsedEntry"), {{QStringLiteral("RequestNum"), QStringLiteral("41")}}));
  // A failed load shows the error and returns before the dialog appears, so openWith, which needs
  // a showing, is not used here.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmFilmsUsedEntry")));  // the dialog never came up
  EXPECT_FALSE(r.valid);
  EXPECT_TRUE(script->shown(QStringLiteral("Request table is locked")));
  // The next showing loads again.
  db->rec->clearFailures();
  const Result again = openWith(QStringLiteral("frmFilmsUsedEntry"), QStringLiteral("41"), [](films::FilmsEditDialog& d) {
    EXPECT_EQ(d.lblExamID->text(), QStringLiteral("US01"));
    d.cmdSave->click();
  });
  EXPECT_TRUE(again.valid);
}

}  // namespace
