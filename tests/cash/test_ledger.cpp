// The patient's ledger, worked as a user works it: the patient type and the search, what the
// print hands the report and its two sub-reports, and the statement's figures against the
// small department of ReportsFixture.h.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "cash/cashier/frmLedger.h"
#include "tests/cash/ReportsFixture.h"
#include "ui_frmLedger.h"

using cash::cashier::frmLedger;

namespace testing_support {
namespace {

class Ledger : public ReportsTest {
 protected:
  void openLedger(const std::function<void(frmLedger&)>& fn, std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmLedger"), shownActive<frmLedger>([&](frmLedger& w) { fn(w); }),
                  [] { shell::open(shell::opener::frmLedger); }, where);
  }
  // Types `text` into the ID box and presses Enter there; the record search's list picks the
  // row that holds `pick` (empty: the list is closed without a choice).
  void search(frmLedger& w, const QString& text, const QString& pick,
              std::source_location where = std::source_location::current()) {
    script->setModal(QStringLiteral("frmPickList"), pickListRow(pick), where);
    w.ui->txtIDNum->clear();
    w.ui->txtIDNum->setFocus();
    typeEnter(w.ui->txtIDNum, text);
  }
};

// One admission's statement: the hospital bill by department with its debits, credits and
// balances, the doctors' fees, and the account's totals; another admission's charge is not in
// it. The seventeen values and the sub-reports' number are those of the print table.
TEST_F(Ledger, AnAdmissionsStatementWithItsHospitalBillAndMedicalFees) {
  openLedger([&](frmLedger& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patient's Ledger"));
    EXPECT_EQ(w.ui->cmbPatientCode->currentText(), QStringLiteral("Inpatient"));
    EXPECT_FALSE(w.ui->cmdView->isEnabled()) << "nothing to print before a patient is found";
    EXPECT_EQ(focused(), w.ui->cmbPatientCode);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), w.ui->txtIDNum);
    search(w, QStringLiteral("abad"), QStringLiteral("2609001"));
    EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral("2609001"));
    EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("H1"));
    EXPECT_EQ(w.ui->txtLastName->text(), QStringLiteral("ABAD"));
    EXPECT_EQ(w.ui->txtMiddleName->text(), QStringLiteral("B"));
    ASSERT_TRUE(w.ui->cmdView->isEnabled());
    EXPECT_EQ(focused(), w.ui->cmdView);
    press(Qt::Key_Return);  // Enter on the focused View prints at once
    EXPECT_TRUE(w.isLoaded());
    w.ui->cmdClose->click();
  });
  ASSERT_EQ(previews.size(), 1);
  const CaughtPreview& p = previews[0];
  EXPECT_EQ(p.caption, QStringLiteral("Patient Ledger"));
  const QMap<QString, QString> sent{{"@IDNum", "2609001"},
                                    {"Company", "MABUHAY HEALTH PLAN"},
                                    {"HospitalAddress", "1200 Rizal Avenue, Dalvoro City"},
                                    {"PatientName", "ABAD, ANA B"},
                                    {"CompanyAddress", "Company Address"},
                                    {"Account", "MABUHAY HEALTH PLAN"},
                                    {"HospNum", "H1"},
                                    {"AdmDate", "2026-12-10 08:30:00"},
                                    {"DcrDate", ""},
                                    {"RoomID", "301"},
                                    {"RoomRate", "RoomRate"},
                                    {"AdmTime", "08:30 AM"},
                                    {"DcrTime", ""},
                                    {"PreparedBy", "TINA TESTER"},
                                    {"Remarks1", ""},
                                    {"Remarks2", ""},
                                    {"@RevenueID", "WC"}};
  EXPECT_EQ(p.values, sent);
  for (const char* part : {
           "SAN ISIDRO MEDICAL CENTER", "STATEMENT OF ACCOUNT", "ABAD, ANA B", "Room: 301", "12/10/2026 08:30 AM",
           // the hospital bill, department by department, then its total
           "CENTRAL SUPPLY", "Total Central Supply 70.00 0.00 70.00",
           "PHARMACY", "OXYTOCIN -1 0.00 250.00 0.00", "Total Pharmacy 250.00 250.00 0.00",
           "WOMENS CARE ULTRASOUND", "OB ULTRASOUND 1 1,200.00 0.00 2,800.00",
           "Total Womens Care Ultrasound 2,800.00 0.00 2,800.00",
           "TOTAL HOSPITAL BILL (5 entries) 3,120.00 250.00 2,870.00",
           // the doctors' fees
           "DR. REYES, MARIA C", "DR. SANTOS, JOSE L", "TOTAL MEDICAL FEES (2 entries): 800.00 800.00 0.00",
           // the account
           "Hospital bill 2,870.00", "Medical fees 800.00", "TOTAL ACCOUNT 3,670.00",
           "Charged by this department (WC) 2,800.00", "Prepared by: TINA TESTER"})
    EXPECT_TRUE(holds(p.pdf, QLatin1String(part))) << part << "\n" << qPrintable(p.pdf);
  EXPECT_FALSE(p.pdf.contains(QLatin1String("BIOPHYSICAL"))) << "another admission's charge";
}

// An out-patient's registration: "OP" as the room, the discharge moment, and the number the
// search gave with blanks shown as given but sent trimmed to the report and both sub-reports.
TEST_F(Ledger, AnOutPatientsStatementTakesTheRegistrationTrimmed) {
  openLedger([&](frmLedger& w) {
    w.ui->cmbPatientCode->setFocus();
    type(QStringLiteral("o"));
    EXPECT_EQ(w.ui->cmbPatientCode->currentText(), QStringLiteral("Outpatient"));
    EXPECT_EQ(focused(), w.ui->txtIDNum);
    type(QStringLiteral("cruz"));
    EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral("CRUZ")) << "typed letters arrive in capitals";
    script->onModal(QStringLiteral("frmPickList"), pickListRow(QStringLiteral(" O2609002 ")));
    press(Qt::Key_Return);
    EXPECT_EQ(w.ui->txtIDNum->text(), QStringLiteral(" O2609002 "));
    w.ui->cmdView->click();
    w.ui->cmdClose->click();
  });
  ASSERT_EQ(previews.size(), 1);
  const CaughtPreview& p = previews[0];
  EXPECT_EQ(p.values.value(QStringLiteral("@IDNum")), QStringLiteral("O2609002"));
  EXPECT_EQ(p.values.value(QStringLiteral("RoomID")), QStringLiteral("OP"));
  EXPECT_EQ(p.values.value(QStringLiteral("DcrTime")), QStringLiteral("03:30 PM"));
  for (const char* part : {"Room: OP", "Discharged: 11/20/2026 03:30 PM", "TOTAL HOSPITAL BILL (1 entries) 1,600.00",
                           "TOTAL MEDICAL FEES (1 entries): 250.00", "TOTAL ACCOUNT 1,850.00"})
    EXPECT_TRUE(holds(p.pdf, QLatin1String(part))) << part << "\n" << qPrintable(p.pdf);
}

// A cancelled search: an in-patient one takes "&View" away even after a patient was found; an
// out-patient one leaves it, and the print is the earlier patient's.
TEST_F(Ledger, ACancelledSearchTakesViewAwayOnlyForInPatients) {
  openLedger([&](frmLedger& w) {
    search(w, QStringLiteral("ABAD"), QStringLiteral("2609001"));
    ASSERT_TRUE(w.ui->cmdView->isEnabled());
    search(w, QStringLiteral("BAUTISTA"), QString());
    EXPECT_FALSE(w.ui->cmdView->isEnabled());

    search(w, QStringLiteral("ABAD"), QStringLiteral("2609001"));
    w.ui->cmbPatientCode->setCurrentIndex(1);
    search(w, QStringLiteral("CRUZ"), QString());
    EXPECT_TRUE(w.ui->cmdView->isEnabled());
    EXPECT_EQ(w.ui->txtHospNum->text(), QStringLiteral("H1")) << "the boxes stay as they were";
    w.ui->cmdView->click();
    w.ui->cmdClose->click();
  });
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].values.value(QStringLiteral("@IDNum")), QStringLiteral("2609001"));
  EXPECT_EQ(previews[0].values.value(QStringLiteral("RoomID")), QStringLiteral("301"));
  openLedger([&](frmLedger& w) {
    EXPECT_FALSE(w.ui->cmdView->isEnabled()) << "a new opening has no patient";
    EXPECT_EQ(w.ui->txtHospNum->text(), QString());
    EXPECT_EQ(w.ui->cmbPatientCode->currentText(), QStringLiteral("Inpatient"));
    w.ui->cmdClose->click();
  });
}

TEST_F(Ledger, ATableThatCannotBeReadIsToldOnceAndTheWindowStaysUsable) {
  openLedger([&](frmLedger& w) {
    search(w, QStringLiteral("ABAD"), QStringLiteral("2609001"));
    db->rec->failWhen([](const db::Statement& s) { return s.text().contains(QLatin1String("LedgerMedicalFee")); });
    w.ui->cmdView->click();
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_TRUE(script->messages[0].text.startsWith(
        QLatin1String("The report StatementOfAccountPatientsLedgerByDepartment.rpt cannot be printed.")))
        << qPrintable(script->messages[0].text);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.ui->cmdView->isEnabled());
    db->rec->clearFailures();
    w.ui->cmdView->click();
    w.ui->cmdClose->click();
  });
  EXPECT_EQ(previews.size(), 1) << "the next print works";
}

}  // namespace
}  // namespace testing_support
