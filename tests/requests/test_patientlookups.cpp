/*
 * Tests the patient lookups used in request entry against the fixture's database and scripted
 * dialogs. clsPatientInfo reads a master record by hospital number and maps other record numbers
 * to a hospital number. clsOutpatientSearch validates a registration number: it takes a single
 * match directly and otherwise opens the frmRegisteredOPD picker through the script's modal hook.
 * The picker tests drive its widgets directly and read back the recorded spGlobal_RegisteredOPD
 * calls, so each expectation rests on the fixture's rows plus the inserts made here.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "platform/ui/FlexGrid.h"
#include "requests/clsOutpatientSearch.h"
#include "requests/clsPatientInfo.h"
#include "requests/frmRegisteredOPD.h"
#include "tests/requests/RequestEntryFixture.h"

using namespace testing_support;
using requests::clsOutpatientSearch;
using requests::clsPatientInfo;
using requests::frmRegisteredOPD;

namespace {

using PatientLookups = RequestEntryTest;

TEST_F(PatientLookups, PatientRecordByHospitalNumber) {
  // Adds a patient with no middle name, birth date, province or telephone, and a request row for
  // 100001 that supplies the expected UltraNum value US-0042.
  db->sql(QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus) "
      "VALUES ('100099', 'NUNEZ', 'PILAR', '', NULL, 'F', '4');"
      "INSERT INTO RADIOLOGY..tbOBULRequest (HospNum, RevenueID, FileNum, Status) VALUES ('100001', 'WC', 'US-0042', 'R')"));
  clsPatientInfo fresh;
  // The quoted text must be treated as plain input: if it were spliced into the query it would
  // match every row and Search would succeed.
  EXPECT_FALSE(fresh.Search(QStringLiteral("NOSUCH' OR '1'='1")));
  EXPECT_EQ(fresh.LastName(), QString());
  EXPECT_EQ(fresh.HospNum(), QString());

  clsPatientInfo p;
  ASSERT_TRUE(p.Search(QStringLiteral("100001")));
  EXPECT_EQ(QStringList({p.HospNum(), p.LastName(), p.FirstName(), p.MiddleName(), p.CivilStatus(), p.Sex(),
                         p.BirthDate(), p.UltraNum(), p.XRayNum(), p.CTNum(), p.TelNum(), p.HouseStreet(), p.Barangay(),
                         p.ZipCode(), p.Town(), p.Province()}),
            QStringList({"100001", "AQUINO", "LORNA", "DIAZ", "2", "F", "1992-03-14", "US-0042", "", "", "0917-555-0101",
                         "12 Mabini St.", "San Jose", "1100", "DALVORO CITY", "METRO MANILA"}));
  // Age is derived from the birth date, so only its presence is checked; an exact value would
  // shift with the current date.
  EXPECT_FALSE(p.Age().isEmpty());
  // A search that finds nothing keeps what the last one found.
  EXPECT_FALSE(p.Search(QStringLiteral("999999")));
  EXPECT_EQ(p.LastName(), QStringLiteral("AQUINO"));
  // Missing middle name, birth date, province and telephone read as empty texts.
  ASSERT_TRUE(p.Search(QStringLiteral("100099")));
  // With BirthDate NULL, Age has nothing to work from and reads empty too, while civil status 4 is
  // passed through as stored.
  EXPECT_EQ(QStringList({p.MiddleName(), p.Age(), p.Province(), p.TelNum(), p.CivilStatus()}),
            QStringList({"", "", "", "", "4"}));

  EXPECT_EQ(p.GetHospnum(QStringLiteral("2600103")), QStringLiteral("100004"));
  // The number is accepted both with and without the O prefix.
  EXPECT_EQ(p.GetHospnum(QStringLiteral("O2600502")), QStringLiteral("100005"));
  EXPECT_EQ(p.GetHospnum(QStringLiteral("0000000")), QStringLiteral("CASH"));
}

TEST_F(PatientLookups, OneRegistrationIsTakenWithoutThePicker) {
  clsOutpatientSearch s;
  ASSERT_TRUE(s.ValidatePatient(QStringLiteral("O2600502")));
  // modalsShown holds every dialog the script saw, so an exact single match must leave it without
  // the picker.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmRegisteredOPD")));
  EXPECT_EQ(QStringList({s.IdNumber(), s.HospitalNumber(), s.LastName(), s.FirstName(), s.MiddleName(), s.AccountNum(),
                         s.Company(), s.AdmDate(), s.AdmTime(), s.DcrDate(), s.DcrTime(), s.BillingDate(), s.Sex(),
                         s.CivilStatus()}),
            QStringList({"O2600502", "100005", "ESPIRITU", "MARIBEL", "CHUA", "A100", "MABUHAY HEALTH PLAN",
                         "12/12/2026", "09:30AM", "", "", "", "F", "1"}));

  // A closed registration with its discharge; one without a civil status reads as single.
  ASSERT_TRUE(s.ValidatePatient(QStringLiteral("O2600401")));
  // O2600401 is a closed registration, so its discharge date and time are filled, in the same
  // 12-hour AM/PM form as the admission time.
  EXPECT_EQ(QStringList({s.AdmTime(), s.DcrDate(), s.DcrTime()}), QStringList({"09:10AM", "11/20/2026", "03:00PM"}));
  ASSERT_TRUE(s.ValidatePatient(QStringLiteral("O2600506")));
  EXPECT_EQ(s.CivilStatus(), QStringLiteral("1"));
  // O2600506 has no billing and reads empty, while O2600504 reads a date.
  EXPECT_EQ(s.BillingDate(), QString());
  ASSERT_TRUE(s.ValidatePatient(QStringLiteral("O2600504")));
  EXPECT_EQ(s.BillingDate(), QStringLiteral("12/12/2026"));
}

TEST_F(PatientLookups, SeveralOrNoRegistrationsOpenThePicker) {
  QStringList shownWith;
  QList<QVariantList> firstSearch;
  bool choose = false;
  // Runs each time ValidatePatient opens the picker. It records the text the picker opened with
  // and the latest search's arguments, then closes or chooses depending on choose.
  script->onModal(QStringLiteral("frmRegisteredOPD"), [&](QDialog* d) {
    auto& f = static_cast<frmRegisteredOPD&>(*d);
    shownWith << f.ui->txtSearch->text();
    const auto searches = db->rec->matching(QStringLiteral("spGlobal_RegisteredOPD"));
    EXPECT_FALSE(searches.isEmpty());
    // The last recorded call is the one the picker made on opening with the text passed to
    // ValidatePatient.
    firstSearch << searches.value(searches.size() - 1).values();
    if (!choose) {
      f.ui->cmdClose->click();
      return d->result();
    }
    // By admission number (current registrations), the second row.
    f.ui->cmbSearch->setCurrentIndex(1);
    QTest::keyClick(f.ui->txtSearch, Qt::Key_Return);
    EXPECT_TRUE(f.ui->cmdSelect->isEnabled());
    EXPECT_EQ(f.ui->grdTable->cols(), 6);
    EXPECT_EQ(f.ui->grdTable->textMatrix(0, 1), QStringLiteral("Adm #"));
    EXPECT_EQ(f.ui->grdTable->textMatrix(0, 5), QStringLiteral("Adm. Date"));
    // Row 0 holds the headers, so row 2 is the second registration, O2600502.
    f.ui->grdTable->setCurrent(2, 1);
    f.ui->cmdSelect->click();
    return d->result();
  });
  clsOutpatientSearch s;
  // O26005 matches no registration exactly, so the picker opens, and closing it makes
  // ValidatePatient fail.
  EXPECT_FALSE(s.ValidatePatient(QStringLiteral("O26005")));  // several registrations begin so
  EXPECT_FALSE(s.ValidatePatient(QStringLiteral("NOBODY")));
  EXPECT_EQ(shownWith, (QStringList{"O26005", "NOBODY"}));
  ASSERT_EQ(firstSearch.size(), 2);
  // The arguments are the current-only flag, the search mode and the text.
  EXPECT_EQ(firstSearch[0], (QVariantList{"1", "0", "O26005"})) << "current only, by last name, the typed text";
  EXPECT_EQ(s.IdNumber(), QString()) << "nothing taken";

  choose = true;
  ASSERT_TRUE(s.ValidatePatient(QStringLiteral("O26005")));
  EXPECT_EQ(s.IdNumber(), QStringLiteral("O2600502"));
  EXPECT_EQ(s.LastName(), QStringLiteral("ESPIRITU"));
}

TEST_F(PatientLookups, PickerSearches) {
  // instance() hands back one shared form, so the last part checks that nothing carries over from
  // one opening to the next.
  frmRegisteredOPD& f = frmRegisteredOPD::instance();
  f.PatientRecord = QStringLiteral("CAST");
  f.ensureLoaded();
  EXPECT_EQ(f.ui->cmbSearch->currentText(), QStringLiteral("Last Name"));
  EXPECT_TRUE(f.ui->chkCurrent->isChecked());
  // The current registration of CASTILLO, its columns from column 1 on.
  EXPECT_EQ(f.ui->grdTable->rows(), 2);
  EXPECT_EQ(f.ui->grdTable->textMatrix(1, 1), QStringLiteral("O2600501"));
  EXPECT_EQ(f.ui->grdTable->textMatrix(1, 2), QStringLiteral("CASTILLO"));
  EXPECT_TRUE(f.ui->cmdSelect->isEnabled());

  // Nothing found: one empty line, and neither Select, double-click nor Enter chooses.
  f.ui->txtSearch->clear();
  QTest::keyClicks(f.ui->txtSearch, QStringLiteral("zz"));
  // Typed text is upper-cased as it is entered.
  EXPECT_EQ(f.ui->txtSearch->text(), QStringLiteral("ZZ"));
  QTest::keyClick(f.ui->txtSearch, Qt::Key_Return);
  // An empty result still leaves one blank row under the header, which keeps rows at 2.
  EXPECT_EQ(f.ui->grdTable->rows(), 2);
  EXPECT_EQ(f.ui->grdTable->textMatrix(1, 1), QString());
  EXPECT_FALSE(f.ui->cmdSelect->isEnabled());
  emit f.ui->grdTable->DblClick();
  QTest::keyClick(f.ui->grdTable, Qt::Key_Return);
  EXPECT_TRUE(f.isLoaded());
  // The form stays open and unchosen.
  EXPECT_FALSE(f.Valid);

  // The closed registration shows only with the box unticked, which searches again at once.
  f.ui->txtSearch->setText(QStringLiteral("CAST"));
  f.ui->chkCurrent->click();
  const auto searches = db->rec->matching(QStringLiteral("spGlobal_RegisteredOPD"));
  ASSERT_FALSE(searches.isEmpty());
  // Unticking sends "0" as the flag, which widens the search to closed registrations and adds a
  // third row.
  EXPECT_EQ(searches.last().values(), (QVariantList{"0", "0", "CAST"}));
  EXPECT_EQ(f.ui->grdTable->rows(), 3);
  EXPECT_TRUE(f.ui->cmdSelect->isEnabled());
  f.ui->grdTable->setCurrent(2, 3);
  // Enter on the grid chooses the current row, taking column 1 as ResultCode, and closes the form.
  QTest::keyClick(f.ui->grdTable, Qt::Key_Return);
  EXPECT_TRUE(f.Valid);
  EXPECT_EQ(f.ResultCode, QStringLiteral("O2600401"));
  EXPECT_FALSE(f.isLoaded());

  // The next opening starts afresh.
  f.PatientRecord = QStringLiteral("FLORES");
  // Reopening clears Valid and ResultCode before searching for the new text.
  f.ensureLoaded();
  EXPECT_FALSE(f.Valid);
  EXPECT_EQ(f.ResultCode, QString());
  EXPECT_EQ(f.ui->grdTable->textMatrix(1, 1), QStringLiteral("O2600503"));
  f.ui->cmdClose->click();
  EXPECT_FALSE(f.Valid);
}

}  // namespace
