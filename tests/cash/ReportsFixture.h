#pragma once
#include <QRegularExpression>

#include "cash/cashier/Registration.h"
#include "requests/WalkIn.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/support/PickLists.h"
#include "tests/support/Previews.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"

namespace testing_support {

// A small department for the daily reports, the census and the ledger, with figures worked
// out by hand in the comments below. The report day is 12 December 2026.
//
// Request lines (tbOBULRequest):
//   101 ABAD (admission 2609001)     WC001 OB ULTRASOUND        1200  12/12 08:10  films 8x10 2, 14x17 1; wasted 8x10 1
//   102 ABAD                         SN    READERS FEE           500  12/12 08:10
//   103 BAUTISTA (admission 2609002) WC003 BIOPHYSICAL PROFILE  1800  12/12 10:30  films 10x12 3; wasted 10x12 2
//   104 BAUTISTA                     WC005 TRANSVAGINAL         1600  12/12 11:00  cancelled (films 8x10 4)
//   105 CRUZ (registration O2609001) WC001 OB ULTRASOUND        1200  12/12 09:15  films 11x14 1
//   106 CRUZ                         CS    PROBE COVER            35  12/12 09:15
//   107 FLORES (walk-in, CASH)       WC005 TRANSVAGINAL         1600  12/12 13:00
//   108 ABAD                         WC005 TRANSVAGINAL         1600  12/11 15:00  films 8x10 5; wasted 8x10 3
//   109 ESTRADA (admission 2609004)  WC003 BIOPHYSICAL PROFILE  1800  12/13 00:10  films 14x14 1; wasted 14x14 1
// Admissions: ABAD 301 (station 3F), BAUTISTA 401 (4F), ESTRADA 302 (3F), GOMEZ ER1 (a room of
// no station), DIAZ 302 discharged.
// ABAD's account (BILLING): WC 1200 + 1600, CS 70, PH 250 taken back (-250), fees 500 + 300;
// BAUTISTA's WC 1800 is another account.
inline const char* kReportsFixture = R"(
INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1) VALUES ('SAN ISIDRO MEDICAL CENTER', '1200 Rizal Avenue, Dalvoro City');
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) VALUES
  ('WC', 'Womens Care Ultrasound'), ('SN', 'Readers Fee'), ('CS', 'Central Supply'), ('PH', 'Pharmacy');
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, RateA) VALUES
  ('WC001', 'WC', 'OB ULTRASOUND', 1200), ('WC003', 'WC', 'BIOPHYSICAL PROFILE', 1800), ('WC005', 'WC', 'TRANSVAGINAL', 1600);
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES
  ('D1', 'SANTOS', 'JOSE', 'L'), ('D2', 'REYES', 'MARIA', 'C');
INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, Station) VALUES ('301', 'A', '3F'), ('302', 'A', '3F'), ('401', 'B', '4F');
INSERT INTO BUILD_FILE..tbCoAccount (AccountNum, Company) VALUES ('A1', 'MABUHAY HEALTH PLAN');
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES
  ('H1', 'ABAD', 'ANA', 'B', 'F'), ('H2', 'BAUTISTA', 'BELEN', 'C', 'F'), ('H3', 'CRUZ', 'CORA', 'D', 'F'),
  ('H4', 'DIAZ', 'DINA', 'E', 'F'), ('H5', 'ESTRADA', 'EVA', 'F', 'F'), ('H6', 'FLORES', 'FE', 'G', 'F'),
  ('H7', 'GOMEZ', 'GINA', 'H', 'F');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr, AccountNum) VALUES
  ('2609001', 'H1', '2026-12-10 08:30:00', NULL, '301', 'D1', 'A1'),
  ('2609002', 'H2', '2026-12-11 14:05:00', NULL, '401', 'D1', ''),
  ('2609003', 'H4', '2026-12-09 07:00:00', '2026-12-11 10:00:00', '302', 'D1', ''),
  ('2609004', 'H5', '2026-12-12 01:00:00', NULL, '302', 'D1', ''),
  ('2609005', 'H7', '2026-12-12 02:00:00', NULL, 'ER1', 'D1', '');
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('2609001', 'PREGNANCY UTERINE 32 WEEKS');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, OPDStatus, DcrDate) VALUES
  ('O2609001', 'H3', '2026-12-12 09:00:00', '', NULL),
  (' O2609002 ', 'H3', '2026-11-20 09:10:00', '', '2026-11-20 15:30:00');
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID, RoomID,
   Status, RequestDept, PatientType, Film1, Film2, Film3, Film5, FilmWaste1, FilmWaste2, Film4, FilmWaste4) VALUES
  (101, 'H1', '2609001', 'C101W', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1200, '2026-12-12 08:10:00', 'D1', '301', 'R', 'WC', 'I', 2, 0, 0, 1, 1, 0, 0, 0),
  (102, 'H1', '2609001', 'C101W', 'SN', 'D2', 'READERS FEE', 1, 500, '2026-12-12 08:10:00', 'D1', '301', 'R', 'WC', 'I', 0, 0, 0, 0, 0, 0, 0, 0),
  (103, 'H2', '2609002', 'C102W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-12 10:30:00', 'D1', '401', 'P', 'WC', 'I', 0, 3, 0, 0, 0, 2, 0, 0),
  (104, 'H2', '2609002', 'C103W', 'WC', 'WC005', 'TRANSVAGINAL', 1, 1600, '2026-12-12 11:00:00', 'D1', '401', 'C', 'WC', 'I', 4, 0, 0, 0, 0, 0, 0, 0),
  (105, 'H3', 'O2609001', 'C104W', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1200, '2026-12-12 09:15:00', 'D1', 'OPD', 'R', 'WC', 'O', 0, 0, 1, 0, 0, 0, 0, 0),
  (106, 'H3', 'O2609001', 'C104W', 'CS', '1002', 'PROBE COVER', 1, 35, '2026-12-12 09:15:00', 'D1', 'OPD', 'R', 'WC', 'O', 0, 0, 0, 0, 0, 0, 0, 0),
  (107, 'H6', 'CASH', 'OR5001', 'WC', 'WC005', 'TRANSVAGINAL', 1, 1600, '2026-12-12 13:00:00', 'D1', 'OPD', 'P', 'WC', 'O', 0, 0, 0, 0, 0, 0, 0, 0),
  (108, 'H1', '2609001', 'C100W', 'WC', 'WC005', 'TRANSVAGINAL', 1, 1600, '2026-12-11 15:00:00', 'D1', '301', 'R', 'WC', 'I', 5, 0, 0, 0, 3, 0, 0, 0),
  (109, 'H5', '2609004', 'C105W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-13 00:10:00', 'D1', '302', 'P', 'WC', 'I', 0, 0, 0, 0, 0, 0, 1, 1);
INSERT INTO BILLING..tbCharges (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, DoctorID) VALUES
  ('H1', '2609001', 'WC', 'WC005', 'TRANSVAGINAL', 1, 1600, 'C100W', '2026-12-11 15:00:00', 'D1'),
  ('H1', '2609001', 'CS', '1002', 'PROBE COVER', 2, 70, 'C100W', '2026-12-11 15:00:00', 'D1'),
  ('H1', '2609001', 'PH', 'P77', 'OXYTOCIN', 1, 250, 'C100W', '2026-12-11 15:05:00', 'D1'),
  ('H1', '2609001', 'PH', 'P77', 'OXYTOCIN', -1, -250, 'C100W', '2026-12-11 16:00:00', 'D1'),
  ('H1', '2609001', 'SN', 'D1', 'READERS FEE: DR. SANTOS, JOSE', 1, 300, 'C100W', '2026-12-11 15:00:00', 'D1'),
  ('H1', '2609001', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1200, 'C101W', '2026-12-12 08:10:00', 'D1'),
  ('H1', '2609001', 'SN', 'D2', 'READERS FEE: DR. REYES, MARIA', 1, 500, 'C101W', '2026-12-12 08:10:00', 'D2'),
  ('H2', '2609002', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, 'C102W', '2026-12-12 10:30:00', 'D1'),
  ('H3', 'O2609002', 'WC', 'WC005', 'TRANSVAGINAL', 1, 1600, 'C091W', '2026-11-20 09:40:00', 'D1'),
  ('H3', 'O2609002', 'SN', 'D2', 'READERS FEE: DR. REYES, MARIA', 1, 250, 'C091W', '2026-11-20 09:40:00', 'D2');
)";

// The small department above, a signed-in user of the unit, the cashier's windows as
// openers, the workstation on the report day, and every report preview caught.
class ReportsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->sql(QString::fromUtf8(kReportsFixture));
    signIn();
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    requests::walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
    cash::cashier::registerOpeners();
    catchPreviews(*script, previews);
  }
  void TearDown() override {
    requests::walkin::setWorkstationClock(nullptr);
    for (const QString& name : shell::openerNames()) shell::unregisterOpener(name);
    ShellTest::TearDown();
  }

  // Whether `text` holds the words of `pattern` in order, any blanks between them (the PDF's
  // text puts the cells of a row apart by as many blanks as the page needs).
  static bool holds(const QString& text, const QString& pattern) {
    QStringList words = pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words) w = QRegularExpression::escape(w);
    return text.contains(QRegularExpression(words.join(QStringLiteral("\\s+"))));
  }

  QList<CaughtPreview> previews;
};

}  // namespace testing_support
