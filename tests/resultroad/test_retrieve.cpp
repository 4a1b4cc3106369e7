/*
 * Exercises the free-text result window through openRetrieve, which shows a request and runs a
 * callback on the open window. Each test then checks the recorded statements (sent), the messages
 * shown and the stored rows. SetUp adds a stored result for request 35004 and an earlier request
 * that carries her file number, then clears the recorder so that only the window's own statements
 * are counted. The tests cover loading and cleaning the text, saving a correction together with a
 * file-number update, refusing a save when the row has changed, verify-print, the print values,
 * address building, the user's rights and result dates the picker cannot show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>

#include "results/frmSearchRequest.h"
#include "shell/UserRights.h"
#include "tests/resultroad/FreeTextFixture.h"
#include "ui_frmSearchRequest.h"

using namespace freetext_test;
using road_test::rowWith;
using testing_support::expectPatientBoxes;
using testing_support::type;

namespace {

// A stored free-text result for BAUTISTA's request 35004, written with the old editor's soft
// line break in its text, and an earlier request of hers that carries her ultrasound number.
const char* kStored = R"SQL(
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description, TransDate, Status, FileNum)
VALUES (34990, '100003', '2600103', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', '2026-10-01 09:00:00', 'R', 'US-77');
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Result, Remarks, RadCode, DoctorID, RadCode2, ResultDate,
                                     TransDate, FileNum, ControlNum, Examination, RoomID, UserID, VerifyByID)
VALUES (35004, '100003', '2600103', 'LINE ONE' || char(236) || char(10) || 'LINE TWO' || char(10) || 'LINE THREE',
        'SEEN', 'D002', 'D003', 'D006', '2026-12-12', '2026-12-11', '', '0000000003', 'PELVIC ULTRASOUND', '402', '1003',
        NULL);
)SQL";

// Fixture that extends FreeTextTest with the stored result in kStored.
class Retrieve : public FreeTextTest {
 protected:
  void SetUp() override {
    FreeTextTest::SetUp();
    db->sql(QString::fromUtf8(kStored));
    // The recorder is cleared after the inserts so that sent() and transactionsCommitted count
    // only what the window sends.
    db->rec->clear();
  }
};

TEST_F(Retrieve, TheStoredResultIsShownAndACorrectionLandsWithItsFileNumber) {
  // The callback runs while the window for request 35004 is shown; once it returns, the test
  // checks what was sent.
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    expectPatientBoxes(&w, {{"txtSname", "BAUTISTA"}, {"txtFname", "CARMELA"}, {"txtMname", "ORTIZ"},
                            {"txtHospNo", "100003"}, {"txtAdmNo", "2600103"}, {"txtTransNo", "35004"},
                            {"txtTest", "PELVIC ULTRASOUND"}, {"txtControlNum", "0000000003"},
                            {"txtTransDate", "12/12/2026"}, {"txtAdmDate", "12/11/2026"}, {"txtRoomNo", "402"},
                            {"txtXrayNo", "US-77"}, {"txtDoctorID", "D003"}, {"txtDoctor", "TERESA LIM GONZALES"},
                            {"txtRadioID", "D002"}, {"txtRadio", "CARLOS AQUINO MENDOZA"}, {"txtRadioID2", "D006"},
                            {"txtRadio2", "MIGUEL CRUZ SALVADOR"}, {"optSex", "1"}, {"optCivil", "2"},
                            {"txtAddress", "8 O'Donnell St., "}, {"txtTelNum", "555-0101"}});
    // The soft line break of the old editor is gone; a plain line feed stays.
    EXPECT_EQ(w.ui->txtInterpret->toPlainText(), QStringLiteral("LINE ONELINE TWO\nLINE THREE"));
    EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("SEEN"));
    // lblRemarks is empty for a stored unverified result. It reads "Interpretation" when no result
    // is stored, and names the verifier when the result is verified.
    EXPECT_EQ(w.ui->lblRemarks->text(), QString());
    EXPECT_EQ(w.ui->dtpResultDate->date(), QDate(2026, 12, 12));
    // EncoderID comes from the stored UserID column, '1003'.
    EXPECT_EQ(w.EncoderID, QStringLiteral("1003"));
    EXPECT_TRUE(w.ui->cmdPrint->isVisible());
    // For an unverified result the visible print button is cmdPrint; cmdPriny1 appears only for
    // verified results.
    EXPECT_FALSE(w.ui->cmdPriny1->isVisible());
    // A pasted apostrophe is saved as a backtick; the file number is changed.
    w.ui->txtInterpret->setPlainText(QStringLiteral("O'BRIEN: NORMAL."));
    // The window loaded "US-77" from the earlier request, so this counts as a changed file number.
    w.ui->txtXrayNo->setText(QStringLiteral("F-5005"));
    w.ui->cmdSave->click();
    EXPECT_FALSE(w.isLoaded()) << "Save closes the window";
  });
  const auto saves = sent(QStringLiteral("spMRI_SaveRetrieve2"));
  ASSERT_EQ(saves.size(), 1);
  // The save arguments run: request, RadCode, DoctorID, text, remarks, RadCode2 and the result
  // date as mm/dd/yyyy, all taken from the loaded row and the edits.
  EXPECT_EQ(saves[0].values(),
            (QVariantList{"35004", "D002", "D003", "O`BRIEN: NORMAL.", "SEEN", "D006", "12/12/2026"}));
  const auto updates = sent(QStringLiteral("spRadio_UpdateFileNumber"));
  ASSERT_EQ(updates.size(), 1);
  // The update's arguments are the hospital number, the new file number and the request number.
  EXPECT_EQ(updates[0].values(), (QVariantList{"100003", "F-5005", "35004"}));
  // The save and the file-number update commit together as one transaction.
  EXPECT_EQ(db->rec->transactionsCommitted(), 1);
  EXPECT_EQ(stored(35004, "Result, FileNum, ResultDate, RadCode2"), QStringLiteral("O`BRIEN: NORMAL.|F-5005|2026-12-12|D006"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FileNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 35004")),
            QStringLiteral("F-5005"));
  // The new file number is also entered in the register tbOBFileNum, with ControlNum "1".
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ControlNum FROM RADIOLOGY..tbOBFileNum WHERE HospNum = '100003' AND "
                                      "FileNum = 'F-5005'")),
            QStringLiteral("1"));
}

TEST_F(Retrieve, AFileNumberChangedOnlyByBlanksSendsNoUpdateAndAFailedUpdateUndoesTheCorrection) {
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    // Blank-padded "US-77" equals the loaded number once trimmed, so only the save is sent.
    w.ui->txtXrayNo->setText(QStringLiteral(" US-77 "));
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(sent(QStringLiteral("spMRI_SaveRetrieve2")).size(), 1);
  // The substring match would catch any procedure named with UpdateFileNumber.
  EXPECT_TRUE(sent(QStringLiteral("UpdateFileNumber")).isEmpty());

  // From here on, any statement whose text contains UpdateFileNumber fails with the given message.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("UpdateFileNumber")); },
                    QStringLiteral("the file register is locked"));
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    w.ui->txtInterpret->setPlainText(QStringLiteral("CORRECTED."));
    w.ui->txtXrayNo->setText(QStringLiteral("F-6006"));
    w.ui->cmdSave->click();
    EXPECT_TRUE(w.isLoaded()) << "the window keeps what was typed";
    EXPECT_EQ(w.ui->txtInterpret->toPlainText(), QStringLiteral("CORRECTED."));
  });
  ASSERT_EQ(script->messages.size(), 1);
  // The message is a fixed first line, a blank line and then the database error text.
  EXPECT_EQ(script->messages[0].text, QStringLiteral("The result was not saved.\n\nthe file register is locked"));
  // This is what the first window saved: the cleaned text and an empty FileNum. The failed update
  // therefore undid the correction sent with it.
  EXPECT_EQ(stored(35004, "Result, FileNum"), QStringLiteral("LINE ONELINE TWO\nLINE THREE|"));
}

// A correction of a result deleted meanwhile, or of a result whose request was deleted meanwhile
// (with a new file number for both), saves nothing: the user is told, the window keeps what
// was typed, and neither the result, the request nor the register of file numbers changes.
TEST_F(Retrieve, ACorrectionOfAResultOrRequestGoneMeanwhileSavesNothing) {
  const struct {
    const char* gone;
    const char* deletion;
  } cases[] = {{"tbOBULResult", "DELETE FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004"},
               {"tbOBULRequest", "DELETE FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 35004"}};
  // Each case deletes a different table's row for 35004 while the window is open.
  for (const auto& [gone, deletion] : cases) {
    SCOPED_TRACE(gone);
    // The stored result again, the first case having deleted it.
    db->conn->execute(db::Statement::sql(
        QStringLiteral("INSERT OR IGNORE INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Result, RadCode, "
                       "ResultDate, TransDate, FileNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {35004, QStringLiteral("100003"), QStringLiteral("2600103"), QStringLiteral("AS STORED"), QStringLiteral("D002"),
         QDate(2026, 12, 12), QDate(2026, 12, 11), QString()}));
    // Snapshots taken before the window opens, so that each can be compared afterwards.
    const QString result = stored(35004, "Result, FileNum");
    // Count and file number are joined into one string. For example, one row with an empty FileNum
    // gives "1".
    const QString request = db->scalar(
        QStringLiteral("SELECT count(*) || ifnull(max(FileNum), '') FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 35004"));
    script->messages.clear();
    openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
      // The deletion happens after the window has loaded, as another workstation's would.
      db->sql(QLatin1String(deletion));
      w.ui->txtInterpret->setPlainText(QStringLiteral("CORRECTED."));
      w.ui->txtXrayNo->setText(QStringLiteral("F-7007"));
      w.ui->cmdSave->click();
      EXPECT_TRUE(w.isLoaded()) << "the window keeps what was typed";
      EXPECT_EQ(w.ui->txtInterpret->toPlainText(), QStringLiteral("CORRECTED."));
    });
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The result was not saved.\n\nNothing was saved: this record "
                                                          "was deleted or changed since it was loaded, perhaps at "
                                                          "another workstation.")});
    // Only the table that was not deleted from can be compared with its snapshot.
    if (QLatin1String(gone) == QLatin1String("tbOBULRequest")) {
      EXPECT_EQ(stored(35004, "Result, FileNum"), result);
    } else {
      EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) || ifnull(max(FileNum), '') FROM RADIOLOGY..tbOBULRequest "
                                          "WHERE RequestNum = 35004")),
                request);
    }
    // No register row was created for the new number in either case.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBFileNum WHERE FileNum = 'F-7007'")),
              QStringLiteral("0"));
  }
}

TEST_F(Retrieve, VerifyPrintPrintsTheResultAsNowStoredWithItsVerifier) {
  Preview preview;
  // Previews are captured in preview instead of being shown.
  recordPreviews(preview);
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    EXPECT_TRUE(w.ui->cmdVerifyPrint->isEnabled());
    w.ui->cmdVerifyPrint->click();
    EXPECT_FALSE(w.isLoaded());
  });
  // The window's load ran twice, the second time out of sight, and found the request both times.
  EXPECT_EQ(sent(QStringLiteral("spOB_SearchRequest")).size(), 2);
  // The request was found, so the request list never appeared.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmSearchRequest")));
  const auto saves = sent(QStringLiteral("spMRI_SaveRetrieve2"));
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(saves[0].value(0), QVariant(QStringLiteral("35004")));
  const auto verifications = sent(QStringLiteral("spMRI_VerifyResult"));
  ASSERT_EQ(verifications.size(), 1);
  // Verification sends the request, the current user's ID "9001" and today's date.
  EXPECT_EQ(verifications[0].values(), (QVariantList{"35004", "9001", today()}));
  const auto prints = sent(QStringLiteral("spMRI_ResultPrint"));
  ASSERT_EQ(prints.size(), 1);
  // Printed values include the name as "last, first middle", doctor titles added with ", M.D." or
  // ", M.D., FPCR", civil code 2 and sex code 1 as words, the address with its apostrophe turned
  // into a backtick, and the verifier's ID.
  EXPECT_EQ(prints[0].values(),
            (QVariantList{"BAUTISTA, CARMELA ORTIZ", "100003", "TERESA LIM GONZALES, M.D.", "PELVIC ULTRASOUND", "MARRIED",
                          road_test::ageToday(QDate(1988, 11, 2)), "FEMALE", "2600103", "35004", "402", "12/12/2026", "LINE ONELINE TWO\nLINE THREE",
                          "CARLOS AQUINO MENDOZA, M.D., FPCR", "8 O`Donnell St., ", "555-0101", "US-77", "0000000003",
                          "9001", "MIGUEL CRUZ SALVADOR, M.D.", "SEEN"}));
  // After verification VerifyByID holds the current user.
  EXPECT_EQ(stored(35004, "VerifyByID"), QStringLiteral("9001"));
  EXPECT_EQ(preview.shown, 1);
  EXPECT_EQ(preview.caption, QStringLiteral("Result: BAUTISTA, CARMELA ORTIZ"));
  // The PDF must contain the verifier line, the encoder's initials, text up to the first line
  // feed, and the second radiologist.
  for (const QString& shown : {QStringLiteral("Verified by: TESTER, TINA MAE"), QStringLiteral("Encoded by: JMD"),
                               QStringLiteral("LINE ONELINE TWO"), QStringLiteral("MIGUEL CRUZ SALVADOR, M.D.")})
    EXPECT_TRUE(preview.pdf.contains(shown)) << shown.toStdString();
}

TEST_F(Retrieve, ANumberThatFindsNoRequestKeepsItsOwnNumberWithThePickedPatient) {
  // 99999 finds no request, so frmSearchRequest is shown with the number already in its search
  // box; the script searches again and picks 35004.
  modal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* w = static_cast<frmSearchRequest*>(d);
    EXPECT_EQ(w->ui->txtSearch->text(), QStringLiteral("99999"));
    w->ui->txtSearch->setText(QStringLiteral("BAU"));
    w->LoadRequestList();
    w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, QStringLiteral("35004")), 2);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  openRetrieve(QStringLiteral("99999"), [&](frmRetrieve& w) {
    // The picked request's patient and examination, the window's own number, and no result
    // stored under it: every action stays available.
    expectPatientBoxes(&w, {{"txtTransNo", "99999"}, {"txtHospNo", "100003"}, {"txtSname", "BAUTISTA"},
                            {"txtTest", "GYNECOLOGIC ULTRASOUND"}, {"txtControlNum", ""}});
    EXPECT_EQ(w.ui->txtInterpret->toPlainText(), QString());
    EXPECT_EQ(w.ui->lblRemarks->text(), QStringLiteral("Interpretation"));
    EXPECT_TRUE(w.ui->cmdSave->isEnabled());
    EXPECT_TRUE(w.ui->cmdPrint->isEnabled());
    EXPECT_TRUE(w.ui->cmdVerifyPrint->isEnabled());
  });
  // The stored result is looked up once, under the window's own number 99999 and not under 35004.
  const auto lookups = sent(QStringLiteral("spOB_InquiryResult"));
  ASSERT_EQ(lookups.size(), 1);
  EXPECT_EQ(lookups[0].values(), QVariantList{"99999"});
}

TEST_F(Retrieve, ThePrintRecordAsTheRulesSay) {
  struct Case {
    QString civil, sex, doctorID, radCode;
    QString civilWord, sexWord, doctor, radiologist;
  };
  // Each case sets the patient codes and the result's doctors, then checks the printed words.
  const QList<Case> cases{
      // Codes that select no option keep "Single" and "Male"; a blank doctor prints nothing.
      {"7", "X", "", "D002", "SINGLE", "MALE", "", "CARLOS AQUINO MENDOZA, M.D., FPCR"},
      // No radiologist: asked first, then printed as the title's fallback alone.
      {"3", "F", "D003", "", "WIDOW/ER", "FEMALE", "TERESA LIM GONZALES, M.D.", ", M.D."},
  };
  Preview preview;
  recordPreviews(preview);
  for (const Case& c : cases) {
    SCOPED_TRACE(("civil [" + c.civil + "] radiologist [" + c.radCode + "]").toStdString());
    // Clearing per case lets sent() see only this case's save and print.
    db->rec->clear();
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = ?, Sex = ? WHERE HospNum = '100003'"),
        {c.civil, c.sex}));
    // RadName is blanked and ResultDate is reset, so every case starts from the same stored date.
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET DoctorID = ?, RadCode = ?, RadName = '', "
                       "ResultDate = '2026-12-12' WHERE RequestNum = 35004"),
        {c.doctorID, c.radCode}));
    openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
      // A result date changed in the picker is saved; the printed one is the date as loaded.
      w.ui->dtpResultDate->setDate(QDate(2027, 1, 5));
      // The Yes answer is queued before the click, because the radiologist question is asked
      // during the print.
      if (c.radCode.isEmpty()) script->answer(QMessageBox::Yes);
      w.ui->cmdPrint->click();
    });
    const auto saves = sent(QStringLiteral("spMRI_SaveRetrieve2"));
    // Save-and-print uses spOB_ResultPrint, while verify-print uses spMRI_ResultPrint.
    const auto prints = sent(QStringLiteral("spOB_ResultPrint"));
    ASSERT_EQ(saves.size(), 1);
    ASSERT_EQ(prints.size(), 1);
    // Save argument 6 is the picker's edited date, while print argument 10 stays the date as
    // loaded.
    EXPECT_EQ(saves[0].value(6), QVariant(QStringLiteral("01/05/2027")));
    EXPECT_EQ(prints[0].value(10), QVariant(QStringLiteral("12/12/2026")));
    EXPECT_EQ(prints[0].value(4), QVariant(c.civilWord));
    EXPECT_EQ(prints[0].value(6), QVariant(c.sexWord));
    EXPECT_EQ(prints[0].value(2), QVariant(c.doctor));
    EXPECT_EQ(prints[0].value(12), QVariant(c.radiologist));
    // The radiologist question appears exactly when the case has no RadCode.
    EXPECT_EQ(script->shown(QStringLiteral("Please fill up the entry for the RADIOLOGIST. Do you want to save the entry "
                                           "without a Radiologist?")),
              c.radCode.isEmpty());
    script->messages.clear();
  }
}

TEST_F(Retrieve, SavePrintKeepsTheWindowOpenSoASecondOneSavesAndPrintsAgain) {
  Preview preview;
  recordPreviews(preview);
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    // One Print saves, previews and leaves the window open, so a second click repeats all three.
    w.ui->cmdPrint->click();
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdPrint->click();
  });
  EXPECT_EQ(sent(QStringLiteral("spMRI_SaveRetrieve2")).size(), 2);
  EXPECT_EQ(sent(QStringLiteral("spOB_ResultPrint")).size(), 2);
  EXPECT_EQ(preview.shown, 2);
  // An unverified print carries the INTERPRETATION heading and no verifier line.
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("INTERPRETATION")));
  EXPECT_FALSE(preview.pdf.contains(QStringLiteral("Verified by")));
}

TEST_F(Retrieve, AVerifiedResultIsReadOnlyAndCanOnlyBePrinted) {
  Preview preview;
  recordPreviews(preview);
  // Request 35003 is a result the fixture stores as already verified.
  openRetrieve(QStringLiteral("35003"), [&](frmRetrieve& w) {
    EXPECT_EQ(w.ui->lblRemarks->text(), QStringLiteral("Verified by: REYES, MARIA SANTOS"));
    EXPECT_TRUE(w.ui->txtInterpret->isReadOnly());
    EXPECT_TRUE(w.ui->rtfRemarks->isReadOnly());
    EXPECT_FALSE(w.ui->cmdPrint->isVisible());
    EXPECT_TRUE(w.ui->cmdPriny1->isVisible());
    EXPECT_FALSE(w.ui->cmdSave->isEnabled());
    EXPECT_FALSE(w.ui->cmdVerifyPrint->isEnabled());
    w.ui->cmdPriny1->click();
  });
  // A verified result is neither saved nor verified again, only printed.
  EXPECT_TRUE(sent(QStringLiteral("spMRI_SaveRetrieve2")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spMRI_VerifyResult")).isEmpty());
  EXPECT_EQ(sent(QStringLiteral("spMRI_ResultPrint")).size(), 1);
  EXPECT_EQ(preview.shown, 1);
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("Verified by: REYES, MARIA SANTOS")));
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("TWELVE WEEKS.")));
}

TEST_F(Retrieve, WithoutARequestTheWindowDoesNotOpenAndWithoutAResultEveryActionStays) {
  // The request list closed without a choice.
  modal(QStringLiteral("frmSearchRequest"), [](QDialog*) { return int(QDialog::Rejected); });
  // With the request list rejected, frmRetrieve is never shown.
  shell::open(QStringLiteral("frmRetrieve"), {{QStringLiteral("RequestNum"), QStringLiteral("99999")}});
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmRetrieve")));

  // A request without a stored result: shown unverified, and Save (after the question for the
  // radiologist that no result names) has nothing to correct: it says so and the window stays.
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004;"));
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    EXPECT_EQ(w.ui->lblRemarks->text(), QStringLiteral("Interpretation"));
    EXPECT_TRUE(w.ui->cmdSave->isEnabled());
    EXPECT_TRUE(w.ui->cmdPrint->isEnabled());
    EXPECT_TRUE(w.ui->cmdVerifyPrint->isEnabled());
    // Yes answers the radiologist question, since no stored result names one.
    script->answer(QMessageBox::Yes);
    w.ui->cmdSave->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(script->texts().last(), QStringLiteral("The result was not saved.\n\nNothing was saved: this record was "
                                                     "deleted or changed since it was loaded, perhaps at another "
                                                     "workstation."));
  });
  // The save was sent once, but no result row appeared, because there was nothing to update.
  EXPECT_EQ(sent(QStringLiteral("spMRI_SaveRetrieve2")).size(), 1);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
            QStringLiteral("0"));
}

TEST_F(Retrieve, TheAddressTakesTheTownAndProvinceOnlyWithAZipCode) {
  struct Case {
    QString houseStreet, barangay, town, province, zip, address;
  };
  // Without a zip code only the house street is kept. With one, the parts are joined by ", ", and
  // empty town and province leave empty slots between the commas.
  const QList<Case> cases{
      {"12 Luna St.", "", "DALVORO CITY", "LAGUNA", "", "12 Luna St., "},
      {"", "", "DALVORO CITY", "LAGUNA", "4027", "DALVORO CITY, LAGUNA"},
      {"12 Luna St.", "Poblacion", "", "", "4027", "12 Luna St., Poblacion, , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(("zip [" + c.zip + "] town [" + c.town + "]").toStdString());
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = ?, Barangay = ?, Town = ?, Province = ?, "
                       "ZipCode = ? WHERE HospNum = '100003'"),
        {c.houseStreet, c.barangay, c.town, c.province, c.zip}));
    openRetrieve(QStringLiteral("35004"),
                 [&](frmRetrieve& w) { EXPECT_EQ(w.ui->txtAddress->text(), c.address); });
  }
}

TEST_F(Retrieve, VerifyPrintIsDisabledAndInertForAUserWithoutTheVerificationRight) {
  // The user holds only right "5", which does not include verification.
  UserRights::setHeld({QStringLiteral("5")});
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    EXPECT_TRUE(w.ui->cmdSave->isEnabled());
    EXPECT_FALSE(w.ui->cmdVerifyPrint->isEnabled());
    // A mouse click, Enter on the focused button and a direct slot call must all do nothing.
    QTest::mouseClick(w.ui->cmdVerifyPrint, Qt::LeftButton);
    w.ui->cmdVerifyPrint->setFocus();
    testing_support::press(Qt::Key_Return);
    w.cmdVerifyPrint_Click();
    EXPECT_TRUE(w.isLoaded());
  });
  EXPECT_TRUE(sent(QStringLiteral("spMRI_SaveRetrieve2")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spMRI_VerifyResult")).isEmpty());
  EXPECT_EQ(stored(35004, "VerifyByID"), QString());
}

// ---- The demo data ----

TEST(FreeTextDemo, TheDemoHoldsAVerifiedAndAnUnverifiedFreeTextResult) {
  // This standalone test loads the demo data into its own TestDb, with no fixture.
  testing_support::TestDb db;
  db.loadDemo();
  // Lists the free-text results (Family empty and request FormType '1') as RequestNum:VerifyByID.
  // The expected string has one verified result and one unverified.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(v, ' ') FROM (SELECT x.RequestNum || ':' || "
                                     "ifnull(x.VerifyByID, '') AS v FROM RADIOLOGY..tbOBULResult x JOIN "
                                     "RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum WHERE x.Family = '' "
                                     "AND r.FormType = '1' ORDER BY x.RequestNum)")),
            QStringLiteral("35101:1001 35102:"));
  // The demo also holds three interpretation entries for XR section IXM.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBInterpretation WHERE RevenueID = 'XR' AND "
                                     "SectionID = 'IXM'")),
            QStringLiteral("3"));
}

}  // namespace

// A result date that cannot be is refused by every button that saves it, before anything is
// asked or sent.
TEST_F(Retrieve, AResultDateThatCannotBeIsRefusedByEverySave) {
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    w.ui->dtpResultDate->setFocus();
    // The picker keeps the impossible text as typed, without correcting it.
    type(QStringLiteral("99/99/9999"));
    EXPECT_EQ(w.ui->dtpResultDate->text(), QStringLiteral("99/99/9999"));
    // Each saving button must refuse, keep the window open and return focus to the date.
    for (QPushButton* b : {w.ui->cmdSave, w.ui->cmdPrint, w.ui->cmdVerifyPrint}) {
      b->click();
      EXPECT_TRUE(w.isLoaded()) << qPrintable(b->objectName());
      EXPECT_EQ(QApplication::focusWidget(), w.ui->dtpResultDate) << qPrintable(b->objectName());
    }
  });
  // Three clicks give exactly three identical messages.
  ASSERT_EQ(script->messages.size(), 3);
  for (const auto& m : script->messages)
    EXPECT_EQ(m.text, QStringLiteral("The result date \"99/99/9999\" is not a date. Enter it in 'mm/dd/yyyy' format."));
  EXPECT_TRUE(sent(QStringLiteral("spMRI_SaveRetrieve2")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spMRI_VerifyResult")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spOB_ResultPrint")).isEmpty());
}

// A stored result date the picker cannot show (before its first date, a text that is no date,
// none at all) is shown as it stands, and a save that leaves the picker alone keeps it as
// stored; a date the user types over it is saved.
TEST_F(Retrieve, AStoredResultDateThePickerCannotShowIsSavedBackUntouched) {
  const struct {
    QVariant stored;
    const char* shown;
  } cases[] = {{QStringLiteral("1700-01-01"), "01/01/1700"}, {QStringLiteral("1990/12/15"), "1990/12/15"}, {QVariant(), ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.isNull() ? std::string("none") : c.stored.toString().toStdString());
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET ResultDate = ? WHERE RequestNum = ?"), {c.stored, 35004}));
    openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
      EXPECT_EQ(w.ui->dtpResultDate->text(), QLatin1String(c.shown));
      // Clicking the text and pressing Ctrl+End puts the cursor at its end, so the typed words are
      // appended.
      QTest::mouseClick(w.ui->txtInterpret->viewport(), Qt::LeftButton);
      testing_support::press(Qt::Key_End, Qt::ControlModifier);
      type(QStringLiteral(" SEEN AGAIN."));
      QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
      EXPECT_FALSE(w.isLoaded()) << "saved and closed";
    });
    // toString turns the NULL case into an empty string for the comparison.
    EXPECT_EQ(stored(35004, "ResultDate"), c.stored.toString());
    EXPECT_TRUE(stored(35004, "Result").endsWith(QStringLiteral(" SEEN AGAIN."))) << "the correction is saved";
  }

  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    // Section 0 of the picker is clicked first, so the typed date replaces the whole value.
    testing_support::clickDatePart(w.ui->dtpResultDate, 0);
    type(QStringLiteral("12/20/2026"));
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(w.isLoaded());
  });
  // A date the user types is stored in ISO form.
  EXPECT_EQ(stored(35004, "ResultDate"), QStringLiteral("2026-12-20"));
}
