#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "cash/assessment/frmScheduling.h"
#include "components/user/clsCurrentUser.h"
#include "shell/Globals.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/support/LostCommit.h"
#include "ui_frmScheduling.h"

using namespace testing_support;
using cash::assessment::frmScheduling;

namespace {

class Scheduling : public AssessmentTest {
 protected:
  frmScheduling& scheduling() {
    auto& w = frmScheduling::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // The schedules of a date listed with GO.
  static void list(frmScheduling& w, const QDate& date) {
    w.ui->SSTab1->setCurrentIndex(0);
    w.ui->dtDate->setDate(date);
    w.ui->cmdGo->click();
  }
  static void loadRow(frmScheduling& w, int row) {
    clickCell(w.ui->grdSchedule, row - 1, 1);
    QTest::mouseDClick(w.ui->grdSchedule->viewport(), Qt::LeftButton, {},
                       w.ui->grdSchedule->visualItemRect(w.ui->grdSchedule->item(row - 1, 1)).center());
  }
  QString schedules(const QString& where = QStringLiteral("1 = 1"), const QVariantList& values = {}) {
    return scalar(
        QStringLiteral("SELECT group_concat(SequenceNum || ' ' || SchedDate || ' ' || SchedTime || ' ' || "
                       "IDNum || ' ' || ItemID, '; ') FROM (SELECT * FROM RADIOLOGY..tbRadioSchedule WHERE %1 "
                       "ORDER BY SequenceNum)")
            .arg(where),
        values);
  }
};

TEST_F(Scheduling, AddAScheduleForAFoundOutPatient) {
  frmScheduling& w = scheduling();
  w.ui->SSTab1->setCurrentIndex(1);
  EXPECT_FALSE(w.ui->fmeSched->isEnabled());
  EXPECT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("0"));
  typeEnter(w.ui->txtIdNum, QStringLiteral("o2600502"));
  EXPECT_EQ(w.ui->txtLastname->text(), QStringLiteral("ESPIRITU"));
  EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("100005"));
  EXPECT_EQ(QApplication::focusWidget(), w.ui->txtDoctor);
  // Enter in the doctor's code box searches the name typed beside it.
  typeInto(w.ui->txtDoctor, QStringLiteral("SANTIAGO"));
  w.ui->txtDoctorID->setText(QStringLiteral("D002"));
  pickInList(QStringLiteral("D001"));
  QTest::keyClick(w.ui->txtDoctorID, Qt::Key_Return);
  EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
  EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D001"));
  w.ui->cmdAdd->click();
  EXPECT_TRUE(w.ui->fmeSched->isEnabled());
  w.ui->dtSchedDate->setDate(QDate(2026, 12, 14));
  w.ui->dtSchedTime->setTime(QTime(10, 30));
  w.ui->txtExamID->setFocus();
  typeEnter(w.ui->txtExamID, QStringLiteral("MS002"));
  EXPECT_EQ(w.ui->txtExam->text(), QStringLiteral("CONGENITAL ANOMALY SCAN - SCHEDULED"));
  w.ui->cmdSave->click();

  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Record Successfully Saved.")});
  const auto save = calls(QStringLiteral("spMRI_SaveSchedule"));
  ASSERT_EQ(save.size(), 1);
  EXPECT_EQ(save[0].value(0).toString(), QStringLiteral("0")) << "a new schedule of a window just opened";
  EXPECT_FALSE(texts(save[0]).contains(QStringLiteral("D001"))) << "the doctor is not saved";
  EXPECT_EQ(schedules(QStringLiteral("SchedDate = '2026-12-14'")), QStringLiteral("4 2026-12-14 10:30:00 O2600502 MS002"))
      << "the date and time are stored as such";
  EXPECT_EQ(w.ui->txtIdNum->text(), QString()) << "the fields are cleared";
  EXPECT_EQ(w.ui->dtSchedDate->date(), QDate(2026, 12, 12)) << "the schedule date goes back to today";

  // The next new schedule goes in with the empty number.
  typeEnter(w.ui->txtIdNum, QStringLiteral("O2600501"));
  w.ui->cmdSave->click();
  EXPECT_EQ(calls(QStringLiteral("spMRI_SaveSchedule")).last().value(0).toString(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbRadioSchedule")), QStringLiteral("5"));
}

// A date typed into any of the window's date boxes stands as typed: one that is no date is
// refused by the button that would use it, with the focus back in its box, and nothing is
// listed, saved or printed. A date typed whole is the one used.
TEST_F(Scheduling, ATypedDateThatIsNoDateIsRefusedByTheButtonThatUsesIt) {
  frmScheduling& w = scheduling();
  w.ui->cmdAdd->click();
  const struct {
    int page;
    QDateTimeEdit* box;
    QPushButton* button;
    const char* what;
  } cases[] = {
      {0, w.ui->dtDate, w.ui->cmdGo, "date"},
      {1, w.ui->dtSchedDate, w.ui->cmdSave, "schedule date"},
      {0, w.ui->dtStart, w.ui->cmdViewReport, "start date"},
      {0, w.ui->dtEnd, w.ui->cmdViewReport, "end date"},
  };
  for (const char* typed : {"02/30/2026", "04/31/2026", "13/01/2026"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + typed);
      w.ui->SSTab1->setCurrentIndex(c.page);
      clickDatePart(c.box, 0);
      type(QLatin1String(typed));
      script->messages.clear();
      QTest::mouseClick(c.button, Qt::LeftButton);
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The %1 \"%2\" is not a date. Enter it in 'mm/dd/yyyy' format.")
                                                 .arg(QLatin1String(c.what), QLatin1String(typed))});
      EXPECT_EQ(QApplication::focusWidget(), c.box);
      EXPECT_EQ(c.box->text(), QLatin1String(typed));
      c.box->setDate(QDate(2026, 12, 12));
    }
  }
  EXPECT_TRUE(calls(QStringLiteral("spMRI_GetSchedule")).isEmpty());
  EXPECT_TRUE(calls(QStringLiteral("spMRI_SaveSchedule")).isEmpty());
  EXPECT_TRUE(previews.isEmpty());

  w.ui->SSTab1->setCurrentIndex(0);
  clickDatePart(w.ui->dtDate, 0);
  type(QStringLiteral("12/14/2026"));
  QTest::mouseClick(w.ui->cmdGo, Qt::LeftButton);
  const auto listed = calls(QStringLiteral("spMRI_GetSchedule"));
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].value(1).toDate(), QDate(2026, 12, 14));
}

TEST_F(Scheduling, EditAndRevokeTouchOnlyThePickedSchedule) {
  frmScheduling& w = scheduling();
  list(w, QDate(2026, 12, 12));
  ui::FlexGrid* g = w.ui->grdSchedule;
  ASSERT_EQ(g->rows(), 3);
  EXPECT_EQ(g->colWidth(1), 0);
  EXPECT_EQ(g->colWidth(5), ui::tw(2500) * 15);
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled());

  // Edit the 3 p.m. schedule: it keeps its own time; the other schedules stay as they were.
  loadRow(w, 2);
  EXPECT_EQ(w.ui->SSTab1->currentIndex(), 1);
  EXPECT_EQ(w.ui->txtLastname->text(), QStringLiteral("AQUINO"));
  EXPECT_EQ(w.ui->txtIdNum->text(), QStringLiteral("2600101"));
  EXPECT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("2"));
  EXPECT_EQ(w.ui->dtSchedTime->time(), QTime(15, 0));
  w.ui->txtExamID->setText(QStringLiteral("MS003"));
  w.ui->cmdSave->click();
  EXPECT_EQ(schedules(), QStringLiteral("1 2026-12-12 13:30:00 O2600501 MS003; 2 2026-12-12 15:00:00 2600101 MS003; "
                                        "3 2026-12-13 09:00:00 O2600502 MS002"));

  // Revoke: only while the loaded schedule is the list's current row.
  list(w, QDate(2026, 12, 12));
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled()) << "after a new listing nothing is picked";
  loadRow(w, 1);
  w.ui->SSTab1->setCurrentIndex(0);
  EXPECT_TRUE(w.ui->cmdRevoke->isEnabled());
  clickCell(g, 1, 1);
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled()) << "another row is current";
  clickCell(g, 0, 1);
  w.ui->cmdRevoke->click();
  EXPECT_EQ(script->texts().last(), QStringLiteral("Record Successfully Deleted."));
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_DeleteSchedule")).value(0)), (QStringList{"1", "WC"}));
  EXPECT_EQ(schedules(), QStringLiteral("2 2026-12-12 15:00:00 2600101 MS003; 3 2026-12-13 09:00:00 O2600502 MS002"));
  EXPECT_EQ(g->rows(), 2) << "the date is listed again";
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled());

  // A double-click on no schedule only switches to the page.
  list(w, QDate(2026, 12, 20));
  ASSERT_EQ(g->rows(), 1);
  emit g->DblClick();
  EXPECT_EQ(w.ui->SSTab1->currentIndex(), 1);
  EXPECT_EQ(w.ui->txtSequenceNum->text(), QString());
}

// A revoked schedule leaves the entry, even when the list's date is mistyped and the list is
// not read again. A schedule gone meanwhile (revoked at another desk, or still on a list not
// read again) is neither saved nor revoked: the window says nothing was saved and keeps the
// entry, and no schedule is added or changed.
TEST_F(Scheduling, AScheduleThatIsGoneIsNeitherSavedNorRevoked) {
  const QString notSaved = QStringLiteral(
      "Nothing was saved: this record was deleted or changed since it was loaded, perhaps at another workstation.");
  frmScheduling& w = scheduling();
  list(w, QDate(2026, 12, 12));
  loadRow(w, 1);
  ASSERT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("1"));
  w.ui->SSTab1->setCurrentIndex(0);
  clickDatePart(w.ui->dtDate, 0);
  type(QStringLiteral("02302026"));
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdRevoke, Qt::LeftButton);
  const QString notADate = QStringLiteral("The date \"02/30/2026\" is not a date. Enter it in 'mm/dd/yyyy' format.");
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("Record Successfully Deleted."), notADate}));
  for (QLineEdit* box : {w.ui->txtSequenceNum, w.ui->txtIdNum, w.ui->txtHospNum, w.ui->txtLastname, w.ui->txtExamID})
    EXPECT_EQ(box->text(), QString()) << qPrintable(box->objectName()) << ": the revoked schedule left the entry";
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled());
  EXPECT_EQ(schedules(), QStringLiteral("2 2026-12-12 15:00:00 2600101 MS001; 3 2026-12-13 09:00:00 O2600502 MS002"));

  // The list still shows the revoked schedule: loaded again, it is saved as nothing.
  ASSERT_EQ(w.ui->grdSchedule->rows(), 3);
  loadRow(w, 1);
  ASSERT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("1"));
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{notSaved});
  EXPECT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("1")) << "the entry stays";
  EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("MS003"));

  // Another desk revokes the schedule loaded here: this one's save and revoke find nothing.
  w.ui->dtDate->setDate(QDate(2026, 12, 12));
  list(w, QDate(2026, 12, 12));
  loadRow(w, 1);
  ASSERT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("2"));
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioSchedule WHERE SequenceNum = 2"));
  w.ui->txtExamID->setText(QStringLiteral("MS003"));
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{notSaved});
  w.ui->SSTab1->setCurrentIndex(0);
  script->messages.clear();
  QTest::mouseClick(w.ui->cmdRevoke, Qt::LeftButton);
  EXPECT_EQ(script->texts(), QStringList{notSaved});
  EXPECT_EQ(schedules(), QStringLiteral("3 2026-12-13 09:00:00 O2600502 MS002")) << "nothing added or changed";
}

// A schedule's time the picker cannot show (none, a text that is no time, a date, a time of
// another form or past the day's hours, as another program may store it) is kept: the schedule
// saved with its picker left alone keeps that time as stored. A time the user sets is saved.
TEST_F(Scheduling, AStoredTimeThePickerCannotShowIsSavedBackUntouched) {
  const QString day = QStringLiteral("2026-12-20");
  const auto schedule = [&](const QVariant& time) {
    db->conn->execute(db::Statement::sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioSchedule WHERE SchedDate = ?"), {day}));
    db->conn->execute(db::Statement::sql(
        QStringLiteral("INSERT INTO RADIOLOGY..tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("WC"), day, time, QStringLiteral("100005"), QStringLiteral("O2600502"), QStringLiteral("MS002")}));
  };
  const auto stored = [&] {
    return scalar(QStringLiteral("SELECT ifnull(SchedTime, 'NULL') || ' ' || ItemID FROM RADIOLOGY..tbRadioSchedule "
                                 "WHERE SchedDate = ?"),
                  {day});
  };
  frmScheduling& w = scheduling();
  const auto loadAndChangeTheExam = [&] {
    list(w, QDate(2026, 12, 20));
    ASSERT_EQ(w.ui->grdSchedule->rows(), 2);
    loadRow(w, 1);
    QTest::mouseClick(w.ui->cmdAdd, Qt::LeftButton);
    w.ui->txtExamID->setFocus();
    w.ui->txtExamID->selectAll();
    type(QStringLiteral("MS003"));
  };
  for (const QVariant& time :
       {QVariant(), QVariant(QStringLiteral("MORNING")), QVariant(QStringLiteral("2026-12-20")),
        QVariant(QStringLiteral("2026-12-20 10:30:00")), QVariant(QStringLiteral("25:00")), QVariant(QStringLiteral("24:60")),
        QVariant(QStringLiteral("24:00:00")), QVariant(QStringLiteral("10:30")), QVariant(QStringLiteral("10:30 PM"))}) {
    SCOPED_TRACE(time.isNull() ? "none" : time.toString().toStdString());
    schedule(time);
    loadAndChangeTheExam();
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Record Successfully Saved.")});
    EXPECT_EQ(stored(), (time.isNull() ? QStringLiteral("NULL") : time.toString()) + QStringLiteral(" MS003"));
  }

  schedule(QVariant());
  loadAndChangeTheExam();
  clickDatePart(w.ui->dtSchedTime, 0);
  press(Qt::Key_Up);
  press(Qt::Key_Up);
  ASSERT_EQ(w.ui->dtSchedTime->text(), QStringLiteral("10:00 AM"));
  QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  EXPECT_EQ(stored(), QStringLiteral("10:00:00 MS003"));
}

// Two schedules of one day, one at a time the picker cannot show: each, loaded after the
// other, is saved with its own time.
TEST_F(Scheduling, EachScheduleLoadedIsSavedWithItsOwnTime) {
  const QString day = QStringLiteral("2026-12-20");
  for (const auto& [idNum, time] : {std::pair{"O2600502", "MORNING"}, std::pair{"2600101", "14:00:00"}})
    db->conn->execute(db::Statement::sql(
        QStringLiteral(
            "INSERT INTO RADIOLOGY..tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID) "
            "VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("WC"), day, QLatin1String(time), QStringLiteral("100005"), QLatin1String(idNum),
         QStringLiteral("MS002")}));
  const QString asStored = QStringLiteral("2600101 14:00:00; O2600502 MORNING");
  const auto times = [&] {
    return scalar(QStringLiteral("SELECT group_concat(IDNum || ' ' || SchedTime, '; ') FROM (SELECT * FROM "
                                 "RADIOLOGY..tbRadioSchedule WHERE SchedDate = ? ORDER BY IDNum)"),
                  {day});
  };
  ASSERT_EQ(times(), asStored);
  frmScheduling& w = scheduling();
  list(w, QDate(2026, 12, 20));
  // Loads the schedule of `idNum` from the list.
  const auto load = [&](const QString& idNum) {
    const ui::FlexGrid* g = w.ui->grdSchedule;
    for (int r = 1; r < g->rows(); ++r)
      for (int c = 0; c < g->cols(); ++c)
        if (g->textMatrix(r, c) == idNum) {
          loadRow(w, r);
          ASSERT_EQ(w.ui->txtIdNum->text(), idNum);
          return;
        }
    ADD_FAILURE() << "no schedule of " << qPrintable(idNum) << " listed";
  };
  // Loaded from the list one after the other, the picker showing 2 p.m. all along, and the
  // last one saved: the save sends that schedule with its own time.
  const struct {
    QStringList loads;
    QString sent;  // the schedule's patient and time the save sends
  } cases[] = {{{"2600101", "O2600502", "2600101"}, "2600101 14:00:00"}, {{"2600101", "O2600502"}, "O2600502 MORNING"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loads.join(QStringLiteral(", then ")).toStdString());
    for (const QString& idNum : c.loads) {
      load(idNum);
      ASSERT_EQ(w.ui->dtSchedTime->time(), QTime(14, 0));
    }
    script->messages.clear();
    db->rec->clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Record Successfully Saved.")});
    const auto save = calls(QStringLiteral("spMRI_SaveSchedule"));
    EXPECT_EQ(save.size(), 1);
    const QStringList sent = save.isEmpty() ? QStringList() : texts(save[0]);
    EXPECT_EQ(sent.value(4) + QLatin1Char(' ') + sent.value(2), c.sent);
    EXPECT_EQ(times(), asStored);
  }
}

// A schedule held in doubt is that patient's alone: the same examination scheduled next for
// another patient is saved, not taken for the one the server kept. The held schedule typed
// again once that save cleared the window (its hidden number no longer the "0" a freshly
// opened window holds, but empty: both mean a new schedule) is the same entry, and ends as the
// kept save.
TEST_F(Scheduling, ASaveHeldInDoubtStandsForItsOwnPatientsScheduleOnlyAndEndsAsItTypedAgain) {
  const auto lost = std::make_shared<LostCommit>(db->conn);
  Globals::gobjUser->signIn(lost, user::Employee{QStringLiteral("tester"), QStringLiteral("9001"),
                                                 QStringLiteral("TINA TESTER"), QStringLiteral("TST")});
  frmScheduling& w = scheduling();
  w.ui->SSTab1->setCurrentIndex(1);
  const auto scheduleFor = [&](const QString& idNum) {
    w.ui->txtIdNum->clear();
    typeEnter(w.ui->txtIdNum, idNum);
    w.ui->cmdAdd->click();
    w.ui->dtSchedDate->setDate(QDate(2026, 12, 14));
    w.ui->dtSchedTime->setTime(QTime(10, 30));
    w.ui->txtExamID->setFocus();
    w.ui->txtExamID->clear();
    typeEnter(w.ui->txtExamID, QStringLiteral("MS002"));
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
  };
  ASSERT_EQ(w.ui->txtSequenceNum->text(), QStringLiteral("0")) << "a freshly opened window";
  lost->loseNextCommit();
  scheduleFor(QStringLiteral("O2600502"));
  ASSERT_EQ(script->texts().size(), 1);
  const QString stored = QStringLiteral("the schedule of examination MS002 for ESPIRITU, MARIBEL CHUA was stored");
  EXPECT_TRUE(script->texts()[0].contains(QStringLiteral("Look whether ") + stored + QLatin1Char('.')))
      << qPrintable(script->texts()[0]);
  EXPECT_EQ(w.ui->txtIdNum->text(), QStringLiteral("O2600502")) << "the entry stays";

  scheduleFor(QStringLiteral("O2600501"));
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Record Successfully Saved.")});
  const QString both =
      QStringLiteral("4 2026-12-14 10:30:00 O2600502 MS002; 5 2026-12-14 10:30:00 O2600501 MS002");
  EXPECT_EQ(schedules(QStringLiteral("SchedDate = ?"), {QStringLiteral("2026-12-14")}), both);

  ASSERT_EQ(w.ui->txtSequenceNum->text(), QString()) << "a window cleared by a save";
  scheduleFor(QStringLiteral("O2600502"));
  EXPECT_EQ(script->texts(),
            (QStringList{QStringLiteral("The database server kept the save after all: ") + stored +
                             QStringLiteral(". Nothing was saved again."),
                         QStringLiteral("Record Successfully Saved.")}));
  EXPECT_EQ(schedules(QStringLiteral("SchedDate = ?"), {QStringLiteral("2026-12-14")}), both) << "stored once";
}

TEST_F(Scheduling, ThePatientListServesTheFindAndItsExitPutsBackItsLastNumber) {
  frmScheduling& w = scheduling();
  w.ui->optConfined->click();
  pickPatient(QStringLiteral("2600103"), [](cash::assessment::frmPatientList& list) {
    EXPECT_EQ(list.ListOption, 3);
    EXPECT_FALSE(list.ui->cmdAddWalkIn->isEnabled());
  });
  typeEnter(w.ui->txtIdNum, QStringLiteral("DOM"));
  EXPECT_EQ(w.ui->txtIdNum->text(), QStringLiteral("2600103"));
  EXPECT_EQ(w.ui->txtLastname->text(), QStringLiteral("DOMINGO"));

  // Left without a choice: the box takes the number of the patient last taken in the list,
  // and nothing more happens.
  pickPatient(QString());
  w.ui->txtIdNum->setText(QStringLiteral("NOBODY"));
  w.ui->txtLastname->clear();
  QTest::keyClick(w.ui->txtIdNum, Qt::Key_Return);
  EXPECT_EQ(w.ui->txtIdNum->text(), QStringLiteral("2600103"));
  EXPECT_EQ(w.ui->txtLastname->text(), QString()) << "no find ran again";
}

TEST_F(Scheduling, TheReportPrintsTheDateRangeFromTheMainWindow) {
  const bool opened = script->drive(
      QStringLiteral("frmScheduling"), shownActive<frmScheduling>([&](frmScheduling& w) {
        w.ui->dtStart->setDate(QDate(2026, 12, 12));
        w.ui->dtEnd->setDate(QDate(2026, 12, 12));
        w.ui->cmdViewReport->click();
        w.ui->cmdClose->click();
      }),
      [&] {
        auto* cmdSchedule =
            qobject_cast<QAbstractButton*>(UserRights::command(frmMain::instance(), QStringLiteral("cmdSchedule")));
        ASSERT_NE(cmdSchedule, nullptr);
        cmdSchedule->setEnabled(true);
        cmdSchedule->click();
      });
  ASSERT_TRUE(opened);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("SCHEDULE"));
  for (const QString& part : {QStringLiteral("SCHEDULE OF EXAMINATIONS"), QStringLiteral("12/12/2026 to 12/12/2026"),
                              QStringLiteral("CASTILLO, JOANNA REYES"), QStringLiteral("AQUINO, LORNA DIAZ"),
                              QStringLiteral("TRANSVAGINAL ULTRASOUND")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  EXPECT_FALSE(previews[0].pdf.contains(QStringLiteral("ESPIRITU"))) << "the next day's schedule is not in the range";
}

}  // namespace
