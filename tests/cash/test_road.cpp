// The cash road from end to end, through the windows a department works it with: a walk-in
// registered from the assessment's patient list, assessed, paid at the cashier, charged at the
// cashier's list, resulted, verified, and counted in the month's report.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "cash/cashier/frmCashList.h"
#include "cash/cashier/frmCashPatient.h"
#include "cash/cashier/frmCashTrans.h"
#include "cash/cashier/frmDateRange.h"
#include "platform/ui/ListGrid.h"
#include "requests/frmWalkIn.h"
#include "results/frmSearchRequest.h"
#include "results/road/frmEntry.h"
#include "results/road/frmResultFormat.h"
#include "shell/UserRights.h"
#include "tests/cash/EveryWindowFixture.h"
#include "ui_frmCashList.h"
#include "ui_frmCashPatient.h"
#include "ui_frmCashTrans.h"
#include "ui_frmDateRange.h"
#include "ui_frmEntry.h"
#include "ui_frmResultFormat.h"
#include "ui_frmSearchRequest.h"

using namespace testing_support;
using cash::assessment::frmAssess;
using cash::cashier::frmCashList;
using cash::cashier::frmCashPatient;
using cash::cashier::frmCashTrans;
using requests::Col;

namespace {

// Drives one patient through every window of the cash road, reading the month's report before and
// after so that only the change it made is checked.
class WholeCashRoad : public EveryWindowTest {
 protected:
  void SetUp() override {
    // Runs after the base setup, so these default code and name values stand over anything the
    // base set.
    EveryWindowTest::SetUp();
    Globals::gstrDefaultRadCode = QStringLiteral("D002");
    Globals::gstrDefaultRadName = QStringLiteral("CARLOS AQUINO MENDOZA");
  }

  // The figures of 12 December in the month's report: patients, in-patient, out-patient and cash
  // examinations, examinations, amount, cancelled.
  QStringList december12() {
    // Cleared so the report shown in this call is the only preview, which the size check below
    // depends on.
    previews.clear();
    // Opens the date-range window with report code MONTH, sets the range to all of December,
    // prints with OK and closes it with Cancel.
    script->drive(QStringLiteral("frmDateRange"), shownActive<cash::cashier::frmDateRange>([](auto& w) {
                    w.ui->mskRange1->setText(QStringLiteral("12/01/2026"));
                    w.ui->mskRange2->setText(QStringLiteral("12/31/2026"));
                    w.ui->cmdOk->click();
                    w.ui->cmdCancel->click();
                  }),
                  [] { shell::open(shell::opener::frmDateRange, {{QStringLiteral("ReportCode"), QStringLiteral("MONTH")}}); });
    // Any other count of previews fails the test and returns an empty list, which makes the
    // caller's ASSERT_EQ of size 7 stop the test.
    if (previews.size() != 1) {
      ADD_FAILURE() << "the month's report was not shown";
      return {};
    }
    // Captures the seven figures after the 12 December line in order: five whole counts, an amount
    // that may carry commas and a point, then the cancelled count. For example, "12/12/2026 Sat 3
    // 0 1 2 3 1,600.00 0" gives 3, 0, 1, 2, 3, 1,600.00 and 0.
    const QRegularExpression day(QStringLiteral("12/12/2026 Sat\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+"
                                                "([\\d,.]+)\\s+(\\d+)"));
    const QRegularExpressionMatch m = day.match(previews[0].text);
    if (!m.hasMatch()) {
      ADD_FAILURE() << "no line of 12 December:\n" << previews[0].text.toStdString();
      return {};
    }
    // Group 0 is the whole match; mid(1) keeps only the seven captured figures.
    return m.capturedTexts().mid(1);
  }
};

TEST_F(WholeCashRoad, AWalkInFromAssessmentToTheMonthsReport) {
  // Taken first so that step 6 compares differences, not totals, and figures already stored for
  // that day do not matter.
  const QStringList before = december12();
  ASSERT_EQ(before.size(), 7);

  // 1. Assessed: the walk-in is registered from the patient list, taken, and assessed for a
  //    transvaginal ultrasound.
  pickPatient(QStringLiteral("W1004"), [&](cash::assessment::frmPatientList& list) {
    // Inside the patient list the walk-in is registered, then Return in the search box takes her
    // as the list's choice.
    registerWalkInFrom(list);
    QTest::keyClick(list.ui->txtSearch, Qt::Key_Return);
  });
  script->drive(QStringLiteral("frmAssess"), shownActive<frmAssess>([&](frmAssess& w) {
                  typeEnter(w.ui->txtSname, QStringLiteral("lopez"));
                  // Typing the surname with Enter must enable the examinations frame before any
                  // examination can be entered.
                  ASSERT_TRUE(w.ui->fraExams->isEnabled());
                  showActive(&w);
                  w.ui->txtDoctorID->setText(QStringLiteral("D001"));
                  w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
                  w.ui->grdTable->setFocus();
                  // Only the second cell carries a value, the examination code WC005; the other
                  // two are entered empty.
                  enterCells(w.ui->txtEntry, {"", "WC005", ""});
                  w.ui->cmdSave->click();
                }),
                [] { shell::open(shell::opener::frmAssess); });
  // The reference number is read from the database, not from the window; later steps match on it.
  const QString assessment = scalar(QStringLiteral("SELECT RefNum FROM BILLING..tbCashAssessment WHERE HospNum = 'W1004'"));
  EXPECT_EQ(assessment, QStringLiteral("WC57"));

  // 2. Paid at the cashier: the receipt is written outside the program.
  const QString receipt = QStringLiteral("OR104777");
  // Writing the receipt number stands for payment at the cashier; the cashier's list in step 3
  // finds the line by this number.
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = '%1' WHERE RefNum = '%2'").arg(receipt, assessment));

  // 3. Charged at the cashier's list: her paid line, the look-up in the walk-in mode, the entry.
  pickInList(QString());  // she is no registered out-patient
  script->drive(QStringLiteral("frmCashList"), shownActive<frmCashList>([&](frmCashList& list) {
                  ui::FlexGrid* g = list.ui->grdResult;
                  // The search starts at row 1 because row 0 is the header. If no row holds the
                  // receipt, row stays 0 and ASSERT_GT ends the lambda.
                  int row = 0;
                  for (int r = 1; r < g->rows() && !row; ++r)
                    if (g->textMatrix(r, 1) == receipt) row = r;
                  ASSERT_GT(row, 0) << "the paid assessment is listed";
                  EXPECT_EQ(g->textMatrix(row, 2), QStringLiteral("LOPEZ, ANA REYES"));
                  // The modal handlers are registered before the double-click that opens them. The
                  // cash patient window searches in Walk In mode with an empty name and takes row
                  // 1. Display then opens the transaction window, where the hospital number,
                  // receipt and WC005 charge are checked before saving.
                  script->onModal(QStringLiteral("frmCashPatient"), shownActive<frmCashPatient>([&](frmCashPatient& l) {
                                    l.ui->cboSearchBy->setEditText(QStringLiteral("Walk In"));
                                    typeEnter(l.ui->txtName, QString());
                                    l.ui->grdOutPatient->setRow(1);
                                    script->onModal(QStringLiteral("frmCashTrans"),
                                                    shownActive<frmCashTrans>([&](frmCashTrans& w) {
                                                      EXPECT_EQ(w.ui->txtHospNo->text(), QStringLiteral("W1004"));
                                                      EXPECT_EQ(w.ui->txtORNo->text(), receipt);
                                                      EXPECT_EQ(w.charges().cell(1, Col::Code), QStringLiteral("WC005"));
                                                      w.ui->txtDoctorID->setText(QStringLiteral("D001"));
                                                      w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
                                                      w.ui->cmdSave->click();
                                                    }));
                                    l.ui->cmdDisplay->click();
                                  }));
                  g->setRow(row);
                  // The double-click on the selected row opens frmCashPatient, which runs the
                  // handlers registered above.
                  emit g->DblClick();
                }),
                [] { shell::open(shell::opener::frmCashList); });
  // The request is found under the receipt number as its RefNum, not under the assessment's
  // number.
  const QString request =
      scalar(QStringLiteral("SELECT RequestNum FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ? AND HospNum = 'W1004'"),
             {receipt});
  ASSERT_FALSE(request.isEmpty()) << "the request is saved under the receipt";
  // The flag Y on the assessment records that a request was made from it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE RefNum = ?"), {assessment}),
            QStringLiteral("Y"));

  // 4. Resulted: the sonologist picks the pending request and the free-text format.
  script->setModal(QStringLiteral("frmSearchRequest"), [&](QDialog* d) {
    auto* w = static_cast<frmSearchRequest*>(d);
    for (int r = 0; r < ui::listgrid::dataRows(w->ui->grdTable); ++r)
      if (ui::listgrid::text(w->ui->grdTable, r, 1) == request) w->ui->grdTable->setCurrentCell(r, 2);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // The format whose column 1 is "1" is double-clicked. The dialog is then closed and reports
  // Rejected, so the choice rests on the double-click.
  script->setModal(QStringLiteral("frmResultFormat"), [](QDialog* d) {
    auto* w = static_cast<frmResultFormat*>(d);
    for (int r = 0; r < ui::listgrid::dataRows(w->ui->grdResultFormat); ++r)
      if (ui::listgrid::text(w->ui->grdResultFormat, r, 1) == QLatin1String("1")) {
        w->ui->grdResultFormat->setCurrentCell(r, 2);
        emit w->ui->grdResultFormat->cellDoubleClicked(r, 2);
      }
    w->close();
    return int(QDialog::Rejected);
  });
  // The window finds the request by what is typed into its last-name box.
  const auto find = [&request](frmEntry& w) {
    w.ui->txtSname->setFocus();
    typeEnter(w.ui->txtSname, request);
    EXPECT_EQ(w.ui->txtTransNo->text(), request);
    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("LOPEZ"));
  };
  script->drive(QStringLiteral("frmEntry"), shownActive<frmEntry>([&](frmEntry& w) {
                  find(w);
                  w.ui->txtInterpret->setPlainText(QStringLiteral("NORMAL UTERUS AND OVARIES."));
                  w.ui->cmdSave->click();
                  // Closed only if saving did not already close the window.
                  if (w.isLoaded()) w.close();
                }),
                [] { shell::open(shell::opener::mnuResultFormatted); });
  EXPECT_EQ(scalar(QStringLiteral("SELECT Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?"), {request}),
            QStringLiteral("NORMAL UTERUS AND OVARIES."));

  // 5. Verified, by a user who holds the right.
  UserRights::setHeld({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
  script->drive(QStringLiteral("frmEntry"), shownActive<frmEntry>([&](frmEntry& w) {
                  find(w);
                  w.ui->cmdVerifyPrint->click();
                }),
                [&] { shell::open(shell::opener::frmEntry, {{QStringLiteral("RequestNum"), request}}); });
  UserRights::setHeld({});
  EXPECT_EQ(scalar(QStringLiteral("SELECT VerifyByID FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?"), {request}),
            QStringLiteral("9001"));

  // Every number of the road is its own: none stood before, none is another's.
  const QStringList numbers{QStringLiteral("W1004"), assessment, receipt, request};
  // The set has four members only if the hospital number, assessment, receipt and request numbers
  // all differ.
  EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 4) << numbers.join(QLatin1Char(' ')).toStdString();

  // 6. Counted in the month's report, on her day: one more patient and one more cash
  //    examination, with its amount; nothing else moved.
  const QStringList after = december12();
  ASSERT_EQ(after.size(), 7);
  // Removes thousands commas before converting, so "1,600.00" reads as 1600.
  const auto n = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble(); };
  // Expected changes, in the order of the captured figures. For example, an amount going from
  // 12,000.00 to 13,600.00 gives 1600; in-patient, out-patient and cancelled must not change.
  const double delta[] = {1, 0, 0, 1, 1, 1600, 0};
  const char* what[] = {"patients", "in-patient", "out-patient", "cash", "examinations", "amount", "cancelled"};
  // Each difference is compared exactly; the figures are whole numbers, so double subtraction
  // gives them without rounding.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(n(after[i]) - n(before[i]), delta[i]) << what[i];
}

}  // namespace
