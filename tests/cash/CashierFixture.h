#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "cash/cashier/Registration.h"
#include "cash/cashier/frmCashList.h"
#include "cash/cashier/frmCashPatient.h"
#include "cash/cashier/frmCashTrans.h"
#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGrid.h"
#include "requests/frmOutPatient.h"
#include "shell/OpenerNames.h"
#include "tests/requests/RequestEntryFixture.h"
#include "ui_frmCashList.h"
#include "ui_frmCashPatient.h"
#include "ui_frmCashTrans.h"

namespace testing_support {

// The request entry's demo data (12 December 2026, the next charge slip C2001W, a signed-in
// clerk, every charge-slip preview caught), the cashier's windows registered as openers and
// the test user known by the user name the reports log on with.
class CashierTest : public RequestEntryTest {
 protected:
  void SetUp() override {
    RequestEntryTest::SetUp();
    db->sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, UserName) "
                           "VALUES ('9001', 'TESTER', 'TINA', 'tester')"));
    cash::cashier::registerOpeners();
  }
  void TearDown() override {
    namespace o = shell::opener;
    for (const char* name : {o::frmCashList, o::frmTransaction, o::frmChargeslipsetting, o::frmReprint,
                             o::frmVerifySlip, o::frmCancelChargeSlip})
      shell::unregisterOpener(QLatin1String(name));
    RequestEntryTest::TearDown();
  }

 public:
  // The charge entry loaded (not shown), as the look-up leaves it before it fills it.
  static cash::cashier::frmCashTrans& entry() {
    auto& w = cash::cashier::frmCashTrans::instance();
    w.ensureLoaded();
    return w;
  }
  // The charge entry filled with walk-in W1001 and the doctor D001, shown and active.
  static cash::cashier::frmCashTrans& scratchEntry() {
    auto& w = entry();
    w.ui->txtHospNo->setText(QStringLiteral("W1001"));
    w.ui->txtOPDNo->setText(QStringLiteral("CASH"));
    w.ui->txtRoomNo->setText(QStringLiteral("OPD"));
    w.ui->txtSname->setText(QStringLiteral("NAVARRO"));
    w.ui->txtDoctorID->setText(QStringLiteral("D001"));
    w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
    showActive(&w);
    return w;
  }
  // Opens the editor on line `row` from its Department cell, as a click there does, and types
  // `cells` (each followed by Enter).
  static void enterFrom(cash::cashier::frmCashTrans& w, int row, const QStringList& cells) {
    w.charges().EditCell(row, w.charges().column(requests::Col::Department));
    for (const QString& c : cells) testing_support::typeEnter(w.ui->txtEntry, c);
  }

 protected:
  QStringList requestRows(const QString& refNum) {
    QStringList out;
    db::Recordset rs = db->query(
        QStringLiteral("SELECT HospNum || ' ' || IDNum || ' ' || RevenueID || ' ' || ItemID || ' ' || Quantity || ' ' || "
                       "Amount || ' ' || RequestDocID || ' ' || RoomID || ' ' || PatientType || ' ' || Status "
                       "FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ? ORDER BY RequestNum"),
        {refNum});
    for (; !rs.eof(); rs.moveNext()) out << rs.field(0).text();
    return out;
  }
  // The receipt's lines as "code:flag", in the order paid.
  QString paidLines(const QString& orNumber) {
    QStringList out;
    for (db::Recordset rs = db->query(QStringLiteral("SELECT ItemID, RequestFlag FROM BILLING..tbCashAssessment "
                                                     "WHERE ORNumber = ? ORDER BY LineID"),
                                      {orNumber});
         !rs.eof(); rs.moveNext())
      out << rs.text(QStringLiteral("ItemID")) + QLatin1Char(':') + rs.text(QStringLiteral("RequestFlag"));
    return out.join(QLatin1Char(' '));
  }
  // The cashier's list as it shows: "O.R. number, patient, item" per row.
  static QStringList listed(const ui::FlexGrid* g) {
    QStringList out;
    for (int r = 1; r < g->rows(); ++r)
      out << g->textMatrix(r, 1) + QLatin1Char(' ') + g->textMatrix(r, 2) + QLatin1Char(' ') + g->textMatrix(r, 3);
    return out;
  }
};

}  // namespace testing_support
