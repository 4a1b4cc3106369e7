/*
 * Drives the request pickers, the film loan window and the two loan report option windows through
 * the shell, against the master-files fixture's database. Each test scripts what the user does
 * while a modal window shows, using script->drive, onModal or setModal. It then checks what the
 * opener handed back, the stored-procedure calls that were recorded, the messages shown, the
 * previews produced and the rows left in RADIOLOGY..tbRadioBorrowedFilm. The FilmLoans tests share
 * openLoan, and the report tests read the previews that the fixture collects on each View.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "films/FilmLoanReport.h"
#include "films/frmBorrow.h"
#include "films/frmRequestFile.h"
#include "films/frmRequestMaster.h"
#include "results/frmSearchRequest.h"
#include "shell/ModFunc.h"
#include "tests/films/MasterFilesFixture.h"
#include "ui_frmBorrow.h"
#include "ui_frmBorrowReport.h"
#include "ui_frmRequestFile.h"
#include "ui_frmRequestMaster.h"
#include "ui_frmReturnReport.h"

using namespace testing_support;

namespace {

// Adds nothing to MasterFilesTest; the patients and requests searched are the fixture's, plus
// whatever a test inserts.
class RequestPickers : public MasterFilesTest {};

// Walks frmRequestMaster through an empty choice, a search, a search that finds nobody and a
// close, then walks frmRequestFile with and without requests.
TEST_F(RequestPickers, PatientSearchChoiceAndItsRequests) {
  // A patient without a middle name, to show that the name keeps no trailing blank.
  db->sql(QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100099', 'BAUTISTA', 'IRMA', '');"
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description, Status) VALUES"
      " (70, '100099', 'O2600909', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 'P')"));
  // Reused for three showings; each open replaces it with the map that the picker handed back.
  QVariantMap patient;
  // Before any search the list's one empty row can be chosen: no hospital number, a lone comma.
  script->drive(QStringLiteral("frmRequestMaster"), shownActive<frmRequestMaster>([&](frmRequestMaster& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Request Inquiry"));
                  EXPECT_EQ(w.ui->cmbSearch->currentText(), QStringLiteral("Last Name"));
                  EXPECT_EQ(w.ui->grdTable->horizontalHeaderItem(5)->text(), QStringLiteral("Request Number"));
                  EXPECT_TRUE(w.ui->cmdSelect->isEnabled());
                  // Return on the grid before any search chooses its single empty row, and the map
                  // below shows that this still counts as a valid choice.
                  QTest::keyClick(w.ui->grdTable, Qt::Key_Return);
                }),
                [&] { patient = shell::open(shell::opener::frmRequestMaster).toMap(); });
  // With no names at all, RecordName is only the separator between last and first name.
  EXPECT_EQ(patient, (QVariantMap{{"Valid", true}, {"ResultCode", ""}, {"RecordName", ","}, {"RequestCode", ""}}));

  script->drive(QStringLiteral("frmRequestMaster"), shownActive<frmRequestMaster>([&](frmRequestMaster& w) {
                  ASSERT_EQ(focused(), w.ui->txtSearch);
                  // Typing is upper-cased as it goes but the surrounding blanks stay in the box;
                  // they are dropped only from what the search sends.
                  type(QStringLiteral(" bau "));
                  EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral(" BAU "));
                  press(Qt::Key_Return);
                  EXPECT_TRUE(w.ui->cmdSelect->isEnabled());
                  // The search lists the fixture's patient and the one inserted above, by hospital
                  // number.
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"100002", "100099"}));
                  // A search that finds nobody keeps the patients listed.
                  w.ui->txtSearch->setText(QStringLiteral("ZZZ"));
                  // Runs the search directly, without a keypress.
                  w.SearchPatients();
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"100002", "100099"}));
                  EXPECT_TRUE(w.ui->cmdSelect->isEnabled());
                  // Row 1 is the second listed patient, 100099, so its request 70 comes back as
                  // RequestCode.
                  w.ui->grdTable->setCurrentCell(1, 1);
                  w.ui->cmdSelect->click();
                }),
                [&] { patient = shell::open(shell::opener::frmRequestMaster).toMap(); });
  EXPECT_EQ(patient, (QVariantMap{{"Valid", true}, {"ResultCode", "100099"}, {"RecordName", "BAUTISTA, IRMA"},
                                  {"RequestCode", "70"}}));
  // Two searches were sent, for " bau " and for "ZZZ"; the first argument "1" is the last-name
  // mode and the second is "WC".
  const auto searches = calls(QStringLiteral("spRadio_RequestMaster"));
  ASSERT_EQ(searches.size(), 2);
  EXPECT_EQ(texts(searches[0]), (QStringList{"1", "WC", "BAU"})) << "upper case, blanks around it not sent";

  // The admission number mode sends "0".
  script->drive(QStringLiteral("frmRequestMaster"), shownActive<frmRequestMaster>([&](frmRequestMaster& w) {
                  // A single empty row and an empty search box show that nothing is kept from the
                  // previous showing.
                  EXPECT_EQ(w.ui->grdTable->rowCount(), 1) << "every showing starts afresh";
                  EXPECT_TRUE(w.ui->txtSearch->text().isEmpty());
                  // Index 0 of the search combo is the admission-number mode, so "0" is sent in
                  // place of "1".
                  w.ui->cmbSearch->setCurrentIndex(0);
                  // Types the number and presses Return, which runs the search.
                  typeEnter(w.ui->txtSearch, QStringLiteral("2600103"));
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"100004"}));
                  w.ui->cmdClose->click();
                }),
                [&] { patient = shell::open(shell::opener::frmRequestMaster).toMap(); });
  // Close hands back Valid false, even though a patient was listed.
  EXPECT_FALSE(patient.value(QStringLiteral("Valid")).toBool());
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_RequestMaster")).last()), (QStringList{"0", "WC", "2600103"}));

  // The patient's requests: the first one unless the user moves.
  QVariantMap request;
  // HospNum and PatientName come from the open arguments; the name is shown in lblName as given.
  script->drive(QStringLiteral("frmRequestFile"), shownActive<frmRequestFile>([&](frmRequestFile& w) {
                  EXPECT_EQ(w.ui->lblName->text(), QStringLiteral("AQUINO, LORNA DIAZ"));
                  EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"2", "35006", "1", "35001"}))
                      << "the patient's requests, latest first";
                  EXPECT_TRUE(w.ui->cmdSelect->isEnabled());
                  // The current row starts on the first request, the latest one, so Return picks
                  // "2".
                  QTest::keyClick(w.ui->grdTable, Qt::Key_Return);
                }),
                [&] {
                  request = shell::open(shell::opener::frmRequestFile, {{"HospNum", "100001"},
                                                                       {"PatientName", "AQUINO, LORNA DIAZ"}})
                                .toMap();
                });
  EXPECT_EQ(request, (QVariantMap{{"Valid", true}, {"ResultCode", "2"}}));
  // The request look-up sends the hospital number and "WC".
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_RequestFile")).last()), (QStringList{"100001", "WC"}));

  // A patient without requests: nothing to choose; closing hands back no request.
  script->drive(QStringLiteral("frmRequestFile"), shownActive<frmRequestFile>([&](frmRequestFile& w) {
                  // NOBODY has no requests, so Select is disabled, and Return on the empty grid
                  // leaves the window loaded.
                  EXPECT_EQ(w.ui->grdTable->rowCount(), 0);
                  EXPECT_FALSE(w.ui->cmdSelect->isEnabled());
                  QTest::keyClick(w.ui->grdTable, Qt::Key_Return);
                  EXPECT_TRUE(w.isLoaded());
                  w.close();
                }),
                [&] { request = shell::open(shell::opener::frmRequestFile, {{"HospNum", "NOBODY"}}).toMap(); });
  // A close without a choice hands back Valid false and an empty ResultCode.
  EXPECT_EQ(request, (QVariantMap{{"Valid", false}, {"ResultCode", ""}}));
}

// PickRequest shows the patient picker and then the request list for the chosen patient; the
// handlers answer each showing, and the request chosen in the second window is the result.
TEST_F(RequestPickers, TheSharedPickerChainsBothWindows) {
  script->onModal(QStringLiteral("frmRequestMaster"), shownActive<frmRequestMaster>([](frmRequestMaster& w) {
                    typeEnter(w.ui->txtSearch, QStringLiteral("DOMINGO"));
                    w.ui->cmdSelect->click();
                  }));
  script->onModal(QStringLiteral("frmRequestFile"), shownActive<frmRequestFile>([](frmRequestFile& w) {
                    EXPECT_EQ(w.ui->lblName->text(), QStringLiteral("DOMINGO, PATRICIA SY"));
                    const int row = column(w.ui->grdTable, 1).indexOf(QStringLiteral("35004"));
                    // The request is not in the first row, so the result proves that the user's
                    // move counts, not the default first row.
                    ASSERT_GE(row, 1) << "a later request of the patient stands above it";
                    w.ui->grdTable->setCurrentCell(row, 1);
                    w.ui->cmdSelect->click();
                  }));
  EXPECT_EQ(ModFunc::PickRequest(), QStringLiteral("35004"));
}

// ---- Film loans ----

class FilmLoans : public MasterFilesTest {
 protected:
  // Opens the loan window for `requestNum`; `fn` works it while it is shown.
  void openLoan(const QString& requestNum, std::function<void(frmBorrow&)> fn,
                std::source_location where = std::source_location::current()) {
    // Gives the window name, the handler run while it shows and the call that opens it; `where`
    // makes failures point at the calling test.
    script->drive(QStringLiteral("frmBorrow"), shownActive<frmBorrow>(std::move(fn)),
                  [&] { shell::open(shell::opener::frmBorrow, {{"RequestNum", requestNum}}); }, where);
  }
  // Counts the request's loan rows that have no ReturnedDate, that is, films still out, and
  // returns the count as text.
  QString openLoans(const QString& requestNum) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbRadioBorrowedFilm WHERE RequestNum = ? AND "
                                 "ReturnedDate IS NULL"),
                  {requestNum});
  }
  // Uses the MM/dd/yyyy form that the window shows dates in.
  static QString today() { return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")); }
};

TEST_F(FilmLoans, ARequestWithItsFilmsInIsLentOut) {
  // The blanks around " 3 " stay in the number box and in the save, while the loan look-up is sent
  // "3".
  openLoan(QStringLiteral(" 3 "), [&](frmBorrow& w) {
    // Request 3 has no open loan, so the window opens to lend, with the return frame disabled.
    EXPECT_EQ(w.mode(), frmBorrow::Mode::Borrow);
    expectPatientBoxes(&w, {{"txtIDNum", "2600102"},
                            {"txtName", "BAUTISTA, CARMELA ORTIZ"},
                            {"txtSex", "F"},
                            {"txtBirthDate", "11/02/1988"},
                            {"txtFileNum", ""},
                            {"txtExam", "TWIN PREGNANCY ULTRASOUND"},
                            {"txtRequestDate", "12/12/2026"},
                            {"txtRequestTime", "09:20 AM"},
                            {"txtRequestNum", " 3 "},
                            {"txtReturnedBy", ""},
                            {"txtReturnDate", ""}});
    // Under revenue WC the caption is "File #:" and the file number is empty;
    // FileNumberByDepartment covers the other sections.
    EXPECT_EQ(w.ui->lblFileNum->text(), QStringLiteral("File #:"));
    EXPECT_EQ(w.ui->txtBorrowedDate->text(), today()) << "the present date";
    EXPECT_FALSE(w.ui->fraReturn->isEnabled());
    EXPECT_TRUE(w.ui->fraBorrow->isEnabled());
    ASSERT_EQ(focused(), w.ui->txtBorrowedBy);
    // The hint shows while the borrower box has the focus and is cleared once the focus moves on.
    EXPECT_EQ(w.sbarPanel1->text(),
              QStringLiteral("Press <F2> for list of doctors, <F3> for list of Karvex Users, or type name."));

    // F2 closed without a choice keeps the text; a doctor picked moves on to the location.
    type(QStringLiteral("dr. o'brien"));
    // Makes the next list close without a choice, so F2 leaves the typed text and the focus as
    // they were.
    pickInList(QString());
    press(Qt::Key_F2);
    EXPECT_EQ(w.ui->txtBorrowedBy->text(), QStringLiteral("dr. o'brien")) << "typed as typed";
    ASSERT_EQ(focused(), w.ui->txtBorrowedBy);
    // Picking D005 replaces the box with that doctor's name and moves the focus to the location.
    pickInList(QStringLiteral("D005"));
    press(Qt::Key_F2);
    EXPECT_EQ(w.ui->txtBorrowedBy->text(), QStringLiteral("NAVARRO, CECILIA UY"));
    ASSERT_EQ(focused(), w.ui->txtLocation);
    EXPECT_TRUE(w.sbarPanel1->text().isEmpty());
    // Puts an apostrophe into both fields to check how quotes reach the database.
    w.ui->txtBorrowedBy->setText(QStringLiteral("DR. O'BRIEN"));
    type(QStringLiteral("OB Ward's desk"));
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(script->texts().last(), QStringLiteral("Borrowed film information has been saved."));
  EXPECT_FALSE(frmBorrow::instance().isLoaded());
  const auto sent = calls(QStringLiteral("spRadio_SaveBorrowedFilm"));
  ASSERT_EQ(sent.size(), 1);
  // The arguments are the revenue, "0" for a loan, the number, the borrower, the location and user
  // 9001.
  EXPECT_EQ(texts(sent[0]), (QStringList{"WC", "0", " 3 ", "DR. O`BRIEN", "OB Ward`s desk", "9001"}))
      << "the number is saved as given; apostrophes reach the database as backticks";
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_LoadBorrowedFilm")).last()), (QStringList{"WC", "3"}));
  EXPECT_EQ(openLoans(QStringLiteral("3")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT BorrowUserID FROM RADIOLOGY..tbRadioBorrowedFilm WHERE RequestNum = 3")),
            QStringLiteral("9001"));
}

// The fixture has an open loan on 35002, so the window opens to take the films back, showing the
// loan and today's return date.
TEST_F(FilmLoans, FilmsOutAreTakenBackAndThenLentAgain) {
  openLoan(QStringLiteral("35002"), [&](frmBorrow& w) {
    EXPECT_EQ(w.mode(), frmBorrow::Mode::Return);
    expectPatientBoxes(&w, {{"txtBorrowedBy", "NAVARRO, CECILIA UY"},
                            {"txtLocation", "PERINATOLOGY CLINIC"},
                            {"txtBorrowedDate", "12/11/2026"},
                            {"txtBorrowedTime", "09:30 AM"},
                            {"txtReturnDate", today()}});
    EXPECT_FALSE(w.ui->fraBorrow->isEnabled());
    ASSERT_EQ(focused(), w.ui->txtReturnedBy);
    // F3: the employee list; the pick stays in the box.
    pickInList(QStringLiteral("1004"));
    press(Qt::Key_F3);
    EXPECT_EQ(w.ui->txtReturnedBy->text(), QStringLiteral("VILLANUEVA, ROSARIO GARCIA"));
    EXPECT_EQ(focused(), w.ui->txtReturnedBy);
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(script->texts().last(), QStringLiteral("Returned film information has been saved."));
  const auto sent = calls(QStringLiteral("spRadio_SaveBorrowedFilm"));
  ASSERT_EQ(sent.size(), 1);
  // "1" marks a return; the location is sent empty.
  EXPECT_EQ(texts(sent[0]), (QStringList{"WC", "1", "35002", "VILLANUEVA, ROSARIO GARCIA", "", "9001"}));
  EXPECT_EQ(openLoans(QStringLiteral("35002")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ReturnedBy || '/' || ReturnUserID FROM RADIOLOGY..tbRadioBorrowedFilm "
                                  "WHERE RequestNum = 35002")),
            QStringLiteral("VILLANUEVA, ROSARIO GARCIA/9001"));

  // Back in: the next opening lends them out again.
  openLoan(QStringLiteral("35002"), [&](frmBorrow& w) {
    EXPECT_EQ(w.mode(), frmBorrow::Mode::Borrow);
    EXPECT_TRUE(w.ui->txtBorrowedBy->text().isEmpty());
    w.ui->cmdClose->click();
  });
  EXPECT_EQ(calls(QStringLiteral("spRadio_SaveBorrowedFilm")).size(), 1) << "Close saves nothing";
}

// Films taken back at another desk while this one shows the loan: this return finds no open
// loan to close, saves nothing and says so; the window stays, and the other desk's return
// stands.
TEST_F(FilmLoans, AReturnOfFilmsReturnedMeanwhileSavesNothing) {
  // The UPDATE closes the loan after the window has loaded it and before Save is pressed.
  openLoan(QStringLiteral("35002"), [&](frmBorrow& w) {
    ASSERT_EQ(w.mode(), frmBorrow::Mode::Return);
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbRadioBorrowedFilm SET ReturnedBy = 'OTHER DESK', "
                           "ReturnedDate = '2026-12-12 10:00:00' WHERE RequestNum = 35002"));
    QTest::keyClicks(w.ui->txtReturnedBy, QStringLiteral("VILLANUEVA"));
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    // Exactly one message is shown, and no success text.
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Nothing was saved: this record was deleted or changed since "
                                                          "it was loaded, perhaps at another workstation.")});
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdClose->click();
  });
  // Across every row of 35002 only OTHER DESK appears, so this save neither overwrote that return
  // nor added a row.
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(ReturnedBy) FROM RADIOLOGY..tbRadioBorrowedFilm "
                                  "WHERE RequestNum = 35002")),
            QStringLiteral("OTHER DESK"));
}

TEST_F(FilmLoans, ARequestTheSearchDoesNotFind) {
  // The request list closed without a choice: the window opens with empty request boxes,
  // and lends out the number it was given; an empty borrower is sent as it is.
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) { return d->result(); });
  openLoan(QStringLiteral("999"), [&](frmBorrow& w) {
    EXPECT_EQ(w.mode(), frmBorrow::Mode::Borrow);
    for (QLineEdit* box : {w.ui->txtIDNum, w.ui->txtName, w.ui->txtExam, w.ui->txtRequestDate, w.ui->txtRequestNum})
      EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(w.ui->txtBorrowedDate->text(), today());
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(script->texts().last(), QStringLiteral("Borrowed film information has been saved."));
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_LoadBorrowedFilm")).last()), (QStringList{"WC", "999"}));
  // "0" marks a loan; the empty borrower and location are sent as empty strings.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_SaveBorrowedFilm")).last()),
            (QStringList{"WC", "0", "999", "", "", "9001"}));

  // A request picked in the list fills the patient and request boxes; the number box, the
  // loan look-up and the save keep the number given.
  script->setModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    list->Valid = true;
    list->ResultCode = QStringLiteral("4");
    return int(QDialog::Accepted);
  });
  openLoan(QStringLiteral("998"), [&](frmBorrow& w) {
    // The boxes are filled from request 4, but the number box still shows the 998 it was given.
    EXPECT_EQ(w.ui->txtRequestNum->text(), QStringLiteral("998"));
    EXPECT_EQ(w.ui->txtName->text(), QStringLiteral("CASTILLO, JOANNA REYES"));
    typeInto(w.ui->txtBorrowedBy, QStringLiteral("DR. SANTIAGO"));
    w.ui->cmdSave->click();
  });
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_LoadBorrowedFilm")).last()), (QStringList{"WC", "998"}));
  // Index 2 of the save arguments is the request number.
  EXPECT_EQ(texts(calls(QStringLiteral("spRadio_SaveBorrowedFilm")).last())[2], QStringLiteral("998"));
}

TEST_F(FilmLoans, FileNumberByDepartment) {
  // Requests of the ultrasound and X-ray sections of patient 100001, with their file numbers.
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RevenueID, ItemID, Description, FileNum) VALUES"
      " (80, '100001', '2600101', 'US', 'US1', 'ABDOMINAL ULTRASOUND', 'US-77'),"
      " (81, '100001', '2600101', 'XR', 'XR1', 'CHEST X-RAY', 'XR-12')"));
  // Each case gives the revenue ID to set, a request of that section, the expected caption and the
  // expected file number.
  const struct {
    const char* revenue;
    const char* request;
    const char* caption;
    const char* fileNum;
  } cases[] = {{"WC", "1", "File #:", ""}, {"US", "80", "Ultra Num.", "US-77"}, {"XR", "81", "XRay Num.", "XR-12"}};
  for (const auto& c : cases) {
    // Set before each opening; the caption and the file number follow it.
    Globals::gstrRevenueID = QLatin1String(c.revenue);
    openLoan(QLatin1String(c.request), [&](frmBorrow& w) {
      EXPECT_EQ(w.ui->lblFileNum->text(), QLatin1String(c.caption)) << c.revenue;
      EXPECT_EQ(w.ui->txtFileNum->text(), QLatin1String(c.fileNum)) << c.revenue;
      // All three requests belong to patient 100001, so the name is the same in every case.
      EXPECT_EQ(w.ui->txtName->text(), QStringLiteral("AQUINO, LORNA DIAZ")) << c.revenue;
      w.ui->cmdClose->click();
    });
  }
}

TEST_F(FilmLoans, AFailingSaveIsShownAndTheWindowStaysOpen) {
  // Only statements whose text mentions SaveBorrowedFilm fail, so loading still works and the save
  // fails.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("SaveBorrowedFilm")); });
  openLoan(QStringLiteral("3"), [&](frmBorrow& w) {
    type(QStringLiteral("DR. SANTIAGO"));
    w.ui->cmdSave->click();
    // One critical message, not the success text; the window and the typed borrower stay for
    // another try.
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
    EXPECT_NE(script->messages[0].text, QStringLiteral("Borrowed film information has been saved."));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.ui->txtBorrowedBy->text(), QStringLiteral("DR. SANTIAGO"));
    w.ui->cmdClose->click();
  });
  // The failed save left no open loan for request 3.
  EXPECT_EQ(openLoans(QStringLiteral("3")), QStringLiteral("0"));
}

// ---- Film loan reports ----

class FilmLoanReports : public MasterFilesTest {
 protected:
  // The options in the order the window shows them, top to bottom.
  static QList<QRadioButton*> onScreen(films::FilmLoanReport& w) {
    // optSort's order need not match the layout; sorting by y gives the top-to-bottom order that a
    // user sees.
    const QVector<QRadioButton*> all = w.optSort();
    QList<QRadioButton*> out(all.begin(), all.end());
    std::sort(out.begin(), out.end(), [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    return out;
  }
};

TEST_F(FilmLoanReports, BorrowedFilmsPrintAtOnceInPatientOrder) {
  // Seven sort options; two View clicks must give two previews while the window stays open.
  script->drive(QStringLiteral("frmBorrowReport"), shownActive<frmBorrowReport>([&](frmBorrowReport& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Borrowed Films Report Options"));
                  EXPECT_EQ(w.optSort().size(), 7);
                  w.ui->cmdView->click();
                  w.ui->cmdView->click();
                  EXPECT_TRUE(w.isLoaded()) << "the window stays open for another print";
                  w.ui->cmdClose->click();
                }),
                [] { shell::open(shell::opener::frmBorrowReport); });
  // One entry is collected per print.
  ASSERT_EQ(previews.size(), 2) << "each print its own preview";
  const Preview& p = previews[0];
  EXPECT_EQ(p.caption, QStringLiteral("Borrowed Films Report (Patient Name)"));
  // The option checked at first sends "A", which the caption names as the patient name.
  EXPECT_EQ(p.values.value(QStringLiteral("@SORTTYPE")), QStringLiteral("A"));
  EXPECT_EQ(p.values.value(QStringLiteral("@REVENUEID")), QStringLiteral("WC"));
  EXPECT_EQ(p.values.value(QStringLiteral("USERID")), QStringLiteral("9001"));
  EXPECT_EQ(p.values.value(QStringLiteral("HOSPITAL")), QStringLiteral("SAN ISIDRO MEDICAL CENTER"));
  // Each text must appear in the rendered PDF; a failure prints the whole text.
  for (const char* part : {"SAN ISIDRO MEDICAL CENTER", "BORROWED FILMS", "BAUTISTA, CARMELA ORTIZ",
                           "NAVARRO, CECILIA UY", "PERINATOLOGY CLINIC", "Films out: 1"})
    EXPECT_TRUE(p.pdf.contains(QLatin1String(part))) << part << "\n" << qPrintable(p.pdf);
  // The fixture's loan for this patient was returned, so it is not out.
  EXPECT_FALSE(p.pdf.contains(QLatin1String("GONZALES, TERESA LIM"))) << "a loan that came back is not out";
}

TEST_F(FilmLoanReports, ReturnedFilmsByEveryOptionOnScreen) {
  // A second returned loan, so that the order shows.
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbRadioBorrowedFilm (RevenueID, RequestNum, BorrowedBy, Location, BorrowedDate, BorrowUserID,"
      " ReturnedBy, ReturnedDate, ReturnUserID) VALUES ('WC', 35004, 'ADAMS, ZOE', 'ER', '2026-12-11 11:00:00', '1003',"
      " 'ABAD, ALMA', '2026-12-11 12:00:00', '1004')"));
  // The sort codes expected from the options in screen order, for example "H" for the fourth one
  // down.
  const QStringList letters{"A", "B", "C", "H", "I", "J", "D", "E", "F", "G"};
  script->drive(QStringLiteral("frmReturnReport"), shownActive<frmReturnReport>([&](frmReturnReport& w) {
                  const auto options = onScreen(w);
                  ASSERT_EQ(options.size(), 10);
                  // The top option is checked when the window opens.
                  EXPECT_TRUE(options[0]->isChecked());
                  for (QRadioButton* o : options) {
                    // Each option is clicked and then printed, so previews[i] belongs to the i-th
                    // option from the top.
                    o->click();
                    w.ui->cmdView->click();
                  }
                }),
                [] { shell::open(shell::opener::frmReturnReport); });
  ASSERT_EQ(previews.size(), 10);
  QStringList sent;
  for (const Preview& p : previews) sent << p.values.value(QStringLiteral("@SORTTYPE"));
  EXPECT_EQ(sent, letters);
  // The fourth option is Returned by ("H"), the sixth is the return encoder ("J") and the seventh
  // is the borrower ("D").
  EXPECT_EQ(previews[3].caption, QStringLiteral("Returned Films Report (Returned by)"));
  EXPECT_EQ(previews[5].caption, QStringLiteral("Returned Films Report (Encoder (Return))"));
  EXPECT_EQ(previews[6].caption, QStringLiteral("Returned Films Report (Borrower)"));
  const QString& byPatient = previews[0].pdf;
  EXPECT_TRUE(byPatient.contains(QLatin1String("RETURNED FILMS"))) << qPrintable(byPatient);
  EXPECT_TRUE(byPatient.contains(QLatin1String("CRUZ, ANA"))) << qPrintable(byPatient);
  // Sorted by patient, AQUINO prints before DOMINGO.
  EXPECT_LT(byPatient.indexOf(QLatin1String("AQUINO, LORNA")), byPatient.indexOf(QLatin1String("DOMINGO,")));
  const QString& byReturner = previews[3].pdf;
  // The inserted returner ABAD, ALMA prints before CRUZ, ANA.
  EXPECT_LT(byReturner.indexOf(QLatin1String("ABAD, ALMA")), byReturner.indexOf(QLatin1String("CRUZ, ANA")))
      << "returned by, in order" << qPrintable(byReturner);
  // The open loan of 35002, at PERINATOLOGY CLINIC, has no return, so it is left out.
  EXPECT_FALSE(byPatient.contains(QLatin1String("PERINATOLOGY CLINIC"))) << "films still out are not listed";
}

}  // namespace
