// Quantities as they were stored, on every document that prints them and in the reprint list:
// lines of 1.5 and 1.25 show so, a whole quantity shows without decimals, and money keeps
// its two. The lines are those of ReportsFixture.h with these quantities:
//   C101W (ABAD, admission 2609001, 12/12): 101 OB ULTRASOUND 1.25 x 1,200.00 = 1,500.00,
//          102 READERS FEE 1 x 500.00, 110 BIOPHYSICAL PROFILE 1.5 x 1,800.00 = 2,700.00
//   C104W (CRUZ, registration O2609001, 12/12): 105 OB ULTRASOUND 1.5 x 1,200.00 = 1,800.00,
//          106 PROBE COVER 1.25 x 35.00 = 43.75
//   ABAD's account: TRANSVAGINAL 1.5 x 1,600.00 = 2,400.00, PROBE COVER 1.25 (43.75)
//   the station's request N77 for ABAD: OB ULTRASOUND 1.5, TRANSVAGINAL 1.25, BIOPHYSICAL 2
#include <QPushButton>

#include "cash/cashier/frmReprint.h"
#include "shell/ModFuncReport.h"
#include "tests/cash/ReportsFixture.h"
#include "ui_frmReprint.h"

using cash::cashier::frmReprint;

namespace testing_support {
namespace {

// SetUp runs the base SetUp first so the rows that these UPDATEs change already exist; an UPDATE
// that matched no row would change nothing, and the documents would then print the base
// quantities.
class StoredFigures : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // Each Amount set here is Quantity times the line's price, for example 1.25 × 1,200 = 1,500,
    // 1.5 × 1,200 = 1,800 and 1.25 × 35 = 43.75, so the printed money matches the printed
    // quantities.
    db->sql(QStringLiteral(R"(
UPDATE RADIOLOGY..tbOBULRequest SET Quantity = 1.25, Amount = 1500 WHERE RequestNum = 101;
UPDATE RADIOLOGY..tbOBULRequest SET Quantity = 1.5, Amount = 1800 WHERE RequestNum = 105;
UPDATE RADIOLOGY..tbOBULRequest SET Quantity = 1.25, Amount = 43.75 WHERE RequestNum = 106;
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID, RoomID,
   Status, RequestDept, PatientType) VALUES
  (110, 'H1', '2609001', 'C101W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1.5, 2700, '2026-12-12 08:10:00', 'D1', '301', 'R', 'WC', 'I');
UPDATE BILLING..tbCharges SET Quantity = 1.5, Amount = 2400 WHERE ItemID = 'WC005' AND IDNum = '2609001';
UPDATE BILLING..tbCharges SET Quantity = 1.25, Amount = 43.75 WHERE ItemID = '1002' AND IDNum = '2609001';
INSERT INTO RADIOLOGY..tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Quantity, Amount, RequestNum,
  RequestDate, DoctorID) VALUES
  ('H1', '2609001', 'WC', 'WC001', 'OB ULTRASOUND', 1200, 1.5, 1800, 'N77', '2026-12-12 07:00:00', 'D1'),
  ('H1', '2609001', 'WC', 'WC005', 'TRANSVAGINAL', 1600, 1.25, 2000, 'N77', '2026-12-12 07:00:00', 'D1'),
  ('H1', '2609001', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1800, 2, 3600, 'N77', '2026-12-12 07:00:00', 'D1');
)"));
  }
};

// Each template that prints a quantity, printed as its window prints it: the lines' quantities
// as stored, beside their money to the cent.
TEST_F(StoredFigures, EveryDocumentPrintsTheQuantityAsStored) {
  // Copied from the globals before the cases are built; the lambdas capture these copies by
  // reference.
  const QString company = Globals::gstrCompany, address = Globals::gstrAddress;
  // Both charge-slip templates are expected to print the same three C101W lines, so the expected
  // text is shared.
  const QString slipLines[] = {QStringLiteral("OB ULTRASOUND 1.25 1,200.00 1,500.00"),
                               QStringLiteral("READERS FEE 1 500.00 500.00"),
                               QStringLiteral("BIOPHYSICAL PROFILE 1.5 1,800.00 2,700.00")};
  // Each case is a printing action plus the lines its single preview must hold, checked one after
  // another in the loop below.
  const struct {
    const char* what;
    std::function<void()> print;
    QStringList shown;  // words in this order, any blanks between
  } cases[] = {
      {"the charge slip",
       [&] {
         // The same ShowReport call shape is used by every template case: database, template path,
         // preview caption, a flag passed false here, and the template's positional parameter
         // values.
         ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Chargeslip_NewFormat.rpt")),
                             QStringLiteral("CHARGESLIP"), false,
                             {QStringLiteral("C101W"), QStringLiteral("2609001"), QStringLiteral("WC"), company, address,
                              QStringLiteral("TINA TESTER")});
       },
       {slipLines[0], slipLines[1], slipLines[2]}},
      {"the cashier's charge slip",
       [&] {
         ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("ChargeSlipNew.rpt")),
                             QStringLiteral("CHARGESLIP"), false, {QStringLiteral("C101W"), QStringLiteral("2609001")});
       },
       {slipLines[0], slipLines[1], slipLines[2]}},
      {"the in-patient daily report",
       [&] {
         // The daily reports take only the day; the C102W line keeps a whole quantity, checking
         // that 1 prints without decimals beside the fractional lines.
         ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("DailyReport.rpt")),
                             QStringLiteral("In-Patient Daily Report"), false, {QStringLiteral("12/12/2026")});
       },
       {"C101W 1.25 1,500.00", "C101W 1 500.00", "C101W 1.5 2,700.00", "C102W 1 1,800.00"}},
      {"the out-patient daily report",
       [&] {
         ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("DailyReportOut.rpt")),
                             QStringLiteral("OPD Daily Report"), false, {QStringLiteral("12/12/2026")});
       },
       {"C104W 1.5 1,800.00", "C104W 1.25 43.75", "OR5001 1 1,600.00"}},
      {"the request form",
       [&] {
         ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("RequestForm.rpt")),
                             QStringLiteral("REQUESTFORM"), false,
                             {QStringLiteral("WC"), QStringLiteral("H1"), QStringLiteral("C101W"), QStringLiteral("TINA TESTER")});
       },
       {"WC001 OB ULTRASOUND 1.25 1,500.00", "WC003 BIOPHYSICAL PROFILE 1.5 2,700.00", "TOTAL 4,200.00"}},
      {"the consultation form",
       [&] {
         // This form is filled through named parameters in a PrintTable rather than positional
         // ones; its lines show quantities without money, and the whole 2 of the last line is
         // checked beside 1.5 and 1.25.
         ModFunc::PrintTable t;
         t.templateFile = ModFunc::ReportPath(QStringLiteral("RadioConsultation.rpt"));
         t.caption = QStringLiteral("Consultation Form");
         t.names = {{QStringLiteral("@REQUESTNUM"), QStringLiteral("N77")}, {QStringLiteral("@DEPARTMENTID"), QStringLiteral("WC")}};
         ModFunc::PrintByNames(t);
       },
       {"WC WC001 OB ULTRASOUND 1.5", "WC WC005 TRANSVAGINAL 1.25", "WC WC003 BIOPHYSICAL PROFILE 2"}},
      {"the patient's ledger",
       [&] {
         const QString id = QStringLiteral("2609001");
         // The ledger opens the main template, prepares both subreports with the same admission
         // number, and only then shows the report.
         ModFunc::OpenReport(ModFunc::ReportPath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.rpt")),
                             QStringLiteral("BILLING"), {id});
         ModFunc::PrepareSubreport(QStringLiteral("HospitalBill"), QStringLiteral("BILLING"), {id});
         ModFunc::PrepareSubreport(QStringLiteral("MedicalFee"), QStringLiteral("BILLING"), {id});
         ModFunc::ShowOrPrintReport(false, QStringLiteral("Patient Ledger"), 0);
       },
       {"PROBE COVER 1.25 43.75", "OXYTOCIN -1 0.00 250.00", "TRANSVAGINAL 1.5 2,400.00", "OB ULTRASOUND 1 1,200.00"}},
  };
  // previews is cleared for each case, so the size check counts only this case's print, and
  // SCOPED_TRACE names the case in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    previews.clear();
    c.print();
    // The scripted message texts are printed on failure, to explain a preview that did not appear.
    ASSERT_EQ(previews.size(), 1) << qPrintable(script->texts().join(QLatin1Char('\n')));
    for (const QString& part : c.shown)
      EXPECT_TRUE(holds(previews[0].pdf, part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  }
  // Checked once after all cases, so a message raised by any case fails the test even when its
  // preview appeared.
  EXPECT_TRUE(script->messages.isEmpty()) << qPrintable(script->texts().join(QLatin1Char('\n')));
}

// The reprint list shows each line's quantity as stored, and the slip it reprints prints it so.
TEST_F(StoredFigures, TheReprintListShowsTheQuantityAsStored) {
  auto& w = frmReprint::instance();
  w.ensureLoaded();
  showActive(&w);
  // The pick list is scripted before the name is typed, so the name search resolves to admission
  // 2609001's row.
  script->setModal(QStringLiteral("frmPickList"), pickListRow(QStringLiteral("2609001")));
  typeEnter(w.ui->txtIDNum, QStringLiteral("ABAD"));
  QMap<QString, QStringList> shown;  // by code: slip, quantity, amount
  // Columns read: 1 slip reference, 3 item code, 5 quantity, 6 amount; the map is keyed by code,
  // so two rows with one code would keep only the later row.
  for (int r = 1; r < w.ui->grdTable->rows(); ++r)
    shown[w.ui->grdTable->textMatrix(r, 3)] = {w.ui->grdTable->textMatrix(r, 1), w.ui->grdTable->textMatrix(r, 5),
                                               w.ui->grdTable->textMatrix(r, 6)};
  // In this list amounts show two decimals and no thousands separator, while quantities keep their
  // stored form, with a whole 1 shown bare.
  const QMap<QString, QStringList> expected{{"WC001", {"C101W", "1.25", "1500.00"}},
                                            {"D2", {"C101W", "1", "500.00"}},
                                            {"WC003", {"C101W", "1.5", "2700.00"}},
                                            {"WC005", {"C100W", "1", "1600.00"}}};
  EXPECT_EQ(shown, expected);

  // Makes the WC003 row current; the reprint prints that row's whole slip, C101W, so its other
  // lines appear as well.
  for (int r = 1; r < w.ui->grdTable->rows(); ++r)
    if (w.ui->grdTable->textMatrix(r, 3) == QLatin1String("WC003")) w.ui->grdTable->setRow(r);
  w.ui->cmdPrint->click();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(holds(previews[0].pdf, QStringLiteral("BIOPHYSICAL PROFILE 1.5 1,800.00 2,700.00"))) << qPrintable(previews[0].pdf);
  EXPECT_TRUE(holds(previews[0].pdf, QStringLiteral("OB ULTRASOUND 1.25 1,200.00 1,500.00"))) << qPrintable(previews[0].pdf);
  w.unload();
}

}  // namespace
}  // namespace testing_support
