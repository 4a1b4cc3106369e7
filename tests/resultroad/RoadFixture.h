#pragma once
#include <QDate>
#include <QDialog>
#include <QTableWidget>

#include "platform/ui/ListGrid.h"
#include "results/road/Registration.h"
#include "shell/Globals.h"
#include "tests/shell/FakeOpeners.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"

namespace road_test {

// Patients, requests and results of the result road's tests:
// - AQUINO, LORNA DIAZ (100001): 35001 with an "O" result, 35002 with a result stored
//   without a form type (its examination WC005), 35005 of another department;
// - AQUILINO, ROSA (100002, no middle name): 35003 with a verified "13" result;
// - BAUTISTA, CARMELA (100003): request 35004 without a result.
inline const char* kFixture = R"SQL(
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES
  ('D002', 'MENDOZA', 'CARLOS', 'AQUINO'), ('D003', 'GONZALES', 'TERESA', 'LIM');
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus) VALUES
  ('100001', 'AQUINO', 'LORNA', 'DIAZ', '1992-03-14', 'F', '2'),
  ('100002', 'AQUILINO', 'ROSA', '', NULL, 'F', '1'),
  ('100003', 'BAUTISTA', 'CARMELA', 'ORTIZ', '1988-11-02', 'F', '2');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, RoomID, AttendingDr) VALUES
  ('2600101', '100001', '2026-12-09 08:30:00', '301', 'D003'),
  ('2600102', '100002', '2026-12-10 14:10:00', 'WARD1', 'D003'),
  ('2600103', '100003', '2026-12-11 09:45:00', '402', 'D003');
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, TransDate,
                                      RequestDocID, RoomID, Status, FormType, Film1, Film3) VALUES
  (35001, '100001', '2600101', 'C950W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', '2026-12-09 10:15:00', 'D003', '301', 'R', 'O', 2, 1),
  (35002, '100001', '2600101', 'C951W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', '2026-12-10 09:00:00', 'D003', '301', 'R', NULL, 1, 0),
  (35003, '100002', '2600102', 'C952W', 'WC', 'WC002', 'FIRST TRIMESTER ULTRASOUND', '2026-12-10 15:00:00', 'D003', 'WARD1', 'R', '13', 1, 0),
  (35004, '100003', '2600103', 'C953W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', '2026-12-11 10:30:00', 'D003', '402', 'P', NULL, 0, 0),
  (35005, '100001', '2600101', 'C954W', 'XR', 'XR001', 'CHEST PA', '2026-12-09 11:00:00', 'D003', '301', 'R', NULL, 1, 0);
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, UserID, VerifyByID, VerifyDate) VALUES
  (35001, '100001', '2600101', 'O', 'SINGLE LIVE FETUS.' || char(10) || 'CEPHALIC.', 'D002', '2026-12-09 11:05:00', '1003', NULL, NULL),
  (35002, '100001', '2600101', NULL, 'NORMAL UTERUS.', 'D002', '2026-12-10 09:40:00', '1003', '', NULL),
  (35003, '100002', '2600102', '13', 'TWELVE WEEKS.', 'D002', '2026-12-10 16:00:00', '1003', '1001', '2026-12-10'),
  (35005, '100001', '2600101', NULL, 'CLEAR LUNGS.', 'D002', '2026-12-09 12:00:00', '1003', NULL, NULL);
)SQL";

// A signed-in user over the fixture, with the result road in the registry.
class RoadTest : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->sql(QString::fromUtf8(kFixture));
    signIn(QStringLiteral("9001"));
    results::registerResultRoad();
  }
  void TearDown() override {
    fakes.reset();
    ShellTest::TearDown();
  }
  // What the modal window `name` does from now on (replacing what it did before); it must
  // show before the next call for it or the end of the test.
  void modal(const QString& name, std::function<int(QDialog*)> fn,
             std::source_location where = std::source_location::current()) {
    script->setModal(name, std::move(fn), where);
  }
  // Fakes for windows of other libraries (and stand-ins for the road's own pickers).
  testing_support::FakeOpeners& fake() {
    if (!fakes) fakes = std::make_unique<testing_support::FakeOpeners>();
    return *fakes;
  }
  std::unique_ptr<testing_support::FakeOpeners> fakes;
};

// The age in full years today of a patient born on `birth`, as the patient look-ups give it.
inline QString ageToday(const QDate& birth) {
  const QDate today = QDate::currentDate();
  int years = today.year() - birth.year();
  if (QDate(today.year(), birth.month(), birth.day()) > today) --years;
  return QString::number(years);
}

// The data row of `grid` whose column `column` reads `text`, or -1.
inline int rowWith(QTableWidget* grid, int column, const QString& text) {
  for (int r = 0; r < ui::listgrid::dataRows(grid); ++r)
    if (ui::listgrid::text(grid, r, column) == text) return r;
  return -1;
}

// The data rows' texts of one column.
inline QStringList columnTexts(QTableWidget* grid, int column) {
  QStringList out;
  for (int r = 0; r < ui::listgrid::dataRows(grid); ++r) out << ui::listgrid::text(grid, r, column);
  return out;
}

}  // namespace road_test
