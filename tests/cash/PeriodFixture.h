#pragma once
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "cash/cashier/Registration.h"
#include "cash/cashier/frmDateRange.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/frmReport.h"
#include "requests/WalkIn.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"
#include "ui_frmDateRange.h"

namespace testing_support {

// A small department month to count by hand: November 2026 of the women's care unit ("WC"),
// with a line on each side of it.
//
//  #  date              patient          ref     exam   amount  doctor        status
//  1  11/02 09:00       100001 adm A1    C100W   WC001  1200    D1            read by R1, verified
//  2  11/02 10:00       100002 opd O1    C101W   WC005  1600    D2            read by R1
//  3  11/09 11:00       W0001  cash      OR500   WC001  1200    "DR. OUTSIDE" not read
//  4  11/15 08:00       100001 adm A1    C102W   WC003  1800    D1            cancelled 11/16
//  5  11/30 23:30       100004 adm A2 QV C103W   WC001  1000    D1            read by R2, verified
//  6  10/31 15:00       100002 opd O1    C099W   WC005  9100    D2            outside, before
//  7  12/01 00:00       100001 adm A1    C104W   WC001  9200    D1            outside, after
// Fees ("SN"): 500 to R1 with #1, 400 to R1 with #3 (cash), 300 to R2 with #5, 9900 to R2
// on 10/31 (outside). A supply of 35 rides on slip C101W.
//
// In November: 4 examinations of 4 patients, 5,000.00 (in-patient 2 for 2,200.00, out-patient 1
// for 1,600.00, cash 1 for 1,200.00), one cancelled (1,800.00); fees 1,200.00 (800.00 charged to
// accounts); the sponsored admission's one examination, 1,000.00.
inline const char* kPeriodFixture = R"SQL(
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES
  ('100001', 'AQUINO', 'LORNA', 'DIAZ'), ('100002', 'BAUTISTA', 'CARMELA', 'ORTIZ'),
  ('W0001', 'CASTRO', 'NINA', ''), ('100004', 'DOMINGO', 'PATRICIA', 'SY');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, AdmissionTypeID) VALUES
  ('A1', '100001', '2026-10-30 08:00:00', ''), ('A2', '100004', '2026-11-29 08:00:00', 'QV');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('O1', '100002', '2026-10-31 08:00:00');
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES
  ('D1', 'SANTIAGO', 'ELENA', 'RAMOS'), ('D2', 'MENDOZA', 'CARLOS', ''),
  ('R1', 'REYES', 'MARIA', 'SANTOS'), ('R2', 'NAVARRO', 'CECILIA', 'UY');
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue) VALUES
  ('WC001', 'WC', 'OB ULTRASOUND'), ('WC003', 'WC', 'BIOPHYSICAL PROFILE'), ('WC005', 'WC', 'TRANSVAGINAL ULTRASOUND');
INSERT INTO RADIOLOGY..tbRadioReportGroup (RevenueID, ReportGroup, ReportGroupName) VALUES
  ('WC', '1', 'OBSTETRIC ULTRASOUND'), ('WC', '2', 'GYNECOLOGIC ULTRASOUND');
INSERT INTO RADIOLOGY..tbRadioExamBuild (ExamID, Classification, ReportGroup) VALUES
  ('WC001', 'A', '1'), ('WC003', 'A', '1'), ('WC005', 'A', '2');
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RequestDocName, Status, RequestDept, PatientType, Film1) VALUES
  (1, '100001', 'A1', 'C100W', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1200, '2026-11-02 09:00:00', 'D1', '', 'R', 'WC', 'I', 2),
  (2, '100002', 'O1', 'C101W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-11-02 10:00:00', 'D2', '', 'R', 'WC', 'O', 1),
  (3, 'W0001', 'CASH', 'OR500', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1200, '2026-11-09 11:00:00', '0', 'dr. outside', 'P', 'WC', '', 0),
  (4, '100001', 'A1', 'C102W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-11-15 08:00:00', 'D1', '', 'C', 'WC', 'I', 0),
  (5, '100004', 'A2', 'C103W', 'WC', 'WC001', 'OB ULTRASOUND', 1, 1000, '2026-11-30 23:30:00', 'D1', '', 'R', 'WC', 'I', 1),
  (6, '100002', 'O1', 'C099W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 9100, '2026-10-31 15:00:00', 'D2', '', 'R', 'WC', 'O', 0),
  (7, '100001', 'A1', 'C104W', 'WC', 'WC001', 'OB ULTRASOUND', 1, 9200, '2026-12-01 00:00:00', 'D1', '', 'P', 'WC', 'I', 0),
  (8, '100001', 'A1', 'C100W', 'SN', 'R1', 'READERS FEE: DR. REYES, MARIA', 1, 500, '2026-11-02 09:00:00', 'D1', '', 'R', 'WC', 'I', 0),
  (9, 'W0001', 'CASH', 'OR500', 'SN', 'R1', 'READERS FEE: DR. REYES, MARIA', 1, 400, '2026-11-09 11:00:00', '0', '', 'P', 'WC', '', 0),
  (10, '100004', 'A2', 'C103W', 'SN', 'R2', 'READERS FEE: DR. NAVARRO, CECILIA', 1, 300, '2026-11-30 23:30:00', 'D1', '', 'R', 'WC', 'I', 0),
  (11, '100002', 'O1', 'C099W', 'SN', 'R2', 'READERS FEE: DR. NAVARRO, CECILIA', 1, 9900, '2026-10-31 15:00:00', 'D2', '', 'R', 'WC', 'O', 0),
  (12, '100002', 'O1', 'C101W', 'CS', '1002', 'PROBE COVER, STERILE', 1, 35, '2026-11-02 10:00:00', 'D2', '', 'P', 'WC', 'O', 0);
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Result, RadCode, ResultDate, VerifyByID, VerifyDate) VALUES
  (1, '100001', 'A1', 'NORMAL', 'R1', '2026-11-02 12:00:00', '1003', '2026-11-02 13:00:00'),
  (2, '100002', 'O1', 'NORMAL', 'R1', '2026-11-02 12:00:00', NULL, NULL),
  (5, '100004', 'A2', 'NORMAL', 'R2', '2026-12-01 08:00:00', '1003', '2026-12-01 09:00:00'),
  (6, '100002', 'O1', 'NORMAL', 'R2', '2026-10-31 16:00:00', '1003', '2026-10-31 17:00:00');
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, UserName) VALUES ('1002', 'CRUZ', 'ANA', 'clerk');
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, UserID, CancelDate) VALUES
  (4, 'A1', 'WC003', 1800, 'C102W', 'I', '1002', '2026-11-16 10:00:00');
)SQL";

// What a print showed: its caption and the text of its PDF.
struct PrintedReport {
  QString caption;
  QString pdf;
  QMap<QString, QString> values;  // the parameter fields and the values they were given
};

// The fixture above (or the demo data), a signed-in user, the hospital's identity, the launcher registered, the
// workstation on 12 December 2026, and every preview (modal or not) caught.
class PeriodReportTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    if (demo_) db->loadDemo();
    else db->sql(QString::fromUtf8(kPeriodFixture));
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    Globals::gstrRevenueID = QStringLiteral("WC");
    requests::walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
    cash::cashier::registerOpeners();
    script->allowModal(QStringLiteral("frmReport"), [this](QDialog* d) {
      printed << caught(static_cast<frmReport*>(d));
      return int(QDialog::Rejected);
    });
  }
  void TearDown() override {
    closeModelessPreviews();
    requests::walkin::setWorkstationClock(nullptr);
    ShellTest::TearDown();
  }

  static PrintedReport caught(frmReport* f) {
    PrintedReport p;
    p.caption = f->windowTitle();
    if (auto r = f->crvReport->reportSource())
      for (const auto& field : r->parameterFields()) p.values.insert(field.name(), field.currentValue().toString());
    if (auto doc = f->crvReport->document()) p.pdf = pdfText(*doc);
    return p;
  }
  // The previews that stay open on their own, caught and closed.
  void closeModelessPreviews() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<frmReport*>(w); f && f->isVisible()) {
        printed << caught(f);
        f->close();
      }
  }

  // Opens the launcher as the main window does, with `code`, and works it with `fn`.
  void launch(const QString& code, std::function<void(cash::cashier::frmDateRange&)> fn,
              std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmDateRange"), shownActive<cash::cashier::frmDateRange>(std::move(fn)),
                  [&] { shell::open(shell::opener::frmDateRange, {{QStringLiteral("ReportCode"), code}}); }, where);
  }
  // Prints `code` for the dates typed and closes the launcher when the print left it open.
  void printPeriod(const QString& code, const QString& first, const QString& last) {
    launch(code, [&](cash::cashier::frmDateRange& w) {
      w.ui->mskRange1->setText(first);
      w.ui->mskRange2->setText(last);
      w.ui->cmdOk->click();
      if (w.isLoaded()) w.ui->cmdCancel->click();
    });
    closeModelessPreviews();
  }

  QList<PrintedReport> printed;
  bool demo_ = false;  // the demo data in place of the month above
};

}  // namespace testing_support
