/*
 * Drives the free-text result entry window end to end through a fixture that scripts modal dialogs
 * and message boxes, records every database statement with its bound values, and captures report
 * previews. Each test opens the window, either through a shell menu entry or through openEntry,
 * and operates it with typed keys, clicks and direct handler calls. It then checks what is on
 * screen, which statements were sent and in what order, the rows left in the tables, and the
 * printed text. A modal's scripted answer must be registered before the window that shows it
 * opens. Some tests change process-wide settings: the default radiologist, the section, the user's
 * rights and the report template folder. The layout helper near the end checks that captions and
 * filled boxes fit their text on several result windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/report/Template.h"
#include "results/frmSearchRequest.h"
#include "results/road/frmResultFormat.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "results/road/frmVerification.h"
#include "results/road/frmVerificationList.h"
#include "shell/ModFunc.h"
#include "shell/UserRights.h"
#include "tests/resultroad/FreeTextFixture.h"
#include "ui_frmResultFormat.h"
#include "ui_frmResultMaster.h"
#include "ui_frmResultsFile.h"
#include "ui_frmSearchRequest.h"
#include "ui_frmVerification.h"

using namespace freetext_test;
using road_test::rowWith;
using testing_support::expectPatientBoxes;
using testing_support::press;
using testing_support::type;

namespace {

using FreeText = FreeTextTest;

// Text a user pastes: an apostrophe, markup characters, and columns kept by blanks.
const QString kPasted = QStringLiteral("\nO'BRIEN SCORE <5 & STABLE\nUTERUS      : 7.2 CM\nENDOMETRIUM : 6 MM");

// About 5,000 characters of result text in numbered lines.
QString longText() {
  // Each line is 66 characters long: the newline, "FINDING ", the three-digit zero-padded number,
  // ": " and a 52-character sentence. 75 lines give 4950 characters, still under 5000, so the loop
  // adds a 76th line and stops at 5016. The result never changes between calls, so a test can
  // compare a saved or printed text with a fresh call.
  QString out;
  for (int i = 1; out.size() < 5000; ++i)
    out += QStringLiteral("\nFINDING %1: THE RIGHT OVARY SHOWS FOLLICLES, NO SOLID COMPONENT.").arg(i, 3, 10, QLatin1Char('0'));
  return out;
}

// Removes every whitespace character. Text read back from the preview may wrap or space the lines
// differently from the typed text, so containment is compared on the squeezed forms.
QString squeezed(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// ---- Typed, saved and printed from the result road ----

TEST_F(FreeText, AResultTypedFromTheRoadIsSavedAndPrintedAsTyped) {
  // recordPreviews routes every report preview into this struct, so the test can read the show
  // count, the caption and the rendered text afterwards.
  Preview preview;
  recordPreviews(preview);
  // The pending-request list (for the road, then for the window's own search by the last
  // name), then the format list with the free-text format.
  QStringList searchedFor;
  // The request list opens twice: once for the road, with an empty search box, and once for the
  // window's own search by last name. Both times the search text is recorded, and the row whose
  // column 1 holds request 35004 is selected.
  modal(QStringLiteral("frmSearchRequest"), [&searchedFor](QDialog* d) {
    auto* w = static_cast<frmSearchRequest*>(d);
    searchedFor << w->ui->txtSearch->text();
    w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, QStringLiteral("35004")), 2);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // The format is chosen by the double-click signal on the row whose column 1 is "1". The dialog
  // then closes and reports Rejected, so the choice does not depend on the dialog's result. That
  // "1" is the form type stamped on the request later.
  modal(QStringLiteral("frmResultFormat"), [](QDialog* d) {
    auto* w = static_cast<frmResultFormat*>(d);
    const int row = rowWith(w->ui->grdResultFormat, 1, QStringLiteral("1"));
    w->ui->grdResultFormat->setCurrentCell(row, 2);
    emit w->ui->grdResultFormat->cellDoubleClicked(row, 2);
    w->close();
    return int(QDialog::Rejected);
  });
  // Keys typed through the window's key handling turn an apostrophe into a backtick. Text inserted
  // with insertPlainText bypasses that handling, so the apostrophe in the pasted part is kept.
  const QString typed = QStringLiteral("IT'S A NORMAL UTERUS.");
  // Typed (an apostrophe typed becomes a backtick), then pasted text kept as it is.
  const QString expectedText = QStringLiteral("IT`S A NORMAL UTERUS.") + kPasted + longText();
  // The menu entry runs the road: the request list, then the format list, then the entry window.
  // The lambda then drives that window.
  work<frmEntry>(
      QStringLiteral("frmEntry"), [] { shell::open(QStringLiteral("mnuResultFormatted")); },
      [&](frmEntry& w) {
        // Handed the request, the window still opens empty: the user finds it by the last name.
        EXPECT_EQ(w.RequestNum, QStringLiteral("35004"));
        // The window has the request number from the road, yet it shows nothing until the user
        // searches. The focus waits in the last-name box.
        EXPECT_EQ(w.ui->txtTransNo->text(), QString());
        EXPECT_FALSE(w.requestLoaded());
        EXPECT_EQ(testing_support::focused(), w.ui->txtSname);
        type(QStringLiteral("BAUTISTA"));
        press(Qt::Key_Return);
        // The option entries give the index of the checked radio button in the sex and
        // civil-status groups.
        expectPatientBoxes(&w, {{"txtSname", "BAUTISTA"}, {"txtFname", "CARMELA"}, {"txtMname", "ORTIZ"},
                                {"txtHospNo", "100003"}, {"txtAdmNo", "2600103"}, {"txtAdmDate", "12/11/2026"},
                                {"txtRoomNo", "402"}, {"txtTransNo", "35004"}, {"txtTransDate", "12/11/2026"},
                                {"txtControlNum", "0000000001"}, {"txtTest", "GYNECOLOGIC ULTRASOUND"},
                                {"txtDoctorID", "D003"}, {"txtDoctor", "TERESA LIM GONZALES"}, {"txtRadioID", "D002"},
                                {"txtRadio", "CARLOS AQUINO MENDOZA"}, {"optSex", "1"}, {"optCivil", "2"}});
        // Before anything is typed, the interpretation holds the examination's description.
        EXPECT_EQ(interpretation(w), QStringLiteral("GYNECOLOGIC ULTRASOUND"));
        // committing reads as three characters, one for each of Save, Print and Verify/Print. "S",
        // "P" and "V" mark a button that is on, and a dash marks one that is off.
        EXPECT_EQ(committing(w), QStringLiteral("SPV"));
        // The age is computed against today's date, so the expectation does not go stale as time
        // passes.
        EXPECT_EQ(w.ui->txtAge->text(), road_test::ageToday(QDate(1988, 11, 2)));
        EXPECT_EQ(w.ui->rtfDiagnosis->toPlainText(), QStringLiteral("MYOMA UTERI"));
        // A new file number, checked with Enter: the first of its kind.
        EXPECT_EQ(testing_support::focused(), w.ui->txtXrayNo);
        // The number has no earlier record, so Enter gives it control number 1, zero-padded to ten
        // digits, and moves the focus to the doctor code.
        type(QStringLiteral("F-3003"));
        press(Qt::Key_Return);
        EXPECT_EQ(w.ui->txtControlNum->text(), QStringLiteral("0000000001"));
        EXPECT_EQ(testing_support::focused(), w.ui->txtDoctorID);
        // The interpretation: typed (an apostrophe typed becomes a backtick), then pasted text.
        w.ui->txtInterpret->setFocus();
        // Focusing the interpretation writes its key hint into the status bar.
        EXPECT_EQ(w.StatusPanel->text(), QStringLiteral("Press <Alt-O> for list of coded interpretations. "
                                                         "<Alt-S> to Save. <Alt-P> to Save and Print."));
        // Selecting everything first makes the typed text replace the description instead of being
        // added to it.
        w.ui->txtInterpret->selectAll();
        type(typed);
        w.ui->txtInterpret->insertPlainText(kPasted + longText());
        EXPECT_EQ(interpretation(w), expectedText);
        // The remarks box sits on the tab at index 1, so that tab is shown before the remarks box
        // takes the focus and the typing.
        w.ui->tabResult->setCurrentIndex(1);
        w.ui->rtfRemarks->setFocus();
        type(QStringLiteral("REPEAT IN <6> WEEKS"));
        // After the save and print the window stays open but is cleared. The last-name box becomes
        // editable again and Save and Print turn off. The remarks are not cleared.
        pressAlt(Qt::Key_P);  // Save/Print
        // Saved and printed: the window is empty for the next request.
        EXPECT_EQ(preview.shown, 1);
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.ui->txtSname->text(), QString());
        EXPECT_FALSE(w.ui->txtSname->isReadOnly());
        EXPECT_EQ(committing(w), QStringLiteral("--V"));
        EXPECT_FALSE(w.ui->cmdCoded->isEnabled());
        EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("REPEAT IN <6> WEEKS")) << "the remarks stay";
      });
  // Two searches were made: the empty one from the road and the one typed in the window.
  EXPECT_EQ(searchedFor, (QStringList{"", "BAUTISTA"}));

  // The three statements of the save, in one transaction, then the print record.
  // ... and the report reads that print record.
  QStringList order;
  // Keeps, in sending order, only the statements of the save and print. "ResultPrint" matches both
  // the print record's procedure and the report's read of it. So the expected list also shows that
  // the report reads the record only after it has been written.
  for (const QString& t : sentTexts())
    if (t.contains(QLatin1String("spOB_SaveResult")) || t.contains(QLatin1String("Set FormType")) ||
        t.contains(QLatin1String("AutoPrint")) || t.contains(QLatin1String("ResultPrint")))
      order << t;
  EXPECT_EQ(order, (QStringList{"RADIOLOGY..spOB_SaveResult",
                                "Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?",
                                "RADIOLOGY..spRadio_SaveComm_AutoPrint", "RADIOLOGY..spOB_ResultPrint",
                                "RADIOLOGY.dbo.spOB_GetResultPrint"}));
  // There are 22 bound values. Index 7 is the radiologist code and index 20 the co-radiologist
  // code, which is empty here; other tests read those two positions. The interpretation is saved
  // exactly as it appeared on screen, long text included.
  const auto saves = sent(QStringLiteral("spOB_SaveResult"));
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(saves[0].values(),
            (QVariantList{"100003", "2600103", "35004", "WC006", "12/11/2026", "12/11/2026", "D003", "D002", expectedText,
                          "402", "9001", "", "", "", "", "", "F-3003", "0000000001", "D003", "GYNECOLOGIC ULTRASOUND", "",
                          "REPEAT IN <6> WEEKS"}));
  // The form type comes from the format row chosen in the format list.
  const auto stamps = sent(QStringLiteral("Set FormType"));
  ASSERT_EQ(stamps.size(), 1);
  EXPECT_EQ(stamps[0].values(), (QVariantList{"1", "35004"}));
  const auto autoPrint = sent(QStringLiteral("AutoPrint"));
  ASSERT_EQ(autoPrint.size(), 1);
  EXPECT_EQ(autoPrint[0].values(), (QVariantList{"35004", "2600103", "100003", "402", "WC006", "WC", "9001", "N"}));
  // There are 20 print values. Index 12 is the radiologist's name with the title, index 13 the
  // patient address with its apostrophe printed as a backtick, and index 18 the co-radiologist,
  // empty here.
  const auto prints = sent(QStringLiteral("spOB_ResultPrint"));
  ASSERT_EQ(prints.size(), 1);
  EXPECT_EQ(prints[0].values(),
            (QVariantList{"BAUTISTA, CARMELA ORTIZ", "100003", "TERESA LIM GONZALES", "GYNECOLOGIC ULTRASOUND",
                          "MARRIED", road_test::ageToday(QDate(1988, 11, 2)), "FEMALE", "2600103", "35004", "402", "12/11/2026", expectedText,
                          "CARLOS AQUINO MENDOZA, M.D., FPCR", "8 O`Donnell St., DALVORO CITY, ", "555-0101", "F-3003",
                          "0000000001", "9001", "", "REPEAT IN <6> WEEKS"}));
  // The save, the form-type stamp and the automatic print were sent and committed as one
  // transaction.
  EXPECT_EQ(db->rec->transactionsCommitted(), 1);

  // The row as stored: the text exactly as typed and pasted.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
            expectedText);
  // stored joins the listed columns of the result row with "|". An empty co-radiologist, family
  // and verifier show as nothing between separators.
  EXPECT_EQ(stored(35004, "HospNum, IDNum, ExamCode, TransDate, ResultDate, DoctorID, RadCode, RadName, RoomID, UserID, "
                          "FileNum, ControlNum, Examination, RadCode2, Remarks, Family, VerifyByID"),
            QStringLiteral("100003|2600103|WC006|2026-12-11|2026-12-11|D003|D002|CARLOS AQUINO MENDOZA|402|9001|F-3003|"
                           "0000000001|GYNECOLOGIC ULTRASOUND||REPEAT IN <6> WEEKS||"));
  // The fake database accepts "||" string concatenation, so one query returns the form type, the
  // status and the file number together. The status has moved to "R".
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType || Status || FileNum FROM RADIOLOGY..tbOBULRequest "
                                      "WHERE RequestNum = 35004")),
            QStringLiteral("1RF-3003"));
  // The new file number is recorded for the patient with control number 1, the same number shown
  // on screen.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ControlNum FROM RADIOLOGY..tbOBFileNum WHERE RevenueID = 'WC' AND "
                                      "HospNum = '100003' AND FileNum = 'F-3003'")),
            QStringLiteral("1"));

  // The report: the patient, the text as typed with its columns, the radiologist.
  EXPECT_EQ(preview.caption, QStringLiteral("Result: BAUTISTA, CARMELA ORTIZ"));
  // Each of these captions and values must appear in the rendered report, including the typed
  // backtick and the pasted markup characters.
  for (const QString& shown :
       {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("ZEZUDE RID IVERU"), QStringLiteral("INTERPRETATION"),
        QStringLiteral("BAUTISTA, CARMELA ORTIZ"), QStringLiteral("IT`S A NORMAL UTERUS."),
        QStringLiteral("O'BRIEN SCORE <5 & STABLE"), QStringLiteral("CARLOS AQUINO MENDOZA, M.D., FPCR"),
        QStringLiteral("RADIOLOGIST"), QStringLiteral("REPEAT IN <6> WEEKS"), QStringLiteral("Encoded by: TST")}) {
    EXPECT_TRUE(preview.pdf.contains(shown)) << shown.toStdString();
  }
  // The preview's plain text, unlike the rendered text, keeps the blanks that line up the pasted
  // columns.
  EXPECT_TRUE(preview.text.contains(QStringLiteral("UTERUS      : 7.2 CM\nENDOMETRIUM : 6 MM")))
      << "the typed columns are kept";
  // The whole long text is printed, over the pages it needs.
  const QString printed = squeezed(preview.pdf);
  // Every line of the long text must appear once blanks are ignored, which shows that nothing was
  // cut off when the report ran onto more pages.
  for (const QString& line : longText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    EXPECT_TRUE(printed.contains(squeezed(line))) << line.toStdString();
  // The result was saved but not verified, so no verification line is printed.
  EXPECT_FALSE(preview.pdf.contains(QStringLiteral("Verified by")));
}

// ---- Verify, inquiry, a verified result ----

TEST_F(FreeText, InquiryOpensTheWindowEmptyAndVerifyPrintVerifiesTheRequestFoundInIt) {
  // Inquiry runs a different road: a master search by name, then the patient's result files, then
  // the entry window.
  Preview preview;
  recordPreviews(preview);
  // Typing into the search box and pressing Enter runs the search before Select takes the current
  // row.
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    QTest::keyClicks(w->ui->txtSearch, QStringLiteral("AQUINO"));
    QTest::keyClick(w->ui->txtSearch, Qt::Key_Return);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // Selects the row whose column 1 holds request 35002.
  modal(QStringLiteral("frmResultsFile"), [](QDialog* d) {
    auto* w = static_cast<frmResultsFile*>(d);
    w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, QStringLiteral("35002")), 2);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // 35002 keeps its result without a form type, and its examination has no format: inquiry
  // opens the free-text window, which neither shows that request nor its stored result.
  work<frmEntry>(QStringLiteral("frmEntry"), [] { shell::open(QStringLiteral("RetrieveResult")); }, [&](frmEntry& w) {
    // With an empty window, Save and Print are off but Verify/Print is already on.
    EXPECT_EQ(w.RequestNum, QStringLiteral("35002"));
    EXPECT_EQ(w.ui->txtTransNo->text(), QString());
    EXPECT_EQ(interpretation(w), QString());
    EXPECT_EQ(committing(w), QStringLiteral("--V"));
    findRequest(w, QStringLiteral("35002"));
    EXPECT_EQ(w.ui->txtTransNo->text(), QStringLiteral("35002"));
    // Loading shows the examination's description, not the result already stored for the request.
    EXPECT_EQ(interpretation(w), QStringLiteral("TRANSVAGINAL ULTRASOUND")) << "the description, not the stored text";
    EXPECT_EQ(committing(w), QStringLiteral("SPV"));
    // The text is added at the end of the description, so the saved result is the description plus
    // the added words.
    w.ui->txtInterpret->moveCursor(QTextCursor::End);
    w.ui->txtInterpret->insertPlainText(QStringLiteral(": NO MASS."));
    w.ui->cmdVerifyPrint->click();
    EXPECT_FALSE(w.isLoaded()) << "Verify/Print closes the window";
  });
  // The verification binds the request, the user and today's date.
  const auto verifications = sent(QStringLiteral("spMRI_VerifyResult"));
  ASSERT_EQ(verifications.size(), 1);
  EXPECT_EQ(verifications[0].values(), (QVariantList{"35002", "9001", today()}));
  const auto stamps = sent(QStringLiteral("Set FormType"));
  ASSERT_EQ(stamps.size(), 1);
  // The stamp runs even when no form type is known, and it binds an empty one.
  EXPECT_EQ(stamps[0].values(), (QVariantList{"", "35002"})) << "opened without a stored form type";
  EXPECT_EQ(sent(QStringLiteral("spMRI_ResultPrint")).size(), 1);
  // The verification date is stored in ISO form for today.
  EXPECT_EQ(stored(35002, "Result, VerifyByID, VerifyDate"),
            QStringLiteral("TRANSVAGINAL ULTRASOUND: NO MASS.|9001|") + QDate::currentDate().toString(Qt::ISODate));
  EXPECT_EQ(preview.shown, 1);
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("TRANSVAGINAL ULTRASOUND: NO MASS.")));
}

TEST_F(FreeText, TheRemarksAndTheCoRadiologistCarryOverIntoTheNextRequestAndItsLoad) {
  // openEntry with no request opens the window empty.
  openEntry({}, [&](frmEntry& w) {
    // Typed before any request is found: kept by the load.
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QStringLiteral("D006")));
    // The co-radiologist is picked before any request is loaded. The later load keeps both the
    // pick and the remarks typed here.
    w.ui->cmdRadio2->click();
    w.ui->rtfRemarks->setPlainText(QStringLiteral("TYPED FIRST"));
    // A result date other than the default, used to check that it survives the save.
    const QDate resultDate(2026, 12, 20);
    findRequest(w, QStringLiteral("35004"));
    ASSERT_TRUE(w.requestLoaded());
    EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("TYPED FIRST"));
    EXPECT_EQ(w.ui->txtRadioID2->text(), QStringLiteral("D006"));
    // The radiologist box is filled from the request. Saving clears it, but not the
    // co-radiologist, the remarks or the result date.
    w.ui->dtpResultDate->setDate(resultDate);
    w.ui->txtInterpret->setPlainText(QStringLiteral("FIRST READING."));
    w.ui->cmdSave->click();
    // Saved: an empty window, the radiologist gone; the co-radiologist, the remarks and the
    // result date stay.
    expectPatientBoxes(&w, {{"txtSname", ""}, {"txtTransNo", ""}, {"txtRadioID", ""}, {"txtRadio", ""},
                            {"txtRadioID2", "D006"}, {"txtRadio2", "MIGUEL CRUZ SALVADOR"}});
    // After the first save the remarks and the result date are unchanged.
    EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("TYPED FIRST"));
    EXPECT_EQ(w.ui->dtpResultDate->date(), resultDate);
    // Changed, then the same request found again: its stored result does not replace them.
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QStringLiteral("D003")));
    // The co-radiologist, the remarks and the radiologist code are changed before the same request
    // is loaded again.
    w.ui->cmdRadio2->click();
    w.ui->rtfRemarks->setPlainText(QStringLiteral("TYPED SECOND"));
    w.ui->txtRadioID->setText(QStringLiteral("D002"));
    // The second load shows the description again, not the first saved reading, and it leaves the
    // values changed by hand as they are.
    findRequest(w, QStringLiteral("35004"));
    EXPECT_EQ(interpretation(w), QStringLiteral("GYNECOLOGIC ULTRASOUND"));
    EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("TYPED SECOND"));
    EXPECT_EQ(w.ui->txtRadioID2->text(), QStringLiteral("D003"));
    EXPECT_EQ(w.ui->txtRadio2->text(), QStringLiteral("TERESA LIM GONZALES"));
    EXPECT_EQ(w.ui->txtRadioID->text(), QStringLiteral("D002"));
    w.ui->cmdSave->click();
  });
  // The second save replaced the first: one row holding the second save's values.
  EXPECT_EQ(stored(35004, "Result, Remarks, RadCode2"), QStringLiteral("GYNECOLOGIC ULTRASOUND|TYPED SECOND|D003"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
            QStringLiteral("1"));
}

// ---- Failures ----

TEST_F(FreeText, AFailureAtAnyStatementOfTheSaveLeavesNoRowAndTheTextOnScreen) {
  // One failure case: the button clicked and a fragment of the statement text that the fake
  // database makes fail.
  struct Case {
    const char* button;
    const char* failing;
  };
  // The cases fail the save, the stamp and the automatic print under Save, the automatic print
  // under Print, and the save and the verification under Verify/Print.
  const QList<Case> cases{{"cmdSave", "spOB_SaveResult"},       {"cmdSave", "Set FormType"},
                          {"cmdSave", "SaveComm_AutoPrint"},    {"cmdPrint", "SaveComm_AutoPrint"},
                          {"cmdVerifyPrint", "spOB_SaveResult"}, {"cmdVerifyPrint", "spMRI_VerifyResult"}};
  Preview preview;
  recordPreviews(preview);
  // All cases run in one window, so each case also shows that the previous failure left the window
  // usable.
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    for (const Case& c : cases) {
      // The trace names the case in any failure message raised inside the loop.
      SCOPED_TRACE(std::string(c.button) + " failing at " + c.failing);
      script->messages.clear();
      const QString failing = QString::fromLatin1(c.failing);
      // Any statement whose text contains the fragment fails with the given server message.
      // Statements sent before it in the same save still succeed.
      db->rec->failWhen([failing](const db::Statement& st) { return st.text().contains(failing); },
                        QStringLiteral("the server is busy"));
      w.ui->txtInterpret->setPlainText(QStringLiteral("TYPED ") + failing);
      w.findChild<QPushButton*>(QLatin1String(c.button))->click();
      // One message is shown. It joins the window's text and the server's text with a blank line.
      ASSERT_EQ(script->messages.size(), 1);
      EXPECT_EQ(script->messages[0].text, QStringLiteral("The result was not saved.\n\nthe server is busy"));
      // The typed text, the loaded request and all three buttons remain, so the user can try
      // again.
      EXPECT_EQ(interpretation(w), QStringLiteral("TYPED ") + failing);
      EXPECT_TRUE(w.isLoaded());
      EXPECT_TRUE(w.requestLoaded());
      EXPECT_EQ(committing(w), QStringLiteral("SPV"));
      // No result row, the form type still NULL and the status still "P", and no automatic print
      // row. Whichever statement failed, the earlier ones of the same save were undone.
      EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
                QStringLiteral("0"));
      EXPECT_EQ(db->scalar(QStringLiteral("SELECT ifnull(FormType, 'none') || Status FROM RADIOLOGY..tbOBULRequest "
                                          "WHERE RequestNum = 35004")),
                QStringLiteral("noneP"));
      EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbRadioCommAutoPrint")), QStringLiteral("0"));
      // Removing the failure rule makes the next case fail only at its own statement.
      db->rec->clearFailures();
    }
  });
  // No case reached the print: no preview was shown and no print record was sent.
  EXPECT_EQ(preview.shown, 0);
  EXPECT_TRUE(sent(QStringLiteral("ResultPrint")).isEmpty());
}

// A result typed for a request deleted meanwhile saves nothing: no result, no file number, no
// automatic print; the user is told and the text stays on screen.
TEST_F(FreeText, AResultForARequestGoneMeanwhileSavesNothing) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // The request row is deleted behind the open window to stand for a change made elsewhere after
    // the load.
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 35004"));
    w.ui->txtXrayNo->setText(QStringLiteral("F-8008"));
    w.ui->txtInterpret->setPlainText(QStringLiteral("TYPED."));
    script->messages.clear();
    // A real mouse click goes through the button's own event handling rather than a programmatic
    // click.
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The result was not saved.\n\nNothing was saved: this record "
                                                          "was deleted or changed since it was loaded, perhaps at "
                                                          "another workstation.")});
    EXPECT_EQ(interpretation(w), QStringLiteral("TYPED."));
    EXPECT_TRUE(w.requestLoaded());
  });
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35004")),
            QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbRadioCommAutoPrint")), QStringLiteral("0"));
  // The file number typed for the gone request was not recorded either.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBFileNum WHERE FileNum = 'F-8008'")),
            QStringLiteral("0"));
}

TEST_F(FreeText, AReportThatCannotBeOpenedSaysTheResultWasSavedButNotPrinted) {
  // An empty temporary folder holds no report templates, so the report cannot be opened.
  QTemporaryDir empty;
  report::setTemplateFolder(empty.path());
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) { w.ui->cmdPrint->click(); });
  // The folder is reset before the assertions, so a failing ASSERT that returns early cannot leave
  // the empty folder set for later tests.
  report::setTemplateFolder(QString());
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The result was saved, but it was not printed.")));
  // The save went through even though the print failed.
  EXPECT_EQ(stored(35004, "Result"), QStringLiteral("GYNECOLOGIC ULTRASOUND"));
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmReport")));

  // A template whose table cannot be read: the report says why, the window that it was saved.
  script->messages.clear();
  // With the templates back, reading the print record fails. The report then reports the reason
  // itself, and the window adds its own message.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("spOB_GetResultPrint")); },
                    QStringLiteral("the print buffer is offline"));
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtInterpret->setPlainText(QStringLiteral("SECOND READING."));
    w.ui->cmdPrint->click();
  });
  // The report's message comes first and carries the server text; the window's message follows
  // without it.
  ASSERT_EQ(script->messages.size(), 2);
  EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("the print buffer is offline")));
  EXPECT_EQ(script->messages[1].text, QStringLiteral("The result was saved, but it was not printed."));
  // The second reading replaced the first in the stored result.
  EXPECT_EQ(stored(35004, "Result"), QStringLiteral("SECOND READING."));
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmReport")));
}

// ---- Without a request, without a radiologist, closing ----

TEST_F(FreeText, NothingIsSavedPrintedOrVerifiedWithoutARequest) {
  // Without a request, the radiologist boxes still show the default radiologist.
  openEntry({}, [&](frmEntry& w) {
    EXPECT_FALSE(w.requestLoaded());
    EXPECT_EQ(w.ui->txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
    EXPECT_EQ(testing_support::focused(), w.ui->txtSname);
    EXPECT_EQ(w.StatusPanel->text(), QStringLiteral("Press F1 for List of Patients"));
    EXPECT_EQ(committing(w), QStringLiteral("--V"));
    w.ui->txtInterpret->setFocus();
    type(QStringLiteral("TEXT WITHOUT A PATIENT"));
    // Typing into the interpretation turns Save and Print on even with no request loaded.
    EXPECT_EQ(committing(w), QStringLiteral("SPV")) << "the buttons follow the text";
    // Alt+S and the three handlers called directly must all do nothing without a request.
    pressAlt(Qt::Key_S);
    w.cmdSave_Click();
    w.cmdPrint_Click();
    w.cmdVerifyPrint_Click();
    EXPECT_TRUE(w.isLoaded());
    // The last name is empty: Close asks nothing.
    w.ui->cmdCancel->click();
    // Cancel closes at once because the last-name box is empty.
    EXPECT_FALSE(w.isLoaded());
  });
  // No message was shown, and not even a read reached the database.
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(db->rec->statements().isEmpty());
}

TEST_F(FreeText, WithoutARadiologistTheUserIsAskedFirst) {
  // Clearing the default radiologist leaves the loaded request without one.
  Globals::gstrDefaultRadCode.clear();
  Globals::gstrDefaultRadName.clear();
  Preview preview;
  recordPreviews(preview);
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    script->answer(QMessageBox::No);
    // Answering No to the question stops the print before anything is saved, and the request stays
    // loaded.
    w.ui->cmdPrint->click();
    EXPECT_TRUE(w.requestLoaded());
    script->answer(QMessageBox::Yes);
    w.ui->cmdPrint->click();
  });
  ASSERT_EQ(script->messages.size(), 2);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Please fill up the entry for the RADIOLOGIST. Do you want to "
                                                     "save the entry without a Radiologist?"));
  // Only the second print saved, with an empty radiologist code at index 7.
  const auto saves = sent(QStringLiteral("spOB_SaveResult"));
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(saves[0].value(7), QVariant(QString()));
  const auto prints = sent(QStringLiteral("spOB_ResultPrint"));
  ASSERT_EQ(prints.size(), 1);
  // The print record's radiologist field keeps only the short title after an empty name, without
  // the longer title used for the default radiologist.
  EXPECT_EQ(prints[0].value(12), QVariant(QStringLiteral(", M.D.")));
  EXPECT_EQ(preview.shown, 1);
}

TEST_F(FreeText, ClosingWithAPatientAsksAndARefusalGivesTheButtonsBack) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // Clearing the interpretation turns Save and Print off.
    w.ui->txtInterpret->clear();
    EXPECT_EQ(committing(w), QStringLiteral("--V"));
    script->answer(QMessageBox::No);
    // Escape asks the same close question as Cancel.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(script->shown(QStringLiteral("Abandon current entry?")));
    // A refused close turns all committing buttons on, and the last-name box stays read-only while
    // the request is loaded.
    EXPECT_EQ(committing(w), QStringLiteral("SPV")) << "even with an empty interpretation";
    EXPECT_TRUE(w.ui->txtSname->isReadOnly());
    script->answer(QMessageBox::Yes);
    w.ui->cmdCancel->click();
    EXPECT_FALSE(w.isLoaded());
  });
  // Neither the refusal nor the accepted close saved anything.
  EXPECT_TRUE(sent(QStringLiteral("spOB_SaveResult")).isEmpty());
}

// ---- The verification right ----

TEST_F(FreeText, VerifyPrintIsDisabledAndInertForAUserWithoutTheVerificationRight) {
  // Rights "4" and "5" are held; "6" is not, and without it Verify/Print is off.
  UserRights::setHeld({QStringLiteral("4"), QStringLiteral("5")});
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    EXPECT_EQ(committing(w), QStringLiteral("SP-"));
    // A click, Enter where it would take the focus, Alt+P (its letter, Save/Print's too)
    // while Save/Print is off, and its handler itself.
    QTest::mouseClick(w.ui->cmdVerifyPrint, Qt::LeftButton);
    w.ui->cmdVerifyPrint->setFocus();
    press(Qt::Key_Return);
    w.ui->txtInterpret->clear();
    pressAlt(Qt::Key_P);
    // The handler called directly must itself check the right, because this call bypasses the
    // disabled button.
    w.cmdVerifyPrint_Click();
    // A refused close gives the committing buttons back, but not this one.
    script->answer(QMessageBox::No);
    // A refused close turns Save and Print back on, but not Verify/Print.
    w.ui->cmdCancel->click();
    EXPECT_EQ(committing(w), QStringLiteral("SP-"));
    w.cmdVerifyPrint_Click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.requestLoaded());
  });
  // None of the attempts saved or verified, and the stored verifier stays empty.
  EXPECT_TRUE(sent(QStringLiteral("spOB_SaveResult")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spMRI_VerifyResult")).isEmpty());
  EXPECT_EQ(stored(35004, "VerifyByID"), QString());

  // The same user given the right verifies.
  UserRights::setHeld({QStringLiteral("6")});
  // With right "6" held, the same request opens with Verify/Print on.
  Preview preview;
  recordPreviews(preview);
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    EXPECT_EQ(committing(w), QStringLiteral("SPV"));
    w.ui->cmdVerifyPrint->click();
  });
  // One verification was sent, and the current user is stored as the verifier.
  EXPECT_EQ(sent(QStringLiteral("spMRI_VerifyResult")).size(), 1);
  EXPECT_EQ(stored(35004, "VerifyByID"), QStringLiteral("9001"));
}

// ---- The request load ----

TEST_F(FreeText, TheLoadShowsTheRequestAsTheRulesSay) {
  // One load case: the patient, file-number and request rows to insert, and what the window should
  // show afterwards.
  struct Case {
    // With no master row, the join gives every master column as NULL, so civil status, sex and
    // address all come back empty.
    bool master;  // whether the patient has a master record (without one every column is NULL)
    QString civil, sex, idNum, houseStreet, barangay, town, province;
    // The next control number shown is this one plus one, padded to ten digits: 41 shows
    // "0000000042" and 9 shows "0000000010". With no row, the first number, "0000000001", is
    // shown.
    int controlNum;  // the patient's file number's control number; 0: no file number
    // The indexes of the checked options after the load. The options are set to 4 and 0 first, so
    // a value the load leaves alone shows as 4 or 0.
    int civilShown, sexShown;  // the options checked afterwards (the previous ones: 4 and 0)
    QString address, control;
    bool diagnosisPage;
  };
  // The second case's admission number is not numeric, and the diagnosis page stays off for it.
  // The two numeric cases turn it on.
  const QList<Case> cases{
      // No civil status counts as "Single"; no sex leaves the previous one.
      {false, "", "", "2600109", "", "", "", "", 41, 1, 0, "", "0000000042", true},
      // An unknown code leaves the previous status; an empty house and street is skipped.
      {true, "7", "F", "O-55", "", "Poblacion", "", "LAGUNA", 0, 4, 1, "Poblacion, LAGUNA", "0000000001", false},
      // A lower-case sex leaves the previous one; the separator after the town stays.
      {true, "5", "f", "2600109", "12 Luna St.", "", "DALVORO CITY", "", 9, 5, 0, "12 Luna St., DALVORO CITY, ",
       "0000000010", true},
  };
  // All cases reuse one open window, loading directly without the search.
  openEntry({}, [&](frmEntry& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(("civil [" + c.civil + "] sex [" + c.sex + "]").toStdString());
      // The patient, file-number and request rows of the previous case are removed so that each
      // case starts from its own rows.
      db->sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = 'H9';"
                             "DELETE FROM RADIOLOGY..tbOBFileNum WHERE HospNum = 'H9';"
                             "DELETE FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 36001;"));
      if (c.master)
        db->conn->execute(db::Statement::sql(
            QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, CivilStatus, Sex, "
                           "HouseStreet, Barangay, Town, Province) VALUES ('H9', 'NUNEZ', 'IDA', ?, ?, ?, ?, ?, ?)"),
            {c.civil, c.sex, c.houseStreet, c.barangay, c.town, c.province}));
      if (c.controlNum > 0)
        db->conn->execute(db::Statement::sql(
            QStringLiteral("INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, ControlNum) VALUES "
                           "('WC', 'H9', 'F-9', ?)"),
            {c.controlNum}));
      // The request has an empty description, so the interpretation loads empty.
      db->conn->execute(db::Statement::sql(
          QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, "
                         "Description, Status) VALUES (36001, 'H9', ?, 'WC', 'WC006', '', 'P')"),
          {c.idNum}));
      // ClearEntry runs first, then the options, diagnosis and remarks are set to known values.
      // This shows which of them the load overwrites.
      w.ClearEntry();
      w.ui->optCivil_4->setChecked(true);
      w.ui->optSex_0->setChecked(true);
      w.ui->rtfDiagnosis->setPlainText(QStringLiteral("EARLIER DIAGNOSIS"));
      w.ui->rtfRemarks->setPlainText(QStringLiteral("EARLIER PATIENT'S REMARKS"));
      // LoadRequest returns whether the request was found and shown.
      ASSERT_TRUE(w.LoadRequest(QStringLiteral("36001")));
      expectPatientBoxes(&w, {{"optCivil", QString::number(c.civilShown)}, {"optSex", QString::number(c.sexShown)},
                              {"txtAddress", c.address}, {"txtControlNum", c.control}});
      EXPECT_EQ(w.ui->tabResult->isTabEnabled(2), c.diagnosisPage);
      // A numeric admission without a history row, or an out-patient: the box keeps its text.
      EXPECT_EQ(w.ui->rtfDiagnosis->toPlainText(), QStringLiteral("EARLIER DIAGNOSIS"));
      // Neither the diagnosis nor the remarks is touched by these loads.
      EXPECT_EQ(w.ui->rtfRemarks->toPlainText(), QStringLiteral("EARLIER PATIENT'S REMARKS")) << "the remarks carry over";
      EXPECT_EQ(interpretation(w), QString());
      // An empty description leaves the interpretation empty, and with it Save and Print off.
      EXPECT_EQ(committing(w), QStringLiteral("--V")) << "an empty description leaves Save off";
    }
  });
}

TEST_F(FreeText, ThePrintedAddressIsItsFirst60CharactersWithBackticks) {
  // The doubled quotes are SQL escapes for a single apostrophe. The street and town each store one
  // apostrophe, and the province is empty.
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '12 O''Hara Street, Phase 2, Block 7, Lot 19', "
                         "Barangay = 'San Pedro', Town = 'STA. ROSA D''LIMA', Province = '' WHERE HospNum = '100003';"));
  Preview preview;
  recordPreviews(preview);
  // The box shows the whole address with apostrophes, each part followed by ", ".
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    EXPECT_EQ(w.ui->txtAddress->text(),
              QStringLiteral("12 O'Hara Street, Phase 2, Block 7, Lot 19, San Pedro, STA. ROSA D'LIMA, "));
    w.ui->cmdPrint->click();
  });
  const auto prints = sent(QStringLiteral("spOB_ResultPrint"));
  ASSERT_EQ(prints.size(), 1);
  // The printed address is cut to 60 characters within the town, including its trailing blank, and
  // each apostrophe is printed as a backtick.
  EXPECT_EQ(prints[0].value(13), QVariant(QStringLiteral("12 O`Hara Street, Phase 2, Block 7, Lot 19, San Pedro, STA. ")));
}

// ---- File numbers, pickers, coded interpretations, keys ----

TEST_F(FreeText, FileNumbersAreListedCheckedAndAnotherPatientsNumberIsAskedFor) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // Enter in the empty box lists the numbers; the one chosen is put there to be checked.
    w.ui->txtXrayNo->clear();
    // In the empty box, Enter lists the file numbers. The scripted list picks by its first column,
    // and the number is placed in the box while the focus stays to check it.
    w.ui->txtXrayNo->setFocus();
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QStringLiteral("REYES")));
    press(Qt::Key_Return);
    EXPECT_EQ(w.ui->txtXrayNo->text(), QStringLiteral("F-2002"));
    EXPECT_EQ(testing_support::focused(), w.ui->txtXrayNo);
    // Another patient's number: No keeps the control number and the focus.
    script->answer(QMessageBox::No);
    // A second Enter checks the number. It belongs to another patient, so the user is asked first,
    // and No changes nothing.
    press(Qt::Key_Return);
    EXPECT_EQ(script->messages.value(0).text, QStringLiteral("The File Num. F-2002 is assigned to REYES, ANA LIM. "
                                                             "Do you want to continue to use this number?"));
    EXPECT_EQ(w.ui->txtControlNum->text(), QStringLiteral("0000000001"));
    EXPECT_EQ(testing_support::focused(), w.ui->txtXrayNo);
    // Yes takes the number, shows the next control number for it and moves the focus to the doctor
    // code.
    script->answer(QMessageBox::Yes);
    press(Qt::Key_Return);
    EXPECT_EQ(w.ui->txtControlNum->text(), QStringLiteral("0000000010"));
    EXPECT_EQ(testing_support::focused(), w.ui->txtDoctorID);
  });
  const auto lookups = sent(QStringLiteral("spTarnel_FileNumbers"));
  ASSERT_GE(lookups.size(), 1);
  // The last lookup binds the department, "1" and the number checked.
  EXPECT_EQ(lookups.last().values(), (QVariantList{"WC", "1", "F-2002"}));
}

TEST_F(FreeText, ACodedInterpretationIsAppendedFromTheXRayList) {
  QStringList listed;
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // The scripted pick records into listed as well as choosing the first row.
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QString(), &listed));
    w.ui->txtInterpret->setFocus();
    // Alt+O appends the chosen coded text directly after the description, with no separator,
    // ending in a newline. The apostrophe is kept because the text is inserted, not typed.
    pressAlt(Qt::Key_O);
    EXPECT_EQ(interpretation(w), QStringLiteral("GYNECOLOGIC ULTRASOUNDTHE UTERUS IS NORMAL. IT'S ANTEVERTED.\n"));
    // Leaving the list without a choice changes nothing.
    script->setModal(QStringLiteral("frmPickList"), [](QDialog* d) { return int(d->result()); });
    w.ui->cmdCoded->click();
    EXPECT_EQ(interpretation(w), QStringLiteral("GYNECOLOGIC ULTRASOUNDTHE UTERUS IS NORMAL. IT'S ANTEVERTED.\n"));
  });
  EXPECT_EQ(listed, QStringList{"NUT"});
  const auto lists = sent(QStringLiteral("spTarnel_Interpretations"));
  // Each opening of the coded list sends one lookup, and the first binds the department, the
  // section and an empty search.
  ASSERT_EQ(lists.size(), 2);
  EXPECT_EQ(lists[0].values(), (QVariantList{"XR", "IXM", ""}));
  // The search component keeps the list's department and section.
  EXPECT_EQ(Globals::gobjTarnel->RevenueID, QStringLiteral("XR"));
  EXPECT_EQ(Globals::gobjTarnel->SectionID, QStringLiteral("IXM"));
}

TEST_F(FreeText, TheFilmsUsedAreTakenFromTheirDialogAndClearedWithTheEntry) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // The request number is read from the box, so the blanks put here show whether it is trimmed
    // before being handed to the films dialog.
    w.ui->txtTransNo->setText(QStringLiteral(" 35004 "));  // blanks around the number are not handed over
    // Closed without saving: nothing is taken.
    fake().add(QStringLiteral("frmFilmsUsedEntry"), {{"Valid", false}, {"Film1", 9}});
    w.ui->cmdFilms->click();
    EXPECT_EQ(w.FilmsUsed, (std::array<qint16, 7>{}));
    // Film1 to Film7 map to indexes 0 to 6, and a film not given counts as zero.
    fake().add(QStringLiteral("frmFilmsUsedEntry"), {{"Valid", true}, {"Film1", 2}, {"Film3", 1}, {"Film7", 4}});
    w.ui->cmdFilms->click();
    EXPECT_EQ(w.FilmsUsed, (std::array<qint16, 7>{2, 0, 1, 0, 0, 0, 4}));
    // ClearEntry also resets the films to zeros.
    w.ClearEntry();
    EXPECT_EQ(w.FilmsUsed, (std::array<qint16, 7>{}));
  });
  // argsOf holds the arguments of each films dialog opened, the first at index 0.
  EXPECT_EQ(fake().argsOf.value(0), (QVariantMap{{"RequestNum", "35004"}})) << "the number trimmed";
}

TEST_F(FreeText, TabRunsThroughTheEntryBoxesAndTheButtons) {
  QStringList chain;
  // Eight Tabs from the last-name box go round the whole chain and back to it. The name boxes, the
  // interpretation and Verify/Print are not in the chain.
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtSname->setFocus();
    for (int i = 0; i < 8; ++i) {
      press(Qt::Key_Tab);
      chain << testing_support::focused()->objectName();
    }
  });
  EXPECT_EQ(chain, (QStringList{"txtXrayNo", "txtDoctorID", "txtRadioID", "cmdCoded", "cmdSave", "cmdPrint", "cmdCancel",
                                "txtSname"}));
}

TEST_F(FreeText, EnterDeleteAndTheHintsAsTheKeyTableSays) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // The co-radiologist boxes are filled first so that Delete on its name has a code to keep.
    w.ui->txtRadioID2->setText(QStringLiteral("D006"));
    w.ui->txtRadio2->setText(QStringLiteral("MIGUEL CRUZ SALVADOR"));
    const QList<std::pair<QLineEdit*, QLineEdit*>> names{{w.ui->txtDoctor, w.ui->txtDoctorID},
                                                         {w.ui->txtRadio, w.ui->txtRadioID},
                                                         {w.ui->txtRadio2, w.ui->txtRadioID2}};
    // Delete in each name box empties the name and leaves the matching code untouched.
    for (const auto& [name, code] : names) {
      SCOPED_TRACE(name->objectName().toStdString());
      const QString kept = code->text();
      name->setFocus();
      press(Qt::Key_Delete);
      EXPECT_EQ(name->text(), QString());
      EXPECT_EQ(code->text(), kept);
    }
    // Enter moves from each box to the next box listed with it. Both the co-radiologist code and
    // the date picker lead to the interpretation.
    const QList<std::pair<QWidget*, QWidget*>> moves{
        {w.ui->txtDoctorID, w.ui->txtRadioID},   {w.ui->txtDoctor, w.ui->txtRadio},
        {w.ui->txtRadioID, w.ui->dtpResultDate}, {w.ui->txtRadio, w.ui->txtInterpret},
        {w.ui->txtRadioID2, w.ui->txtInterpret}, {w.ui->dtpResultDate, w.ui->txtInterpret}};
    for (const auto& [from, to] : moves) {
      SCOPED_TRACE(from->objectName().toStdString());
      from->setFocus();
      press(Qt::Key_Return);
      EXPECT_EQ(testing_support::focused(), to);
    }
    // Each box writes its hint into the status bar when it takes the focus. The bar is cleared
    // before each box, so the text seen comes from that box.
    const QList<std::pair<QWidget*, QString>> hints{
        {w.ui->txtSname, "Press F1 for List of Patients"},
        {w.ui->txtDoctorID, "Press F1 for List of Doctors."},
        {w.ui->txtRadioID, "Press F1 for List of Doctors."},
        {w.ui->txtRadioID2, "Press F1 for List of Doctors."},
        {w.ui->dtpResultDate, "Enter result date in 'mm/dd/yyyy' format."}};
    for (const auto& [box, hint] : hints) {
      SCOPED_TRACE(box->objectName().toStdString());
      w.StatusPanel->clear();
      box->setFocus();
      EXPECT_EQ(w.StatusPanel->text(), hint);
    }
  });
}

TEST_F(FreeText, KeysHintsAndDoctorPickers) {
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    // A typed apostrophe arrives as a backtick in every box.
    w.ui->txtTest->setFocus();
    w.ui->txtTest->clear();
    type(QStringLiteral("O'NEIL"));
    EXPECT_EQ(w.ui->txtTest->text(), QStringLiteral("O`NEIL"));
    // Delete empties the doctor's name and keeps the code.
    w.ui->txtDoctor->setFocus();
    press(Qt::Key_Delete);
    EXPECT_EQ(w.ui->txtDoctor->text(), QString());
    EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D003"));
    // F1 on the doctor code: the doctor list; the name without the middle name.
    w.ui->txtDoctorID->setFocus();
    EXPECT_EQ(w.StatusPanel->text(), QStringLiteral("Press F1 for List of Doctors."));
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QStringLiteral("D006")));
    // F1 on the doctor code opens the doctor list and fills the name without its middle name, then
    // moves the focus to the radiologist code.
    press(Qt::Key_F1);
    EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D006"));
    EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("MIGUEL SALVADOR"));
    EXPECT_EQ(testing_support::focused(), w.ui->txtRadioID);
    // The co-radiologist with the middle name; the date picker takes the focus.
    script->setModal(QStringLiteral("frmPickList"), pickFromList(0, QStringLiteral("D006")));
    // The co-radiologist pick keeps the middle name and sends the focus to the result date, which
    // writes its own hint.
    w.ui->cmdRadio2->click();
    EXPECT_EQ(w.ui->txtRadio2->text(), QStringLiteral("MIGUEL CRUZ SALVADOR"));
    EXPECT_EQ(testing_support::focused(), w.ui->dtpResultDate);
    EXPECT_EQ(w.StatusPanel->text(), QStringLiteral("Enter result date in 'mm/dd/yyyy' format."));
    press(Qt::Key_Return);
    EXPECT_EQ(testing_support::focused(), w.ui->txtInterpret);
    // An outside radiologist: the name is asked for, every time, and no list shows.
    w.ui->txtRadioID->setText(QStringLiteral("0000"));
    w.ui->txtRadioID->setFocus();
    press(Qt::Key_F1);
    press(Qt::Key_F1);
  });
  // The two messages are the two questions from the outside-doctor F1 presses. The two list
  // openings are the earlier doctor and co-radiologist picks only.
  EXPECT_EQ(script->texts(), (QStringList{"Please enter the name of the Doctor.", "Please enter the name of the Doctor."}));
  ASSERT_EQ(script->messages.size(), 2);
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Outside Doctor"));
  EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPickList")), 2);
}

TEST_F(FreeText, TheCoRadiologistPrintsWithTheFallbackTitleAndAMammographyLoadRenamesTheHeading) {
  Preview preview;
  recordPreviews(preview);
  // The section is set before the window opens, as if a structured form had loaded a mammography
  // request.
  Globals::gstrSectionID = QStringLiteral("Q");  // a structured form loaded a mammography request
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtRadioID2->setText(QStringLiteral("D006"));
    w.ui->txtRadio2->setText(QStringLiteral("MIGUEL CRUZ SALVADOR"));
    // Verify/Print saves, verifies and prints in one step.
    w.ui->cmdVerifyPrint->click();
  });
  const auto prints = sent(QStringLiteral("spMRI_ResultPrint"));
  ASSERT_EQ(prints.size(), 1);
  // The co-radiologist prints at index 18 of this print record with only the short title.
  EXPECT_EQ(prints[0].value(18), QVariant(QStringLiteral("MIGUEL CRUZ SALVADOR, M.D.")));
  // The co-radiologist code is saved at index 20.
  EXPECT_EQ(sent(QStringLiteral("spOB_SaveResult")).value(0).value(20), QVariant(QStringLiteral("D006")));
  EXPECT_EQ(preview.shown, 1);
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("MIGUEL CRUZ SALVADOR, M.D.")));
  // With section "Q" set, the printed heading reads as a mammography report.
  EXPECT_TRUE(preview.pdf.contains(QStringLiteral("MAMMOGRAPHY REPORT")));
  EXPECT_EQ(Globals::gstrSectionID, QStringLiteral("Q")) << "the free-text window leaves it alone";
  // The verified radiologist stays the main radiologist's code, not the co-radiologist's.
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("35004")), QStringLiteral("D002"));
}

}  // namespace

// ---- Layout ----

// Whether every caption of window `w` (labels, frames, options, buttons, pages) and every box
// that holds text shows its whole text in its own font.
void expectWholeTexts(QWidget& w) {
  // grab renders the window, which lays out and polishes its children, so the widths measured
  // below are those shown.
  w.grab();  // laid out as shown
  // Removes each "&" not followed by another "&", as a mnemonic marker is not drawn. "&&" loses
  // its second "&" and is measured as one, as it is drawn.
  auto shown = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
  // The window is named in each failure by its object name, or by its class when it has none.
  const QString window = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
  for (QLabel* l : w.findChildren<QLabel*>()) {
    // Word-wrapping labels can grow in height instead of width, and pixmap labels show no text, so
    // only single-line text labels are measured.
    if (!l->isVisibleTo(&w) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(shown(l->text())), l->contentsRect().width())
        << qPrintable(window) << " " << qPrintable(l->objectName());
  }
  for (QGroupBox* g : w.findChildren<QGroupBox*>()) {
    if (!g->isVisibleTo(&w) || g->title().isEmpty()) continue;
    // The label rectangle is asked of the style, because the title's position depends on the
    // style. The title fits when its right edge stays inside the box.
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    EXPECT_LE(label.right(), g->rect().right()) << qPrintable(window) << " " << qPrintable(g->objectName());
  }
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    // Tool buttons are skipped.
    if (!b->isVisibleTo(&w) || b->text().isEmpty() || qobject_cast<QToolButton*>(b)) continue;
    // A push button needs its text width plus 4 pixels. Radio and check buttons use their size
    // hint, which includes the indicator.
    const int needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(shown(b->text())) + 4
                                                     : b->sizeHint().width();
    EXPECT_LE(needed, b->width()) << qPrintable(window) << " " << qPrintable(b->objectName());
  }
  // Each tab needs its text plus 8 pixels inside its own tab rectangle. Every tab is checked,
  // visible or not.
  for (QTabWidget* t : w.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      EXPECT_LE(t->tabBar()->fontMetrics().horizontalAdvance(shown(t->tabText(i))) + 8, t->tabBar()->tabRect(i).width())
          << qPrintable(window) << " page " << i;
  for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
    // The line edit inside a date picker is skipped.
    if (!e->isVisibleTo(&w) || e->text().isEmpty() || qobject_cast<QDateTimeEdit*>(e->parent())) continue;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    // The style's contents rectangle depends on the frame width, so a framed box passes the
    // default frame width to it.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    // The box keeps two pixels each side of its text.
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 4, inside.width() - m.left() - m.right())
        << qPrintable(window) << " " << qPrintable(e->objectName()) << " \"" << qPrintable(e->text()) << "\"";
  }
}

TEST_F(FreeText, EveryCaptionAndFilledBoxShowsItsWholeText) {
  // The co-radiologist is filled so that its boxes are measured with text.
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtRadioID2->setText(QStringLiteral("D006"));
    w.ui->txtRadio2->setText(QStringLiteral("MIGUEL CRUZ SALVADOR"));
    expectWholeTexts(w);
  });
  // The retrieval window is measured with all three doctor names filled.
  openRetrieve(QStringLiteral("35004"), [&](frmRetrieve& w) {
    w.ui->txtDoctor->setText(QStringLiteral("TERESA LIM GONZALES"));
    w.ui->txtRadio->setText(QStringLiteral("CARLOS AQUINO MENDOZA"));
    w.ui->txtRadio2->setText(QStringLiteral("MIGUEL CRUZ SALVADOR"));
    expectWholeTexts(w);
  });
  // The verification of a result as the list hands it over.
  frmVerification v;
  const std::pair<QLineEdit*, const char*> row[] = {
      {v.ui->txtHospNo, "100003"},        {v.ui->txtTransNo, "35004"},   {v.ui->txtSname, "DELA CRUZ-VILLANUEVA"},
      {v.ui->txtFname, "MARIA CLARISSA"}, {v.ui->txtMname, "MENDOZA"},   {v.ui->txtTest, "WC006 - GYNECOLOGIC ULTRASOUND"},
      {v.ui->txtAdmNo, "2600103"},        {v.ui->txtTransDate, "12/11/2026"}, {v.ui->txtNoFilm, "2"},
      {v.ui->txtRoomNo, "402"},           {v.ui->txtDoctor, "TERESA LIM GONZALES"}, {v.ui->txtBirth, "11/02/1988"},
      {v.ui->txtAge, "38"},               {v.ui->txtAdmDate, "12/11/2026"}, {v.ui->txtRadio, "CARLOS AQUINO MENDOZA"}};
  for (const auto& [box, text] : row) box->setText(QString::fromUtf8(text));
  v.ui->lblResultDate->setText(QStringLiteral("12/12/2026"));
  expectWholeTexts(v);
  // The lists, as they open.
  expectWholeTexts(frmVerificationList::instance());
  expectWholeTexts(frmSearchRequest::instance());
  expectWholeTexts(frmResultMaster::instance());
  expectWholeTexts(frmResultsFile::instance());
  expectWholeTexts(frmResultFormat::instance());
}

// A result date that cannot be is refused at Enter and at every button that would save it:
// one message each, the focus back in the picker, nothing sent.
TEST_F(FreeText, AResultDateThatCannotBeIsRefusedAtEnterAndAtEverySave) {
  // A value that is no date at all, typed over the picker's sections.
  const QString refusal =
      QStringLiteral("The result date \"99/99/9999\" is not a date. Enter it in 'mm/dd/yyyy' format.");
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL."));
    w.ui->dtpResultDate->setFocus();
    testing_support::type(QStringLiteral("99/99/9999"));
    EXPECT_EQ(w.ui->dtpResultDate->text(), QStringLiteral("99/99/9999"));
    // Enter is refused and the focus stays in the picker.
    testing_support::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.ui->dtpResultDate);
    // Each button that would save refuses the date again, keeps the request loaded and sends the
    // focus back to the picker.
    for (QPushButton* b : {w.ui->cmdSave, w.ui->cmdPrint, w.ui->cmdVerifyPrint}) {
      b->click();
      EXPECT_TRUE(w.requestLoaded()) << qPrintable(b->objectName());
      EXPECT_EQ(QApplication::focusWidget(), w.ui->dtpResultDate) << qPrintable(b->objectName());
    }
  });
  // Four refusals: one for Enter and one for each of the three buttons.
  ASSERT_EQ(script->messages.size(), 4);
  for (const auto& m : script->messages) EXPECT_EQ(m.text, refusal);
  EXPECT_TRUE(sent(QStringLiteral("spOB_SaveResult")).isEmpty());
  EXPECT_TRUE(sent(QStringLiteral("spOB_ResultPrint")).isEmpty());
}

// A day past the month's end stands as typed whichever way the picker is left (a click on
// Save, Tab, the calendar opened and closed), and the save refuses it: it is not cut to the
// month's last day.
TEST_F(FreeText, ADayPastTheMonthsEndStandsAsTypedAndTheSaveRefusesIt) {
  // The three ways of leaving the picker after typing, all checked before the save.
  enum class Way { ClickSave, Tab, Calendar };
  openEntry(QStringLiteral("35004"), [&](frmEntry& w) {
    w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL."));
    QDateTimeEdit* picker = w.ui->dtpResultDate;
    // Each value names a day the month does not have. The second is a leap day in a year without
    // one.
    for (const char* typed : {"02/30/2025", "02/29/2025", "04/31/2025"}) {
      for (const Way way : {Way::ClickSave, Way::Tab, Way::Calendar}) {
        SCOPED_TRACE(std::string(typed) + " / " + std::to_string(int(way)));
        // Each pass starts from a valid date, with the first section of the picker clicked, so
        // that the typing fills the date from its beginning.
        picker->setDate(QDate(2025, 1, 1));
        testing_support::clickDatePart(picker, 0);
        type(QLatin1String(typed));
        // Tab must actually move the focus away, so that leaving the picker is exercised.
        if (way == Way::Tab) {
          press(Qt::Key_Tab);
          EXPECT_NE(QApplication::focusWidget(), picker);
        } else if (way == Way::Calendar) {
          // The calendar must open. Escape then closes it from whatever widget took the focus.
          ASSERT_NE(testing_support::openCalendar(picker), nullptr);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        // However the picker was left, it still shows the text as typed and has not moved it to
        // the month's last day.
        EXPECT_EQ(picker->text(), QLatin1String(typed));
        script->messages.clear();
        // The save refuses the typed text, names it in the message and returns the focus to the
        // picker.
        QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
        EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The result date \"%1\" is not a date. Enter it in 'mm/dd/yyyy' "
                                                              "format.")
                                                   .arg(QLatin1String(typed))});
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), QLatin1String(typed));
        EXPECT_TRUE(w.requestLoaded());
      }
    }
  });
  // No pass, in any way, sent a save.
  EXPECT_TRUE(sent(QStringLiteral("spOB_SaveResult")).isEmpty());
}
