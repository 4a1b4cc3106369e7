/*
 * Tests two look-ups. clsRequestSearch resolves a request number, last name or slip number to one
 * pending request of a department, or in cancel mode to one cancellable request; when the criteria
 * is not an exact request number it shows the frmSearchRequest list. clsSonologist resolves a code
 * or name to an active radiologist, showing the frmSearch picker when needed. Each fixture seeds
 * patients, requests or doctors, signs in and clears the statement recorder. The window script is
 * set before Validate, so the window is worked as soon as it shows. Checks cover both the values
 * read back and the procedure calls recorded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListGrid.h"
#include "results/clsRequestSearch.h"
#include "results/clsSonologist.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "results/frmSearchRequest.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"
#include "ui_frmSearchRequest.h"

namespace {


// The request numbers the list shows, in its order.
QStringList listed(const frmSearchRequest& f) {
  // Column 1 holds the request number; it is hidden in the window but still readable here.
  QStringList out;
  for (int r = 0; r < f.ui->grdTable->rowCount(); ++r) out << f.ui->grdTable->item(r, 1)->text();
  return out;
}

void doubleClickRow(QTableWidget* grid, int row) {
  // Clicks a cell in column 4, because column 1 is hidden and cannot be clicked. The single click
  // makes the row current before the double-click takes it.
  const QRect r = grid->visualItemRect(grid->item(row, 4));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

class RequestSearch : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    // Requests 41, 42 and 43 are pending in WC. Request 44 has a result, 45 has status C and 46
    // belongs to XR. 42 has no transaction date, and H100 owns 41 and 44 to 46.
    db->sql(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES"
        "  ('H100', 'DELA CRUZ', 'MARIA', 'SANTOS'), ('H200', 'DELA ROSA', 'ANA', 'LIM'),"
        "  ('H300', 'REYES', 'LORNA', 'DIAZ');"
        "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description,"
        "  TransDate, RequestDocID, Status, FormType) VALUES"
        "  (41, 'H100', '2600107', 'C0815W', 'WC', 'US01', 'OB ULTRASOUND', '2026-12-12 14:05:00', 'D004', 'P', 'P'),"
        "  (42, 'H200', 'O-55', 'C0816W', 'WC', 'US02', 'PELVIC ULTRASOUND', NULL, 'D001', 'P', NULL),"
        "  (43, 'H300', '2600108', 'C0920W', 'WC', 'US01', 'OB ULTRASOUND', '2026-12-12 09:00:00', 'D001', 'P', NULL),"
        "  (44, 'H100', '2600107', 'C0700W', 'WC', 'US01', 'OB ULTRASOUND', '2026-12-01 09:00:00', 'D001', 'R', 'O'),"
        "  (45, 'H100', '2600107', 'C0701W', 'WC', 'US01', 'OB ULTRASOUND', '2026-12-02 09:00:00', 'D001', 'C', NULL),"
        "  (46, 'H100', '2600107', 'X0001W', 'XR', 'XR01', 'CHEST X-RAY', '2026-12-12 09:00:00', 'D001', 'P', NULL);"
        "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum) VALUES (44, 'H100');"));
    // Clears the recorder so the call counts in each test cover only its own statements.
    db->rec->clear();
  }
  // From now on the request list, each time it shows, is shown active and worked by `fn`; it
  // must show before the next call or the end of the test.
  void onList(std::function<void(frmSearchRequest&)> fn, std::source_location where = std::source_location::current()) {
    // shownActive wraps `fn` so that the window is shown and active before `fn` works it; `where`
    // carries the caller's location along with the script.
    script->setModal(QStringLiteral("frmSearchRequest"), testing_support::shownActive(std::move(fn)), where);
  }

  // The statements of the two search procedures, by their text and values.
  QList<db::Statement> searches() const {
    QList<db::Statement> out;
    // Both spOB_SearchRequest and spOB_SearchRequestCancel contain this text, so the filter
    // catches both search procedures.
    for (const db::Statement& s : db->rec->statements())
      if (s.text().contains(QStringLiteral("spOB_SearchRequest"))) out << s;
    return out;
  }
};

TEST_F(RequestSearch, ARequestNumberIsTakenAtOnceAndLeavesNoFormType) {
  // Set beforehand so the test can show that Validate clears it.
  Globals::gstrFormType = QStringLiteral("O");
  clsRequestSearch s;
  s.RevenueID = QStringLiteral("WC");
  ASSERT_TRUE(s.Validate(QStringLiteral("41")));
  EXPECT_TRUE(script->modalsShown.isEmpty());
  EXPECT_EQ(s.RequestNum(), QStringLiteral("41"));
  EXPECT_EQ(s.RefNum(), QStringLiteral("C0815W"));
  EXPECT_EQ(s.HospNum(), QStringLiteral("H100"));
  EXPECT_EQ(s.IDNum(), QStringLiteral("2600107"));
  EXPECT_EQ(s.ExamID(), QStringLiteral("US01"));
  EXPECT_EQ(s.Exam(), QStringLiteral("OB ULTRASOUND"));
  EXPECT_EQ(s.DoctorID(), QStringLiteral("D004"));
  EXPECT_EQ(s.Status(), QStringLiteral("P"));
  // The stored time 2026-12-12 14:05:00 is split into 12/12/2026 and 02:05 PM.
  EXPECT_EQ(s.TransDate(), QStringLiteral("12/12/2026"));
  EXPECT_EQ(s.TransTime(), QStringLiteral("02:05 PM"));
  EXPECT_TRUE(s.SectionID().isEmpty());
  EXPECT_TRUE(Globals::gstrFormType.isEmpty());
  ASSERT_EQ(searches().size(), 1);
  // The exact number is read with a single call whose first value is "0", and no list is shown.
  EXPECT_EQ(searches()[0], db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_SearchRequest"),
                                               {QStringLiteral("0"), QStringLiteral("WC"), QStringLiteral("41")}));
}

TEST_F(RequestSearch, ALastNameOpensTheListWithItsSearchAndThePickIsReadAgain) {
  onList([](frmSearchRequest& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Search Requests"));
    EXPECT_EQ(f.ui->lblCaption->text(), QStringLiteral("Requests for Result Entry     "));
    EXPECT_EQ(f.ui->txtSearch->text(), QStringLiteral("DELA"));
    EXPECT_EQ(f.ui->cmbSearch->currentText(), QStringLiteral("Last Name"));
    // Pending requests of the department only, by last name.
    EXPECT_EQ(listed(f), (QStringList{"41", "42"}));
    EXPECT_TRUE(f.ui->cmdSelect->isEnabled());
    EXPECT_EQ(f.ui->grdTable->horizontalHeaderItem(2)->text(), QStringLiteral("Slip #"));
    EXPECT_EQ(f.ui->grdTable->horizontalHeaderItem(9)->text(), QStringLiteral("Date"));
    EXPECT_TRUE(f.ui->grdTable->isColumnHidden(1));
    EXPECT_TRUE(f.ui->grdTable->isColumnHidden(7));
    EXPECT_EQ(f.ui->grdTable->item(0, 9)->text(), QStringLiteral("12/12/2026"));
    // Row 1 is request 42, which has the NULL date.
    doubleClickRow(f.ui->grdTable, 1);
  });
  Globals::gstrFormType = QStringLiteral("O");
  clsRequestSearch s;
  s.RevenueID = QStringLiteral("WC");
  ASSERT_TRUE(s.Validate(QStringLiteral("DELA")));
  EXPECT_EQ(s.RequestNum(), QStringLiteral("42"));
  EXPECT_EQ(s.HospNum(), QStringLiteral("H200"));
  EXPECT_TRUE(s.TransDate().isEmpty());  // no date on the request
  EXPECT_TRUE(s.TransTime().isEmpty());
  EXPECT_TRUE(Globals::gstrFormType.isEmpty());
  const QList<db::Statement> calls = searches();
  // Only the second and third calls are checked: the list's last-name search with mode "1", then
  // the pick read again by its number with mode "0".
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[1].values(), (QVariantList{"1", "WC", "DELA"}));
  EXPECT_EQ(calls[2].values(), (QVariantList{"0", "WC", "42"}));
}

TEST_F(RequestSearch, ASlipNumberSearchTypedInLowerCaseIsSentInCapitals) {
  onList([](frmSearchRequest& f) {
    EXPECT_TRUE(f.ui->txtSearch->text().isEmpty());
    // Typing "c09" shows as "C09" in the box; the leading blank is kept there but not sent.
    EXPECT_EQ(listed(f), (QStringList{"41", "42", "43"}));  // an empty last name lists every pending request
    f.ui->cmbSearch->setCurrentIndex(1);
    f.ui->txtSearch->setFocus();
    QTest::keyClicks(f.ui->txtSearch, QStringLiteral(" c09"));
    EXPECT_EQ(f.ui->txtSearch->text(), QStringLiteral(" C09"));
    QTest::keyClick(f.ui->txtSearch, Qt::Key_Return);
    // Slip C09 matches only C0920W, which belongs to request 43.
    EXPECT_EQ(listed(f), (QStringList{"43"}));
    // A search that finds nothing leaves the list as it was, and Select stays.
    f.ui->txtSearch->setText(QStringLiteral("ZZZ"));
    f.ui->cmdSearch->click();
    // "ZZZ" finds nothing, so the earlier rows and the Select button remain.
    EXPECT_EQ(listed(f), (QStringList{"43"}));
    EXPECT_TRUE(f.ui->cmdSelect->isEnabled());
    // Down in the search box moves the focus into the list, where Enter then takes the current
    // row, 43.
    QTest::keyClick(f.ui->txtSearch, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.ui->grdTable);
    QTest::keyClick(f.ui->grdTable, Qt::Key_Return);
  });
  clsRequestSearch s;
  s.RevenueID = QStringLiteral("WC");
  ASSERT_TRUE(s.Validate(QString()));
  EXPECT_EQ(s.RequestNum(), QStringLiteral("43"));
  const QList<db::Statement> calls = searches();
  ASSERT_GE(calls.size(), 4);
  EXPECT_EQ(calls[1].values(), (QVariantList{"1", "WC", ""}));
  // The slip number search sends mode "2" even though the combo index is 1.
  EXPECT_EQ(calls[2].values(), (QVariantList{"2", "WC", "C09"}));  // the blanks around the text are not sent
}

// The list worked from the keyboard: the keys go to whatever has the focus, from the search
// box on. Down moves into the list, Up and Down move its current row, and Enter takes the row
// shown current.
TEST_F(RequestSearch, TheArrowKeysMoveThroughTheListAndEnterTakesTheRowShown) {
  // The first Down enters the list on 41, each further Down moves one row, and Up moves back; for
  // example Down, Down, Down, Up ends on 42.
  const struct {
    QList<Qt::Key> keys;
    const char* taken;
  } cases[] = {{{Qt::Key_Down, Qt::Key_Return}, "41"},
               {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "42"},
               {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "43"},
               {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "42"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys.size()) + " keys, taking " + c.taken);
    QString shown;
    onList([&](frmSearchRequest& f) {
      ASSERT_EQ(listed(f), (QStringList{"41", "42", "43"}));
      f.ui->txtSearch->setFocus();
      for (Qt::Key key : c.keys) {
        // The current row is read just before Return is sent, because Return closes the window.
        if (key == Qt::Key_Return) shown = ui::listgrid::text(f.ui->grdTable, f.ui->grdTable->currentRow(), 1);
        // Each key goes to whichever widget has the focus at that moment, so the first Down leaves
        // the search box.
        QTest::keyClick(QApplication::focusWidget(), key);
      }
    });
    clsRequestSearch s;
    s.RevenueID = QStringLiteral("WC");
    ASSERT_TRUE(s.Validate(QString()));
    EXPECT_EQ(shown, QLatin1String(c.taken)) << "the row shown current";
    EXPECT_EQ(s.RequestNum(), QLatin1String(c.taken));
  }
}

TEST_F(RequestSearch, CancelModeSearchesTheCancellableRequestsAndEscapeGivesFalse) {
  // First a search that finds a request, whose values must survive the cancelled one.
  clsRequestSearch s;
  s.RevenueID = QStringLiteral("WC");
  s.CancelMode = true;
  // 43 is pending and has no result, so cancel mode finds it directly.
  ASSERT_TRUE(s.Validate(QStringLiteral("43")));
  onList([](frmSearchRequest& f) {
    EXPECT_EQ(f.ui->lblCaption->text(), QStringLiteral("Requests for Cancellation     "));
    // 45 is not pending and 46 belongs to XR, so both are missing as well.
    EXPECT_EQ(listed(f), (QStringList{"41", "42", "43"}));  // request 44 has its result: not cancellable
    QTest::keyClick(f.ui->grdTable, Qt::Key_Escape);
  });
  Globals::gstrFormType = QStringLiteral("O");
  // Escape makes Validate fail, yet the values from the earlier search and the form type are left
  // as they were.
  EXPECT_FALSE(s.Validate(QString()));
  EXPECT_EQ(s.RequestNum(), QStringLiteral("43"));
  EXPECT_EQ(Globals::gstrFormType, QStringLiteral("O"));
  EXPECT_EQ(frmSearchRequest::instance().Valid, false);
  // The first search's call, then the second's and the list's own.
  ASSERT_EQ(searches().size(), 3);
  for (const db::Statement& st : searches())
    EXPECT_EQ(st.text(), QStringLiteral("RADIOLOGY..spOB_SearchRequestCancel"));
}

TEST_F(RequestSearch, AnEmptyListOffersNoSelectAndItsCloseLeavesEverythingAlone) {
  // With every request marked R, nothing is pending and the list is empty.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET Status = 'R'"));
  onList([](frmSearchRequest& f) {
    EXPECT_EQ(f.requestCount(), 0);
    EXPECT_FALSE(f.ui->cmdSelect->isEnabled());
    QTest::keyClick(f.ui->grdTable, Qt::Key_Return);  // nothing to take
    EXPECT_TRUE(f.isVisible());
    f.ui->cmdClose->click();
  });
  clsRequestSearch s;
  s.RevenueID = QStringLiteral("WC");
  // Close gives false and leaves RequestNum empty.
  EXPECT_FALSE(s.Validate(QStringLiteral("NOBODY")));
  EXPECT_TRUE(s.RequestNum().isEmpty());
}

TEST_F(RequestSearch, EachShowingStartsWithoutTheEarlierChoice) {
  // REY matches only REYES, so row 0 is request 43.
  onList([](frmSearchRequest& f) { doubleClickRow(f.ui->grdTable, 0); });
  clsRequestSearch first;
  first.RevenueID = QStringLiteral("WC");
  ASSERT_TRUE(first.Validate(QStringLiteral("REY")));
  onList([](frmSearchRequest& f) {
    // The second showing must not carry the first showing's Valid or ResultCode.
    EXPECT_FALSE(f.Valid);
    EXPECT_TRUE(f.ResultCode.isEmpty());
    f.reject();  // the frame's close box
  });
  clsRequestSearch second;
  second.RevenueID = QStringLiteral("WC");
  EXPECT_FALSE(second.Validate(QStringLiteral("REY")));
}

TEST_F(RequestSearch, TheCancellationOpenerHandsTheRequestBack) {
  // Makes clsRequestSearch openable by name. The map keys set its fields and the criteria, and the
  // result comes back as a map.
  registerRequestSearchOpener();
  const QVariantMap r = shell::open(QStringLiteral("clsRequestSearch"), {{QStringLiteral("RevenueID"), QStringLiteral("WC")},
                                                                         {QStringLiteral("CancelMode"), true},
                                                                         {QStringLiteral("Criteria"), QStringLiteral("41")}})
                            .toMap();
  EXPECT_TRUE(r.value(QStringLiteral("Valid")).toBool());
  EXPECT_EQ(r.value(QStringLiteral("HospNum")).toString(), QStringLiteral("H100"));
  EXPECT_EQ(r.value(QStringLiteral("RefNum")).toString(), QStringLiteral("C0815W"));
  EXPECT_EQ(r.value(QStringLiteral("TransDate")).toString(), QStringLiteral("12/12/2026"));
  // Cancel mode reads the request through the cancellation procedure, with one call and no list.
  ASSERT_EQ(searches().size(), 1);
  EXPECT_EQ(searches()[0].text(), QStringLiteral("RADIOLOGY..spOB_SearchRequestCancel"));
}

// --- The radiologist look-up -----------------------------------------------------------------

class SonologistLookUp : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn();
    db->sql(QStringLiteral(
        "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES"
        "  ('D001', 'SANTIAGO', 'ELENA', ''), ('D002', 'MENDOZA', 'CARLOS', 'AQUINO'),"
        "  ('D003', 'GONZALES', 'TERESA', 'LIM');"
        "INSERT INTO RADIOLOGY..tbULSonologist (DoctorID, Active) VALUES ('D001', 'Y'), ('D002', 'Y'), ('D003', 'N');"));
    db->rec->clear();
  }
  // From now on the picker, each time it shows, is shown active and worked by `fn`; it must
  // show before the next call or the end of the test.
  void onPicker(std::function<void(frmSearch&)> fn, std::source_location where = std::source_location::current()) {
    script->setModal(QStringLiteral("frmSearch"), testing_support::shownActive(std::move(fn)), where);
  }
  // The values of each sonologist search call, in the order they were made.
  QList<QVariantList> calls() const {
    QList<QVariantList> out;
    for (const db::Statement& s : db->rec->matching(QStringLiteral("spRadio_SearchSonologists"))) out << s.values();
    return out;
  }
};

TEST_F(SonologistLookUp, AnExactCodeIsTakenWithoutThePicker) {
  clsSonologist s;
  ASSERT_TRUE(s.Validate(QStringLiteral("D002")));
  EXPECT_EQ(s.DoctorID, QStringLiteral("D002"));
  EXPECT_EQ(s.LastName, QStringLiteral("MENDOZA"));
  EXPECT_EQ(s.FirstName, QStringLiteral("CARLOS"));
  EXPECT_EQ(s.MiddleName, QStringLiteral("AQUINO"));
  EXPECT_TRUE(script->modalsShown.isEmpty());
  // One call with "1" and the code, and no picker.
  EXPECT_EQ(calls(), (QList<QVariantList>{{"1", "D002"}}));
}

TEST_F(SonologistLookUp, AnEmptyCriteriaListsTheReadersAndThePickIsReadByItsCode) {
  onPicker([](frmSearch& picker) {
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Radiologists"));
    // D003 is left out as inactive; names are shown as last name, first name.
    EXPECT_EQ(picker.ui->grdDispWindow->rows(), 3);  // heading and the two active readers
    EXPECT_EQ(picker.ui->grdDispWindow->textMatrix(2, 1), QStringLiteral("SANTIAGO, ELENA"));
    picker.ui->grdDispWindow->setRow(2);
    // Selecting row 2 takes D001, which the last recorded call reads again by its code.
    picker.cmdSelect_Click();
  });
  clsSonologist s;
  ASSERT_TRUE(s.Validate(QString()));
  EXPECT_EQ(s.DoctorID, QStringLiteral("D001"));
  // D001 has an empty middle name, and it comes back empty.
  EXPECT_TRUE(s.MiddleName.isEmpty());
  EXPECT_EQ(calls(), (QList<QVariantList>{{"1", ""}, {"2", ""}, {"0", ""}, {"1", "D001"}}));
}

TEST_F(SonologistLookUp, NoMatchWarnsAndALeftPickerChangesNothing) {
  clsSonologist s;
  // Sets a known doctor first, so the failed look-ups below can be seen to leave it.
  ASSERT_TRUE(s.Validate(QStringLiteral("D002")));
  EXPECT_FALSE(s.Validate(QStringLiteral("ZZ")));
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Item does not exists."));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  // With no match the user is warned and the picker is never shown.
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmSearch")));
  onPicker([](frmSearch& picker) { picker.cmdCancel_Click(); });
  EXPECT_FALSE(s.Validate(QStringLiteral("S")));  // one match by name: the picker, left
  EXPECT_EQ(script->messages.size(), 1);
  // Leaving the picker adds no message and keeps D002.
  EXPECT_EQ(s.DoctorID, QStringLiteral("D002"));
  // The picker keeps the criteria it was opened with.
  EXPECT_EQ(frmSearch::instance().Criteria, QStringLiteral("S"));
}

}  // namespace
