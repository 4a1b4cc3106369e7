// Charges are posted only to a patient known by both numbers. Whichever window posts them and
// however it came to hold no hospital number or no admission (registration) number, its save
// is refused with a message naming what is missing, and nothing is written and no number taken:
// no request, charge, doctor's fee, stock card line or assessment, and no counter moves.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>

#include "cash/cashier/frmCashList.h"
#include "cash/cashier/frmCashPatient.h"
#include "cash/cashier/frmCashTrans.h"
#include "requests/frmInPatient.h"
#include "requests/frmNursingRequest.h"
#include "requests/frmOutPatient.h"
#include "shell/frmMain.h"
#include "tests/cash/EveryWindowFixture.h"
#include "ui_frmCashList.h"
#include "ui_frmCashPatient.h"
#include "ui_frmCashTrans.h"

using namespace testing_support;
using cash::assessment::frmAssess;
using cash::cashier::frmCashList;
using cash::cashier::frmCashPatient;
using cash::cashier::frmCashTrans;
using requests::Col;
using requests::frmInPatient;
using requests::frmNursingRequest;
using requests::frmOutPatient;

namespace {

class ChargesToNoPatient : public EveryWindowTest {
 protected:
  void SetUp() override {
    EveryWindowTest::SetUp();
    Globals::gblnIncludeDoctorFee = true;  // the department's option: the cashier takes readers' fees
    sorianoWithoutNumbers();
  }

  // What the saves write and take: the rows of every table they post to, the requested paid
  // lines and both counters.
  QStringList written() {
    QStringList out;
    for (const char* sql : {"SELECT count(*) FROM RADIOLOGY..tbOBULRequest", "SELECT count(*) FROM BILLING..tbCharges",
                            "SELECT count(*) FROM BUILD_FILE..tbInvStockCard",
                            "SELECT count(*) FROM BILLING..tbCashAssessment",
                            "SELECT count(*) FROM BILLING..tbCashAssessment WHERE RequestFlag = 'Y'",
                            "SELECT count(*) FROM RADIOLOGY..tbOBNurseRequest WHERE Status = 'P'",
                            "SELECT CSlip FROM RADIOLOGY..tbOBULOPD", "SELECT AssessmentNum FROM BILLING..tbAssessmentNum"})
      out << QLatin1String(sql) + QStringLiteral(": ") + scalar(QLatin1String(sql));
    return out;
  }

  // SORIANO, ELISA CRUZ (hospital number 100090), as the hospital's admitting program left her:
  // a registration and an admission whose numbers are empty, and a receipt of the registration
  // that paid one WC001.
  void sorianoWithoutNumbers() {
    db->insert(QStringLiteral("PATIENT_DATA..tbMaster"),
               {"HospNum", "LastName", "FirstName", "MiddleName", "BirthDate", "Sex", "CivilStatus", "Town", "Province"},
               {{"100090", "SORIANO", "ELISA", "CRUZ", "1990-05-04", "F", "2", "DALVORO CITY", "METRO MANILA"}});
    db->insert(QStringLiteral("PATIENT_DATA..tbOutPatient"), {"IDNum", "HospNum", "AdmDate"},
               {{"", "100090", "2026-12-12 08:00:00"}});
    db->insert(QStringLiteral("PATIENT_DATA..tbPatient2"), {"IDNum", "HospNum", "AdmDate", "RoomID", "AttendingDr", "OkeyOB"},
               {{"", "100090", "2026-12-11 08:00:00", "301", "D003", 1}});
    db->insert(QStringLiteral("BILLING..tbCashAssessment"),
               {"RefNum", "PatientName", "TransDate", "DeptCode", "ItemID", "Quantity", "Amount", "IDNum", "HospNum",
                "DoctorID", "DoctorName", "RevenueID", "ORNumber"},
               {{"WC90", "SORIANO, ELISA CRUZ", "2026-12-12", "WC", "WC001", 1, 1200, "", "100090", "D003",
                 "DR. GONZALES,TERESA LIM", "WC", "OR104590"}});
  }

  // The next record-search or code-search list is left with Escape.
  void escapeTheList() {
    script->setModal(QStringLiteral("frmPickList"), [](QDialog* d) {
      showActive(d);
      press(Qt::Key_Escape);
      EXPECT_FALSE(d->isVisible()) << "Escape leaves the list";
      return d->result();
    });
  }
  // Clicks `button` with the mouse; what it told is kept.
  void saveWith(QAbstractButton* button) {
    script->messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    told = script->texts();
  }
  // Opens the editor on the first line with a click on its Department cell, and types `cells`,
  // each followed by Enter, line after line as the editor moves on.
  static void typeLines(requests::ChargeGrid& g, QLineEdit* editor, const QStringList& cells) {
    clickChargeCell(g, 1, Col::Department);
    for (const QString& c : cells) typeEnter(editor, c);
  }
  // The doctor D001 chosen with "..." from the doctor list.
  void pickDoctor(QAbstractButton* cmdDoctor) {
    pickInList(QStringLiteral("D001"));
    QTest::mouseClick(cmdDoctor, Qt::LeftButton);
  }
  // Double-clicks line `row` of a list, on its first column shown.
  static void doubleClick(ui::FlexGrid* g, int row) {
    int shown = 0;
    while (shown + 1 < g->columnCount() && g->columnWidth(shown) == 0) ++shown;
    const QRect r = g->visualRect(g->model()->index(row - g->fixedRows(), shown));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
  }
  // From the main window's "Cash Patient Entry" to the look-up of the list's receipt `orNumber`.
  void cashierChooses(const QString& orNumber, std::function<void(frmCashPatient&)> lookUp) {
    auto* cmdCash = frmMain::instance().findChild<QPushButton*>(QStringLiteral("cmdCash"));
    ASSERT_NE(cmdCash, nullptr);
    script->drive(QStringLiteral("frmCashList"), shownActive<frmCashList>([&](frmCashList& list) {
                    script->onModal(QStringLiteral("frmCashPatient"), shownActive<frmCashPatient>(std::move(lookUp)));
                    ui::FlexGrid* g = list.ui->grdResult;
                    for (int r = 1; r < g->rows(); ++r)
                      if (g->textMatrix(r, 1) == orNumber) return doubleClick(g, r);
                    ADD_FAILURE() << orNumber.toStdString() << " is not listed";
                    list.ui->cmdClose->click();
                  }),
                  [&] { cmdCash->click(); });
  }

 public:
  // The roads. Each brings its window to a save with no patient's number, saves as a user
  // does, keeps what it was told and whether the window stayed, and closes the window.

  // The cashier's list, PASCUAL's receipt OR104560 double-clicked, the out-patient list the
  // look-up opens left with Escape, "X" typed over "Out-Patient" in "Search from": the search
  // finds the walk-ins by name, and Display opens the charge entry with no patient at all.
  void cashEntryOpenedInATypedMode() {
    escapeTheList();
    cashierChooses(QStringLiteral("OR104560"), [&](frmCashPatient& l) {
      l.ui->cboSearchBy->setFocus();
      QTest::keyClick(l.ui->cboSearchBy, Qt::Key_A, Qt::ControlModifier);
      type(QStringLiteral("X"));
      ASSERT_EQ(l.ui->cboSearchBy->currentText(), QStringLiteral("X"));
      QTest::mouseClick(l.ui->cmdSearch, Qt::LeftButton);
      ASSERT_EQ(l.ui->grdOutPatient->textMatrix(1, 1), QStringLiteral("W1003"));
      script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([&](frmCashTrans& w) {
                        expectPatientBoxes(&w, {{"txtHospNo", ""}, {"txtOPDNo", ""}, {"txtSname", ""}});
                        EXPECT_TRUE(w.ui->txtOPDNo->isReadOnly());
                        requests::ChargeGrid& g = w.charges();
                        typeLines(g, w.ui->txtEntry, {"", "WC001", "1", "", "WC002", "1", "SN", "D002", "500", "CS", "1002", "2"});
                        EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("3270.00"));
                        pickDoctor(w.ui->cmdDoctor);
                        ASSERT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D001"));
                        saveWith(w.ui->cmdPrint);
                        stayed = w.isVisible();
                        w.ui->cmdClose->click();
                      }));
      doubleClick(l.ui->grdOutPatient, 1);
    });
  }
  // SORIANO's receipt chosen and SORIANO picked from the out-patient list: her registration
  // has no number, and the paid request is saved with Save.
  void cashEntryForARegistrationWithoutANumber() {
    pickInList(QStringLiteral("100090"));
    script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([&](frmCashTrans& w) {
                      expectPatientBoxes(&w, {{"txtSname", "SORIANO"}, {"txtHospNo", "100090"}, {"txtOPDNo", ""}});
                      EXPECT_EQ(w.ui->txtORNo->text(), QStringLiteral("OR104590"));
                      EXPECT_EQ(w.charges().cell(1, Col::Code), QStringLiteral("WC001"));
                      EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D003")) << "the receipt's doctor";
                      saveWith(w.ui->cmdSave);
                      stayed = w.isVisible();
                      w.ui->cmdClose->click();
                    }));
    // The look-up, shown once the charge entry has closed.
    cashierChooses(QStringLiteral("OR104590"), [](frmCashPatient& l) { l.ui->cmdClose->click(); });
  }
  // Charge-patient entry picks SORIANO's registration, which has no number.
  void outPatientRequestForARegistrationWithoutANumber() {
    auto* cmdCharge = frmMain::instance().findChild<QPushButton*>(QStringLiteral("cmdCharge"));
    ASSERT_NE(cmdCharge, nullptr);
    pickInList(QStringLiteral("100090"));
    script->drive(QStringLiteral("frmOutPatient"), shownActive<frmOutPatient>([&](frmOutPatient& w) {
                    expectPatientBoxes(&w, {{"txtSname", "SORIANO"}, {"txtHospNo", "100090"}, {"txtOPDNo", ""}});
                    pickDoctor(w.ui->cmdDoctor);
                    requests::ChargeGrid& g = w.charges();
                    // The window takes its department's examinations and readers' fees.
                    typeLines(g, w.ui->txtEntry, {"WC", "WC001", "1", "SN", "D002", "650", ""});
                    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("1850.00"));
                    saveWith(w.ui->cmdSave);
                    stayed = w.isVisible();
                    w.ui->cmdClose->click();
                  }),
                  [&] { cmdCharge->click(); });
  }
  // A nursing station's request sent without the hospital number (a blank), taken over from
  // the queue into the request window of its kind: `requestNum` of an admission or a
  // registration; the lines from `dropFrom` on are dropped before the save.
  template <class W>
  void stationsRequestWithoutAHospitalNumber(const QString& requestNum, const QString& window, int dropFrom = 0) {
    db->conn->execute(db::Statement::sql(
        QStringLiteral("UPDATE RADIOLOGY..tbOBNurseRequest SET HospNum = ' ' WHERE RequestNum = ?"), {requestNum}));
    script->drive(QStringLiteral("frmNursingRequest"), shownActive<frmNursingRequest>([&](frmNursingRequest& q) {
                    ui::FlexGrid* g = q.ui->grdRequest;
                    for (int r = 1; r < g->rows(); ++r)
                      if (g->textMatrix(r, frmNursingRequest::RequestNum) == requestNum) {
                        script->onModal(window, shownActive<W>([&](W& w) {
                                          EXPECT_EQ(w.ui->txtHospNo->text(), QStringLiteral(" "));
                                          EXPECT_TRUE(w.NursingRequest);
                                          for (int line = dropFrom; line > 0 && line < w.charges().rows(); ++line)
                                            dropLine(w.charges(), w.ui->txtEntry, line);
                                          pickDoctor(w.ui->cmdDoctor);
                                          saveWith(w.ui->cmdSave);
                                          stayed = w.isVisible();
                                          w.ui->cmdClose->click();
                                        }));
                        return doubleClick(g, r);
                      }
                    ADD_FAILURE() << requestNum.toStdString() << " is not listed";
                  }),
                  [] { shell::open(shell::opener::frmNursingRequest); });
  }
  // NR1001 of admission 2600104: an examination.
  void inPatientRequestFromAStation() {
    stationsRequestWithoutAHospitalNumber<frmInPatient>(QStringLiteral("NR1001"), QStringLiteral("frmInPatient"));
  }
  // NR1002 of registration O2600501: an examination, and a supply, which has no stock location
  // and which the save would not store: it is dropped.
  void outPatientRequestFromAStation() {
    stationsRequestWithoutAHospitalNumber<frmOutPatient>(QStringLiteral("NR1002"), QStringLiteral("frmOutPatient"), 2);
  }
  // The in-patient request finds SORIANO by her last name: her admission has no number.
  void inPatientRequestForAnAdmissionWithoutANumber() {
    pickInList(QStringLiteral("100090"));
    feePrompt(QStringLiteral("500"));
    script->drive(QStringLiteral("frmInPatient"), shownActive<frmInPatient>([&](frmInPatient& w) {
                    typeInto(w.ui->txtSname, QStringLiteral("soriano"));
                    QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
                    expectPatientBoxes(&w, {{"txtFname", "ELISA"}, {"txtHospNo", "100090"}, {"txtAdmNo", ""}});
                    ASSERT_TRUE(w.ui->Frame2->isEnabled());
                    for (const char* cell : {"WC", "WC002", "1", "SN", "D002", "CS", "1001", "2"})
                      typeEnter(w.ui->txtEntry, QLatin1String(cell));
                    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("2170.00"));
                    saveWith(w.ui->cmdSave);
                    stayed = w.isVisible();
                    w.ui->cmdClose->click();
                  }),
                  [] { shell::open(shell::opener::frmInPatient); });
  }
  // The walk-in NAVARRO found and taken from the patient list, her lines typed, then another
  // last name typed over hers: the numbers of the patient found go with her name.
  void assessmentOfANameTypedOver() {
    pickPatient(QStringLiteral("W1001"));
    script->drive(QStringLiteral("frmAssess"), shownActive<frmAssess>([&](frmAssess& w) {
                    typeEnter(w.ui->txtSname, QStringLiteral("navarro"));
                    ASSERT_EQ(w.ui->txtHospNum->text(), QStringLiteral("W1001"));
                    showActive(&w);
                    w.ui->grdTable->setFocus();
                    enterCells(w.ui->txtEntry, {"", "WC001", "", "SN", "D002", "500", "CS", "1001", "2"});
                    typeInto(w.ui->txtSname, QString());
                    QTest::keyClick(w.ui->txtSname, Qt::Key_A, Qt::ControlModifier);
                    type(QStringLiteral("NAVARRETE"));
                    expectPatientBoxes(&w, {{"txtSname", "NAVARRETE"}, {"txtIDNum", ""}, {"txtHospNum", ""}});
                    pickDoctor(w.ui->cmdDoctor);
                    ASSERT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D001"));
                    saveWith(w.ui->cmdSave);
                    stayed = w.isVisible();
                    script->answer(QMessageBox::Yes);  // the entry is abandoned
                    w.ui->cmdClose->click();
                  }),
                  [] { shell::open(shell::opener::frmAssess); });
  }

  QStringList told;
  bool stayed = false;
};

struct Road {
  const char* name;
  void (ChargesToNoPatient::*save)();
  const char* missing;  // what the message names
};
const Road kRoads[] = {
    {"CashEntryOpenedInATypedMode", &ChargesToNoPatient::cashEntryOpenedInATypedMode,
     "hospital number and registration number"},
    {"CashEntryForARegistrationWithoutANumber", &ChargesToNoPatient::cashEntryForARegistrationWithoutANumber,
     "registration number"},
    {"OutPatientRequestForARegistrationWithoutANumber",
     &ChargesToNoPatient::outPatientRequestForARegistrationWithoutANumber, "registration number"},
    {"OutPatientRequestFromAStation", &ChargesToNoPatient::outPatientRequestFromAStation, "hospital number"},
    {"InPatientRequestFromAStation", &ChargesToNoPatient::inPatientRequestFromAStation, "hospital number"},
    {"InPatientRequestForAnAdmissionWithoutANumber", &ChargesToNoPatient::inPatientRequestForAnAdmissionWithoutANumber,
     "admission number"},
    {"AssessmentOfANameTypedOver", &ChargesToNoPatient::assessmentOfANameTypedOver,
     "hospital number and admission number"},
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class EveryRoadThatPostsCharges : public ChargesToNoPatient, public ::testing::WithParamInterface<Road> {};

TEST_P(EveryRoadThatPostsCharges, RefusesAPatientWithoutBothNumbers) {
  const QStringList before = written();
  (this->*GetParam().save)();
  EXPECT_EQ(told, QStringList{QStringLiteral("Cannot save charges without the patient's %1. Nothing was saved.")
                                  .arg(QLatin1String(GetParam().missing))});
  EXPECT_TRUE(stayed) << "the window stays with what was typed";
  EXPECT_EQ(written(), before);
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoadThatPostsCharges, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
