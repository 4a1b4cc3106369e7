// A save whose commit went unanswered is held for its patient until the server can tell what
// became of it. The entry typed again is the same entry when it stores the same thing: the
// lines and the doctor by code, however the doctor's name came into its box (the admission, the
// doctor list, the code box), so once the server says that it kept the held save the window
// ends as after that save and nothing is stored twice. A doctor without a code ("0") is told
// by the name typed.
#include <gtest/gtest.h>

#include "shell/Globals.h"
#include "tests/requests/SavingWindows.h"
#include "tests/support/LostCommit.h"
#include "tests/support/PickLists.h"

using namespace testing_support;

namespace {

// A window on its road to a save, and what the doubt of that save names.
struct Road {
  SavingWindowTest::Window (SavingWindowTest::*open)();
  QString stored;     // what the doubt names, %1 the number the held save took
  QStringList done;   // the window's words after a save
};
// What the user types on a window opened on a road: the lines' codes (each x 1), and then what
// `fill` does.
struct Typed {
  QStringList codes{QStringLiteral("WC001")};
  std::function<void(const SavingWindowTest::Window&)> fill = [](const SavingWindowTest::Window&) {};
};

class SameEntry : public SavingWindowTest {
 protected:
  void saveAgain(const Road& road, const Typed& first, const Typed& then, bool same, const QString& kept);

  void SetUp() override {
    SavingWindowTest::SetUp();
    lost = std::make_shared<LostCommit>(db->conn);
    Globals::gobjUser->signIn(lost, user::Employee{QStringLiteral("tester"), QStringLiteral("9001"),
                                                   QStringLiteral("TINA TESTER"), QStringLiteral("TST")});
  }
  std::shared_ptr<LostCommit> lost;
};

// How the doctor's boxes are filled before a save.
enum class Doctor {
  AsOpened,  // as the window opened: the admission's attending doctor, or the code's look-up
  FromList,  // the doctor button and the doctor list
  CodeTab,      // the code typed into the code box and left with Tab
  NoCodeAbad,   // "0" and a name typed
  NoCodeReyes,  // "0" and another name typed
};

void fillDoctor(UiScript& script, const SavingWindowTest::Window& w, Doctor how, const QString& code) {
  const auto typeCode = [&](const QString& text, Qt::Key key) {
    w.doctorID->setFocus();
    w.doctorID->selectAll();
    QTest::keyClicks(w.doctorID, text);
    QTest::keyClick(w.doctorID, key);
  };
  switch (how) {
    case Doctor::AsOpened:
      return;
    case Doctor::FromList:
      script.setModal(QStringLiteral("frmPickList"), pickListRow(code));
      w.window->findChild<QAbstractButton*>(QStringLiteral("cmdDoctor"))->click();
      return;
    case Doctor::CodeTab:
      typeCode(code, Qt::Key_Tab);
      return;
    case Doctor::NoCodeAbad:
    case Doctor::NoCodeReyes:
      typeCode(QStringLiteral("0"), Qt::Key_Tab);
      w.doctor->setFocus();
      w.doctor->selectAll();
      QTest::keyClicks(w.doctor, how == Doctor::NoCodeAbad ? QStringLiteral("DR. ABAD, ROSA")
                                                           : QStringLiteral("DR. REYES, ANA"));
      return;
  }
}

const Road kInPatient{&SameEntry::inPatient, "the requests under charge slip %1 for AQUINO, LORNA DIAZ were",
                      {"Saving completed..."}};
const Road kOutPatient{&SameEntry::outPatient, "the requests under charge slip %1 for ESPIRITU were",
                       {"Requests have been saved."}};
const Road kCashier{&SameEntry::cashier, "the requests under charge slip %1 for NAVARRO were",
                    {"Requests have been saved."}};
const Road kAssessment{&SameEntry::assessment, "the assessment %1 for NAVARRO, LIZA PEREZ was", {}};

// The window opened on `road` and filled by `first` is saved while the answer to its commit is
// lost: the doubt is told and the entry stays. The window is closed, opened again and filled by
// `then`, and Save is pressed: the same entry ends as the kept save, with no number taken;
// another is told that the earlier save was kept and stays for the next save. Either way the
// kept save is stored once, its lines `kept`.
void SameEntry::saveAgain(const Road& road, const Typed& first, const Typed& then, bool same, const QString& kept) {
  codes = first.codes;
  const Window held = (this->*road.open)();
  first.fill(held);
  const QString number = held.nextNumber();
  const QString stored = road.stored.arg(number);
  lost->loseNextCommit();
  script->messages.clear();
  QTest::mouseClick(held.save, Qt::LeftButton);
  ASSERT_EQ(script->texts().size(), 1) << script->texts().join('|').toStdString();
  EXPECT_TRUE(script->texts()[0].endsWith(
      QStringLiteral("Look whether %1 stored. Until the database server can tell whether it kept the save, Save asks "
                     "it again and stores nothing.")
          .arg(stored)))
      << script->texts()[0].toStdString();
  EXPECT_TRUE(held.window->isVisible()) << "the entry stays";
  held.close();
  const QString next = held.nextNumber();

  codes = then.codes;
  const Window again = (this->*road.open)();
  then.fill(again);
  script->messages.clear();
  QTest::mouseClick(again.save, Qt::LeftButton);
  if (same) {
    EXPECT_EQ(script->texts(),
              QStringList{QStringLiteral("The database server kept the save after all: %1 stored. Nothing was saved "
                                         "again.")
                              .arg(stored)} +
                  road.done);
    EXPECT_FALSE(again.window->isVisible()) << "the window ends as after the kept save";
    EXPECT_EQ(again.nextNumber(), next) << "no number is taken";
  } else {
    EXPECT_EQ(script->texts(),
              QStringList{QStringLiteral("The database server kept the earlier save after all: %1 stored. The entry "
                                         "on the screen is another one and was not saved: Save now stores it as a new "
                                         "one.")
                              .arg(stored)});
    EXPECT_TRUE(again.window->isVisible()) << "the entry on the screen stays for the next save";
  }
  EXPECT_EQ(scalar(again.storedLines, {number}), kept) << "the kept save, stored once";
  if (again.window->isVisible()) again.close();
  codes = {QStringLiteral("WC001")};
}

TEST_F(SameEntry, ASaveKeptAfterAllIsTheSameEntryHoweverTheDoctorsNameWasWritten) {
  const struct {
    const char* name;
    Road road;
    Doctor first, then;  // the doctor as the held save and as the later one had it
    QString code;        // the doctor's code, and the name each way of filling it writes
    QStringList names;
    bool same;
  } rows[] = {
      {"in-patient, the admission's doctor both times", kInPatient, Doctor::AsOpened, Doctor::AsOpened, "D003",
       {"GONZALES, TERESA", "GONZALES, TERESA"}, true},
      {"in-patient, the admission's doctor, then from the list", kInPatient, Doctor::AsOpened, Doctor::FromList,
       "D003", {"GONZALES, TERESA", "GONZALES, TERESA LIM"}, true},
      {"in-patient, the admission's doctor, then its code typed again", kInPatient, Doctor::AsOpened,
       Doctor::CodeTab, "D003", {"GONZALES, TERESA", "DR. GONZALES,TERESA LIM"}, true},
      {"out-patient, the code's doctor, then from the list", kOutPatient, Doctor::AsOpened, Doctor::FromList, "D001",
       {"DR. SANTIAGO,ELENA RAMOS", "SANTIAGO, ELENA RAMOS"}, true},
      {"cashier, the code's doctor, then from the list", kCashier, Doctor::AsOpened, Doctor::FromList, "D001",
       {"DR. SANTIAGO,ELENA RAMOS", "SANTIAGO, ELENA RAMOS"}, true},
      {"assessment, the code's doctor, then its code typed again", kAssessment, Doctor::AsOpened, Doctor::CodeTab,
       "D001", {"DR. SANTIAGO,ELENA RAMOS", "DR. SANTIAGO,ELENA RAMOS"}, true},
      {"out-patient, no doctor's code and the same name", kOutPatient, Doctor::NoCodeAbad, Doctor::NoCodeAbad, "0",
       {"DR. ABAD, ROSA", "DR. ABAD, ROSA"}, true},
      {"out-patient, no doctor's code and another name", kOutPatient, Doctor::NoCodeAbad, Doctor::NoCodeReyes, "0",
       {"DR. ABAD, ROSA", "DR. REYES, ANA"}, false},
      {"assessment, no doctor's code and another name", kAssessment, Doctor::NoCodeAbad, Doctor::NoCodeReyes, "0",
       {"DR. ABAD, ROSA", "DR. REYES, ANA"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto doctor = [&](Doctor how, const QString& name) {
      return Typed{{QStringLiteral("WC001")}, [&, how, name](const Window& w) {
                     fillDoctor(*script, w, how, row.code);
                     EXPECT_EQ(w.doctorID->text() + ' ' + w.doctor->text(), row.code + ' ' + name);
                   }};
    };
    saveAgain(row.road, doctor(row.first, row.names[0]), doctor(row.then, row.names[1]), row.same,
              QStringLiteral("WC WC001"));
  }
}

// The lines of an entry are told by what they store, not by their order in the grid: the same
// lines typed again in another order end as the kept save, on every charge grid. A line typed
// twice is two lines.
TEST_F(SameEntry, TheSameLinesInAnotherOrderAreTheSameEntry) {
  const struct {
    const char* name;
    Road road;
    QStringList first, then;  // the lines' codes, each x 1, as the held save and the later one had them
    bool same;
  } rows[] = {
      {"in-patient", kInPatient, {"WC002", "WC003"}, {"WC003", "WC002"}, true},
      {"out-patient", kOutPatient, {"WC002", "WC003"}, {"WC003", "WC002"}, true},
      {"cashier", kCashier, {"WC002", "WC003"}, {"WC003", "WC002"}, true},
      {"assessment", kAssessment, {"WC002", "WC003"}, {"WC003", "WC002"}, true},
      {"in-patient, a supply twice and then once", kInPatient, {"CS 1002", "CS 1002"}, {"CS 1002"}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QStringList kept;
    for (const QString& line : row.first) kept << (line.contains(QLatin1Char(' ')) ? line : QStringLiteral("WC ") + line);
    saveAgain(row.road, {row.first}, {row.then}, row.same, kept.join(QStringLiteral("; ")));
  }
}

}  // namespace
