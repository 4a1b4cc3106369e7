// A save whose commit went unanswered is held for its patient until the server can tell what
// became of it. The entry typed again is the same entry when it stores the same thing: the
// lines and the doctor by code, however the doctor's name came into its box (the admission, the
// doctor list, the code box), so once the server says that it kept the held save the window
// ends as after that save and nothing is stored twice. A doctor without a code ("0") is told
// by the name typed.
#include <gtest/gtest.h>

#include "platform/db/DbError.h"
#include "platform/db/RecordingConnection.h"
#include "shell/Globals.h"
#include "tests/requests/SavingWindows.h"
#include "tests/support/PickLists.h"

using namespace testing_support;

namespace {

// The clerk's connection, on which the answer to the next commit is lost once armed: the save
// lands, and the server, asked afterwards, says that it kept it.
class LostCommit : public db::RecordingConnection {
 public:
  using RecordingConnection::RecordingConnection;
  void loseNextCommit() { lose_ = true; }
  void commitTransaction() override {
    RecordingConnection::commitTransaction();
    if (!lose_ || transactionDepth() > 0) return;
    lose_ = false;
    throw db::CommitInDoubt(QStringLiteral("db1"), QStringLiteral("the link dropped"), "748", 51);
  }
  Outcome outcome(const db::CommitInDoubt&) override { return Outcome::Kept; }

 private:
  bool lose_ = false;
};

class SameEntry : public SavingWindowTest {
 protected:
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

TEST_F(SameEntry, ASaveKeptAfterAllIsTheSameEntryHoweverTheDoctorsNameWasWritten) {
  const QString kept =
      QStringLiteral("The database server kept the save after all: %1 stored. Nothing was saved again.");
  const QString keptEarlier = QStringLiteral(
      "The database server kept the earlier save after all: %1 stored. The entry on the screen is another one and was "
      "not saved: Save now stores it as a new one.");
  const struct {
    const char* name;
    SavingWindowTest::Window (SameEntry::*open)();
    Doctor first, then;  // the doctor as the held save and as the later one had it
    QString code;        // the doctor's code, and the name each way of filling it writes
    QStringList names;
    QString stored;      // what the doubt names, %1 the number the held save took
    QStringList done;    // the window's words after a save
    bool same;
  } rows[] = {
      {"in-patient, the admission's doctor both times", &SameEntry::inPatient, Doctor::AsOpened, Doctor::AsOpened,
       "D003", {"GONZALES, TERESA", "GONZALES, TERESA"},
       "the requests under charge slip %1 for AQUINO, LORNA DIAZ were", {"Saving completed..."}, true},
      {"in-patient, the admission's doctor, then from the list", &SameEntry::inPatient, Doctor::AsOpened,
       Doctor::FromList, "D003", {"GONZALES, TERESA", "GONZALES, TERESA LIM"},
       "the requests under charge slip %1 for AQUINO, LORNA DIAZ were", {"Saving completed..."}, true},
      {"in-patient, the admission's doctor, then its code typed again", &SameEntry::inPatient, Doctor::AsOpened,
       Doctor::CodeTab, "D003", {"GONZALES, TERESA", "DR. GONZALES,TERESA LIM"},
       "the requests under charge slip %1 for AQUINO, LORNA DIAZ were", {"Saving completed..."}, true},
      {"out-patient, the code's doctor, then from the list", &SameEntry::outPatient, Doctor::AsOpened,
       Doctor::FromList, "D001", {"DR. SANTIAGO,ELENA RAMOS", "SANTIAGO, ELENA RAMOS"},
       "the requests under charge slip %1 for ESPIRITU were", {"Requests have been saved."}, true},
      {"cashier, the code's doctor, then from the list", &SameEntry::cashier, Doctor::AsOpened, Doctor::FromList,
       "D001", {"DR. SANTIAGO,ELENA RAMOS", "SANTIAGO, ELENA RAMOS"},
       "the requests under charge slip %1 for NAVARRO were", {"Requests have been saved."}, true},
      {"assessment, the code's doctor, then its code typed again", &SameEntry::assessment, Doctor::AsOpened,
       Doctor::CodeTab, "D001", {"DR. SANTIAGO,ELENA RAMOS", "DR. SANTIAGO,ELENA RAMOS"},
       "the assessment %1 for NAVARRO, LIZA PEREZ was", {}, true},
      {"out-patient, no doctor's code and the same name", &SameEntry::outPatient, Doctor::NoCodeAbad,
       Doctor::NoCodeAbad, "0", {"DR. ABAD, ROSA", "DR. ABAD, ROSA"},
       "the requests under charge slip %1 for ESPIRITU were", {"Requests have been saved."}, true},
      {"out-patient, no doctor's code and another name", &SameEntry::outPatient, Doctor::NoCodeAbad,
       Doctor::NoCodeReyes, "0", {"DR. ABAD, ROSA", "DR. REYES, ANA"},
       "the requests under charge slip %1 for ESPIRITU were", {"Requests have been saved."}, false},
      {"assessment, no doctor's code and another name", &SameEntry::assessment, Doctor::NoCodeAbad,
       Doctor::NoCodeReyes, "0", {"DR. ABAD, ROSA", "DR. REYES, ANA"}, "the assessment %1 for NAVARRO, LIZA PEREZ was",
       {}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The save whose answer is lost: held, the entry stays.
    const Window first = (this->*row.open)();
    fillDoctor(*script, first, row.first, row.code);
    EXPECT_EQ(first.doctorID->text() + ' ' + first.doctor->text(), row.code + ' ' + row.names[0]);
    const QString number = first.nextNumber();
    const QString stored = row.stored.arg(number);
    lost->loseNextCommit();
    script->messages.clear();
    QTest::mouseClick(first.save, Qt::LeftButton);
    ASSERT_EQ(script->texts().size(), 1) << script->texts().join('|').toStdString();
    EXPECT_TRUE(script->texts()[0].endsWith(
        QStringLiteral("Look whether %1 stored. Until the database server can tell whether it kept the save, Save asks "
                       "it again and stores nothing.")
            .arg(stored)))
        << script->texts()[0].toStdString();
    EXPECT_TRUE(first.window->isVisible()) << "the entry stays";
    first.close();
    const QString next = first.nextNumber();

    // The entry typed again, the doctor filled another way.
    const Window again = (this->*row.open)();
    fillDoctor(*script, again, row.then, row.code);
    EXPECT_EQ(again.doctorID->text() + ' ' + again.doctor->text(), row.code + ' ' + row.names[1]);
    script->messages.clear();
    QTest::mouseClick(again.save, Qt::LeftButton);
    if (row.same) {
      EXPECT_EQ(script->texts(), QStringList{kept.arg(stored)} + row.done);
      EXPECT_FALSE(again.window->isVisible()) << "the window ends as after the kept save";
      EXPECT_EQ(again.nextNumber(), next) << "no number is taken";
    } else {
      EXPECT_EQ(script->texts(), QStringList{keptEarlier.arg(stored)});
      EXPECT_TRUE(again.window->isVisible()) << "the entry on the screen stays for the next save";
    }
    EXPECT_EQ(scalar(again.storedLines, {number}), QStringLiteral("WC WC001")) << "the kept save, stored once";
    if (again.window->isVisible()) again.close();
  }
}

}  // namespace
