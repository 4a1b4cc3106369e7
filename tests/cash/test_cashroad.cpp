// The cashier's road: the list of paid assessments, the patient look-up and the charge entry
// it fills and opens, worked as the cashier works them.
#include <gtest/gtest.h>

#include "cash/cashier/frmReprint.h"
#include "requests/Forms.h"
#include "requests/frmWalkIn.h"
#include "shell/frmMain.h"
#include "tests/cash/CashierFixture.h"
#include "ui_frmReprint.h"

using namespace testing_support;
using cash::cashier::frmCashList;
using cash::cashier::frmCashPatient;
using cash::cashier::frmCashTrans;
using requests::Col;

namespace {

// Drives the cashier's windows through the script recorder: a handler is registered for a modal
// window before the click or key that opens it.
class CashRoad : public CashierTest {
 protected:
  // "Cash Patient Entry" of the main window's out-patient options; `fn` works the list.
  bool fromMainWindow(std::function<void(frmCashList&)> fn, std::source_location where = std::source_location::current()) {
    // Finds the main window's button by object name. Without it the failure is reported at the
    // caller's line, and false lets the caller stop.
    auto* cmdCash = frmMain::instance().findChild<QPushButton*>(QStringLiteral("cmdCash"));
    if (!cmdCash) {
      ADD_FAILURE_AT(where.file_name(), int(where.line())) << "the main window has no cmdCash";
      return false;
    }
    // Registers `fn` for the cashier list before the click that opens the list, and returns what
    // drive reports; tests assert on this.
    return script->drive(QStringLiteral("frmCashList"), shownActive<frmCashList>(std::move(fn)),
                         [&] { cmdCash->click(); }, where);
  }
  // Makes the list's row of `orNumber` current and chooses it with Enter.
  static void choose(frmCashList& list, const QString& orNumber) {
    // Row 0 is the header, so the scan starts at 1 and compares column 1, the receipt number. Only
    // the first match is chosen; if none matches, a failure is added and no key is pressed.
    ui::FlexGrid* g = list.ui->grdResult;
    for (int r = 1; r < g->rows(); ++r)
      if (g->textMatrix(r, 1) == orNumber) {
        g->setRow(r);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        return;
      }
    ADD_FAILURE() << orNumber.toStdString() << " is not listed";
  }
  // The look-up, once the charge entry it opened has closed (or at once): `fn` works it.
  void thenLookUp(std::function<void(frmCashPatient&)> fn, std::source_location where = std::source_location::current()) {
    // Registers `fn` for the next time the look-up is shown as a modal.
    script->onModal(QStringLiteral("frmCashPatient"), shownActive<frmCashPatient>(std::move(fn)), where);
  }
  // From the cashier's list to the request window the look-up opens for AQUINO's receipt
  // `orNumber`: `fn` works it (in place of what the window did the time before).
  void aquinosRequest(const QString& orNumber, std::function<void(requests::frmOutPatient&)> fn) {
    // The order matters. The empty pick lets the look-up open. Inside it, AQUINO's in-patient
    // number 2600101 is picked, search mode 0 is set, and the request window handler is registered
    // before Search is clicked. Choosing the receipt in the list is what starts the chain.
    fromMainWindow([&](frmCashList& list) {
      pickInList(QString());
      script->setModal(QStringLiteral("frmCashPatient"), shownActive<frmCashPatient>([&](frmCashPatient& l) {
                         pickInList(QStringLiteral("2600101"));
                         l.ui->cboSearchBy->setCurrentIndex(0);
                         script->setModal(QStringLiteral("frmOutPatient"),
                                          shownActive<requests::frmOutPatient>(std::move(fn)));
                         l.ui->cmdSearch->click();
                       }));
      choose(list, orNumber);
    });
  }
  // Joins seven cells with '|' so a whole line compares as one string.
  static QString cells(const requests::ChargeGrid& g, int row) {
    QStringList out;
    for (Col c : {Col::Department, Col::Code, Col::Name, Col::Price, Col::Quantity, Col::Amount, Col::Classification})
      out << g.cell(row, c);
    return out.join(QLatin1Char('|'));
  }
};

TEST_F(CashRoad, APaidAssessmentBecomesRequestsAndLeavesTheList) {
  const bool listed = fromMainWindow([&](frmCashList& list) {
    // Rows are sorted by name; PASCUAL's receipt OR104560 paid two examinations, so it fills two
    // rows.
    EXPECT_EQ(CashierTest::listed(list.ui->grdResult),
              (QStringList{"OR104561 AQUINO, LORNA DIAZ WC004", "OR104540 CASTILLO, JOANNA REYES WC005",
                           "OR104522 ESPIRITU, MARIBEL CHUA WC002", "OR104560 PASCUAL, RUBY LIM WC006",
                           "OR104560 PASCUAL, RUBY LIM WC005"}))
        << "the department's paid lines not yet requested, by name";
    // Lowercase typing shows in capitals, and the current row moves to the first match, ESPIRITU
    // on row 3.
    typeInto(list.ui->txtSearch, QStringLiteral("esp"));
    EXPECT_EQ(list.ui->txtSearch->text(), QStringLiteral("ESP"));
    EXPECT_EQ(list.ui->grdResult->row(), 3);

    // The look-up opens the record search's out-patient list at once, with the surname.
    pickInList(QStringLiteral("O2600502"));
    // The charge-entry handler is registered here but runs only when Enter below chooses the row.
    script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([&](frmCashTrans& w) {
                      EXPECT_FALSE(list.isVisible()) << "the list closed before the look-up opened";
                      expectPatientBoxes(&w, {{"txtHospNo", "100005"}, {"txtOPDNo", "O2600502"},
                                              {"txtSname", "ESPIRITU"}, {"txtFname", "MARIBEL"},
                                              {"txtRoomNo", "OPD"}, {"txtTown", "DALVORO CITY, METRO MANILA"},
                                              {"optSex", "1"}, {"optCivil", "1"}});
                      EXPECT_EQ(w.ui->txtORNo->text(), QStringLiteral("OR104522"));
                      EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D003"));
                      EXPECT_EQ(w.ui->txtDoctor->text(), QStringLiteral("DR. GONZALES,TERESA LIM"));
                      requests::ChargeGrid& g = w.charges();
                      ASSERT_EQ(g.rows(), 2);
                      EXPECT_EQ(cells(g, 1), QStringLiteral("WC|WC002|FIRST TRIMESTER ULTRASOUND|1500.00|1|1500.00|A"));
                      EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("1500.00"));
                      EXPECT_FALSE(w.ui->cmdPrint->isEnabled()) << "a paid request is saved with Save only";
                      // In a paid request Quantity is locked and Department is not. A request with
                      // no receipt leaves Quantity open.
                      EXPECT_TRUE(g.ColumnLocked[g.column(Col::Quantity)]);
                      EXPECT_FALSE(g.ColumnLocked[g.column(Col::Department)]);
                      // Saving closes the charge entry, and the look-up then shows with her name.
                      w.ui->cmdSave->click();
                    }));
    thenLookUp([](frmCashPatient& l) {
      EXPECT_EQ(l.ui->lblPatientName->text(), QStringLiteral("ESPIRITU, MARIBEL CHUA"));
      EXPECT_EQ(l.ui->txtName->text(), QStringLiteral("ESPIRITU"));
      EXPECT_EQ(l.ui->cboSearchBy->currentText(), QStringLiteral("Out-Patient"));
      l.ui->cmdClose->click();
    });
    // Enter in the search box chooses current row 3 and sets off the chain of windows registered
    // above.
    QTest::keyClick(list.ui->txtSearch, Qt::Key_Return);
  });
  ASSERT_TRUE(listed);
  // The save confirmation is the only message shown during the whole chain.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_FALSE(frmCashTrans::instance().isLoaded());
  EXPECT_FALSE(frmCashTrans::instance().isCashRequest()) << "cleared when the window closed";

  // The request is saved under the receipt: no charge-slip number, no charge, the line requested.
  EXPECT_EQ(requestRows(QStringLiteral("OR104522")),
            QStringList{QStringLiteral("100005 O2600502 WC WC002 1.0 1500.0 D003 OPD O P")});
  EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("OR104522")), 0);
  EXPECT_EQ(counter(), QStringLiteral("2001"));
  // RequestFlag "Y" is what keeps the receipt out of the list from now on.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE ORNumber = 'OR104522'")),
            QStringLiteral("Y"));

  // Its slip, reprinted from the patient's charges.
  auto& reprint = cash::cashier::frmReprint::instance();
  reprint.ensureLoaded();
  showActive(&reprint);
  // Index 1 of the code box selects the kind of ID typed next; the lowercase "o2600502" still
  // finds the patient.
  reprint.ui->cmbPatientCode->setCurrentIndex(1);
  typeEnter(reprint.ui->txtIDNum, QStringLiteral("o2600502"));
  ui::FlexGrid* charges = reprint.ui->grdTable;
  int row = 0;
  // Stops at the first row holding the receipt; row stays 0 if none does.
  for (int r = 1; r < charges->rows() && !row; ++r)
    if (charges->textMatrix(r, 1) == QLatin1String("OR104522")) row = r;
  ASSERT_GT(row, 0) << "the request is among the patient's charges";
  charges->setRow(row);
  reprint.ui->cmdPrint->click();
  // The print shows the amount as 1,500.00, with a thousands separator, not as 1500.00 as in the
  // grid.
  ASSERT_EQ(previews.size(), 1);
  for (const QString& part : {QStringLiteral("OR104522"), QStringLiteral("ESPIRITU, MARIBEL CHUA"),
                              QStringLiteral("O2600502"), QStringLiteral("FIRST TRIMESTER ULTRASOUND"),
                              QStringLiteral("1,500.00")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);
  reprint.unload();

  // The same assessment is no longer offered.
  fromMainWindow([](frmCashList& list) {
    EXPECT_FALSE(CashierTest::listed(list.ui->grdResult).join(QLatin1Char(';')).contains(QLatin1String("OR104522")));
    // The header plus the four paid rows left.
    EXPECT_EQ(list.ui->grdResult->rows(), 5);
    list.ui->cmdClose->click();
  });
}

TEST_F(CashRoad, AWalkInIsFoundByNameAndDisplayed) {
  fromMainWindow([&](frmCashList& list) {
    // This also lets the look-up stay open for the steps registered below.
    pickInList(QString());  // no out-patient of that name: the component's list is left
    thenLookUp([&](frmCashPatient& l) {
      // Display before a walk-in was found.
      l.ui->cmdDisplay->click();
      ASSERT_EQ(script->messages.size(), 1);
      EXPECT_EQ(script->messages[0].text, QStringLiteral("Select a name first!"));
      EXPECT_EQ(script->messages[0].title, QStringLiteral("Outpatient Listing"));
      // Before the mode is set to "Walk In", Add New stays disabled.
      EXPECT_FALSE(l.ui->cmdAddNew->isEnabled()) << "the mode list offers no walk-in entry";

      // The mode is set as edit text; Enter on an empty name then lists walk-ins, with W1003
      // first.
      l.ui->cboSearchBy->setEditText(QStringLiteral("Walk In"));
      typeEnter(l.ui->txtName, QString());
      EXPECT_EQ(l.ui->grdOutPatient->textMatrix(1, 1), QStringLiteral("W1003"));
      EXPECT_EQ(l.ui->grdOutPatient->textMatrix(1, 2), QStringLiteral("CASH"));
      // Registered before Display, which opens the charge entry filled from row 1 and the receipt.
      script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([](frmCashTrans& w) {
                        expectPatientBoxes(&w, {{"txtHospNo", "W1003"}, {"txtOPDNo", "CASH"}, {"txtSname", "PASCUAL"},
                                                {"txtRoomNo", "OPD"}, {"txtBirth", ""}, {"txtBarangay", "HALANG"},
                                                {"txtTown", "CALAMBA, LAGUNA"}, {"optSex", "1"}, {"optCivil", "1"}});
                        EXPECT_EQ(w.ui->txtORNo->text(), QStringLiteral("OR104560"));
                        ASSERT_EQ(w.charges().rows(), 3);
                        EXPECT_EQ(w.charges().cell(2, Col::Code), QStringLiteral("WC005"));
                        EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("3000.00"));
                        // The walk-in fill sets no doctor, so one is typed before Save; the saved
                        // rows carry D003.
                        EXPECT_TRUE(w.ui->txtDoctorID->text().isEmpty()) << "the walk-in fill names no doctor";
                        w.ui->txtDoctorID->setText(QStringLiteral("D003"));
                        w.ui->txtDoctor->setText(QStringLiteral("DR. GONZALES,TERESA LIM"));
                        w.ui->cmdSave->click();
                      }));
      l.ui->grdOutPatient->setRow(1);
      l.ui->cmdDisplay->click();
      EXPECT_FALSE(l.isLoaded()) << "Display closes the look-up";
    });
    // Choosing PASCUAL's receipt sets off the look-up registered above.
    choose(list, QStringLiteral("OR104560"));
  });
  // One row for each paid line; the two amounts add up to the 3000.00 total shown.
  EXPECT_EQ(requestRows(QStringLiteral("OR104560")),
            (QStringList{"W1003 CASH WC WC006 1.0 1400.0 D003 OPD O P", "W1003 CASH WC WC005 1.0 1600.0 D003 OPD O P"}));
}

// ESPIRITU's paid row chosen, then another patient found in the look-up: the charge entry never
// shows her paid examination beside the other patient.
TEST_F(CashRoad, ThePaidExaminationsShownAreAlwaysThoseOfThePatientShown) {
  // %1 is the number of the wrong patient: the hospital number 100003 for an out-patient, W1003
  // for a walk-in.
  const QString notHers = QStringLiteral("The examinations paid under OR104522 are those of ESPIRITU, MARIBEL CHUA, "
                                         "not of the patient chosen (%1). Choose the patient who paid.");
  fromMainWindow([&](frmCashList& list) {
    pickInList(QString());  // ESPIRITU is not chosen at once
    thenLookUp([&](frmCashPatient& l) {
      // Another out-patient, found by her name.
      l.ui->txtName->setText(QStringLiteral("CASTILLO"));
      pickInList(QStringLiteral("O2600501"));
      // The refusal appears in place of the charge entry.
      l.ui->cmdSearch->click();
      EXPECT_EQ(script->texts(), QStringList{notHers.arg(QStringLiteral("100003"))});
      EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCashTrans")));
      // Clears the messages so the next check sees only the walk-in's refusal.
      script->messages.clear();

      // A walk-in found by name and displayed.
      l.ui->cboSearchBy->setEditText(QStringLiteral("Walk In"));
      l.ui->txtName->setText(QStringLiteral("PASCUAL"));
      typeEnter(l.ui->txtName, QString());
      ASSERT_EQ(l.ui->grdOutPatient->textMatrix(1, 1), QStringLiteral("W1003"));
      l.ui->grdOutPatient->setRow(1);
      l.ui->cmdDisplay->click();
      EXPECT_EQ(script->texts(), QStringList{notHers.arg(QStringLiteral("W1003"))});
      // After a refusal the look-up stays open, so the cashier can choose again.
      EXPECT_TRUE(l.isLoaded()) << "the look-up stays for the right patient";
      EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCashTrans")));

      // A mode that is not "Walk In": the charge entry opens with nothing of the row.
      l.ui->cboSearchBy->setEditText(QStringLiteral("walk in"));
      script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([](frmCashTrans& w) {
                        EXPECT_TRUE(w.ui->txtHospNo->text().isEmpty());
                        EXPECT_TRUE(w.ui->txtORNo->text().isEmpty());
                        EXPECT_EQ(w.charges().rows(), 2) << "one empty line";
                        w.ui->cmdClose->click();
                      }));
      l.ui->cmdDisplay->click();
      EXPECT_FALSE(l.isLoaded());
    });
    // ESPIRITU's receipt is the one chosen, so every other patient found is refused.
    choose(list, QStringLiteral("OR104522"));
  });
  // None of these paths saved anything under her receipt.
  EXPECT_TRUE(requestRows(QStringLiteral("OR104522")).isEmpty());
}

TEST_F(CashRoad, AnInPatientsRequestOpensInTheOutPatientRequestWindow) {
  fromMainWindow([&](frmCashList& list) {
    pickInList(QString());
    thenLookUp([&](frmCashPatient& l) {
      // 2600101 is AQUINO's in-patient number. Search mode 0 makes Search open the out-patient
      // request window for her.
      pickInList(QStringLiteral("2600101"));
      l.ui->cboSearchBy->setCurrentIndex(0);
      // A plain dialog handler is used; it returns the dialog's result as the script expects.
      script->onModal(QStringLiteral("frmOutPatient"), [](QDialog* d) {
        auto& w = static_cast<requests::frmOutPatient&>(*d);
        EXPECT_EQ(w.ui->lblRequestCaption->text(), QStringLiteral("In-Patient Cash Request Entry"));
        expectPatientBoxes(&w, {{"txtHospNo", "100001"}, {"txtOPDNo", "2600101"}, {"txtSname", "AQUINO"},
                                {"txtRoomNo", "301"}, {"optCivil", "2"}});
        EXPECT_EQ(w.ui->txtDoctorID->text(), QStringLiteral("D003"));
        EXPECT_EQ(w.ui->txtORNo->text(), QStringLiteral("OR104561"));
        EXPECT_EQ(w.charges().cell(1, Col::Code), QStringLiteral("WC004"));
        // Opened for the receipt as a cash request, not a nursing request.
        EXPECT_TRUE(w.CashRequest);
        EXPECT_FALSE(w.NursingRequest);
        return d->result();
      });
      l.ui->cmdSearch->click();
      // For an in-patient the look-up closes once the request window has opened.
      EXPECT_FALSE(l.isLoaded()) << "the look-up closes for an in-patient";
    });
    choose(list, QStringLiteral("OR104561"));
  });
}

// The out-patient window opened for an in-patient's receipt goes under it only with what the
// receipt paid, each paid line once, like the cashier's own entry.
TEST_F(CashRoad, AnInPatientsPaidRequestGoesUnderItsReceiptOnlyWithWhatItPaid) {
  // %1 is the line's code and name.
  const QString refused = QStringLiteral(
      "Line 1 (%1): this examination was not paid under O.R. number OR104561, so it cannot be requested under it. "
      "Nothing was saved.");
  // Reads the paid line's RequestFlag; empty means the line is still to be requested.
  const auto flag = [&] {
    return scalar(QStringLiteral("SELECT RequestFlag FROM BILLING..tbCashAssessment WHERE ORNumber = 'OR104561'"));
  };

  // Another examination typed over the paid one.
  aquinosRequest(QStringLiteral("OR104561"), [&](requests::frmOutPatient& w) {
    requests::ChargeGrid& g = w.charges();
    g.EditCell(1, g.column(Col::Code));
    typeEnter(w.ui->txtEntry, QStringLiteral("WC010"));
    ASSERT_EQ(g.cell(1, Col::Code), QStringLiteral("WC010"));
    // Clears earlier messages so only the refusal is compared.
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{refused.arg(QStringLiteral("WC010 HYSTEROSONOSALPINGOGRAPHY"))});
    EXPECT_TRUE(w.isLoaded()) << "the window stays as it was";
    w.ui->cmdClose->click();
  });
  EXPECT_TRUE(requestRows(QStringLiteral("OR104561")).isEmpty());
  EXPECT_EQ(rowsOf(QStringLiteral("BILLING..tbCharges"), QStringLiteral("OR104561")), 0);
  // A refused save leaves the flag empty, so the paid line can still be requested.
  EXPECT_EQ(flag(), QString()) << "the paid examination is still to be requested";

  // The paid examination itself.
  script->messages.clear();
  aquinosRequest(QStringLiteral("OR104561"), [](requests::frmOutPatient& w) { w.ui->cmdSave->click(); });
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  EXPECT_EQ(requestRows(QStringLiteral("OR104561")), QStringList{QStringLiteral("100001 2600101 WC WC004 1.0 2800.0 D003 301 O P")});
  EXPECT_EQ(flag(), QStringLiteral("Y"));

  // A window filled for the receipt before that save, saved after it (another desk's).
  requests::frmOutPatient& stale = requests::frmOutPatient::instance();
  // Filled by hand as the look-up would fill it. The save is made after OR104561's line was
  // already requested, so nothing is left to request under it.
  stale.ensureLoaded();
  stale.ui->txtOPDNo->setText(QStringLiteral("2600101"));
  stale.ui->txtHospNo->setText(QStringLiteral("100001"));
  stale.ui->txtRoomNo->setText(QStringLiteral("301"));
  stale.ui->txtDoctorID->setText(QStringLiteral("D003"));
  stale.ui->txtDoctor->setText(QStringLiteral("DR. GONZALES,TERESA LIM"));
  stale.ui->txtORNo->setText(QStringLiteral("OR104561"));
  stale.CashRequest = true;
  // Puts the already-requested paid line back into row 1.
  line(stale.charges(), 1, {"WC", "WC004", "BPS WITH DOPPLER", "2800.00", "1", "2800.00"});
  showActive(&stale);
  script->messages.clear();
  stale.ui->cmdSave->click();
  EXPECT_EQ(script->texts(), QStringList{refused.arg(QStringLiteral("WC004 BPS WITH DOPPLER"))});
  // Still the single row from the first save.
  EXPECT_EQ(requestRows(QStringLiteral("OR104561")).size(), 1) << "requested once";
  // Unloads the window so its state doesn't reach the next test.
  stale.unload();
}

// The out-patient window opened for an in-patient's receipt stores each examination with the
// figures its paid line carries: a quantity typed that changes them is refused with the figures
// paid, and a receipt that paid one examination for different figures (the same amount for
// another quantity too) gives each request the paid line of its own figures.
TEST_F(CashRoad, AnInPatientsPaidRequestCarriesTheFiguresItsReceiptPaid) {
  // AQUINO's receipts beside OR104561 (WC004, 1 x 2,800.00): OR104562 paid it 3 x 8,400.00,
  // OR104563 paid it twice, 1 x 2,800.00 then 3 x 8,400.00, and OR104564 twice, 1 x 2,800.00
  // then 2 x 1,400.00 (2,800.00).
  std::vector<QVariantList> rows;
  // Five more paid lines for AQUINO's WC004, to test repeated and differing figures under one
  // receipt.
  for (const auto& [orNumber, quantity, amount] :
       {std::tuple{"OR104562", 3, 8400}, std::tuple{"OR104563", 1, 2800}, std::tuple{"OR104563", 3, 8400},
        std::tuple{"OR104564", 1, 2800}, std::tuple{"OR104564", 2, 2800}})
    rows.push_back({"WC44", "AQUINO, LORNA DIAZ", "2026-12-12", "WC", "WC004", quantity, amount, "2600101", "100001",
                    "WC", orNumber});
  // Inserted with RequestFlag left out, so each line starts unrequested.
  db->insert(QStringLiteral("BILLING..tbCashAssessment"),
             {"RefNum", "PatientName", "TransDate", "DeptCode", "ItemID", "Quantity", "Amount", "IDNum", "HospNum",
              "RevenueID", "ORNumber"},
             rows);
  // A quantity typed into line `row` and confirmed with Enter.
  const auto typeQuantity = [](requests::frmOutPatient& w, int row, const QString& quantity) {
    // Opens the Quantity cell, types over it and confirms with Return, which recomputes Amount.
    clickChargeCell(w.charges(), row, Col::Quantity);
    typeOver(w.ui->txtEntry, quantity);
    QTest::keyClick(w.ui->txtEntry, Qt::Key_Return);
  };
  // The three figures are the receipt number, the paid "quantity x amount" and the line's own.
  const QString refused = QStringLiteral(
      "Line 1 (WC004 BPS WITH DOPPLER): O.R. number %1 paid this examination as %2, but the line shows %3. A request "
      "under the receipt carries what was paid. Nothing was saved.");

  // Paid once, three typed; then one again, in the same window.
  aquinosRequest(QStringLiteral("OR104561"), [&](requests::frmOutPatient& w) {
    requests::ChargeGrid& g = w.charges();
    // 3 x 2800.00 gives 8400.00, unlike the paid 1 x 2800.00, so the save below is refused.
    typeQuantity(w, 1, QStringLiteral("3"));
    EXPECT_EQ(g.cell(1, Col::Amount), QStringLiteral("8400.00"));
    EXPECT_EQ(w.ui->txtTotal->text(), QStringLiteral("8400.00"));
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{refused.arg(QStringLiteral("OR104561"), QStringLiteral("1 x 2800.00"),
                                                       QStringLiteral("3 x 8400.00"))});
    EXPECT_TRUE(w.isLoaded()) << "the window stays as it was";
    // After the refusal the paid line is still unflagged.
    EXPECT_EQ(paidLines(QStringLiteral("OR104561")), QStringLiteral("WC004:"));
    // Back to the paid figures, the save in the same window goes through.
    typeQuantity(w, 1, QStringLiteral("1"));
    EXPECT_EQ(g.cell(1, Col::Amount), QStringLiteral("2800.00"));
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
  });
  EXPECT_EQ(requestRows(QStringLiteral("OR104561")),
            QStringList{QStringLiteral("100001 2600101 WC WC004 1.0 2800.0 D003 301 O P")});
  EXPECT_EQ(paidLines(QStringLiteral("OR104561")), QStringLiteral("WC004:Y"));

  // Paid three times over, one typed.
  aquinosRequest(QStringLiteral("OR104562"), [&](requests::frmOutPatient& w) {
    requests::ChargeGrid& g = w.charges();
    // The window opens with the figures paid: 3 x 8400.00.
    EXPECT_EQ(g.cell(1, Col::Quantity) + QStringLiteral(" x ") + g.cell(1, Col::Amount), QStringLiteral("3 x 8400.00"));
    typeQuantity(w, 1, QStringLiteral("1"));
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{refused.arg(QStringLiteral("OR104562"), QStringLiteral("3 x 8400.00"),
                                                       QStringLiteral("1 x 2800.00"))});
    w.ui->cmdClose->click();
  });
  EXPECT_TRUE(requestRows(QStringLiteral("OR104562")).isEmpty());
  // The refusal flags nothing.
  EXPECT_EQ(paidLines(QStringLiteral("OR104562")), QStringLiteral("WC004:"));

  // Paid twice for different figures: the second line requested alone, then the first.
  for (const auto& [orNumber, second] : {std::pair{"OR104563", "3 x 8400.00"}, std::pair{"OR104564", "2 x 2800.00"}}) {
    SCOPED_TRACE(orNumber);
    const QString receipt = QLatin1String(orNumber);
    aquinosRequest(receipt, [&](requests::frmOutPatient& w) {
      requests::ChargeGrid& g = w.charges();
      ASSERT_EQ(g.cell(2, Col::Quantity) + QStringLiteral(" x ") + g.cell(2, Col::Amount), QLatin1String(second));
      clickChargeCell(g, 1, Col::Code);
      typeOver(w.ui->txtEntry, QString());
      QTest::keyClick(w.ui->txtEntry, Qt::Key_Escape);
      script->messages.clear();
      w.ui->cmdSave->click();
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    });
    // Only the second paid line is flagged; the first stays open.
    EXPECT_EQ(paidLines(receipt), QStringLiteral("WC004: WC004:Y"));
    // Reopened, the window shows only the line still unrequested, 1 x 2800.00.
    aquinosRequest(receipt, [&](requests::frmOutPatient& w) {
      EXPECT_EQ(w.charges().cell(1, Col::Quantity) + QStringLiteral(" x ") + w.charges().cell(1, Col::Amount),
                QStringLiteral("1 x 2800.00"));
      script->messages.clear();
      w.ui->cmdSave->click();
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Requests have been saved.")});
    });
    EXPECT_EQ(paidLines(receipt), QStringLiteral("WC004:Y WC004:Y"));
  }
  // Rows in save order. OR104564's 2 x 2800.00 and 1 x 2800.00 share an amount yet are stored as
  // two lines with their own quantities.
  EXPECT_EQ(requestRows(QStringLiteral("OR104563")),
            (QStringList{"100001 2600101 WC WC004 3.0 8400.0 D003 301 O P", "100001 2600101 WC WC004 1.0 2800.0 D003 301 O P"}));
  EXPECT_EQ(requestRows(QStringLiteral("OR104564")),
            (QStringList{"100001 2600101 WC WC004 2.0 2800.0 D003 301 O P", "100001 2600101 WC WC004 1.0 2800.0 D003 301 O P"}));
}

TEST_F(CashRoad, WhatTheLookUpFillsWithoutLinesOrWithoutAReference) {
  // Marks the receipt requested before the look-up opens, so it has nothing left.
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RequestFlag = 'Y' WHERE ORNumber = 'OR104540'"));
  auto& l = frmCashPatient::instance();
  // Requested meanwhile: the charge entry does not open.
  l.PatientName = QStringLiteral("CASTILLO, JOANNA REYES");
  // The spaces around the number are dropped: the message names OR104540 plainly.
  l.ui->txtAssessNum->setText(QStringLiteral(" OR104540 "));
  pickInList(QStringLiteral("O2600501"));
  // Closes the look-up as soon as it shows, so showModal returns.
  const auto closeLookUp = [](QDialog* d) {
    static_cast<frmCashPatient*>(d)->ui->cmdClose->click();
    return d->result();
  };
  script->onModal(QStringLiteral("frmCashPatient"), closeLookUp);
  l.showModal();
  EXPECT_EQ(script->texts(),
            QStringList{QStringLiteral("There are no examinations of the assessment paid under OR104540 left to request.")});
  // With nothing left to request, the charge entry never opens.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCashTrans")));

  // No reference: the patient alone, from scratch.
  script->messages.clear();
  // A blank reference opens the charge entry for the patient alone, with no receipt.
  l.ui->txtAssessNum->setText(QStringLiteral("  "));
  pickInList(QStringLiteral("O2600501"));
  script->onModal(QStringLiteral("frmCashTrans"), shownActive<frmCashTrans>([](frmCashTrans& w) {
                    EXPECT_EQ(w.ui->txtSname->text(), QStringLiteral("CASTILLO"));
                    EXPECT_TRUE(w.ui->txtORNo->text().isEmpty());
                    EXPECT_FALSE(w.isCashRequest());
                    EXPECT_EQ(w.charges().rows(), 2) << "one empty line";
                    EXPECT_TRUE(w.ui->cmdPrint->isEnabled());
                    // With no receipt, Print is enabled and Quantity stays unlocked.
                    EXPECT_FALSE(w.charges().ColumnLocked[w.charges().column(Col::Quantity)]);
                    w.ui->cmdClose->click();
                  }));
  l.showModal();  // the look-up is closed again as before
  // A blank reference produces no message.
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(CashRoad, TheNameBoxStartsWithTheSurname) {
  const struct {
    const char* handed;
    const char* searched;
  } cases[] = {{"DELA CRUZ, ANA MARIE", "DELA CRUZ"}, {"MADONNA LOUISE", "MADONNA"}, {"CHER", "CHER"}, {"", ""},
               {",ANA", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(frmCashPatient::searchText(QLatin1String(c.handed)), QLatin1String(c.searched)) << c.handed;
}

TEST_F(CashRoad, TheListSearchStopsAtTheFirstNameNotBeforeTheText) {
  fromMainWindow([](frmCashList& list) {
    ui::FlexGrid* g = list.ui->grdResult;
    const struct {
      const char* typed;
      int row;
    } cases[] = {{"c", 2}, {"pas", 4}, {"b", 2}, {"zz", 5}, {"", 1}, {"aquino, lorna diaz", 1}};
    for (const auto& c : cases) {
      // Cleared before each case so the typed text isn't added to the last one.
      list.ui->txtSearch->clear();
      typeInto(list.ui->txtSearch, QLatin1String(c.typed));
      EXPECT_EQ(g->row(), c.row) << c.typed;
    }
    list.ui->cmdClose->click();
  });
  // Close chooses nothing, so the look-up never opens.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCashPatient"))) << "Close hands nothing on";

  // A list without rows: Enter chooses nothing.
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RequestFlag = 'Y'"));
  fromMainWindow([](frmCashList& list) {
    // Only the header row.
    EXPECT_EQ(list.ui->grdResult->rows(), 1);
    // With no rows, Enter chooses nothing and the list stays open.
    typeEnter(list.ui->txtSearch, QStringLiteral("A"));
    EXPECT_TRUE(list.isLoaded());
    list.ui->cmdClose->click();
  });
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmCashPatient")));
}

}  // namespace
