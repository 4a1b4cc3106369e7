// A save that changes a stored record (a schedule, a walk-in's details, a result, a master-file
// entry), whose commit went unanswered and which the server kept after all: another entry of the
// same record typed meanwhile is not saved, the user is told that the button now stores the
// change, the entry stays on the screen, and the next press stores it over the kept save.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "app/Registration.h"
#include "cash/assessment/frmScheduling.h"
#include "components/editor/OstrelTextbox.h"
#include "films/frmBuildFormFormats.h"
#include "films/frmExamBuild.h"
#include "films/frmInterpretBuild.h"
#include "platform/ui/ListGrid.h"
#include "requests/frmWalkInUpdate.h"
#include "results/road/frmEntry.h"
#include "results/road/frmRetrieve.h"
#include "shell/StoredProcs.h"
#include "shell/UserRights.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/LostCommit.h"
#include "ui_frmBuildFormFormats.h"
#include "ui_frmEntry.h"
#include "ui_frmExamBuild.h"
#include "ui_frmInterpretBuild.h"
#include "ui_frmRetrieve.h"
#include "ui_frmScheduling.h"
#include "ui_frmWalkInUpdate.h"

using namespace testing_support;

namespace {

// The demo data, every window registered, the department's default radiologist loaded as at
// start-up, and the clerk on a connection that loses the answer to a commit when told to.
class KeptSave : public AssessmentTest {
 protected:
  void SetUp() override {
    AssessmentTest::SetUp();
    app::registerSubsystems();
    StoredProcs::LoadDefaultRadiologist();
    lost = std::make_shared<LostCommit>(db->conn);
    Globals::gobjUser->signIn(lost, user::Employee{QStringLiteral("tester"), QStringLiteral("9001"),
                                                   QStringLiteral("TINA TESTER"), QStringLiteral("TST")});
  }
  // Every opener registered for the shell is removed before the base teardown, so the next test
  // registers its windows afresh through `app::registerSubsystems`.
  void TearDown() override {
    for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    AssessmentTest::TearDown();
  }
  // Shared with the signed-in clerk, so `loseNextCommit` and `loseCommit` on it decide which of
  // the windows' later commits have their answers lost.
  std::shared_ptr<LostCommit> lost;
};

// Types `text` over what `box` holds, as a user who selects it all first.
void retype(QWidget* box, const QString& text) {
  // The focus is set first so that Ctrl+A and the typed keys go to the widget holding the focus,
  // not to `box` directly. Ctrl+A selects everything already there, so the typed text replaces it.
  box->setFocus();
  QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), text);
}

// Chooses the row of a master file's list whose code (column 1) is `code`.
void chooseListed(QTableWidget* grid, const QString& code) {
  // Data rows are scanned in order and the first row whose column 1 matches becomes current, so a
  // duplicate code picks the upper row. If nothing matches, a failure is recorded but the test
  // goes on with the list's current row unchanged.
  for (int row = 0; row < ui::listgrid::dataRows(grid); ++row)
    if (ui::listgrid::text(grid, row, 1) == code) return grid->setCurrentCell(row, 1);
  ADD_FAILURE() << qPrintable(code) << " is not listed";
}

// A window on the record, the first entry typed: its Save, what types another entry of the
// same record, and whether the window still shows that other entry.
struct ShownEntry {
  // Pressed three times by the test's loop: the save whose answer is lost, the save of the other
  // entry, and the save that stores it.
  QAbstractButton* save;
  // Types the second entry over the first one in the same window, without reloading the record.
  std::function<void()> typeAnother;
  // Checked after the second press to prove that the window neither cleared nor reloaded the
  // record.
  std::function<bool()> showsAnother;
};
using EntryRoad = std::function<void(const ShownEntry&)>;

// Each row below opens one window, types a first entry and hands a `ShownEntry` to the loop's
// road. The road then presses Save three times with different outcomes: the lost answer, the
// refused second entry, and the stored change.
TEST_F(KeptSave, AnotherEntryOfARecordTheSaveChangesIsToldAsTheChangeAndStoredByTheNextPress) {
  // Runs a single-value query with bound values against the test database; `scalar` returns the
  // result as a string, which the rows compare against.
  const auto q = [this](const char* sql, const QVariantList& values) { return scalar(QLatin1String(sql), values); };
  // Rows run in order against one database. Each row states the record's value before the first
  // save, after the kept save, and after the change.
  const struct Row {
    const char* name;
    std::function<void(const EntryRoad&)> open;  // brings the window to its Save and walks `road` there
    std::function<QString()> stored;             // what the database holds for the record
    QString before, kept, changed;  // before the saves, after the kept one, after the other entry's
    QString what;                   // what the doubt names
    QStringList told;               // the window's words after a save
  } rows[] = {
      {"a loaded schedule",
       [&](const EntryRoad& road) {
         // The window is a singleton. It must be loaded before it is shown, and `unload` at the
         // end of the lambda frees it for any later use.
         auto& w = cash::assessment::frmScheduling::instance();
         w.ensureLoaded();
         showActive(&w);
         // Setting 13 December and pressing Go lists that day's schedules in `grdSchedule`.
         w.ui->dtDate->setDate(QDate(2026, 12, 13));
         w.ui->cmdGo->click();
         // Grid rows count from 1 because row 0 of the `FlexGrid` is its heading, while
         // `clickCell` and `item` take Qt numbering, hence `r - 1`. Column 4 holds the ID number.
         // The loop does not stop at a match, so every row with O2600502 is clicked and
         // double-clicked.
         const ui::FlexGrid* g = w.ui->grdSchedule;
         for (int r = 1; r < g->rows(); ++r)
           if (g->textMatrix(r, 4) == QLatin1String("O2600502")) {
             clickCell(w.ui->grdSchedule, r - 1, 1);
             QTest::mouseDClick(w.ui->grdSchedule->viewport(), Qt::LeftButton, {},
                                w.ui->grdSchedule->visualItemRect(w.ui->grdSchedule->item(r - 1, 1)).center());
           }
         // The double-click loads the schedule into the entry fields. Without it, Save would have
         // no stored record to change.
         EXPECT_EQ(w.ui->txtIdNum->text(), QStringLiteral("O2600502")) << "the schedule is loaded";
         // The first entry moves the stored 09:00 schedule to 10:30, which is the value the kept
         // save leaves in the table.
         w.ui->cmdAdd->click();
         w.ui->dtSchedTime->setTime(QTime(10, 30));
         // The other entry is 11:00. `showsAnother` checks both the ID number and the time, so a
         // window that reloaded the record or cleared it fails the check.
         road({w.ui->cmdSave, [&] { w.ui->dtSchedTime->setTime(QTime(11, 0)); },
               [&] { return w.ui->txtIdNum->text() == "O2600502" && w.ui->dtSchedTime->time() == QTime(11, 0); }});
         // Runs after the road has made all three presses.
         w.unload();
       },
       [=] {
         // The schedules are joined with '; ', so a second schedule for the same patient and
         // examination would show up and break the single-value comparison.
         return q("SELECT group_concat(SchedDate || ' ' || SchedTime, '; ') FROM RADIOLOGY..tbRadioSchedule "
                  "WHERE IDNum = ? AND ItemID = ?",
                  {QStringLiteral("O2600502"), QStringLiteral("MS002")});
       },
       "2026-12-13 09:00:00", "2026-12-13 10:30:00", "2026-12-13 11:00:00",
       "the schedule of examination MS002 for ESPIRITU, MARIBEL CHUA",
       {"Record Successfully Saved."}},
      {"the walk-in update",
       [&](const EntryRoad& road) {
         auto& w = requests::frmWalkInUpdate::instance();
         w.ensureLoaded();
         showActive(&w);
         // Index 1 of the search box and W1002 typed with Enter find the walk-in; Edit then makes
         // the name fields writable.
         w.ui->cboSearchBy->setCurrentIndex(1);
         w.ui->txtSearch->setFocus();
         typeEnter(w.ui->txtSearch, QStringLiteral("W1002"));
         w.ui->cmdEdit->click();
         retype(w.ui->txtFirstName, QStringLiteral("gracia"));
         // The name is typed in lower case but checked as "GRACIELA", and the stored values are
         // upper case too, so the box holds what it is given in upper case.
         road({w.ui->cmdSave, [&] { retype(w.ui->txtFirstName, QStringLiteral("graciela")); },
               [&] { return w.ui->txtFirstName->text() == "GRACIELA"; }});
         w.unload();
       },
       [=] {
         return q("SELECT FirstName FROM PATIENT_DATA..tbCashPatient WHERE HospNum = ?", {QStringLiteral("W1002")});
       },
       "GRACE", "GRACIA", "GRACIELA", "the update of walk-in patient W1002 for OCAMPO, GRACIA SANTOS",
       {"Patient's information has been updated."}},
      {"a structured result form",
       [&](const EntryRoad& road) {
         // The form for request 41001 opens through the script, and the callback runs while the
         // form is shown. The table has no result for the request, which is why `before` is empty.
         rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41001"),
                                 [&](resultforms::ResultForm& f) {
                                   const auto impression = [&](const QString& text) {
                                     // The diagnosis editor sits on a page of `tabResult`. That
                                     // page is brought forward before typing so the editor can
                                     // take the focus `retype` gives it.
                                     f.tabResult->setCurrentIndex(f.pageOf(f.rtfDiagnosis));
                                     retype(f.rtfDiagnosis, text);
                                   };
                                   impression(QStringLiteral("SINGLE LIVE FETUS"));
                                   // `typeAnother` copies `impression`, which still refers to `f`,
                                   // so it types into the same form when the road calls it.
                                   road({f.cmdSave, [=] { impression(QStringLiteral("TWIN GESTATION")); },
                                         [&] {
                                           return f.txtTransNo->text() == "41001" &&
                                                  f.rtfDiagnosis->MainText() == "TWIN GESTATION";
                                         }});
                                 });
       },
       [=] { return q("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {41001}); },
       "", "SINGLE LIVE FETUS", "TWIN GESTATION", "the result of request 41001 for CASTILLO, JOANNA REYES",
       {}},
      {"free-text result entry",
       [&](const EntryRoad& road) {
         // `drive` is given the window's name, what to do in it once it is shown active, and the
         // shell call that opens it.
         script->drive(QStringLiteral("frmEntry"), shownActive<frmEntry>([&](frmEntry& w) {
                         w.ui->txtSname->setFocus();
                         // Entering 6 in the name box loads request 6, which puts "6" in
                         // `txtTransNo`; `showsAnother` checks that value.
                         typeEnter(w.ui->txtSname, QStringLiteral("6"));
                         retype(w.ui->txtInterpret, QStringLiteral("NORMAL UTERUS."));
                         road({w.ui->cmdSave, [&] { retype(w.ui->txtInterpret, QStringLiteral("SMALL MYOMA.")); },
                               [&] {
                                 return w.ui->txtTransNo->text() == "6" &&
                                        w.ui->txtInterpret->toPlainText() == "SMALL MYOMA.";
                               }});
                         // Loading the request left the name box read-only; it is made writable
                         // only so it can be cleared before the window closes.
                         w.ui->txtSname->setReadOnly(false);
                         w.ui->txtSname->clear();  // nothing to abandon
                         w.unload();
                       }),
                       [] { shell::open(shell::opener::frmEntry); });
       },
       [=] { return q("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {6}); },
       "", "NORMAL UTERUS.", "SMALL MYOMA.", "the result of request 6 for DOMINGO, PATRICIA SY",
       {}},
      {"result correction",
       [&](const EntryRoad& road) {
         // The window opens on request 35102, passed as the opener's RequestNum. The remarks are
         // the only field typed, and the stored remarks start empty.
         script->drive(QStringLiteral("frmRetrieve"), shownActive<frmRetrieve>([&](frmRetrieve& w) {
                         retype(w.ui->rtfRemarks, QStringLiteral("SEEN AGAIN."));
                         road({w.ui->cmdSave, [&] { retype(w.ui->rtfRemarks, QStringLiteral("SEEN TWICE.")); },
                               [&] { return w.isVisible() && w.ui->rtfRemarks->toPlainText() == "SEEN TWICE."; }});
                         // Guarded because the window may already have unloaded itself.
                         if (w.isLoaded()) w.unload();
                       }),
                       [] { shell::open(shell::opener::frmRetrieve, {{QStringLiteral("RequestNum"), 35102}}); });
       },
       [=] { return q("SELECT ifnull(Remarks, '') FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?", {35102}); },
       "", "SEEN AGAIN.", "SEEN TWICE.", "the correction of the result of request 35102 for DOMINGO, PATRICIA SY",
       {}},
      {"a coded interpretation edited",
       [&](const EntryRoad& road) {
         script->drive(QStringLiteral("frmInterpretBuild"), shownActive<frmInterpretBuild>([&](frmInterpretBuild& w) {
                         // Selecting WC0003 in the list and pressing Edit puts its code in
                         // `txtCode` and makes the interpretation editable.
                         chooseListed(w.ui->grdTable, QStringLiteral("WC0003"));
                         w.ui->cmdEdit->click();
                         retype(w.ui->txtInterpretation, QStringLiteral("A MYOMA."));
                         road({w.ui->cmdSave, [&] { retype(w.ui->txtInterpretation, QStringLiteral("TWO MYOMAS.")); },
                               [&] {
                                 return w.ui->txtCode->text() == "WC0003" &&
                                        w.ui->txtInterpretation->toPlainText() == "TWO MYOMAS.";
                               }});
                         w.unload();
                       }),
                       [] { shell::open(shell::opener::frmInterpretBuild); });
       },
       [=] {
         // The stored interpretation before the saves runs over two lines, so the comparison
         // includes its newline.
         return q("SELECT Interpretation FROM RADIOLOGY..tbOBInterpretation WHERE Code = ?",
                  {QStringLiteral("WC0003")});
       },
       "ENLARGED UTERUS WITH AN INTRAMURAL MYOMA.\nBOTH OVARIES ARE UNREMARKABLE.", "A MYOMA.", "TWO MYOMAS.",
       "the interpretation WC0003",
       {"The entry has been saved."}},
      {"an examination edited",
       [&](const EntryRoad& road) {
         script->drive(QStringLiteral("frmExamBuild"), shownActive<frmExamBuild>([&](frmExamBuild& w) {
                         // Selecting WC001 and pressing Edit loads the examination; rate A is 1200
                         // before the saves.
                         chooseListed(w.ui->grdTable, QStringLiteral("WC001"));
                         w.ui->cmdEdit->click();
                         retype(w.ui->txtRateA, QStringLiteral("1350"));
                         road({w.ui->cmdSave, [&] { retype(w.ui->txtRateA, QStringLiteral("1400")); },
                               [&] { return w.ui->txtExamID->text() == "WC001" && w.ui->txtRateA->text() == "1400"; }});
                         w.unload();
                       }),
                       [] { shell::open(shell::opener::frmExamBuild); });
       },
       [=] {
         // The rate is cast to an integer so the stored value compares as "1350" rather than in a
         // decimal form.
         return q("SELECT CAST(RateA AS INTEGER) FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ?",
                  {QStringLiteral("WC001")});
       },
       "1200", "1350", "1400", "the examination WC001",
       {"The entry has been saved."}},
      {"an examination's result format",
       [&](const EntryRoad& road) {
         script->drive(QStringLiteral("frmBuildFormFormats"),
                       shownActive<frmBuildFormFormats>([&](frmBuildFormFormats& w) {
                         // Entering the examination ID loads its result format, which starts as
                         // "O".
                         w.ui->txtExamID->setFocus();
                         typeEnter(w.ui->txtExamID, QStringLiteral("WC001"));
                         retype(w.ui->txtFormatID, QStringLiteral("13"));
                         road({w.ui->cmdSave, [&] { retype(w.ui->txtFormatID, QStringLiteral("5")); },
                               [&] { return w.ui->txtExamID->text() == "WC001" && w.ui->txtFormatID->text() == "5"; }});
                         w.unload();
                       }),
                       [] { shell::open(shell::opener::frmBuildFormFormats); });
       },
       [=] {
         // The format is looked up by department WC and examination WC001, matching the ID typed
         // into the window.
         return q("SELECT FormType FROM RADIOLOGY..tbRadioExamFormFormats WHERE DepartmentID = ? AND ExamID = ?",
                  {QStringLiteral("WC"), QStringLiteral("WC001")});
       },
       "O", "13", "5", "the result format of examination WC001",
       {"Record Saved."}},
  };
  // `stored` is checked before the window opens, so a row that a previous row changed fails here
  // rather than later.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.stored(), row.before);
    row.open([&](const ShownEntry& entry) {
      // Save, and the answer to its commit lost: the doubt is told, and the server kept the save.
      lost->loseNextCommit();
      // Cleared before each press so `texts()` holds only the boxes that press raised.
      script->messages.clear();
      QTest::mouseClick(entry.save, Qt::LeftButton);
      // Exactly one box is expected. The join of all texts is printed on failure so any extra box
      // can be seen.
      EXPECT_EQ(script->texts().size(), 1) << script->texts().join(QStringLiteral("\n---\n")).toStdString();
      const QString doubt = script->texts().value(0);
      // Only the end of the box is checked, because what comes before it is the connection's error
      // text. The sentence must name the record as `row.what` gives it.
      EXPECT_TRUE(doubt.endsWith(QStringLiteral("\n\nLook whether ") + row.what +
                                 QStringLiteral(" was stored. Until the database server can tell whether it kept "
                                                "the save, Save asks it again and stores nothing.")))
          << doubt.toStdString();
      // The database already holds the first entry, even though the window was not told that the
      // save succeeded.
      EXPECT_EQ(row.stored(), row.kept) << "the server kept it";

      // Another entry of the same record, and Save.
      entry.typeAnother();
      script->messages.clear();
      // This press finds that the server kept the earlier save and refuses to store the different
      // entry on the screen. Only that single box is expected.
      QTest::mouseClick(entry.save, Qt::LeftButton);
      EXPECT_EQ(script->texts(),
                QStringList{QStringLiteral("The database server kept the earlier save after all: ") + row.what +
                            QStringLiteral(" was stored. The entry on the screen is another one and was not saved: "
                                           "Save now stores the change.")});
      EXPECT_TRUE(entry.showsAnother()) << "the entry stays on the screen";
      // The table still holds the kept entry, not the second one.
      EXPECT_EQ(row.stored(), row.kept) << "nothing more was stored";

      // Save again: the change is stored, as any save of the window.
      script->messages.clear();
      // With the doubt resolved, this press behaves like any save of the window. `told` is empty
      // for the three result windows, which raise no box on saving.
      QTest::mouseClick(entry.save, Qt::LeftButton);
      EXPECT_EQ(script->texts(), row.told);
      EXPECT_EQ(row.stored(), row.changed);
    });
  }
}

// A step that commits on its own after the result was stored (the print record of Save/Print,
// of Verify/Print and of the correction's Print; a verification added to a save the server
// kept after all), or a save of a result window whose own commit goes unanswered: the box names
// the button, the patient and what to look for (what that commit stored: the result, its
// correction, its verification), and nothing is stored twice.
TEST_F(KeptSave, AStepAfterTheSaveWhoseCommitIsInDoubtSaysWhatIsInDoubt) {
  // Grants right 6 so the Verify buttons work; it is cleared after the loop so later tests start
  // without it.
  UserRights::setHeld({QStringLiteral("6")});  // the verification right
  // The error text that a commit in doubt carries for a server named db1. Every expected box
  // embeds it verbatim.
  const QString lostWords = db::CommitInDoubt::text(QStringLiteral("db1"), QStringLiteral("the link dropped"));
  const auto q = [this](const char* sql, const QVariantList& values) { return scalar(QLatin1String(sql), values); };
  // Joins result, remarks and verifier with '|', with nulls as empty. For example, "NORMAL
  // UTERUS.||9001" is a verified result without remarks.
  const auto resultOf = [&](int request) {
    return q("SELECT ifnull(Result, '') || '|' || ifnull(Remarks, '') || '|' || ifnull(VerifyByID, '') "
             "FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?",
             {request});
  };
  // The request number is bound as a string, the form in which the print table's column is
  // compared here.
  const auto printRecords = [&](int request) {
    return q("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResultPrint WHERE RequestNum = ?", {QString::number(request)});
  };
  // Counts log entries whose activity starts with `action` and ends with the patient numbers
  // HOSPNUM:100003; IDNUM:O2600501, so a repeated save would count 2.
  const auto logged = [&](const char* action) {
    return q("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog WHERE Activity LIKE ?",
             {QLatin1String(action) + QStringLiteral("%HOSPNUM:100003; IDNUM:O2600501")});
  };
  // The free-text entry on request 6 with its result typed, `fn` pressing its buttons.
  const auto entry = [&](const std::function<void(frmEntry&)>& fn) {
    // Every row using this helper loads request 6 and types the same result, so the stored result
    // stays "NORMAL UTERUS." whatever row runs.
    script->drive(QStringLiteral("frmEntry"), shownActive<frmEntry>([&](frmEntry& w) {
                    w.ui->txtSname->setFocus();
                    typeEnter(w.ui->txtSname, QStringLiteral("6"));
                    retype(w.ui->txtInterpret, QStringLiteral("NORMAL UTERUS."));
                    fn(w);
                    // A button may close the window. The cleanup below runs only while the window
                    // is still loaded.
                    if (!w.isLoaded()) return;
                    w.ui->txtSname->setReadOnly(false);
                    w.ui->txtSname->clear();  // nothing to abandon
                    w.unload();
                  }),
                  [] { shell::open(shell::opener::frmEntry); });
  };
  // The correction of request 35102, its result `verified` or not and without remarks, then its
  // remarks typed, `fn` pressing its buttons.
  const auto correction = [&](bool verified, const std::function<void(frmRetrieve&)>& fn) {
    // Each correction row first resets request 35102 by clearing its remarks and setting or
    // clearing the verifier 9001 and the verify date. This keeps an earlier row's verification
    // from leaking into the next one.
    db->conn->execute(db::Statement::sql(
        QStringLiteral(
            "UPDATE RADIOLOGY..tbOBULResult SET VerifyByID = ?, VerifyDate = ?, Remarks = '' WHERE RequestNum = ?"),
        {verified ? QVariant(QStringLiteral("9001")) : QVariant(), verified ? QVariant(QStringLiteral("2026-12-12")) : QVariant(),
         35102}));
    script->drive(QStringLiteral("frmRetrieve"), shownActive<frmRetrieve>([&](frmRetrieve& w) {
                    // A verified result is only printed, so remarks are typed only for the
                    // unverified case.
                    if (!verified) retype(w.ui->rtfRemarks, QStringLiteral("SEEN AGAIN."));
                    fn(w);
                    if (w.isLoaded()) w.unload();
                  }),
                  [] { shell::open(shell::opener::frmRetrieve, {{QStringLiteral("RequestNum"), 35102}}); });
  };
  // Presses `button` with the answer to the `nth` commit from then on lost.
  const auto pressLosing = [&](QAbstractButton* button, int nth) {
    // The counting starts at this press. With nth 2, the first commit (the result) is answered and
    // the second (the print record) loses its answer.
    lost->loseCommit(nth);
    QTest::mouseClick(button, Qt::LeftButton);
  };
  // Save, its commit unanswered; then `verify`, the verification's commit unanswered; then
  // `verify` again.
  const auto verifyAfterAKeptSave = [&](QAbstractButton* save, QAbstractButton* verify) {
    // The save's answer is lost while the server keeps it. Its doubt box is then cleared, so
    // `told` starts with what Verify says.
    pressLosing(save, 1);
    script->messages.clear();
    // The first Verify press finds that the save was kept, tells so, and then loses the answer to
    // its own verification commit. That gives two boxes; the second press reports that the
    // verification was kept.
    pressLosing(verify, 1);
    QTest::mouseClick(verify, Qt::LeftButton);
  };
  // %1 is the button, and %2 is the request with its patient.
  const QString printed = QStringLiteral("The result was saved, but it was not printed.\n\n") + lostWords +
                          QStringLiteral("\n\nLook whether %1 stored the print record of the result of request %2.");
  // What a commit stored, as the box names it: "%1 was stored", "%1 were stored".
  const QString keptAfterAll =
      QStringLiteral("The database server kept the save after all: %1. Nothing was saved again.");
  // %1 is what the commit stored, and %2 is the button that will ask again.
  const QString held = lostWords + QStringLiteral(
                                       "\n\nLook whether %1. Until the database server can tell whether "
                                       "it kept the save, %2 asks it again and stores nothing.");
  // Builds the singular form; the rows that store a result and its verification in one commit
  // spell out "were stored" instead.
  const auto was = [](const QString& what) { return what + QStringLiteral(" was stored"); };
  const QString on6 = QStringLiteral("6 for DOMINGO, PATRICIA SY");
  const QString on35102 = QStringLiteral("35102 for DOMINGO, PATRICIA SY");
  const QString result41001 = QStringLiteral("the result of request 41001 for CASTILLO, JOANNA REYES");
  const QString correction35102 = QStringLiteral("the correction of the result of request ") + on35102;
  // The button pressed with its own commit unanswered, then pressed again.
  const auto pressedTwice = [&](QAbstractButton* button) {
    // Loses the answer to this button's first commit, then presses again, so the second press must
    // find the commit kept and not store it again.
    pressLosing(button, 1);
    QTest::mouseClick(button, Qt::LeftButton);
  };
  // `told` lists every box the walk raised, in order. `stored` must read `expected` afterwards,
  // which shows that nothing was stored twice.
  const struct Row {
    const char* name;
    std::function<void()> walk;
    QStringList told;
    std::function<QString()> stored;
    QString expected;
  } rows[] = {
      {"free-text entry, Save/Print",
       [&] { entry([&](frmEntry& w) { pressLosing(w.ui->cmdPrint, 2); }); },
       {printed.arg(QStringLiteral("Save/Print"), on6)},
       [&] { return resultOf(6) + QLatin1Char(' ') + printRecords(6); },
       "NORMAL UTERUS.|| 1"},
      {"free-text entry, Verify/Print",
       [&] { entry([&](frmEntry& w) { pressLosing(w.ui->cmdVerifyPrint, 2); }); },
       {printed.arg(QStringLiteral("Verify/Print"), on6)},
       [&] { return resultOf(6) + QLatin1Char(' ') + printRecords(6); },
       "NORMAL UTERUS.||9001 1"},
      {"result correction, Save/Print",
       [&] { correction(false, [&](frmRetrieve& w) { pressLosing(w.ui->cmdPrint, 2); }); },
       {printed.arg(QStringLiteral("Save/Print"), on35102)},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1) + QLatin1Char(' ') + printRecords(35102); },
       "SEEN AGAIN.| 1"},
      {"result correction, Print",
       [&] {
         correction(true, [&](frmRetrieve& w) {
           // `cmdPriny1` is the Print button that a verified result shows instead of Save.
           EXPECT_TRUE(w.ui->cmdPriny1->isVisible()) << "Print, for a verified result";
           // Print commits only the print record, so that commit is the first one and its answer
           // is lost.
           pressLosing(w.ui->cmdPriny1, 1);
         });
       },
       {QStringLiteral("The result was not printed.\n\n") + lostWords +
        QStringLiteral("\n\nLook whether Print stored the print record of the result of request ") + on35102 +
        QLatin1Char('.')},
       [&] { return printRecords(35102); },
       "1"},
      {"result correction, Verify/Print",
       [&] { correction(false, [&](frmRetrieve& w) { pressLosing(w.ui->cmdVerifyPrint, 2); }); },
       {printed.arg(QStringLiteral("Verify/Print"), on35102)},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1) + QLatin1Char(' ') + printRecords(35102); },
       "SEEN AGAIN.|9001 1"},
      {"free-text entry, the verification of a kept save",
       [&] {
         // Expects three boxes: the kept result, the verification in doubt, and the kept
         // verification. Request 6 ends verified by 9001 with one print record.
         entry([&](frmEntry& w) { verifyAfterAKeptSave(w.ui->cmdSave, w.ui->cmdVerifyPrint); });
       },
       {keptAfterAll.arg(was(QStringLiteral("the result of request ") + on6)),
        held.arg(was(QStringLiteral("the verification of the result of request ") + on6),
                 QStringLiteral("Verify/Print")),
        keptAfterAll.arg(was(QStringLiteral("the verification of the result of request ") + on6))},
       [&] { return resultOf(6) + QLatin1Char(' ') + printRecords(6); },
       "NORMAL UTERUS.||9001 1"},
      {"result correction, the verification of a kept save",
       [&] {
         correction(false, [&](frmRetrieve& w) { verifyAfterAKeptSave(w.ui->cmdSave, w.ui->cmdVerifyPrint); });
       },
       {keptAfterAll.arg(was(correction35102)),
        held.arg(was(QStringLiteral("the verification of ") + correction35102), QStringLiteral("Verify/Print")),
        keptAfterAll.arg(was(QStringLiteral("the verification of ") + correction35102))},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1) + QLatin1Char(' ') + printRecords(35102); },
       "SEEN AGAIN.|9001 1"},
      {"a structured result form, the verification of a kept save",
       [&] {
         rf_test::openResultForm(*script, QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41001"),
                                 [&](resultforms::ResultForm& f) {
                                   f.tabResult->setCurrentIndex(f.pageOf(f.rtfDiagnosis));
                                   retype(f.rtfDiagnosis, QStringLiteral("SINGLE LIVE FETUS"));
                                   // In this form the verify button reads Print/Verify. Its rows
                                   // end with an "Abandon current entry?" box, and the log counts
                                   // prove one save and one verification.
                                   verifyAfterAKeptSave(f.cmdSave, f.cmdPrintVerify);
                                 });
       },
       {keptAfterAll.arg(was(result41001)), held.arg(was(QStringLiteral("the verification of ") + result41001),
                                                     QStringLiteral("Print/Verify")),
        keptAfterAll.arg(was(QStringLiteral("the verification of ") + result41001)),
        QStringLiteral("Abandon current entry?")},
       [&] { return logged("SAVE RESULT") + QLatin1Char(' ') + logged("PRINT/VERIFY RESULT"); },
       "1 1"},
      {"free-text entry, Verify/Print, the save and its verification",
       [&] {
         // Earlier rows left request 6 verified. Clearing the verifier lets Verify/Print store the
         // result and its verification together in the single commit whose answer is lost.
         db->conn->execute(db::Statement::sql(
             QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET VerifyByID = NULL WHERE RequestNum = ?"), {6}));
         entry([&](frmEntry& w) { pressedTwice(w.ui->cmdVerifyPrint); });
       },
       {held.arg(QStringLiteral("the result of request ") + on6 + QStringLiteral(" and its verification were stored"),
                 QStringLiteral("Verify/Print")),
        keptAfterAll.arg(QStringLiteral("the result of request ") + on6 +
                         QStringLiteral(" and its verification were stored"))},
       [&] { return resultOf(6) + QLatin1Char(' ') + printRecords(6); },
       "NORMAL UTERUS.||9001 1"},
      {"result correction, Save, the correction",
       [&] { correction(false, [&](frmRetrieve& w) { pressedTwice(w.ui->cmdSave); }); },
       {held.arg(was(correction35102), QStringLiteral("Save")), keptAfterAll.arg(was(correction35102))},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1); },
       "SEEN AGAIN.|"},
      {"result correction, Save/Print, the correction",
       [&] { correction(false, [&](frmRetrieve& w) { pressedTwice(w.ui->cmdPrint); }); },
       {held.arg(was(correction35102), QStringLiteral("Save/Print")), keptAfterAll.arg(was(correction35102))},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1) + QLatin1Char(' ') + printRecords(35102); },
       "SEEN AGAIN.| 1"},
      {"result correction, Verify/Print, the correction and its verification",
       [&] { correction(false, [&](frmRetrieve& w) { pressedTwice(w.ui->cmdVerifyPrint); }); },
       {held.arg(correction35102 + QStringLiteral(" and its verification were stored"), QStringLiteral("Verify/Print")),
        keptAfterAll.arg(correction35102 + QStringLiteral(" and its verification were stored"))},
       [&] { return resultOf(35102).section(QLatin1Char('|'), 1) + QLatin1Char(' ') + printRecords(35102); },
       "SEEN AGAIN.|9001 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before each walk so `told` is compared against the whole walk's boxes and nothing
    // from the row before.
    script->messages.clear();
    row.walk();
    EXPECT_EQ(script->texts(), row.told);
    // The expected value holds a single print record or log entry, so a step repeated after its
    // kept commit would show a count of 2.
    EXPECT_EQ(row.stored(), row.expected) << "stored once";
  }
  // Resets the rights set at the start of the test.
  UserRights::setHeld({});
}

}  // namespace
