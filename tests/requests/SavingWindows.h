#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "requests/Forms.h"
#include "requests/frmInPatient.h"
#include "requests/frmOutPatient.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/cash/CashierFixture.h"

namespace testing_support {

// Each window that saves a charge grid, worked as a user works it: the patient and the doctor
// given and the lines typed (WC001 x 1 unless `codes` says otherwise), the editor then on the
// next line's Department.
class SavingWindowTest : public AssessmentTest {
 public:
  // The lines the windows are opened with, in order, each x 1: a code of the department's own
  // (typed under `department`), or another department and its code ("CS 1002").
  QStringList codes{QStringLiteral("WC001")};
  QStringList lineCells(const QString& department) const {
    QStringList cells;
    for (const QString& line : codes) {
      const QStringList parts = line.split(QLatin1Char(' '));
      cells << (parts.size() > 1 ? parts[0] : department) << parts.last() << QStringLiteral("1");
    }
    return cells;
  }

  // The windows are shown application-modal, as the program shows them (a message box that
  // comes up while no window is active goes over the topmost modal one).
  bool modalWindows = false;
  template <class W>
  W& prepared(W& w) {
    if (modalWindows) w.setWindowModality(Qt::ApplicationModal);
    return w;
  }

  struct Window {
    QWidget* window;
    requests::ChargeGrid* charges;
    QLineEdit* editor;
    QAbstractButton* save;
    QLineEdit* doctorID;
    QLineEdit* doctor;
    std::function<QString()> nextNumber;  // the number the save takes
    QString storedLine;                   // the line's "quantity amount" stored under a number
    QString storedLines;                  // every line's "department code" stored under a number
    std::function<void()> close;          // closes the window when the save left it open
  };
  static constexpr const char* kRequestLine =
      "SELECT Quantity || ' ' || Amount FROM RADIOLOGY..tbOBULRequest WHERE RefNum = ? AND ItemID = 'WC001'";
  static constexpr const char* kRequestLines =
      "SELECT group_concat(RevenueID || ' ' || ItemID, '; ') FROM (SELECT * FROM RADIOLOGY..tbOBULRequest "
      "WHERE RefNum = ? ORDER BY RequestNum)";

  // The window `w` as the table works it: its grid, editor, Save button and doctor boxes.
  template <class W>
  static Window windowOf(W& w, std::function<QString()> nextNumber, QString storedLine, QString storedLines,
                         std::function<void()> close) {
    return {&w,
            &w.charges(),
            w.ui->txtEntry,
            w.ui->cmdSave,
            w.ui->txtDoctorID,
            w.ui->txtDoctor,
            std::move(nextNumber),
            std::move(storedLine),
            std::move(storedLines),
            std::move(close)};
  }
  // A window whose save takes the next charge slip and stores the lines as requests.
  template <class W>
  Window slipWindow(W& w) {
    return windowOf(
        w, [this] { return QStringLiteral("C%1W").arg(counter()); }, QLatin1String(kRequestLine),
        QLatin1String(kRequestLines), [&w] { w.unload(); });
  }
  Window inPatient() {
    auto& w = prepared(requests::frmInPatient::instance());
    w.ensureLoaded();
    showActive(&w);
    pickInList(QStringLiteral("2600101"));
    typeInto(w.ui->txtSname, QStringLiteral("AQU"));
    QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
    enterCells(w.ui->txtEntry, lineCells(QStringLiteral("WC")));
    return slipWindow(w);
  }
  Window outPatient() {
    auto& w = prepared(requests::frmOutPatient::instance());
    w.ensureLoaded();
    w.ui->txtOPDNo->setText(QStringLiteral("O2600503"));
    w.ui->txtHospNo->setText(QStringLiteral("100006"));
    w.ui->txtRoomNo->setText(QStringLiteral("OPD"));
    w.ui->txtSname->setText(QStringLiteral("ESPIRITU"));
    w.ui->txtDoctorID->setText(QStringLiteral("D001"));
    w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
    showActive(&w);
    clickChargeCell(w.charges(), 1, requests::Col::Department);
    enterCells(w.ui->txtEntry, lineCells(QStringLiteral("WC")));
    return slipWindow(w);
  }
  Window cashier() {
    prepared(cash::cashier::frmCashTrans::instance());
    cash::cashier::frmCashTrans& w = CashierTest::scratchEntry();
    CashierTest::enterFrom(w, 1, lineCells({}));
    return slipWindow(w);
  }
  Window assessment() {
    prepared(cash::assessment::frmAssess::instance());
    cash::assessment::frmAssess& w = ready({lineCells({})});
    return windowOf(
        w, [this] { return QStringLiteral("WC%1").arg(assessmentCounter()); },
        QStringLiteral("SELECT Quantity || ' ' || Amount FROM BILLING..tbCashAssessment WHERE RefNum = ?"),
        QStringLiteral("SELECT group_concat(DeptCode || ' ' || ItemID, '; ') FROM (SELECT * FROM "
                       "BILLING..tbCashAssessment WHERE RefNum = ? ORDER BY LineID)"),
        [&w] {
          w.ui->txtSname->clear();
          w.unload();
        });
  }
};

}  // namespace testing_support
