/*
 * Drives the main window's discharge-notice path through its modal windows. The notice poll shows
 * the discharge button, the notice list picks an admission, and the clearance window saves it.
 * Each modal is scripted by name before the action that opens it, and each handler checks the main
 * window's three timers to see which polls pause while that window is up. The fixture reads a
 * notice row back as one pipe-joined string, so a whole clearance can be compared at once.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "cash/assessment/frmDischargeNotice.h"
#include "shell/NoticeService.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "ui_frmClearPatient.h"
#include "ui_frmDischargeNotice.h"

using namespace testing_support;
using cash::assessment::frmClearPatient;
using cash::assessment::frmDischargeNotice;

namespace {

class Discharge : public AssessmentTest {
 protected:
  // Holds whether the main window's notice, merlin and pending timers are running; the defaulted
  // == lets a whole snapshot be checked in one EXPECT_EQ.
  struct Timers {
    bool notice, merlin, pending;
    bool operator==(const Timers&) const = default;
  };
  // The fields follow the order of the struct, so tmrTimer fills `pending`.
  Timers timers() {
    frmMain& m = frmMain::instance();
    return {m.tmrNotice->isActive(), m.tmrMerlin->isActive(), m.tmrTimer->isActive()};
  }
  // After a save this reads like "C|9001|patient`s bill settled|2026-12-12 10:00:00"; ifnull turns
  // a date that was never set into an empty last field.
  QString notice(const QString& idNum) {
    return scalar(QStringLiteral("SELECT Status || '|' || ClearedBy || '|' || ClearRemarks || '|' || "
                                 "ifnull(ClearedDate, '') FROM RADIOLOGY..tbRadioDischargeNotice WHERE IDNum = ?"),
                  {idNum});
  }
};

TEST_F(Discharge, TheNoticeRoadListsClearsAndResumesThePolls) {
  frmMain& m = frmMain::instance();
  // The pending timer is started by hand, so the later snapshots show that the notice windows
  // leave it running.
  m.tmrTimer->start();
  // Runs one notice poll directly; it must find the open notice before the button can be clicked.
  ASSERT_TRUE(checked([&] { m.tmrNotice_Timer(); }));
  ASSERT_FALSE(m.ui->btnDischarge->isHidden()) << "the poll found the open notice";
  ASSERT_EQ(timers(), (Timers{true, true, true}));

  // Both handlers are registered before the click at the end, because the list and then the
  // clearance window open inside that one click.
  script->onModal(QStringLiteral("frmDischargeNotice"), shownActive<frmDischargeNotice>([&](frmDischargeNotice& w) {
    EXPECT_EQ(timers(), (Timers{false, false, true})) << "the list pauses the notice polls, not the pending one";
    QTreeWidget* list = w.ui->lvwRequest;
    ASSERT_EQ(list->topLevelItemCount(), 2) << "the open notice and the one cleared this morning";
    QTreeWidgetItem* open = list->topLevelItem(0);
    EXPECT_EQ(open->text(0), QStringLiteral("DOMINGO, PATRICIA SY"));
    EXPECT_EQ(open->text(2), QStringLiteral("2600103"));
    EXPECT_EQ(open->text(3), QStringLiteral("BAUTISTA, LIZA"));
    EXPECT_EQ(open->text(4), QStringLiteral("12/12/2026 7:45:00 AM"));
    EXPECT_EQ(open->data(0, Qt::UserRole).toString(), QStringLiteral("open"));
    EXPECT_EQ(list->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("clear"));
    // Select with no current row leaves the list open; only a chosen row closes it and hands on
    // its admission.
    w.ui->cmdSelect->click();
    EXPECT_TRUE(w.isLoaded()) << "Select without a chosen row does nothing";
    list->setCurrentItem(open);
    w.ui->cmdSelect->click();
    EXPECT_FALSE(w.isLoaded());
  }));
  // The clearance window opens on the admission chosen in the list, with the cursor already in the
  // remarks box.
  script->onModal(QStringLiteral("frmClearPatient"), shownActive<frmClearPatient>([&](frmClearPatient& w) {
    EXPECT_EQ(timers(), (Timers{false, false, true})) << "the clearance window pauses both again";
    EXPECT_EQ(w.ui->txtAdmNo->text(), QStringLiteral("2600103"));
    EXPECT_EQ(w.ui->txtRoomNo->text(), QStringLiteral("402"));
    EXPECT_EQ(w.ui->txtOrderDate->text(), QStringLiteral("12/12/2026 7:30:00 AM"));
    EXPECT_EQ(w.ui->txtRemarks->toPlainText(), QStringLiteral("MAY GO HOME; FOLLOW-UP AFTER ONE WEEK"));
    EXPECT_EQ(w.ui->txtClearDate->text(), QStringLiteral("For clearing"));
    EXPECT_EQ(w.ui->txtClearedBy->text(), QStringLiteral("(9001) TINA TESTER"));
    EXPECT_EQ(QApplication::focusWidget(), w.ui->txtClearRemarks);
    // The apostrophe typed here is what the check at the end of this test expects to find stored
    // as a backtick.
    QTest::keyClicks(w.ui->txtClearRemarks, QStringLiteral("patient's bill settled"));
    w.ui->cmdSave->click();
    EXPECT_FALSE(w.isLoaded());
  }));
  // The whole path runs inside this click: list, clearance, save and the confirming message.
  m.ui->btnDischarge->click();

  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient has been cleared for discharge.")});
  EXPECT_EQ(notice(QStringLiteral("2600103")), QStringLiteral("C|9001|patient`s bill settled|2026-12-12 10:00:00"))
      << "the apostrophe goes in as a backtick";
  // The polls go on: the notice check ran at once and found no notice left.
  EXPECT_EQ(timers(), (Timers{true, false, true}));
  EXPECT_TRUE(m.ui->btnDischarge->isHidden());

  // The cleared notice opens read-only.
  script->drive(QStringLiteral("frmClearPatient"), shownActive<frmClearPatient>([](frmClearPatient& w) {
                  EXPECT_FALSE(w.ui->cmdSave->isEnabled());
                  EXPECT_TRUE(w.ui->txtClearRemarks->isReadOnly());
                  EXPECT_EQ(w.ui->txtClearRemarks->toPlainText(), QStringLiteral("patient`s bill settled"));
                  // In this read-only mode the Ignore button reads "&Close".
                  EXPECT_EQ(w.ui->cmdIgnore->text(), QStringLiteral("&Close"));
                  EXPECT_EQ(w.ui->txtClearDate->text(), QStringLiteral("12/12/2026 10:00:00 AM"));
                  EXPECT_EQ(w.ui->txtClearedBy->text(), QStringLiteral("(9001) TINA TESTER"));
                  w.ui->cmdIgnore->click();
                }),
                [] { shell::open(shell::opener::frmClearPatient, {{QStringLiteral("IDNum"), QStringLiteral("2600103")}}); });
}

TEST_F(Discharge, ClosingTheListOpensNoClearance) {
  frmMain& m = frmMain::instance();
  script->onModal(QStringLiteral("frmDischargeNotice"), shownActive<frmDischargeNotice>([](frmDischargeNotice& w) {
    w.ui->lvwRequest->setCurrentItem(w.ui->lvwRequest->topLevelItem(0));
    // Escape closes the list while a row is current, and this must still open no clearance.
    QTest::keyClick(w.ui->lvwRequest, Qt::Key_Escape);
    EXPECT_FALSE(w.isLoaded());
  }));
  // The recorder is emptied so that the count below sees only the calls made by
  // ProcessDischargeNotice.
  db->rec->clear();
  m.ProcessDischargeNotice();
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmClearPatient")));
  EXPECT_EQ(calls(QStringLiteral("spRadio_LoadDischargeNoticeCount")).size(), 1) << "the notice check still runs";
  // After Escape the list's single instance keeps no IDNum and Valid is false.
  EXPECT_TRUE(frmDischargeNotice::instance().IDNum.isEmpty());
  EXPECT_FALSE(frmDischargeNotice::instance().Valid);
}

// Save sends the clearance of the admission shown, even an empty one; what cleared nothing
// (no notice found, or one cleared elsewhere meanwhile) is told as not saved, and the window
// stays.
TEST_F(Discharge, AClearanceThatClearsNothingIsToldAsNotSaved) {
  const QString notSaved = QStringLiteral(
      "Nothing was saved: this record was deleted or changed since it was loaded, perhaps at another workstation.");
  // Three cases. An empty IDNum and an unknown one load an empty window and send an empty
  // admission number. 2600103 loads its notice, which is then cleared behind the window's back.
  const struct {
    const char* idNum;
    const char* sent;  // the admission number the clearance goes with
    bool clearedMeanwhile;
  } cases[] = {{"", "", false}, {"9999999", "", false}, {"2600103", "2600103", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    script->messages.clear();
    db->rec->clear();
    script->drive(QStringLiteral("frmClearPatient"), shownActive<frmClearPatient>([&](frmClearPatient& w) {
                    // The UPDATE runs after the window has loaded and before Save, as another
                    // workstation's save would.
                    if (c.clearedMeanwhile)
                      db->sql(QStringLiteral(
                          "UPDATE RADIOLOGY..tbRadioDischargeNotice SET Status = 'C' WHERE IDNum = '2600103'"));
                    else
                      EXPECT_EQ(w.ui->txtClearDate->text(), QString()) << "an empty window";
                    w.ui->cmdSave->click();
                    // The not-saved message leaves the window open, so Ignore has to close it.
                    EXPECT_TRUE(w.isLoaded());
                    w.ui->cmdIgnore->click();
                  }),
                  [&] { shell::open(shell::opener::frmClearPatient, {{QStringLiteral("IDNum"), QLatin1String(c.idNum)}}); });
    EXPECT_EQ(script->texts(), QStringList{notSaved});
    const auto sent = calls(QStringLiteral("spRadio_ClearPatientForDischarge"));
    ASSERT_EQ(sent.size(), 1);
    // The first text parameter of the stored procedure is the admission number the clearance was
    // sent with.
    EXPECT_EQ(texts(sent[0]).value(0), QLatin1String(c.sent));
  }
  // Only the status set by the direct UPDATE is there: no name, remarks or date from the failed
  // save.
  EXPECT_EQ(notice(QStringLiteral("2600103")), QStringLiteral("C|||")) << "nothing of this clearance was written";
}

}  // namespace
