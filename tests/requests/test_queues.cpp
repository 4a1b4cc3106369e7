/*
 * Tests two request queues. The nursing-station queue lists waiting requests, revokes them after
 * asking, and hands one over to the in-patient or out-patient window. The prepaid queue lists the
 * department's prepaid requests, records their print status and previews their charge slip. Each
 * queue is a single instance that the fixture loads and shows. The hand-over and queue windows
 * open modally, so hooks on the script drive or close them, and the tests then check the procedure
 * calls and the rows written. Loading either queue sets the shared from-nurse-request flag, and
 * closing it does not reset the flag.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "requests/frmInPatient.h"
#include "requests/frmNursingRequest.h"
#include "requests/frmOutPatient.h"
#include "requests/frmRequestFormPackage.h"
#include "tests/requests/RequestEntryFixture.h"

using namespace testing_support;
using requests::Col;
using requests::frmInPatient;
using requests::frmNursingRequest;
using requests::frmOutPatient;
using requests::frmRequestFormPackage;
using N = requests::frmNursingRequest;

namespace {

// --- The nursing-station queue ------------------------------------------------------------
// The demo's waiting requests: NR1001 of admission 2600104 (GARCIA, room 501, one line, sent
// 07:30) and NR1002 of registration O2600501 (CASTILLO, two lines, sent 08:20).
class NursingQueue : public RequestEntryTest {
 protected:
  // Loads and shows the single queue instance. A take-over closes the queue, so the room loop
  // below calls this again for every case.
  frmNursingRequest& queue() {
    frmNursingRequest& q = frmNursingRequest::instance();
    q.ensureLoaded();
    showActive(&q);
    return q;
  }
  // Scans the data rows, skipping the heading at row 0. It returns -1 when the number is not
  // listed.
  static int rowOf(frmNursingRequest& q, const QString& requestNum) {
    for (int r = 1; r < q.ui->grdRequest->rows(); ++r)
      if (q.ui->grdRequest->textMatrix(r, N::RequestNum) == requestNum) return r;
    return -1;
  }
  static void choose(frmNursingRequest& q, const QString& requestNum) {
    // Column 3 only supplies a current cell; the current row is what the queue's buttons act on.
    q.ui->grdRequest->setCurrent(rowOf(q, requestNum), 3);
  }
  // Joins each line's status and revoker as status:revoker, separated by commas. For example, two
  // pending lines with no revoker read "P:,P:".
  QString lineStatus(const QString& requestNum) {
    return scalar(QStringLiteral("SELECT group_concat(Status || ':' || RevokedBy, ',') FROM RADIOLOGY..tbOBNurseRequest "
                                 "WHERE RequestNum = ?"),
                  {requestNum});
  }
};

// The flag reads "0" before the queue is opened.
TEST_F(NursingQueue, ListsTheWaitingRequests) {
  EXPECT_EQ(Globals::gstrFromNurseRequest, QStringLiteral("0"));
  frmNursingRequest& q = queue();
  EXPECT_EQ(Globals::gstrFromNurseRequest, QStringLiteral("1")) << "loading the list sets the flag";
  ui::FlexGrid* g = q.ui->grdRequest;
  // The heading plus the two demo requests.
  ASSERT_EQ(g->rows(), 3);
  ASSERT_EQ(g->cols(), N::Columns);
  EXPECT_EQ(g->textMatrix(0, N::RequestNum), QStringLiteral("RequestNum")) << "the heading shows the column names";
  EXPECT_EQ(g->textMatrix(1, N::RequestNum), QStringLiteral("NR1001"));
  EXPECT_EQ(g->textMatrix(1, N::PatientType), QStringLiteral("I"));
  EXPECT_EQ(g->textMatrix(1, N::LastName), QStringLiteral("GARCIA"));
  EXPECT_EQ(g->textMatrix(1, N::RoomID), QStringLiteral("501"));
  EXPECT_EQ(g->textMatrix(1, N::DoctorName), QStringLiteral("DR. SANTIAGO, ELENA RAMOS"));
  EXPECT_EQ(g->textMatrix(1, N::Remarks), QStringLiteral("PLEASE DO TODAY"));
  EXPECT_EQ(g->textMatrix(1, N::NurseID), QStringLiteral("2001"));
  EXPECT_EQ(g->textMatrix(2, N::RequestNum), QStringLiteral("NR1002"));
  EXPECT_EQ(g->textMatrix(2, N::PatientType), QStringLiteral("O"));
  // Column 9 holds the request's lines joined with "; ".
  EXPECT_EQ(g->textMatrix(2, 9), QStringLiteral("TRANSVAGINAL ULTRASOUND; PROBE COVER, STERILE"));
  EXPECT_EQ(g->textMatrix(2, N::Town), QStringLiteral("DALVORO CITY, METRO MANILA"));
  EXPECT_EQ(g->textMatrix(2, N::CivilStatus), QStringLiteral("1"));
  // Widths after the load.
  for (int c : {1, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23}) EXPECT_EQ(g->colWidth(c), 0) << c;
  EXPECT_NEAR(g->colWidth(9), 2100, 15);
  EXPECT_NEAR(g->colWidth(22), 5000, 15);
  for (int c : {2, 3, 4, 7, 18, 24, 25}) EXPECT_GT(g->colWidth(c), 0) << c;
}

TEST_F(NursingQueue, RevokeAsksThenRevokesAndReloads) {
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1002"));
  // The script answers No unless told otherwise, so this first click only asks.
  q.ui->cmdCancel->click();  // declined (No is the answer by default)
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Are you sure to revoke the request?"));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Notification"));
  EXPECT_EQ(script->messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(script->messages[0].defaultButton, QMessageBox::No) << "Enter does not revoke";
  EXPECT_TRUE(calls(QStringLiteral("spRadio_RevokeNurseRequest")).isEmpty());
  // Declining changes nothing: both lines of NR1002 are still pending with no revoker.
  EXPECT_EQ(lineStatus(QStringLiteral("NR1002")), QStringLiteral("P:,P:"));

  // Once confirmed, the procedure receives the request number and 9001, which is also written as
  // the revoker of each line. The list is then read again and leaves one request.
  script->answer(QMessageBox::Yes);
  q.ui->cmdCancel->click();
  const auto revoke = calls(QStringLiteral("RADIOLOGY..spRadio_RevokeNurseRequest"));
  ASSERT_EQ(revoke.size(), 1);
  EXPECT_EQ(revoke[0].values(), (QVariantList{"NR1002", "9001"}));
  EXPECT_EQ(script->messages.last().text, QStringLiteral("Request has been revoked."));
  EXPECT_EQ(script->messages.last().icon, ui::Icon::Information);
  EXPECT_EQ(lineStatus(QStringLiteral("NR1002")), QStringLiteral("R:9001,R:9001"));
  EXPECT_EQ(q.ui->grdRequest->rows(), 2) << "the list is read again";
  // The list procedure has run twice: once on opening and once on the reload after the revoke.
  EXPECT_EQ(calls(QStringLiteral("spOB_NurseRequest")).size(), 2);

  // The last request revoked: an empty list, on which nothing more can be revoked or taken.
  script->answer(QMessageBox::Yes);
  // NR1001 is the only row left, so this confirmed revoke empties the list.
  q.ui->cmdCancel->click();
  // An emptied grid keeps one blank line under its heading, so the row count alone does not show
  // that it is empty.
  EXPECT_EQ(q.ui->grdRequest->rows(), 2) << "one empty line under the heading";
  EXPECT_TRUE(q.ui->grdRequest->textMatrix(1, N::RequestNum).isEmpty());
  const int shown = script->messages.size();
  q.ui->cmdCancel->click();
  // Revoke and double-click on the blank line must neither ask, call the procedure nor open a
  // patient window.
  emit q.ui->grdRequest->DblClick();
  EXPECT_EQ(script->messages.size(), shown);
  EXPECT_EQ(calls(QStringLiteral("spRadio_RevokeNurseRequest")).size(), 2);
  EXPECT_TRUE(script->modalsShown.filter(QStringLiteral("Patient")).isEmpty());
}

// The lines are marked served ('S') behind the queue, so the confirmed revoke changes nothing. The
// queue reports a conflict and reloads, and NR1001 is no longer listed.
TEST_F(NursingQueue, ARevokeThatFindsNothingSaysSo) {
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1001"));
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBNurseRequest SET Status = 'S' WHERE RequestNum = 'NR1001'"));
  script->answer(QMessageBox::Yes);
  q.ui->cmdCancel->click();
  ASSERT_FALSE(script->messages.isEmpty());
  EXPECT_EQ(script->messages.last().text, QStringLiteral("Nothing was saved: this record was deleted or changed since it "
                                                         "was loaded, perhaps at another workstation."));
  EXPECT_EQ(q.ui->grdRequest->rows(), 2);
}

TEST_F(NursingQueue, PrintRequestFormPreviewsTheConsultationForm) {
  // A revenue ID other than WC is set; the form's department heading still reads WC.
  Globals::gstrRevenueID = QStringLiteral("XX");
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1002"));
  q.ui->Command1->click();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("Consultation Form"));
  const QString pdf = previews[0].pdf;
  EXPECT_TRUE(pdf.contains(QStringLiteral("CONSULTATION FORM")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("Request No. NR1002")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("WC Womens Care Ultrasound"))) << "the department is always WC";
  EXPECT_TRUE(pdf.contains(QStringLiteral("CASTILLO, JOANNA REYES")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("TRANSVAGINAL ULTRASOUND")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("PROBE COVER, STERILE")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("SPOTTING SINCE YESTERDAY")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("BAUTISTA, LIZA TAN"))) << "the requesting nurse";
  // Printing leaves the queue loaded, unlike a take-over.
  EXPECT_TRUE(q.isLoaded()) << "the queue stays open";

  // The request number goes without any of its blanks, inside ones too.
  for (const char* shown : {" NR1002 ", "NR 1002"}) {
    SCOPED_TRACE(shown);
    previews.clear();
    // Writes the request number with blanks around and inside it. The printout still shows NR1002
    // and its patient, so every blank is removed before the lookup.
    q.ui->grdRequest->setTextMatrix(q.ui->grdRequest->row(), N::RequestNum, QString::fromLatin1(shown));
    q.ui->Command1->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("Request No. NR1002")));
    EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("CASTILLO, JOANNA REYES")));
  }
}

TEST_F(NursingQueue, AnAdmissionsRequestIsTakenOverAndSaved) {
  bool driven = false;
  // The hook runs while the in-patient window is open modally. It checks what the request brought
  // in, saves, and returns the dialog's result so the queue carries on as after a real close.
  script->onModal(QStringLiteral("frmInPatient"), [&](QDialog* d) {
    auto& w = static_cast<frmInPatient&>(*d);
    EXPECT_FALSE(frmNursingRequest::instance().isLoaded()) << "the queue closes first";
    EXPECT_TRUE(w.NursingRequest);
    EXPECT_EQ(Globals::gstrIDNum, QStringLiteral("2600104"));
    expectPatientBoxes(&w, {{"txtHospNo", "100007"},
                            {"txtAdmNo", "2600104"},
                            {"txtSname", "GARCIA"},
                            {"txtFname", "ROSALIE"},
                            {"txtMname", "PINEDA"},
                            {"txtRoomNo", "501"},
                            {"txtAdmDate", "12/11/2026"},
                            {"txtBirth", "02/11/1994"},
                            {"txtAge", "32"},
                            {"txtTown", "DALVORO CITY, METRO MANILA"},
                            {"optCivil", "2"},
                            {"optSex", "1"}});
    EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D001"));
    EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("DR. SANTIAGO, ELENA RAMOS"));
    EXPECT_EQ(w.RequestingNurse, QStringLiteral("2001"));
    EXPECT_EQ(w.NursingRemarks, QStringLiteral("PLEASE DO TODAY"));
    // The room class comes from the room table; room 501 is class F in the demo data.
    EXPECT_EQ(w.RoomClassID(), QStringLiteral("F")) << "the class of room 501";
    // The patient boxes are locked, so the taken-over details cannot be edited. The doctor, the
    // frame and the grid stay open for charging.
    for (QLineEdit* box :
         {w.ui->txtHospNo, w.ui->txtAdmNo, w.ui->txtSname, w.ui->txtFname, w.ui->txtMname, w.ui->txtRoomNo,
          w.ui->txtAdmDate, w.ui->txtBirth, w.ui->txtAge, w.ui->txtHouse, w.ui->txtBarangay, w.ui->txtTown})
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(w.ui->txtDoctorID->isEnabled());
    EXPECT_TRUE(w.ui->Frame2->isEnabled());
    EXPECT_TRUE(w.ui->grdTable->isEnabled());
    EXPECT_EQ(w.charges().cell(1, Col::Code), QStringLiteral("WC003")) << "the station's line came with the request";
    showActive(&w);
    w.ui->cmdSave->click();
    driven = true;
    return d->result();
  });
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1001"));
  emit q.ui->grdRequest->DblClick();
  ASSERT_TRUE(driven);
  // The take-over reads the request's lines by admission number.
  const auto byAdmission = calls(QStringLiteral("spOB_NurseRequestByIdNum"));
  ASSERT_FALSE(byAdmission.isEmpty());
  EXPECT_EQ(byAdmission.last().values(), QVariantList{"2600104"});
  ASSERT_FALSE(script->messages.isEmpty());
  EXPECT_EQ(script->texts().last(), QStringLiteral("Saving completed..."));
  // Saving marks the nurse request served. It makes one call with the hospital number, admission
  // number, exam code and department, and the line's status becomes 'S'.
  const auto served = calls(QStringLiteral("spRadio_InNurseUpdate"));
  ASSERT_EQ(served.size(), 1);
  EXPECT_EQ(served[0].values(), (QVariantList{"100007", "2600104", "WC003", "WC"}));
  EXPECT_EQ(lineStatus(QStringLiteral("NR1001")), QStringLiteral("S:"));
  // The save writes one row under slip C2001W to the request table.
  EXPECT_EQ(rowsOf(QStringLiteral("RADIOLOGY..tbOBULRequest"), QStringLiteral("C2001W")), 1);

  // The next ordinary opening of the in-patient window has its boxes unlocked again.
  frmInPatient& w = frmInPatient::instance();
  // The window is loaded again the ordinary way. The nursing flag is off and its boxes are enabled
  // and empty, so the take-over's locks do not carry over to the next opening.
  w.ensureLoaded();
  EXPECT_FALSE(w.NursingRequest);
  for (QLineEdit* box : {w.ui->txtSname, w.ui->txtAdmNo, w.ui->txtAdmDate, w.ui->txtTown})
    EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(w.ui->txtSname->text().isEmpty());
  w.unload();
}

TEST_F(NursingQueue, AnOutPatientsRequestIsTakenOverByEnter) {
  bool driven = false;
  script->onModal(QStringLiteral("frmOutPatient"), [&](QDialog* d) {
    auto& w = static_cast<frmOutPatient&>(*d);
    EXPECT_TRUE(w.NursingRequest);
    EXPECT_EQ(w.IDNum, QStringLiteral("O2600501"));
    EXPECT_EQ(w.ui->txtOPDNo->text(), QStringLiteral("O2600501"));
    EXPECT_EQ(w.ui->txtHospNo->text(), QStringLiteral("100003"));
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("CASTILLO"));
    EXPECT_EQ(w.ui->txtRoomNo->text(), QStringLiteral("OPD"));
    EXPECT_EQ(w.ui->txtBirth->text(), QStringLiteral("07/21/1996"));
    EXPECT_TRUE(w.ui->optCivil_1->isChecked());
    EXPECT_EQ(w.RequestingNurse, QStringLiteral("2001"));
    EXPECT_EQ(w.NursingRemarks, QStringLiteral("SPOTTING SINCE YESTERDAY; PLEASE ACCOMMODATE"));
    // A request from the station comes with no account and is not a cash request.
    EXPECT_TRUE(w.Account.isEmpty());
    EXPECT_FALSE(w.CashRequest);
    for (QLineEdit* box :
         {w.ui->txtHospNo, w.ui->txtOPDNo, w.ui->txtSname, w.ui->txtFname, w.ui->txtMname, w.ui->txtRoomNo,
          w.ui->txtBirth, w.ui->txtAge, w.ui->txtHouse, w.ui->txtBarangay, w.ui->txtTown})
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_EQ(w.charges().cell(1, Col::Code), QStringLiteral("WC005"));
    EXPECT_EQ(w.charges().cell(2, Col::Code), QStringLiteral("1002"));
    driven = true;
    // The window closes without saving; only what was handed over is checked here.
    w.ui->cmdClose->click();
    return d->result();
  });
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1002"));
  q.ui->grdRequest->setFocus();
  // Return on the focused grid starts the take-over, as a double-click does.
  QTest::keyClick(q.ui->grdRequest, Qt::Key_Return);
  ASSERT_TRUE(driven);
  const auto byRegistration = calls(QStringLiteral("spOB_NurseRequestByIdNum"));
  ASSERT_FALSE(byRegistration.isEmpty());
  EXPECT_EQ(byRegistration.last().values(), QVariantList{"O2600501"});

  frmOutPatient& w = frmOutPatient::instance();
  w.ensureLoaded();
  // The registration box locked for the take-over is enabled again on the next load.
  EXPECT_TRUE(w.ui->txtOPDNo->isEnabled()) << "unlocked at the next load";
  w.unload();
}

TEST_F(NursingQueue, OnlyAnExactIMakesAnAdmissionAndOddCodesSelectNothing) {
  // The list's codes as another station might send them: "i", an unknown civil status and
  // sex, and a room of class A.
  script->onModal(QStringLiteral("frmOutPatient"), [](QDialog* d) {
    auto& w = static_cast<frmOutPatient&>(*d);
    for (QRadioButton* o : requests::optCivilOf(*w.ui)) EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_TRUE(w.ui->optSex_1->isChecked()) << "a sex other than M is Female";
    return int(QDialog::Rejected);
  });
  frmNursingRequest& q = queue();
  choose(q, QStringLiteral("NR1001"));
  // A lowercase "i" is not taken as an admission, so the out-patient window opens. Civil status 9
  // matches no option, and sex X checks the female option.
  q.ui->grdRequest->setTextMatrix(1, N::PatientType, QStringLiteral("i"));
  q.ui->grdRequest->setTextMatrix(1, N::CivilStatus, QStringLiteral("9"));
  q.ui->grdRequest->setTextMatrix(1, N::Sex, QStringLiteral("X"));
  // TakeOver is called directly, without a key or a click.
  q.TakeOver();
  EXPECT_EQ(script->modalsShown, QStringList{QStringLiteral("frmOutPatient")});
  // Unloaded so the next take-over starts from a freshly loaded window.
  frmOutPatient::instance().unload();

  // The room's blanks are removed for its class; a room not in the room table has none.
  QString roomClassSeen;
  script->onModal(QStringLiteral("frmInPatient"), [&](QDialog* d) {
    roomClassSeen = static_cast<frmInPatient&>(*d).RoomClassID();
    return int(QDialog::Rejected);
  });
  const struct {
    const char* room;
    const char* sent;  // the room asked for
    const char* roomClass;
  } rooms[] = {{" 301 ", "301", "A"}, {"3 0 1", "301", "A"}, {"999", "999", ""}};
  // Each take-over asks the room table for the room with every blank removed. A room missing from
  // the table gives an empty class.
  for (const auto& [room, sent, roomClass] : rooms) {
    SCOPED_TRACE(room);
    // The previous take-over closed the queue, so it is loaded again and the row chosen again.
    frmNursingRequest& again = queue();
    choose(again, QStringLiteral("NR1001"));
    again.ui->grdRequest->setTextMatrix(1, N::RoomID, QString::fromLatin1(room));
    again.TakeOver();
    ASSERT_FALSE(script->modalsShown.isEmpty());
    EXPECT_EQ(script->modalsShown.last(), QStringLiteral("frmInPatient"));
    EXPECT_EQ(roomClassSeen, QString::fromLatin1(roomClass));
    const auto asked = calls(QStringLiteral("tbCoRoom"));
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().values(), QVariantList{QString::fromLatin1(sent)});
  }
}

// --- The prepaid request queue ------------------------------------------------------------
// The demo's prepaid requests: C998W of registration O2600502 (09:40) and C997W of admission
// 2600106 (09:55).
class PrepaidQueue : public RequestEntryTest {
 protected:
  // Loads and shows the single prepaid queue instance.
  frmRequestFormPackage& queue() {
    frmRequestFormPackage& q = frmRequestFormPackage::instance();
    q.ensureLoaded();
    showActive(&q);
    return q;
  }
  QString printStatus(const QString& refNum) {
    // Reads the print status of the prepaid request with this reference number.
    return scalar(QStringLiteral("SELECT PrintStatus FROM RADIOLOGY..tbRadioPrepaidRequest WHERE RefNum = ?"), {refNum});
  }
};

TEST_F(PrepaidQueue, RecognizedRecordsTheStatusAndPrintsTheSlip) {
  frmRequestFormPackage& q = queue();
  EXPECT_EQ(Globals::gstrFromNurseRequest, QStringLiteral("1")) << "opening the queue sets the flag";
  // Loading searches the prepaid requests of department WC.
  const auto searches = calls(QStringLiteral("spRadio_SearchPrepaidRequest"));
  ASSERT_FALSE(searches.isEmpty());
  EXPECT_EQ(searches.last().values(), QVariantList{"WC"});
  ui::FlexGrid* g = q.ui->grdRequest;
  ASSERT_EQ(g->rows(), 3);
  EXPECT_EQ(g->textMatrix(1, frmRequestFormPackage::RefNum), QStringLiteral("C998W"));
  EXPECT_EQ(g->textMatrix(1, frmRequestFormPackage::IDNum), QStringLiteral("O2600502"));
  // Column 4 shows the package name.
  EXPECT_EQ(g->textMatrix(1, 4), QStringLiteral("PRENATAL PACKAGE B"));
  EXPECT_EQ(g->textMatrix(2, frmRequestFormPackage::RefNum), QStringLiteral("C997W"));

  // With the first row current after the load, Recognized calls the print-status procedure for
  // C998W, which sets PrintStatus to 'Y', and then previews its charge slip. The row stays listed
  // until the queue is opened again.
  q.ui->cmdAccept->click();
  const auto status = calls(QStringLiteral("spRadio_PrepaidRequestPrintStatus_WC"));
  ASSERT_EQ(status.size(), 1);
  EXPECT_EQ(status[0].values(), QVariantList{"C998W"});
  EXPECT_EQ(printStatus(QStringLiteral("C998W")), QStringLiteral("Y"));
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].caption, QStringLiteral("CHARGESLIP"));
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("No. C998W")));
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("O2600502")));
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("BIOPHYSICAL PROFILE")));
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("TINA TESTER"))) << "issued by the user";
  EXPECT_EQ(g->rows(), 3) << "the row stays in the list";
  EXPECT_TRUE(q.isLoaded());

  // Print Request Form: the slip of the chosen row, no status.
  g->setCurrent(2, 1);
  // Print Request Form previews the chosen row's slip without touching its print status; the
  // status procedure has still been called only once.
  q.ui->cmdPrint->click();
  EXPECT_EQ(calls(QStringLiteral("spRadio_PrepaidRequestPrintStatus_WC")).size(), 1);
  ASSERT_EQ(previews.size(), 2);
  EXPECT_TRUE(previews[1].pdf.contains(QStringLiteral("No. C997W")));
  EXPECT_TRUE(previews[1].pdf.contains(QStringLiteral("2600106")));

  // Opened again: the recognized request is no longer listed.
  q.ui->cmdClose->click();
  // Reopened, the search no longer lists C998W, whose status is now 'Y'.
  frmRequestFormPackage& again = queue();
  EXPECT_EQ(again.ui->grdRequest->rows(), 2);
  EXPECT_EQ(again.ui->grdRequest->textMatrix(1, frmRequestFormPackage::RefNum), QStringLiteral("C997W"));
}

TEST_F(PrepaidQueue, AFailingStatusIsShownAndNothingPrints) {
  frmRequestFormPackage& q = queue();
  // Any statement whose text contains the status procedure's suffix fails with this message. The
  // queue shows it as a critical error, previews nothing, and the status stays empty.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("PrintStatus_WC")); },
                    QStringLiteral("Deadlock victim"));
  q.ui->cmdAccept->click();
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Error : Deadlock victim"));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Message"));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(previews.isEmpty());
  EXPECT_EQ(printStatus(QStringLiteral("C998W")), QString());
}

TEST_F(PrepaidQueue, RecognizedOnAnEmptyListDoesNothing) {
  db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioPrepaidRequest"));
  frmRequestFormPackage& q = queue();
  // Even with no requests the grid keeps its heading and one blank line. Recognized on that line
  // calls nothing, previews nothing and shows no message.
  EXPECT_EQ(q.ui->grdRequest->rows(), 2) << "the design heading and one empty line";
  EXPECT_EQ(q.ui->grdRequest->fixedCols(), 1);
  q.ui->cmdAccept->click();
  EXPECT_TRUE(calls(QStringLiteral("spRadio_PrepaidRequestPrintStatus_WC")).isEmpty());
  EXPECT_TRUE(previews.isEmpty());
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(PrepaidQueue, LookUpsOfTheRequest) {
  frmRequestFormPackage& q = queue();
  // An unknown reference number gives an empty package name.
  EXPECT_EQ(q.GetPackageName(QStringLiteral("C998W")), QStringLiteral("PRENATAL PACKAGE B"));
  EXPECT_EQ(q.GetPackageName(QStringLiteral("none")), QString());
  EXPECT_EQ(q.GetRequestingDoctor(QStringLiteral("C998W"), QStringLiteral("WC")), QStringLiteral("DR. GONZALES, TERESA LIM"));
  // The doctor is looked up per department; a department other than WC finds none for this
  // request.
  EXPECT_EQ(q.GetRequestingDoctor(QStringLiteral("C998W"), QStringLiteral("XR")), QString());
}

TEST_F(PrepaidQueue, OpenedFromTheMainWindowsOpener) {
  script->onModal(QStringLiteral("frmRequestFormPackage"), [](QDialog* d) {
    static_cast<frmRequestFormPackage&>(*d).ui->cmdClose->click();
    return d->result();
  });
  // Opening the queue from the shell shows it modally, and the hook closes it at once.
  shell::open(QStringLiteral("frmRequestFormPackage"));
  EXPECT_EQ(script->modalsShown, QStringList{QStringLiteral("frmRequestFormPackage")});
  EXPECT_FALSE(frmRequestFormPackage::instance().isLoaded());
  // Closing leaves the flag that loading set.
  EXPECT_EQ(Globals::gstrFromNurseRequest, QStringLiteral("1")) << "the flag stays after the queue closes";
}

}  // namespace
