/*
 * Tests three master-file windows against the demo data, each opened through the shell and driven
 * as a user would. The default radiologist window saves the department's default doctor and sets
 * the globals that start-up reads. The result form formats window adds formats, assigns one to an
 * examination, and must then have it offered by the result-format chooser. The file numbers window
 * lists issued file numbers by four display types. After each window closes, the tests check the
 * recorded stored-procedure calls and the table contents.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "films/frmBuildFormFormats.h"
#include "films/frmDefaultRadio.h"
#include "films/frmFileNumbers.h"
#include "films/frmSearchFormFormats.h"
#include "results/road/ResultDispatch.h"
#include "results/road/frmResultFormat.h"
#include "shell/StoredProcs.h"
#include "tests/films/MasterFilesFixture.h"
#include "tests/shell/FakeOpeners.h"
#include "ui_frmBuildFormFormats.h"
#include "ui_frmDefaultRadio.h"
#include "ui_frmFileNumbers.h"
#include "ui_frmSearchFormFormats.h"
#include "ui_frmResultFormat.h"

using namespace testing_support;

namespace {

// ---- Default radiologist ----

class DefaultRadiologist : public MasterFilesTest {
 protected:
  void SetUp() override {
    MasterFilesTest::SetUp();
    // Runs the start-up load first, so the default globals hold the stored doctor before any
    // window opens.
    StoredProcs::LoadDefaultRadiologist();  // as start-up does
  }
  void openDefault(std::function<void(frmDefaultRadio&)> fn, std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmDefaultRadio"), shownActive<frmDefaultRadio>(std::move(fn)),
                  [] { shell::open(shell::opener::frmDefaultRadio); }, where);
  }
  static QStringList boxes(frmDefaultRadio& w) {
    return {w.ui->txtCode->text(), w.ui->txtSname->text(), w.ui->txtFname->text(), w.ui->txtMname->text()};
  }
  QString stored() {
    // All rows of the table, each as Code|LastName|FirstName|MiddleName, joined by ';', so an
    // extra or duplicated row would show in the result.
    return scalar(QStringLiteral("SELECT group_concat(Code || '|' || LastName || '|' || FirstName || '|' || MiddleName, ';') "
                                 "FROM RADIOLOGY..tbULDefaultRadiologist"));
  }
};

// The default radiologist changed, then loaded by the next start-up; the window opens on its
// own row whatever was saved.
TEST_F(DefaultRadiologist, ADoctorLookedUpIsSavedAndStartUpLoadsHim) {
  // The window opens on the row of this other table, not on the one it saves to, so this update
  // sets what the boxes show first.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbMRIDefaultRadiologist SET Code = 'D004', LastName = 'FERNANDEZ', "
                         "FirstName = 'RICARDO', MiddleName = ''"));
  openDefault([&](frmDefaultRadio& w) {
    EXPECT_EQ(boxes(w), (QStringList{"D004", "FERNANDEZ", "RICARDO", ""})) << "the row the window opens on";
    ASSERT_EQ(focused(), w.ui->txtSname);
    w.ui->txtSname->selectAll();
    type(QStringLiteral("sant"));
    // Typed lower case comes out in upper case.
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("SANT"));
    // Set before Return, so the look-up list that Return opens picks the row of code D001.
    pickInList(QStringLiteral("D001"));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), w.ui->txtFname);
    EXPECT_EQ(boxes(w), (QStringList{"D001", "SANTIAGO", "ELENA", "RAMOS"}));
    w.ui->cmdOk->click();
  });
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_FALSE(frmDefaultRadio::instance().isLoaded());
  EXPECT_EQ(stored(), QStringLiteral("D001|SANTIAGO|ELENA|RAMOS"));
  EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("D001"));
  // The name saved from the window is first and last name only.
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("ELENA SANTIAGO"));

  // The next start-up.
  Globals::gstrDefaultRadCode.clear();
  Globals::gstrDefaultRadName.clear();
  // The start-up load builds the name with the middle name between, unlike the window's save
  // above.
  StoredProcs::LoadDefaultRadiologist();
  EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("D001"));
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("ELENA RAMOS SANTIAGO"));
  openDefault([&](frmDefaultRadio& w) {
    // The window again opens on the other table's row, not on the one just saved.
    EXPECT_EQ(boxes(w), (QStringList{"D004", "FERNANDEZ", "RICARDO", ""})) << "not the row just saved";
    // Save at once saves the doctor shown.
    w.ui->cmdOk->click();
  });
  EXPECT_TRUE(script->messages.isEmpty());
  // The row shown needs no look-up to be saved, and its empty middle name is stored empty.
  EXPECT_EQ(stored(), QStringLiteral("D004|FERNANDEZ|RICARDO|"));
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("RICARDO FERNANDEZ"));
}

// A last name typed over is never saved under the code of the doctor shown before.
TEST_F(DefaultRadiologist, RefusedWithoutADoctorTheLookUpConfirmed) {
  openDefault([&](frmDefaultRadio& w) {
    // A last name typed and saved without leaving the box runs no look-up.
    w.ui->txtSname->clear();
    type(QStringLiteral("GONZALES"));
    // First refusal: the last name was typed over, but no look-up has run for it.
    w.ui->cmdOk->click();
    // A look-up closed without a choice keeps the boxes.
    pickInList(QString());
    press(Qt::Key_Tab);
    // The look-up list closed without a choice leaves the typed last name beside the other boxes
    // of the loaded doctor, so the second save is refused.
    EXPECT_EQ(boxes(w), (QStringList{"D002", "GONZALES", "CARLOS", "AQUINO"}));
    w.ui->cmdOk->click();
    // A confirmed doctor whose last name is typed over afterwards is no longer confirmed.
    w.ui->txtSname->setFocus();
    pickInList(QStringLiteral("D003"));
    press(Qt::Key_Tab);
    // Picking D003 confirms that doctor, but the X typed after it clears the confirmation, so the
    // third save is refused.
    EXPECT_TRUE(w.confirmed());
    w.ui->txtSname->setFocus();
    type(QStringLiteral("X"));
    w.ui->cmdOk->click();
    // All three refusals give the same informational message, and the window stays loaded.
    EXPECT_EQ(script->messages.size(), 3);
    for (const auto& m : script->messages) {
      EXPECT_EQ(m.text, QStringLiteral("Please choose the doctor from the list of doctors first: type the last name and "
                                       "press Enter."));
      EXPECT_EQ(m.icon, ui::Icon::Information);
    }
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdClose->click();
  });
  // After three refusals and Close, the stored row and the globals are still those loaded at
  // set-up.
  EXPECT_EQ(stored(), QStringLiteral("D002|MENDOZA|CARLOS|AQUINO"));
  EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("D002"));
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("CARLOS AQUINO MENDOZA"));
}

TEST_F(DefaultRadiologist, AnEmptyTableGetsItsRowAndAFailedWriteChangesNothing) {
  // Both tables are emptied and every INSERT fails, so the first save must fail and the second
  // must insert the row.
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbULDefaultRadiologist; DELETE FROM RADIOLOGY..tbMRIDefaultRadiologist"));
  db->rec->failWhen([](const db::Statement& st) { return st.text().startsWith(QLatin1String("INSERT")); });
  openDefault([&](frmDefaultRadio& w) {
    EXPECT_EQ(boxes(w), (QStringList{"", "", "", ""}));
    type(QStringLiteral("NAVARRO"));
    pickInList(QStringLiteral("D005"));
    press(Qt::Key_Return);
    w.ui->cmdOk->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(w.isLoaded()) << "the window stays open";
    // The failed write leaves the globals as the set-up load put them.
    EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("D002")) << "the globals change only after the write";
    // Removing the failure condition lets the second OK insert the row.
    db->rec->failWhen(nullptr);
    w.ui->cmdOk->click();
  });
  // One row is stored: the doctor picked, with the names the look-up filled in.
  EXPECT_EQ(stored(), QStringLiteral("D005|NAVARRO|CECILIA|UY"));
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("CECILIA NAVARRO"));
}

// ---- Result form formats ----

class FormFormats : public MasterFilesTest {
 protected:
  void openFormats(std::function<void(frmBuildFormFormats&)> fn,
                   std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmBuildFormFormats"), shownActive<frmBuildFormFormats>(std::move(fn)),
                  [] { shell::open(shell::opener::frmBuildFormFormats); }, where);
  }
  // The format picker selects the row of code `code` (empty: closed without a selection).
  void pickerSelects(const QString& code, std::source_location where = std::source_location::current()) {
    // Answers the next showing of the format picker: it looks up `code` in column 2 of the
    // picker's grid, selects that row and clicks Select, or closes the picker when the code is
    // empty or not listed. The dialog's result code becomes the showing's outcome.
    script->onModal(
        QStringLiteral("frmSearchFormFormats"),
        [code](QDialog* d) {
          auto& p = static_cast<frmSearchFormFormats&>(*d);
          const int row = int(column(p.ui->grdDispWindow, 2).indexOf(code));
          if (!code.isEmpty() && row >= 0) {
            p.ui->grdDispWindow->setCurrentCell(row, 2);
            p.ui->cmdSelect->click();
          } else {
            p.close();
          }
          return d->result();
        },
        where);
  }
  static void searchExam(frmBuildFormFormats& w, const QString& code) {
    // Return in the exam-code box runs the search for the code set just before.
    w.ui->txtExamID->setText(code);
    QTest::keyClick(w.ui->txtExamID, Qt::Key_Return);
  }
  static QStringList shown(frmBuildFormFormats& w) {
    return {w.ui->txtExamID->text(), w.ui->txtExam->text(), w.ui->txtFormatID->text(), w.ui->txtFormat->text()};
  }
};

// A format added, assigned to an examination, then offered by the result-format chooser for a
// request of it.
TEST_F(FormFormats, ANewFormatAssignedToAnExamIsOfferedAtResultEntry) {
  openFormats([&](frmBuildFormFormats& w) {
    // The add panel starts hidden, grid column 1 is hidden, and the new-code box is disabled until
    // Add is pressed.
    EXPECT_TRUE(w.ui->fmeAdd->isHidden());
    EXPECT_TRUE(w.ui->grdExam->isColumnHidden(1));
    const QStringList codes = column(w.ui->grdExam, 2);
    EXPECT_EQ(codes.size(), 17) << "every format of the department";
    EXPECT_EQ(codes.mid(0, 3), (QStringList{"O", "P", "5"})) << "in the order of the list of formats";
    EXPECT_FALSE(w.ui->txtNewFormatID->isEnabled());

    // F10 shows the panel; Add then enables the new-code box.
    press(Qt::Key_F10);
    EXPECT_FALSE(w.ui->fmeAdd->isHidden());
    w.ui->cmdAdd->click();
    ASSERT_TRUE(w.ui->txtNewFormatID->isEnabled());
    w.ui->txtNewFormatID->setText(QStringLiteral("X1"));
    w.ui->txtNewFormat->setText(QStringLiteral("PELVIC DOPPLER FORMAT"));
    w.ui->chkActive->setChecked(true);
    w.ui->cmdSave2->click();
    // One message, and its title is "Notification".
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Saving Completed.")});
    EXPECT_EQ(script->messages[0].title, QStringLiteral("Notification"));
    EXPECT_FALSE(w.ui->txtNewFormatID->isEnabled());
    // After the save, the grid lists only the new code.
    EXPECT_EQ(column(w.ui->grdExam, 2), QStringList{QStringLiteral("X1")}) << "the list for the new code";
    w.ui->cmdCancel->click();
    EXPECT_TRUE(w.ui->fmeAdd->isHidden());

    // The examination has no format yet: the boxes show none.
    searchExam(w, QStringLiteral("WC009"));
    EXPECT_EQ(shown(w), (QStringList{"WC009", "FETO-PLACENTAL DOPPLER VELOCIMETRY", "", ""}));
    pickerSelects(QStringLiteral("X1"));
    // The format button opens the picker, which pickerSelects answers with X1.
    w.ui->cmdFormat->click();
    EXPECT_EQ(shown(w), (QStringList{"WC009", "FETO-PLACENTAL DOPPLER VELOCIMETRY", "X1", "PELVIC DOPPLER FORMAT"}));
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts().last(), QStringLiteral("Record Saved."));
  });
  // The new format is built with its code, its name, the department WC, and 1 for a ticked Active.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_BuildExamFormat")).value(0)),
            (QStringList{"X1", "PELVIC DOPPLER FORMAT", "WC", "1"}));
  // The assignment is sent as department, examination and format code.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_SaveExamFormFormats")).value(0)), (QStringList{"WC", "WC009", "X1"}));

  // A request of that examination: the chooser offers the format and opens its window for it.
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description, Status) VALUES"
      " (90, '100001', '2600101', 'WC', 'WC009', 'FETO-PLACENTAL DOPPLER VELOCIMETRY', 'P')"));
  // The assignment is now in the table the chooser reads.
  EXPECT_EQ(scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbRadioExamFormFormats WHERE ExamID = 'WC009'")),
            QStringLiteral("X1"));
  // The fake openers record the window the chooser opens instead of showing it.
  FakeOpeners windows;
  windows.add(results::kFreeTextWindow);
  Globals::gstrResultRequestNum = QStringLiteral("90");
  // Finds the new format's row by its name in column 2 and double-clicks it; the chooser then
  // reports Rejected as its result.
  script->drive(QStringLiteral("frmResultFormat"), [](QDialog* d) {
    auto* chooser = static_cast<frmResultFormat*>(d);
    const int row = int(column(chooser->ui->grdResultFormat, 2).indexOf(QStringLiteral("PELVIC DOPPLER FORMAT")));
    EXPECT_GE(row, 0) << "the new format is offered";
    if (row >= 0) {
      chooser->ui->grdResultFormat->setCurrentCell(row, 2);
      chooser->grdResultFormat_DblClick();
    }
    return int(QDialog::Rejected);
  }, [] { frmResultFormat::runModal(); });
  ASSERT_EQ(windows.opened, QStringList{results::kFreeTextWindow});
  EXPECT_EQ(windows.argsOf[0].value(QStringLiteral("RequestNum")), QStringLiteral("90"));
  // Choosing the format also sets the selected-format global to its code.
  EXPECT_EQ(Globals::gstrSelectedFormType, QStringLiteral("X1"));
}

TEST_F(FormFormats, SaveAssignsWhatTheBoxesHold) {
  openFormats([&](frmBuildFormFormats& w) {
    // An examination with a format, then one without: the format shown stays, and Save
    // assigns it to the examination picked.
    searchExam(w, QStringLiteral("WC001"));
    EXPECT_EQ(shown(w), (QStringList{"WC001", "OB ULTRASOUND (PELVIC)", "O", "OBSTETRIC ULTRASOUND"}));
    searchExam(w, QStringLiteral("WC010"));
    // WC010 has no format of its own, so the boxes keep WC001's format, and Save assigns that
    // format to WC010.
    EXPECT_EQ(shown(w), (QStringList{"WC010", "HYSTEROSONOSALPINGOGRAPHY", "O", "OBSTETRIC ULTRASOUND"}));
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts().last(), QStringLiteral("Record Saved."));
    EXPECT_EQ(script->messages.last().title, QStringLiteral("Message"));

    // A code typed without a search is saved as typed; a failing save is shown, never
    // "Record Saved.".
    w.ui->txtExamID->setText(QStringLiteral("WC011"));
    // Setting the texts directly runs no search, so Save sends WC011 and F just as typed.
    w.ui->txtFormatID->setText(QStringLiteral("F"));
    db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("SaveExamFormFormats")); });
    script->messages.clear();
    w.ui->cmdSave->click();
    ASSERT_EQ(script->messages.size(), 1);
    // The failing save shows one critical message and no "Record Saved.".
    EXPECT_EQ(script->messages.last().icon, ui::Icon::Critical);
    db->rec->failWhen(nullptr);
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts().last(), QStringLiteral("Record Saved."));
  });
  const auto saves = calls(QStringLiteral("spRadio_SaveExamFormFormats"));
  // The failing call is recorded too: WC010, then the failed WC011, then WC011 again.
  ASSERT_EQ(saves.size(), 3);
  EXPECT_EQ(texts(saves[0]), (QStringList{"WC", "WC010", "O"}));
  EXPECT_EQ(texts(saves[2]), (QStringList{"WC", "WC011", "F"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbRadioExamFormFormats WHERE ExamID = 'WC011'")),
            QStringLiteral("F"));
}

TEST_F(FormFormats, CancelledSearchesAndPickersAndTheNewFormatPanel) {
  openFormats([&](frmBuildFormFormats& w) {
    // Cancelled before any examination was picked: both boxes empty.
    w.ui->txtExamID->setText(QStringLiteral("OB"));
    // The pick list closes without a choice when no examination has been picked yet, so all four
    // boxes end up empty.
    pickInList(QString());
    w.ui->cmdSearch->click();
    EXPECT_EQ(shown(w), (QStringList{"", "", "", ""}));
    searchExam(w, QStringLiteral("WC001"));
    // Cancelled later: the examination picked before comes back.
    w.ui->txtExamID->setText(QStringLiteral("GYN"));
    w.ui->cmdSearch->click();
    // A later cancelled search restores WC001 and its format.
    EXPECT_EQ(shown(w), (QStringList{"WC001", "OB ULTRASOUND (PELVIC)", "O", "OBSTETRIC ULTRASOUND"}));
    // A picker closed without a selection leaves the format boxes.
    pickerSelects(QString());
    // Return in the format-code box opens the picker, which closes without a selection here.
    QTest::keyClick(w.ui->txtFormatID, Qt::Key_Return);
    EXPECT_EQ(shown(w)[3], QStringLiteral("OBSTETRIC ULTRASOUND"));

    // The panel: a code the department has is refused, and both boxes stay disabled with
    // their text.
    w.ui->txtExamID->setFocus();
    press(Qt::Key_F10);
    ASSERT_FALSE(w.ui->fmeAdd->isHidden());
    w.ui->cmdAdd->click();
    w.ui->txtNewFormatID->setText(QStringLiteral("O"));
    w.ui->txtNewFormat->setText(QStringLiteral("DUPLICATE"));
    // O is already a format of the department, so the save is refused, the boxes are disabled
    // again, and they keep their text.
    w.ui->cmdSave2->click();
    EXPECT_EQ(script->texts().last(), QStringLiteral("Format Already Exist."));
    EXPECT_EQ(script->messages.last().title, QStringLiteral("MESSAGE"));
    EXPECT_FALSE(w.ui->txtNewFormatID->isEnabled());
    w.ui->cmdAdd->click();
    EXPECT_EQ(w.ui->txtNewFormatID->text(), QStringLiteral("O")) << "Add keeps the text";
    w.ui->txtNewFormatID->setText(QStringLiteral("Y2"));
    w.ui->cmdSave2->click();
  });
  // The picked examination outlives the window: WC001 is still there after it closed.
  EXPECT_TRUE(frmBuildFormFormats::instance().pickedExamID() == QStringLiteral("WC001"));
  // The new format keeps the name typed for the refused duplicate, and Active was never ticked, so
  // it goes as 0.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_BuildExamFormat")).value(0)), (QStringList{"Y2", "DUPLICATE", "WC", "0"}))
      << "an unticked Active sends 0";
  EXPECT_EQ(scalar(QStringLiteral("SELECT DepartmentID || Active FROM RADIOLOGY..tbRadioFormFormats WHERE FormType = 'Y2'")),
            QStringLiteral("WC0"));
}

// ---- File numbers issued ----

class FileNumbers : public MasterFilesTest {};

TEST_F(FileNumbers, FourDisplayTypes) {
  script->drive(QStringLiteral("frmFileNumbers"), shownActive<frmFileNumbers>([&](frmFileNumbers& w) {
                  // The label shows the last file number issued, and the list starts on Recent
                  // Issuance with the search box disabled.
                  EXPECT_EQ(w.ui->lblLastNumber->text(), QStringLiteral("OB-0003"));
                  EXPECT_EQ(w.ui->cmbDisplay->currentText(), QStringLiteral("Recent Issuance"));
                  EXPECT_FALSE(w.ui->txtSearch->isEnabled());
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"OB-0003", "OB-0002", "OB-0001", "GY-0101"}));
                  EXPECT_EQ(focused(), w.ui->cmdClose);

                  // A search type: the box opens, the list stays until Enter.
                  w.ui->cmbDisplay->setCurrentIndex(3);
                  // setCurrentIndex alone does not emit activated, so the test emits it the way a
                  // user's choice would.
                  emit w.ui->cmbDisplay->activated(3);
                  EXPECT_TRUE(w.ui->txtSearch->isEnabled());
                  ASSERT_EQ(focused(), w.ui->txtSearch);
                  // Choosing a search type enables the box, but the list keeps its four rows until
                  // Enter runs the search.
                  EXPECT_EQ(column(w.ui->grdTable, 1).size(), 4);
                  type(QStringLiteral("dom"));
                  EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("DOM"));
                  press(Qt::Key_Return);
                  EXPECT_EQ(column(w.ui->grdTable, 3), QStringList{QStringLiteral("DOMINGO, PATRICIA SY")});

                  w.ui->cmbDisplay->setCurrentIndex(2);
                  emit w.ui->cmbDisplay->activated(2);
                  w.ui->txtSearch->setText(QStringLiteral("XX"));
                  press(Qt::Key_Return);
                  EXPECT_EQ(w.ui->grdTable->rowCount(), 0) << "no match, no rows";

                  w.ui->cmbDisplay->setCurrentIndex(1);
                  emit w.ui->cmbDisplay->activated(1);
                  EXPECT_FALSE(w.ui->txtSearch->isEnabled());
                  // Type 1 disables the box and lists the same numbers in ascending order.
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"GY-0101", "OB-0001", "OB-0002", "OB-0003"}));
                  w.ui->cmdClose->click();
                }),
                [] { shell::open(shell::opener::frmFileNumbers); });
  QStringList sent;
  for (const auto& st : calls(QStringLiteral("spRadio_ListFileNum"))) sent << texts(st).join(QLatin1Char('/'));
  // Each call's bound values are joined by '/': the display type sits in the middle and the search
  // text is last, so type 1 still sends the XX left in the disabled box.
  EXPECT_EQ(sent, (QStringList{"/0/", "/3/DOM", "/2/XX", "/1/XX"})) << "the search text goes with every type";
  // The last-number procedure is given the department code.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_LastFileNum")).value(0)), QStringList{QStringLiteral("WC")});
}

}  // namespace
