/*
 * Checks the shared look-ups of request entry against the demo database: the examination record
 * from gLoadExam, its fixed-rate answer, the revenue-code validator from gRevenueCode, and the
 * pick list reached from the in-patient items grid and from charge-patient entry. Each test calls
 * a look-up, then checks the fields it left and the statements caught by the recording connection
 * db->rec, whose matching() picks them out by a text. Modal dialogs are worked through script:
 * onModal and drive hand the shown dialog to a lambda that clicks, types and presses keys on it,
 * and the lambda's return becomes the dialog's result.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/ui/FlexGrid.h"
#include "requests/clsLoadExam.h"
#include "requests/clsRadioRevenueCode.h"
#include "requests/frmInPatient.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "tests/requests/RequestEntryFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;
using requests::Col;
using requests::frmInPatient;
using requests::gLoadExam;
using requests::gRevenueCode;

namespace {

// Every test starts from the shell fixture with the demo rows loaded and a user signed in, so each
// look-up has a log-in's connection to read on.
class LookupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn();
  }
};

TEST_F(LookupTest, ExaminationRecord) {
  requests::clsLoadExam& e = gLoadExam();
  // gLoadExam hands back the same object on every call, so each load below sees what the one
  // before it left.
  EXPECT_EQ(&e, &gLoadExam()) << "one shared record";
  // The revenue ID set here stays for every LoadExam below.
  e.setRevenueID(QStringLiteral("WC"));
  e.LoadExam(QStringLiteral("WC002"));
  ASSERT_TRUE(e.Found());
  EXPECT_EQ(e.ExamID(), QStringLiteral("WC002"));
  EXPECT_EQ(e.Exam(), QStringLiteral("FIRST TRIMESTER ULTRASOUND"));
  EXPECT_EQ(e.Status(), QStringLiteral("A"));
  // For WC002 rates A and E are both 1500; its rate B, 1700, is checked further down while WC002
  // is still held.
  EXPECT_EQ(e.RateA(), 1500);
  EXPECT_EQ(e.RateE(), 1500);

  // Not found: Found false and the previous examination stays.
  e.LoadExam(QStringLiteral("NOPE"));
  // A miss only clears Found: the fields are not reset, which is why Exam and RateB below still
  // give WC002's values.
  EXPECT_FALSE(e.Found());
  EXPECT_EQ(e.Exam(), QStringLiteral("FIRST TRIMESTER ULTRASOUND"));
  EXPECT_EQ(e.RateB(), 1700);

  e.LoadExam(QStringLiteral("WC010"));  // its RateC is NULL
  // A NULL rate column comes back as 0.
  EXPECT_EQ(e.RateC(), 0);
  EXPECT_EQ(e.RateD(), 4700);
  // Its section, report group and classification come with it, names included.
  EXPECT_EQ(e.SectionID(), QStringLiteral("U"));
  EXPECT_EQ(e.Section(), QStringLiteral("ULTRASOUND"));
  EXPECT_EQ(e.ReportGroup(), QStringLiteral("4"));
  EXPECT_EQ(e.ReportGroupName(), QStringLiteral("SPECIAL PROCEDURES"));
  EXPECT_EQ(e.Classification(), QStringLiteral("A"));
  // The last spMRI_LoadExamEntry statement carries the exam ID as its only value.
  const auto loads = db->rec->matching(QStringLiteral("spMRI_LoadExamEntry"));
  ASSERT_FALSE(loads.isEmpty());
  EXPECT_EQ(loads.last().values(), QVariantList{QStringLiteral("WC010")});
}

TEST_F(LookupTest, FixedRateAnswers) {
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, Fixrate) VALUES "
                         "('LOW', 'WC', 'n'), ('NUL', 'WC', NULL), ('EMP', 'WC', '')"));
  // Seven cases, and only WC006 under WC answers false: a Fixrate of 'n', NULL or empty, an item
  // with no row, and a revenue ID other than WC all answer true.
  const struct {
    const char* revenue;
    const char* item;
    bool fixed;
  } cases[] = {{"WC", "WC006", false}, {"WC", "WC001", true}, {"WC", "LOW", true}, {"WC", "NUL", true},
               {"WC", "EMP", true},    {"WC", "NONE", true},  {"XR", "WC006", true}};
  for (const auto& c : cases)
    EXPECT_EQ(gLoadExam().ISExamFixRate(QString::fromLatin1(c.revenue), QString::fromLatin1(c.item)), c.fixed)
        << c.revenue << " " << c.item;
  const auto reads = db->rec->matching(QStringLiteral("tbcootherrevenue"));
  // Six reads for seven cases: the XR case is answered without a read, and the first read carries
  // the item ID alone.
  ASSERT_EQ(reads.size(), 6) << "no read for another revenue ID";
  EXPECT_EQ(reads.first().values(), QVariantList{QStringLiteral("WC006")});
}

// The shared record, made before another log-in (an unlock), reads on that log-in's connection.
TEST_F(LookupTest, ExaminationRecordReadsOnTheCurrentLogInsConnection) {
  gLoadExam();
  // A second recording connection over the same database connection, so the other log-in sees the
  // same demo rows while its statements are kept apart.
  auto other = std::make_shared<db::RecordingConnection>(db->conn);
  Globals::gobjUser->signIn(other, user::Employee{QStringLiteral("x"), QStringLiteral("X1"), QStringLiteral("X"), QStringLiteral("X")});
  // Clearing the first recorder leaves only the statements made after the new log-in.
  db->rec->clear();
  gLoadExam().LoadExam(QStringLiteral("WC001"));
  // The record made before the new log-in sends its one statement to the new connection and none
  // to the old one.
  EXPECT_TRUE(db->rec->statements().isEmpty());
  EXPECT_EQ(other->statements().size(), 1);
}

TEST_F(LookupTest, RevenueCodeExactNeedsNoPicker) {
  // An exact code is accepted at once: no modal opens and the four fields come from that code's
  // row.
  EXPECT_TRUE(gRevenueCode().Validate(QStringLiteral("PH")));
  EXPECT_TRUE(script->modalsShown.isEmpty());
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("PH"));
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Pharmacy"));
  EXPECT_EQ(gRevenueCode().LocationID(), QStringLiteral("200"));
  EXPECT_EQ(gRevenueCode().InventoryCode(), QStringLiteral("PH"));
  const auto sent = db->rec->matching(QStringLiteral("spRadio_SearchRevenueCodes"));
  ASSERT_EQ(sent.size(), 1);
  // One search call, its values the department WC, "1" and the code typed.
  EXPECT_EQ(sent[0].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("1"), QStringLiteral("PH")}));
}

TEST_F(LookupTest, RevenueCodePickedFromTheList) {
  // A second revenue code whose name also holds CENTRAL, so the text matches two codes and the
  // picker has to open.
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, InvCode) VALUES "
                         "('CSR', 'Central Supply Reserve', '190', 'CR')"));
  QString caption, criteria;
  int listed = 0;
  // Runs when frmSearch is shown: it keeps the caption, the criteria and the count of listed rows,
  // then makes row 2 current and presses Select.
  script->onModal(QStringLiteral("frmSearch"), [&](QDialog* d) {
    auto& s = static_cast<frmSearch&>(*d);
    caption = s.windowTitle();
    criteria = s.Criteria;
    // rows() minus one is taken as the listed count; with two matching codes it comes to 2.
    listed = s.ui->grdDispWindow->rows() - 1;
    s.ui->grdDispWindow->setRow(2);
    s.ui->cmdSelect->click();
    return d->result();
  });
  ASSERT_TRUE(gRevenueCode().Validate(QStringLiteral("CENTRAL")));
  EXPECT_EQ(caption, QStringLiteral("Revenue Codes"));
  EXPECT_EQ(criteria, QStringLiteral("CENTRAL"));
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("CSR"));
  EXPECT_EQ(gRevenueCode().LocationID(), QStringLiteral("190"));
  const auto sent = db->rec->matching(QStringLiteral("spRadio_SearchRevenueCodes"));
  // Four searches in all; after the first, two on the typed text with second values "2" and "0",
  // then one on the chosen code with "1", which fills the fields.
  ASSERT_EQ(sent.size(), 4);
  EXPECT_EQ(sent[1].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("2"), QStringLiteral("CENTRAL")}));
  EXPECT_EQ(sent[2].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("0"), QStringLiteral("CENTRAL")}));
  EXPECT_EQ(sent[3].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("1"), QStringLiteral("CSR")}));
}

TEST_F(LookupTest, RevenueCodeNotFoundOrCancelled) {
  ASSERT_TRUE(gRevenueCode().Validate(QStringLiteral("PH")));
  // A text with an apostrophe, a semicolon and dashes matches nothing: one exclamation message
  // under the application's title, no picker, and Validate returns false.
  EXPECT_FALSE(gRevenueCode().Validate(QStringLiteral("O'QQ; --")));
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Item does not exists.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(script->messages[0].title, ui::appTitle());
  EXPECT_TRUE(script->modalsShown.isEmpty());
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("PH")) << "the members keep the last code found";

  script->messages.clear();
  EXPECT_FALSE(gRevenueCode().Validate(QStringLiteral("SUPP")));  // the picker is closed without a choice
  // No message follows a picker closed without a choice, and the fields still hold PH's values.
  EXPECT_EQ(script->modalsShown, QStringList{QStringLiteral("frmSearch")});
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Pharmacy"));

  gRevenueCode().FillUpProperty(QStringLiteral("CS"));
  // FillUpProperty takes the code given and fills RevenueID and Revenue from its row.
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("CS"));
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Central Supply"));
  EXPECT_EQ(gRevenueCode().InventoryCode(), QStringLiteral("PH")) << "the cashier's look-up leaves the inventory code";
}

// A look-up list worked as a user works it: a click in its search box, Ctrl+A, a new text,
// Enter, then (where the case says) a click on a row of the list and another in the search box,
// and the keys of the case, each to whatever has the focus. Enter on a text changed since the
// rows were listed lists them and nothing more; the choice stays with the user, and Enter on the
// text as listed picks the row the user made current.
struct ListKeys {
  const char* name;
  // Picks how the list is reached: the Code cell of the in-patient items grid, or the
  // charge-patient entry button.
  enum Road { InPatientItems, ChargePatientEntry } road;
  // Replaces the whole search text, since Ctrl+A selects it first.
  const char* typed;
  int clicked;  // the row clicked once the rows are listed (-1: none)
  // Pressed in turn, each only while the list is still shown.
  QList<Qt::Key> then;
  int rows;             // listed for the text typed
  const char* current;  // a text of the row current when the keys were done
  bool picked;          // the list closed with that row; else it is still open
  bool boxAgain = false;  // the search box clicked again after the row
};
// Lets gtest print a case by its name alone in failure output.
void PrintTo(const ListKeys& c, std::ostream* os) { *os << c.name; }

// Runs each ListKeys case on the request-entry fixture.
class PickListKeys : public RequestEntryTest, public ::testing::WithParamInterface<ListKeys> {};

TEST_P(PickListKeys, EnterOnANewTextListsTheRowsAndOnlyTheChosenRowIsPicked) {
  const ListKeys& c = GetParam();
  bool open = false;
  int rows = -1;
  QStringList current;
  // Works the shown list: click the search box, select all, type, Enter, note the row count, then
  // the optional row click, second box click and keys, and last read the state before closing the
  // list.
  const auto work = [&](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    showActive(list);
    QTest::mouseClick(list->txtSearch, Qt::LeftButton);
    QTest::keyClick(list->txtSearch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(list->txtSearch, QString::fromLatin1(c.typed));
    QTest::keyClick(list->txtSearch, Qt::Key_Return);
    rows = list->rowCount();
    // Skipped when the first Enter has already closed the list.
    if (c.clicked >= 0 && list->isVisible()) {
      QTableWidget* g = list->grdList;
      // Clicks the centre of the row's first cell inside the table's viewport, where its mouse
      // events land.
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(c.clicked, 0)).center());
      if (c.boxAgain) QTest::mouseClick(list->txtSearch, Qt::LeftButton);
    }
    // Keys stop once the list closes, so a picking Enter is not followed by keys sent to another
    // window.
    for (Qt::Key key : c.then)
      if (list->isVisible()) press(key);
    open = list->isVisible();
    const int r = list->grdList->currentRow();
    // Collects every cell text of the current row; a current row of -1 collects nothing.
    for (int col = 0; r >= 0 && col < list->grdList->columnCount(); ++col)
      if (const QTableWidgetItem* item = list->grdList->item(r, col)) current << item->text();
    // Cancel closes a list still open so drive can return; the open state was taken just before.
    if (open) list->cmdCancel->click();
    return d->result();
  };

  if (c.road == ListKeys::InPatientItems) {
    // AQUINO's admission, line 1 of department WC, TRANSV + Enter in its Code cell.
    frmInPatient& w = frmInPatient::instance();
    w.ensureLoaded();
    showActive(&w);
    // Answers the next patient list with registration 2600101.
    pickInList(QStringLiteral("2600101"));
    w.ui->txtSname->setFocus();
    typeEnter(w.ui->txtSname, QStringLiteral("AQUINO"));
    ASSERT_TRUE(w.ui->txtEntry->isVisible());
    typeEnter(w.ui->txtEntry, QStringLiteral("WC"));
    // The list opens while TRANSV and Enter go into the Code cell; work then replaces TRANSV with
    // the case's text.
    script->drive(QStringLiteral("frmPickList"), work, [&] { typeEnter(w.ui->txtEntry, QStringLiteral("TRANSV")); });
    const QString code = w.charges().cell(1, Col::Code);
    // The line takes a code only when a row was picked, and that code is then one of the current
    // row's texts.
    EXPECT_EQ(current.contains(code), c.picked) << "the line's code: " << code.toStdString();
  } else {
    script->drive(QStringLiteral("frmPickList"), work, [] { shell::open(QStringLiteral("cmdCharge")); });
    // The out-patient window follows only a picked row.
    EXPECT_EQ(script->modalsShown.contains(QStringLiteral("frmOutPatient")), c.picked);
  }
  EXPECT_EQ(open, !c.picked);
  EXPECT_EQ(rows, c.rows);
  EXPECT_TRUE(current.contains(QString::fromLatin1(c.current))) << current.join(QLatin1Char(' ')).toStdString();
}

// ULTRA lists 9 rows and ANOMALY 2; Enter on the text as listed picks the current row, the first
// unless another was clicked, as WC08A on row 1 is.
INSTANTIATE_TEST_SUITE_P(
    Lists, PickListKeys,
    ::testing::Values(
        ListKeys{"ItemsUltraListed", ListKeys::InPatientItems, "ULTRA", -1, {}, 9, "WC002", false},
        ListKeys{"ItemsUltraThenEnterPicksTheFirst", ListKeys::InPatientItems, "ULTRA", -1, {Qt::Key_Return}, 9,
                 "WC002", true},
        ListKeys{"ItemsUltraSecondRowClickedThenEnterPicksIt", ListKeys::InPatientItems, "ULTRA", 1, {Qt::Key_Return},
                 9, "WC08A", true},
        ListKeys{"ItemsUltraSecondRowClickedThenEnterInTheSearchBoxPicksIt", ListKeys::InPatientItems, "ULTRA", 1,
                 {Qt::Key_Return}, 9, "WC08A", true, true},
        ListKeys{"ItemsAnomalyListed", ListKeys::InPatientItems, "ANOMALY", -1, {}, 2, "WC007", false},
        ListKeys{"ItemsAnomalyThenEnterPicksTheFirst", ListKeys::InPatientItems, "ANOMALY", -1, {Qt::Key_Return}, 2,
                 "WC007", true},
        ListKeys{"OutPatientsPListed", ListKeys::ChargePatientEntry, "P", -1, {}, 2, "PANGANIBAN", false}),
    [](const ::testing::TestParamInfo<ListKeys>& info) { return std::string(info.param.name); });

}  // namespace
