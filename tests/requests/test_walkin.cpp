/*
 * Tests walk-in registration: the number rule and age counting in requests::walkin, then the
 * frmWalkIn window driven through its opener against a test database. The workstation date is
 * fixed at 12/12/2026. Fixture helpers set and read the counter row in tbLastWalkInNum, and insert
 * rows into tbCashPatient to hold numbers. `open` lets a test body work the shown dialog and
 * returns the map the opener gives back. The checks cover the arguments of the add procedure, the
 * counter after a save, rollbacks, the messages shown, and eight processes taking numbers at once.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "platform/db/DatabaseSetup.h"
#include "requests/WalkIn.h"
#include "requests/frmWalkIn.h"
#include "tests/requests/RequestEntryFixture.h"
#include "tests/support/Processes.h"

using namespace testing_support;
using requests::frmWalkIn;
namespace walkin = requests::walkin;

namespace {

// --- The number rule ------------------------------------------------------------------------

struct NumberCase {
  // The counter's last number as stored, the number nextNumber should give, and the digits it
  // should write through its out parameter.
  const char* lastopd;
  const char* next;
  const char* digits;
};

// Parameterized suite: each NumberCase in the instantiation below runs the test once.
class WalkInNumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WalkInNumberRule, FollowsTheLastNumberGiven) {
  QString digits;
  // For example, "W0099" reads as 99 and one is added; the prefix "W" is kept, giving "W100" with
  // the digits "100".
  EXPECT_EQ(walkin::nextNumber(QString::fromUtf8(GetParam().lastopd), &digits), QString::fromUtf8(GetParam().next));
  EXPECT_EQ(digits, QString::fromUtf8(GetParam().digits));
}

// The text before the digits is kept as the prefix and anything after them is dropped, as the
// "W12A" row shows.
INSTANTIATE_TEST_SUITE_P(Cases, WalkInNumberRule,
                         ::testing::Values(NumberCase{"W123", "W124", "124"},
                                           NumberCase{"W0099", "W100", "100"},  // leading zeros are lost
                                           NumberCase{"W", "W1", "1"},          // no digits read as 0
                                           NumberCase{" 17", "18", "18"},       // a blank prefix is dropped
                                           NumberCase{"", "1", "1"},            // an empty counter
                                           NumberCase{"W1 2", "W13", "13"},     // blanks inside are skipped
                                           NumberCase{"W12A", "W13", "13"}));   // reading stops at a letter

// Only the year numbers are subtracted, whether or not the birthday has passed. 2026−2000 gives 26
// on both Jan 1 and Dec 31, and 2026−1990 gives 36 on Jan 1 although the birthday falls in
// December.
TEST(WalkInAge, CountsCalendarYears) {
  EXPECT_EQ(walkin::calendarYears(QDate(2000, 12, 31), QDate(2026, 1, 1)), 26);
  EXPECT_EQ(walkin::calendarYears(QDate(2000, 12, 31), QDate(2026, 12, 31)), 26);
  EXPECT_EQ(walkin::calendarYears(QDate(1990, 12, 15), QDate(2026, 1, 1)), 36);
}

// --- The registration window ------------------------------------------------------------

class WalkInRegistration : public RequestEntryTest {
 protected:
  void SetUp() override {
    RequestEntryTest::SetUp();
    // A fixed date gives fixed answers for ages and for the "later than today" and "more than 150
    // years ago" checks.
    walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
  }
  void TearDown() override {
    // Cleared before the base teardown so later tests read the real clock again.
    walkin::setWorkstationClock(nullptr);
    RequestEntryTest::TearDown();
  }
  void counterAt(const QString& lastopd, const QString& transnum) {
    // The UPDATE has no WHERE, so it sets every row of the counter table; the tests read it as a
    // single row.
    db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbLastWalkInNum SET lastopd = '%1', transnum = '%2'").arg(lastopd, transnum));
  }
  QString counterRow() {
    // Reads the counter as "lastopd/transnum", e.g. "W124/124" after one save from W123.
    return scalar(QStringLiteral("SELECT lastopd || '/' || transnum FROM PATIENT_DATA..tbLastWalkInNum"));
  }
  void savedWalkIn(const QString& hospNum) {
    // A stored patient under this number makes registration skip it.
    db->sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbCashPatient (Hospnum, LastName) VALUES ('%1', 'EARLIER')").arg(hospNum));
  }
  int walkIns() { return scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbCashPatient")).toInt(); }
  // Opens the window through its opener, lets `drive` work it, and gives what came back; the
  // test fails at the caller's line when the window never opened.
  QVariantMap open(const std::function<void(frmWalkIn&)>& drive,
                   std::source_location where = std::source_location::current()) {
    QVariantMap back;
    // script->drive waits for the dialog named frmWalkIn, hands it to drive once shown, and runs
    // the lambda that opens it and keeps its result map. `where` reports failures at the caller's
    // line.
    script->drive(
        QStringLiteral("frmWalkIn"), shownActive(drive),
        [&] { back = shell::open(QStringLiteral("frmWalkIn")).toMap(); }, where);
    return back;
  }
  // A patient typed in every box, "Female", "Married" and the town of zip code 1200.
  void fill(frmWalkIn& w) {
    // Typed rather than set, so each box applies its upper-casing, which the tests check.
    typeInto(w.ui->txtSname, QStringLiteral("dela cruz"));
    typeInto(w.ui->txtFname, QStringLiteral("ma. o'hara"));
    typeInto(w.ui->txtMname, QStringLiteral("santos"));
    // optSex_1 is Female and optCivil_2 is Married; the save sends them as "F" and "2".
    w.ui->optSex_1->setChecked(true);
    typeInto(w.ui->txtBirth, QStringLiteral("12/31/2000"));
    typeInto(w.ui->txtAge, QStringLiteral("25"));
    w.ui->optCivil_2->setChecked(true);
    typeInto(w.ui->txtHouse, QStringLiteral("7 rizal st."));
    typeInto(w.ui->txtBarangay, QStringLiteral("poblacion"));
    // The zip code is chosen for the address list that cmdTown opens, so the click fills txtTown
    // with that zip code's town.
    pickInList(QStringLiteral("1200"));
    w.ui->cmdTown->click();
  }
};

TEST_F(WalkInRegistration, SaveRegistersThePatientUnderTheNextNumber) {
  // With the counter at W123, the save must take W124 and move the counter to W124/124.
  counterAt(QStringLiteral("W123"), QStringLiteral("123"));
  const QVariantMap back = open([&](frmWalkIn& w) {
    EXPECT_TRUE(w.ui->optSex_0->isChecked()) << "each opening starts with Male";
    EXPECT_TRUE(w.ui->optCivil_1->isChecked()) << "and Single";
    fill(w);
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("DELA CRUZ")) << "typed letters are upper-cased";
    EXPECT_EQ(w.ui->txtTown->text(), QStringLiteral("SAN ROQUE, METRO MANILA"));
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(back.value(QStringLiteral("NewEntry")), QVariant(true));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_FALSE(frmWalkIn::instance().isLoaded()) << "Save closes the window";

  // Each recorded call of the procedure. The expected arguments are, in order: number, last, first
  // and middle names, house, barangay, zip, birth date, civil status code, age and sex.
  const auto add = calls(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"));
  ASSERT_EQ(add.size(), 1);
  EXPECT_EQ(texts(add[0]), (QStringList{"W124", "DELA CRUZ", "MA. O'HARA", "SANTOS", "7 RIZAL ST.", "POBLACION", "1200",
                                        "12/31/2000", "2", "25", "F"}));
  EXPECT_EQ(counterRow(), QStringLiteral("W124/124"));
  // The save rolled back no transaction.
  EXPECT_EQ(db->rec->transactionsRolledBack(), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LastName || '|' || FirstName || '|' || BirthDate || '|' || CivilStatus || '|' || "
                                  "Age || '|' || Sex || '|' || ZipCode FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = 'W124'")),
            QStringLiteral("DELA CRUZ|MA. O'HARA|2000-12-31|2|25|F|1200"))
      << "the apostrophe is stored as typed";
  EXPECT_EQ(scalar(QStringLiteral("SELECT Town || ', ' || Province FROM PATIENT_DATA..tbMaster WHERE HospNum = 'W124'")),
            QStringLiteral("SAN ROQUE, METRO MANILA"))
      << "the walk-in is a patient of the master file too";
}

TEST_F(WalkInRegistration, NumbersHeldBySavedPatientsAreSkipped) {
  counterAt(QStringLiteral("W123"), QStringLiteral("123"));
  // W124 and W125 are held, so W124, W125 and W126 are tried in turn; the used-number check runs
  // once per round.
  savedWalkIn(QStringLiteral("W124"));
  savedWalkIn(QStringLiteral("W125"));
  // Called directly on the test's record connection with no fields, bypassing the window.
  EXPECT_EQ(walkin::registerPatient(*db->rec, {}), QStringLiteral("W126"));
  EXPECT_EQ(counterRow(), QStringLiteral("W126/126"));
  EXPECT_EQ(calls(QStringLiteral("spGlobal_WalkInNumberUsed")).size(), 3) << "three rounds";
}

TEST_F(WalkInRegistration, TooManyHeldNumbersGiveAClearMessageAndSaveNothing) {
  counterAt(QStringLiteral("X0"), QStringLiteral("0"));
  // More held numbers in a row than kMaxSkips allows, so no free number is found.
  for (int n = 1; n <= walkin::kMaxSkips + 1; ++n) savedWalkIn(QStringLiteral("X%1").arg(n));
  const int before = walkIns();
  const QVariantMap back = open([&](frmWalkIn& w) {
    typeInto(w.ui->txtSname, QStringLiteral("ramos"));
    w.ui->cmdSave->click();
    // A refused save keeps the window open, so the body closes it itself for `open` to return.
    EXPECT_TRUE(w.isLoaded()) << "the window stays open with what was typed";
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("RAMOS"));
    w.ui->cmdClose->click();
  });
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("No free walk-in hospital number was found")))
      << script->messages[0].text.toStdString();
  EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("X51")));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(back.value(QStringLiteral("NewEntry")), QVariant(false));
  EXPECT_EQ(walkIns(), before);
  // The counter is read back unchanged after the failure.
  EXPECT_EQ(counterRow(), QStringLiteral("X0/0")) << "no number is spent";
}

TEST_F(WalkInRegistration, AFailedSaveSpendsNoNumberAndKeepsTheEntry) {
  counterAt(QStringLiteral("W123"), QStringLiteral("123"));
  // Any statement naming the add procedure fails with "disk full", which the window then shows as
  // its message.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("spRadio_AddCashPatient")); },
                    QStringLiteral("disk full"));
  const QVariantMap back = open([&](frmWalkIn& w) {
    fill(w);
    w.ui->cmdSave->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.ui->txtFname->text(), QStringLiteral("MA. O'HARA"));
    EXPECT_EQ(w.TownCode(), QStringLiteral("1200"));
    w.ui->cmdClose->click();
  });
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("disk full")});
  EXPECT_EQ(back.value(QStringLiteral("NewEntry")), QVariant(false));
  EXPECT_EQ(counterRow(), QStringLiteral("W123/123"));
  EXPECT_EQ(walkIns(), 3) << "only the demo's walk-ins";
}

TEST_F(WalkInRegistration, CloseWritesNothingAndTheNextOpeningStartsAfresh) {
  // Closing after filling returns NewEntry false and sends no add call.
  const QVariantMap first = open([&](frmWalkIn& w) {
    fill(w);
    w.ui->cmdClose->click();
  });
  EXPECT_EQ(first.value(QStringLiteral("NewEntry")), QVariant(false));
  EXPECT_TRUE(calls(QStringLiteral("spRadio_AddCashPatient")).isEmpty());

  // Opened again: empty boxes, Male and Single, no town code; saved without an address pick.
  open([&](frmWalkIn& w) {
    for (QLineEdit* box : {w.ui->txtSname, w.ui->txtFname, w.ui->txtBirth, w.ui->txtAge, w.ui->txtHouse, w.ui->txtTown})
      EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(w.ui->optSex_0->isChecked());
    EXPECT_TRUE(w.ui->optCivil_1->isChecked());
    EXPECT_TRUE(w.TownCode().isEmpty());
    w.ui->cmdSave->click();
  });
  const auto add = calls(QStringLiteral("RADIOLOGY..spRadio_AddCashPatient"));
  ASSERT_EQ(add.size(), 1) << script->texts().join(QLatin1Char('\n')).toStdString();
  // With the demo's counter untouched, the next number is W1004. Empty boxes go as empty texts,
  // and the defaults send civil status "1" and sex "M".
  EXPECT_EQ(texts(add[0]), (QStringList{"W1004", "", "", "", "", "", "", "", "1", "", "M"}))
      << "nothing is checked before the save";
  // The empty birth box is stored as NULL, not as an empty text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ifnull(BirthDate, 'none') FROM PATIENT_DATA..tbCashPatient WHERE Hospnum = 'W1004'")),
            QStringLiteral("none"));
}

TEST_F(WalkInRegistration, EnterMovesOnAndTheBirthDateGivesTheAge) {
  open([&](frmWalkIn& w) {
    // Presses Return on a widget and returns whatever holds the focus afterwards, so each check
    // follows the Enter order.
    auto enter = [](QWidget* from) {
      QTest::keyClick(from, Qt::Key_Return);
      return QApplication::focusWidget();
    };
    w.ui->txtSname->setFocus();
    EXPECT_EQ(enter(w.ui->txtSname), w.ui->txtFname);
    EXPECT_EQ(enter(w.ui->txtFname), w.ui->txtMname);
    EXPECT_EQ(enter(w.ui->txtMname), w.ui->optSex_0);
    EXPECT_EQ(enter(w.ui->optSex_0), w.ui->txtBirth);
    // Typed so that Enter in the birth box works the age out under the fixed clock: 2026−2000 =
    // 26.
    QTest::keyClicks(w.ui->txtBirth, QStringLiteral("12/31/2000"));
    EXPECT_EQ(enter(w.ui->txtBirth), w.ui->txtAge);
    EXPECT_EQ(w.ui->txtAge->text(), QStringLiteral("26")) << "2026 minus 2000, birthday or not";
    EXPECT_EQ(enter(w.ui->txtAge), w.ui->optCivil_1);
    EXPECT_EQ(enter(w.ui->optCivil_1), w.ui->txtHouse);
    EXPECT_EQ(enter(w.ui->txtHouse), w.ui->txtBarangay);
    EXPECT_EQ(enter(w.ui->txtBarangay), w.ui->txtTown);
    EXPECT_EQ(enter(w.ui->txtTown), w.ui->txtTown) << "the town box takes no Enter";

    // A text that is no date leaves the age alone.
    w.ui->txtBirth->setText(QStringLiteral("UNKNOWN"));
    // setText puts a non-date in the birth box; Enter there must leave this age of 40 as it is.
    w.ui->txtAge->setText(QStringLiteral("40"));
    w.ui->txtBirth->setFocus();
    enter(w.ui->txtBirth);
    EXPECT_EQ(w.ui->txtAge->text(), QStringLiteral("40"));
    w.ui->cmdClose->click();
  });
}

// A birth date or age that cannot be one is refused with a message naming it, not stored
// as no date or as a negative age.
TEST_F(WalkInRegistration, BirthDatesAndAgesThatCannotBeAreRefused) {
  // Each row is entered with only a last name. 02/29/2025 falls in no leap year, and 12/11/1876 is
  // one day more than 150 years before 12/12/2026. A non-empty message must be the only text
  // shown.
  const struct {
    const char* birth;
    const char* age;
    const char* message;  // empty: saved
  } cases[] = {
      {"02/30/2026", "", "The birth date \"02/30/2026\" is not a date. Enter it as mm/dd/yyyy, or leave it empty."},
      {"00/00/0000", "", "The birth date \"00/00/0000\" is not a date. Enter it as mm/dd/yyyy, or leave it empty."},
      {"02/29/2025", "1", "The birth date \"02/29/2025\" is not a date. Enter it as mm/dd/yyyy, or leave it empty."},
      {"12/13/2026", "", "The birth date 12/13/2026 is later than today."},
      {"01/01/9999", "-79", "The birth date 01/01/9999 is later than today."},
      {"12/11/1876", "", "The birth date 12/11/1876 is more than 150 years ago."},
      {"", "-79", "The age \"-79\" is not an age. Enter the years, from 0 to 150, or leave it empty."},
      {"", "999", "The age \"999\" is not an age. Enter the years, from 0 to 150, or leave it empty."},
      {"02/28/2024", "2", ""},
      {"12/12/2026", "0", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birth + std::string(" / ") + c.age);
    // Cleared per row so each row's check sees only its own message.
    script->messages.clear();
    const int before = walkIns();
    open([&](frmWalkIn& w) {
      typeInto(w.ui->txtSname, QStringLiteral("RIVERA"));
      w.ui->txtBirth->setText(QLatin1String(c.birth));
      w.ui->txtAge->setText(QLatin1String(c.age));
      w.ui->cmdSave->click();
      // A refused save keeps the window open, so it is closed here; a saved entry closes by
      // itself.
      if (*c.message) {
        EXPECT_EQ(script->texts(), QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(w.isLoaded()) << "the window keeps the entry";
        w.ui->cmdClose->click();
      }
    });
    // A row adds one walk-in only when it expects no message.
    EXPECT_EQ(walkIns(), before + (*c.message ? 0 : 1));
  }
  // Enter in the birth-date box tells it at once and keeps the focus there.
  open([&](frmWalkIn& w) {
    script->messages.clear();
    w.ui->txtBirth->setText(QStringLiteral("01/01/9999"));
    w.ui->txtBirth->setFocus();
    // Return checks the birth date at once, before any save, and fills in no age.
    QTest::keyClick(w.ui->txtBirth, Qt::Key_Return);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The birth date 01/01/9999 is later than today.")});
    EXPECT_EQ(w.ui->txtAge->text(), QString()) << "no negative age";
    EXPECT_EQ(QApplication::focusWidget(), w.ui->txtBirth);
    w.ui->cmdClose->click();
  });
}

TEST_F(WalkInRegistration, EightProcessesTakeDistinctNumbers) {
  // The counter starts at W0 so the numbers taken run from W1; W7 is held and must be skipped.
  counterAt(QStringLiteral("W0"), QStringLiteral("0"));
  savedWalkIn(QStringLiteral("W7"));  // one number on the way is already held
  db->conn->close();
  // Eight processes each take 25 numbers, 200 in all, so they must come out as W1 to W201 without
  // W7.
  const QStringList all = runAtOnce(QStringLiteral("walkin_taker"), {db->dir(), QStringLiteral("25")}, 8);
  ASSERT_EQ(all.size(), 200);
  QStringList expected;
  for (int n = 1; n <= 201; ++n)
    if (n != 7) expected << QStringLiteral("W%1").arg(n);
  QStringList sorted = all;
  // Sorted by the number after the letter, so W10 follows W9 rather than W1.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.mid(1).toInt() < b.mid(1).toInt(); });
  EXPECT_EQ(sorted, expected) << "every number once, the held one skipped";

  testing_support::TestDb& t = *db;
  // A new connection reads what the processes left, since the fixture's own was closed before they
  // ran.
  const auto other = t.openAnother();
  db::Connection& check = *other;
  EXPECT_EQ(check.open(db::Statement::sql(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbCashPatient WHERE Hospnum <> 'W7' "
                                                         "AND LastName = 'TAKER'")))
                .field(0)
                .toInt(),
            200);
  // The counter ends at W201, the highest number taken.
  EXPECT_EQ(check.open(db::Statement::sql(QStringLiteral("SELECT lastopd FROM PATIENT_DATA..tbLastWalkInNum"))).field(0).text(),
            QStringLiteral("W201"));
}

}  // namespace
