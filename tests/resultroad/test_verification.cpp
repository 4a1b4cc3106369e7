/*
 * Tests the road result verification flow. A list window searched by last name hands a chosen
 * result to a verification window, which shows the row read-only and records who verified it when
 * Verify is pressed. The Verification fixture scripts both modal windows. listAndHandOver works
 * the list and double-clicks a row; thenPress copies every box of the verification window into
 * fields and then presses a button. The scripts are set first, and only then does shell::open show
 * the list. Its hand-over shows the verification window, and the copied fields are checked once
 * shell::open returns.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include "results/road/frmVerification.h"
#include "results/road/frmVerificationList.h"
#include "shell/ModFunc.h"
#include "tests/resultroad/RoadFixture.h"
#include "tests/support/WindowDriver.h"
#include "ui_frmVerification.h"
#include "ui_frmVerificationList.h"

using namespace road_test;
using testing_support::showActive;

namespace {

// The fields below are written inside the modal callbacks while shell::open runs, and the test
// body reads them after it returns, so each test must open the list before it asserts.
class Verification : public RoadTest {
 protected:
  // In the list: types `lastName`, presses Enter, then double-clicks the result of
  // `requestNum` when given.
  void listAndHandOver(const QString& lastName, const QString& requestNum) {
    modal(QStringLiteral("frmVerificationList"), [this, lastName, requestNum](QDialog* d) {
      auto* w = static_cast<frmVerificationList*>(d);
      QTest::keyClicks(w->ui->txtLastName, lastName);
      QTest::keyClick(w->ui->txtLastName, Qt::Key_Return);
      // Column 2 holds the request numbers, so `listed` is what the search offered, taken before
      // any row is picked.
      listed = columnTexts(w->ui->grdVerify, 2);
      fieldCount = w->ui->grdVerify->columnCount() - 1;
      if (!requestNum.isEmpty()) {
        // Selects the row whose column 2 equals the request number, then emits the double-click
        // for that same row; this is the hand-over. With no request number the list is only
        // searched and then left.
        w->ui->grdVerify->setCurrentCell(rowWith(w->ui->grdVerify, 2, requestNum), 3);
        emit w->ui->grdVerify->cellDoubleClicked(w->ui->grdVerify->currentRow(), 3);
      }
      // The value returned is the dialog result reported for the list; the hand-over itself is
      // what leads on to the verification window.
      return int(QDialog::Rejected);
    });
  }
  // The verification window: its boxes are recorded, then `button` is pressed.
  void thenPress(const char* button) {
    modal(QStringLiteral("frmVerification"), [this, button](QDialog* d) {
      auto* v = static_cast<frmVerification*>(d);
      // True only if the list was already unloaded when the verification window came up, which
      // shows that the hand-over closes the list first.
      listClosedAtVerification = !frmVerificationList::instance().isLoaded();
      boxes = {v->ui->txtHospNo->text(),   v->ui->txtTransNo->text(), v->ui->txtSname->text(),     v->ui->txtFname->text(),
               v->ui->txtMname->text(),    v->ui->txtTest->text(),    v->ui->txtAdmNo->text(),     v->ui->txtTransDate->text(),
               v->ui->txtNoFilm->text(),   v->ui->txtRoomNo->text(),  v->ui->txtDoctor->text(),    v->ui->txtBirth->text(),
               v->ui->txtAge->text(), v->ui->txtAdmDate->text(), v->ui->lblResultDate->text(),
               v->ui->txtRadio->text()};
      interpretation = v->ui->txtInterpret->toPlainText();
      female = v->ui->optSex_1->isChecked();
      married = v->ui->optCivil_2->isChecked();
      // Both the transaction box and the interpretation must be read-only for the window to count
      // as read-only.
      readOnly = v->ui->txtTransNo->isReadOnly() && v->ui->txtInterpret->isReadOnly();
      // The hook runs after the boxes were loaded and before the press, so a test can change the
      // database under a result already on screen.
      if (beforePress) beforePress();
      v->findChild<QPushButton*>(QLatin1String(button))->click();
      // The window stays loaded only when the pressed button did not close it, for example after a
      // verify that failed. Cancel then ends the modal so shell::open can return.
      stillOpen = v->isLoaded();
      if (stillOpen) v->ui->cmdCancel->click();
      return int(QDialog::Accepted);
    });
  }
  // Joins VerifyByID and VerifyDate with '|', turning nulls into empty text, so a result never
  // verified reads "|".
  QString verifier(int requestNum) {
    return db->scalar(QStringLiteral("SELECT ifnull(VerifyByID, '') || '|' || ifnull(VerifyDate, '') FROM "
                                     "RADIOLOGY..tbOBULResult WHERE RequestNum = ?"),
                      {requestNum});
  }

  QStringList listed, boxes;
  // Empty unless a test sets it; thenPress calls it only when it is set.
  std::function<void()> beforePress;  // what happens elsewhere while the result is on screen
  int fieldCount = 0;
  QString interpretation;
  bool female = false, married = false, readOnly = false, stillOpen = false;
  bool listClosedAtVerification = false;
};

// Verifies 35001 and checks the list, the boxes, the stored call and the row; it then searches
// again to see the result dropped.
TEST_F(Verification, AVerifiedResultRecordsWhoVerifiedItToday) {
  listAndHandOver(QStringLiteral("aqu"), QStringLiteral("35001"));
  thenPress("cmdVerify");
  shell::open(QStringLiteral("frmVerificationList"));

  // Results waiting for verification only (35003 is verified already).
  EXPECT_EQ(listed, (QStringList{"35001", "35002"}));
  EXPECT_GE(fieldCount, 20);
  // "aqu" was typed, but the list procedure receives "AQU", so the last name is sent in capitals.
  EXPECT_EQ(db->rec->matching(QStringLiteral("spMRI_VerificationList")).value(0).values(), QVariantList{"AQU"});
  EXPECT_TRUE(listClosedAtVerification) << "the list closes before the result is shown";
  // Same order as the box list in thenPress. The age is worked out from the 1992-03-14 birth date
  // against today, so it stays right on any run date.
  EXPECT_EQ(boxes, (QStringList{"100001", "35001", "AQUINO", "LORNA", "DIAZ", "WC001 - OB ULTRASOUND (PELVIC)", "2600101",
                                "12/09/2026", "3", "301", "TERESA GONZALES", "03/14/1992", ageToday(QDate(1992, 3, 14)), "12/09/2026",
                                "12/09/2026", "CARLOS AQUINO MENDOZA"}));
  EXPECT_EQ(interpretation, QStringLiteral("SINGLE LIVE FETUS.\nCEPHALIC."));
  EXPECT_TRUE(female && married && readOnly);
  EXPECT_FALSE(stillOpen);

  const QDate today = QDate::currentDate();
  const auto calls = db->rec->matching(QStringLiteral("spOB_VerifyResult"));
  ASSERT_EQ(calls.size(), 1);
  // The procedure gets the request number, "9001" and today's date as MM/dd/yyyy, while the table
  // then holds that date in ISO form, as the next check shows.
  EXPECT_EQ(calls[0].values(), (QVariantList{"35001", "9001", today.toString(QStringLiteral("MM/dd/yyyy"))}));
  EXPECT_EQ(verifier(35001), QStringLiteral("9001|") + today.toString(Qt::ISODate));
  EXPECT_EQ(ModFunc::GetVerifiedRadCode(QStringLiteral("35001")), QStringLiteral("D002"));
  // A successful verification shows no message.
  EXPECT_TRUE(script->messages.isEmpty());

  // The verified result is no longer offered.
  listAndHandOver(QStringLiteral("AQU"), QString());
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_EQ(listed, QStringList{"35002"});
}

TEST_F(Verification, CancelStoresNothingAndAFailedVerifyKeepsTheWindowOpen) {
  listAndHandOver(QStringLiteral("AQUINO"), QStringLiteral("35002"));
  thenPress("cmdCancel");
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_TRUE(db->rec->matching(QStringLiteral("spOB_VerifyResult")).isEmpty());
  // "|" means both the verifier and the date are still null after Cancel.
  EXPECT_EQ(verifier(35002), QStringLiteral("|"));

  // From here every statement whose text names spOB_VerifyResult fails with this text, and that
  // text is expected inside the message shown to the user.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("spOB_VerifyResult")); },
                    QStringLiteral("the server is busy"));
  listAndHandOver(QStringLiteral("AQUINO"), QStringLiteral("35002"));
  thenPress("cmdVerify");
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_TRUE(stillOpen) << "a verification that was not recorded leaves the result on screen";
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QLatin1String("the server is busy")));
  EXPECT_EQ(verifier(35002), QStringLiteral("|"));
}

// A result deleted meanwhile (from another workstation) is not verified: the user is told,
// and the result stays on screen.
TEST_F(Verification, AResultGoneMeanwhileIsNotVerified) {
  listAndHandOver(QStringLiteral("AQUINO"), QStringLiteral("35002"));
  // The row is deleted while the result is on screen, after its boxes were loaded and before
  // Verify is pressed.
  beforePress = [this] { db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 35002")); };
  thenPress("cmdVerify");
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Nothing was saved: this record was deleted or changed since it "
                                                     "was loaded, perhaps at another workstation."));
}

// Neither a double-click nor Enter on a grid without rows may open the verification window.
TEST_F(Verification, AHandOverNeedsAListedResult) {
  modal(QStringLiteral("frmVerificationList"), [](QDialog* d) {
    auto* w = static_cast<frmVerificationList*>(d);
    // Before any search, and after one that found nothing.
    w->grdVerify_DblClick();
    QTest::keyClicks(w->ui->txtLastName, QStringLiteral("NOBODY"));
    QTest::keyClick(w->ui->txtLastName, Qt::Key_Return);
    EXPECT_EQ(ui::listgrid::dataRows(w->ui->grdVerify), 0);
    // Enter on the grid with no rows takes nothing, and the list stays loaded.
    QTest::keyClick(w->ui->grdVerify, Qt::Key_Return);
    EXPECT_TRUE(w->isLoaded());
    w->ui->cmdClose->click();
    return int(QDialog::Rejected);
  });
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmVerification")));
}

// The result text wraps at the box's width under its vertical scroll bar, and neither
// window closes on Esc: the list closes by "&Close", its close box or a hand-over, the
// verification window by its two buttons.
TEST_F(Verification, TheTextWrapsAndEscClosesNeitherWindow) {
  // Captured inside the callback because after Close the window can no longer be checked for
  // visibility.
  bool listStayed = false;
  modal(QStringLiteral("frmVerificationList"), [&](QDialog* d) {
    auto* w = static_cast<frmVerificationList*>(d);
    showActive(w);
    w->ui->txtLastName->setFocus();
    QTest::keyClick(w->ui->txtLastName, Qt::Key_Escape);
    // Esc goes both to the focused search box and to the dialog itself; neither may close it.
    QTest::keyClick(w, Qt::Key_Escape);
    listStayed = w->isLoaded() && w->isVisible();
    w->ui->cmdClose->click();
    // Hands back whatever result Close left on the dialog.
    return d->result();
  });
  shell::open(QStringLiteral("frmVerificationList"));
  EXPECT_TRUE(listStayed);
  EXPECT_FALSE(frmVerificationList::instance().isLoaded()) << "Close closes it";

  // Built directly rather than through the list, so only wrapping and Esc are tested here.
  frmVerification v;
  const QString line = QStringLiteral("THE UTERUS IS ANTEVERTED AND ENLARGED, WITH A SINGLE LIVE INTRAUTERINE FETUS IN "
                                      "CEPHALIC PRESENTATION AND A POSTERIOR HIGH-LYING PLACENTA.");
  // Three long lines joined by two newlines: wrapping must split each one visually without adding
  // line breaks to the text.
  v.ui->txtInterpret->setPlainText(line + QStringLiteral("\n") + line + QStringLiteral("\n") + line);
  showActive(&v);
  QTest::keyClick(&v, Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  const QTextBlock first = v.ui->txtInterpret->document()->firstBlock();
  // Guards the dereference below; the block must have a layout for its wrapped line count to be
  // read.
  ASSERT_NE(first.layout(), nullptr);
  EXPECT_GT(first.layout()->lineCount(), 1) << "a long line wraps";
  EXPECT_EQ(v.ui->txtInterpret->toPlainText().count(QLatin1Char('\n')), 2) << "the text keeps its own lines";
  // Three wrapped long lines overflow the box, so only the vertical bar appears; wrapping at the
  // box width leaves nothing to scroll sideways.
  EXPECT_TRUE(v.ui->txtInterpret->verticalScrollBar()->isVisible());
  EXPECT_FALSE(v.ui->txtInterpret->horizontalScrollBar()->isVisible());
  v.ui->cmdCancel->click();
}

// Checks how fill turns one raw list row into the verification window's boxes, one case per rule.
TEST_F(Verification, TheBoxesShowTheRowAsTheRulesSay) {
  struct Case {
    QString sex, civil, exam, examName, date;
    int sexShown;    // index of the option shown
    int civilShown;  // -1: none
    QString test, dateShown;
  };
  // For example, sex "M" checks option 0, while any other value, even "m", "" or "X", checks
  // option 1. Civil "0" to "5" check that option; "6", " 2" and "" check none. Exam code and name
  // are joined by " - " even when both are empty. An ISO date or date-time is shown as MM/dd/yyyy,
  // and text that is not a date is shown as it is.
  const QList<Case> cases{
      {"M", "0", "WC001", "OB", "2026-01-05", 0, 0, "WC001 - OB", "01/05/2026"},
      {"F", "5", "", "", "", 1, 5, " - ", ""},
      {"", "", "", "X", "2026-12-31 23:59:00", 1, -1, " - X", "12/31/2026"},
      {"m", "6", "E", "", "not a date", 1, -1, "E - ", "not a date"},
      {"X", " 2", "", "", "", 1, -1, " - ", ""},
  };
  frmVerificationList& list = frmVerificationList::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(("sex [" + c.sex + "], civil [" + c.civil + "]").toStdString());
    QVariantList row;
    // Twenty empty fields with 0-based indices: 12 is sex, 14 civil status, 5 and 6 exam code and
    // name, 8 and 18 the two dates fed from one value.
    for (int f = 1; f <= 20; ++f) row << QString();
    row[12] = c.sex;
    row[14] = c.civil;
    row[5] = c.exam;
    row[6] = c.examName;
    row[8] = c.date;
    row[18] = c.date;
    QStringList names;
    for (int f = 1; f <= 20; ++f) names << QStringLiteral("F%1").arg(f);
    // Binds a one-row recordset with placeholder names F1 to F20, so fill can only find the values
    // by their position.
    ui::listgrid::bind(list.ui->grdVerify, db::Recordset(names, {row}));
    frmVerification v;
    list.fill(v, 0);
    EXPECT_EQ(v.ui->optSex_0->isChecked(), c.sexShown == 0);
    EXPECT_EQ(v.ui->optSex_1->isChecked(), c.sexShown == 1);
    const QRadioButton* civil[] = {v.ui->optCivil_0, v.ui->optCivil_1, v.ui->optCivil_2,
                                   v.ui->optCivil_3, v.ui->optCivil_4, v.ui->optCivil_5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(civil[i]->isChecked(), i == c.civilShown) << "civil " << i;
    EXPECT_EQ(v.ui->txtTest->text(), c.test);
    EXPECT_EQ(v.ui->txtTransDate->text(), c.dateShown);
    EXPECT_EQ(v.ui->lblResultDate->text(), c.dateShown);
    // The birth date field of the row is empty, and the box stays empty.
    EXPECT_EQ(v.ui->txtBirth->text(), QString());
  }
}

}  // namespace
