#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "cash/assessment/Registration.h"
#include "cash/assessment/frmAssess.h"
#include "cash/assessment/frmPatientList.h"
#include "platform/ui/FlexGrid.h"
#include "requests/ChargeGrid.h"
#include "requests/WalkIn.h"
#include "requests/frmWalkIn.h"
#include "shell/OpenerNames.h"
#include "tests/requests/RequestEntryFixture.h"
#include "ui_frmAssess.h"
#include "ui_frmPatientList.h"

namespace testing_support {

// The demo data on 12 December 2026 (server and workstation), the clerk's test user signed
// in (and known by the user name the reports log on with), the request and assessment
// windows registered as openers, every charge-slip preview caught.
class AssessmentTest : public RequestEntryTest {
 protected:
  void SetUp() override {
    RequestEntryTest::SetUp();
    requests::walkin::setWorkstationClock([] { return QDate(2026, 12, 12); });
    db->sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, UserName) "
                           "VALUES ('9001', 'TESTER', 'TINA', 'tester')"));
    cash::assessment::registerOpeners();
  }
  void TearDown() override {
    namespace o = shell::opener;
    for (const char* name : {o::frmAssess, o::frmAssessStatus, o::frmScheduling, o::frmDischargeNotice,
                             o::frmClearPatient})
      shell::unregisterOpener(QLatin1String(name));
    requests::walkin::setWorkstationClock(nullptr);
    RequestEntryTest::TearDown();
  }

  // The assessment window loaded and shown active.
  cash::assessment::frmAssess& assess() {
    auto& w = cash::assessment::frmAssess::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // Finds the patient whose number or last name is typed into the last-name box, with the
  // patient type `option` chosen first.
  void find(cash::assessment::frmAssess& w, QRadioButton* option, const QString& typed) {
    option->click();
    w.ui->txtSname->setFocus();
    QTest::keyClicks(w.ui->txtSname, typed);
    QTest::keyClick(w.ui->txtSname, Qt::Key_Return);
  }
  // The patient list from now on takes the row holding `text` (`before` runs first, while
  // the list is shown); an empty text leaves it with Exit.
  void pickPatient(const QString& text, std::function<void(cash::assessment::frmPatientList&)> before = {},
                   std::source_location where = std::source_location::current()) {
    script->setModal(
        QStringLiteral("frmPatientList"),
        [text, before = std::move(before)](QDialog* d) {
          auto& list = static_cast<cash::assessment::frmPatientList&>(*d);
          showActive(&list);
          if (before) before(list);
          ui::FlexGrid* g = list.ui->flexMSHList;
          for (int r = 1; !text.isEmpty() && r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
              if (g->textMatrix(r, c) == text) {
                g->setCurrent(r, 0);
                list.ui->cmdOK->click();
                return d->result();
              }
          list.ui->cmdCancel->click();
          return d->result();
        },
        where);
  }
  // Registers the walk-in LOPEZ, ANA REYES (female) from the patient list's "Add Walk-In".
  void registerWalkInFrom(cash::assessment::frmPatientList& list) {
    script->drive(QStringLiteral("frmWalkIn"), shownActive<requests::frmWalkIn>([](requests::frmWalkIn& w) {
                    typeInto(w.ui->txtSname, QStringLiteral("lopez"));
                    typeInto(w.ui->txtFname, QStringLiteral("ana"));
                    typeInto(w.ui->txtMname, QStringLiteral("reyes"));
                    w.ui->optSex_1->setChecked(true);
                    w.ui->cmdSave->click();
                  }),
                  [&] { list.ui->cmdAddWalkIn->click(); });
  }
  // The walk-in W1001 (or `walkIn`, found by `lastName`) chosen from the patient list, the
  // doctor D001, and `lines` typed into the grid (each a department, a code and a quantity;
  // empty texts take the defaults).
  cash::assessment::frmAssess& ready(const QList<QStringList>& lines, const QString& walkIn = QStringLiteral("W1001"),
                                     const QString& lastName = QStringLiteral("NAVARRO")) {
    cash::assessment::frmAssess& w = assess();
    pickPatient(walkIn);
    find(w, w.ui->optWalkin, lastName);
    showActive(&w);  // active again once the list has closed
    w.ui->txtDoctorID->setText(QStringLiteral("D001"));
    w.ui->txtDoctor->setText(QStringLiteral("DR. SANTIAGO,ELENA RAMOS"));
    w.ui->grdTable->setFocus();
    for (const QStringList& l : lines) enterCells(w.ui->txtEntry, l);
    return w;
  }
  // Types lines into the open grid editor: each text followed by Enter.
  static void enterCells(QLineEdit* editor, const QStringList& cells) {
    for (const QString& c : cells) testing_support::typeEnter(editor, c);
  }
  int assessmentRows(const QString& number) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE RefNum = ?"), {number}).toInt();
  }
  QString assessmentCounter() { return scalar(QStringLiteral("SELECT AssessmentNum FROM BILLING..tbAssessmentNum")); }
};

}  // namespace testing_support
