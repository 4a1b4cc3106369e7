#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/ui/FlexGrid.h"
#include "requests/clsLoadExam.h"
#include "requests/clsRadioRevenueCode.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;
using requests::gLoadExam;
using requests::gRevenueCode;

namespace {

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
  EXPECT_EQ(&e, &gLoadExam()) << "one shared record";
  e.setRevenueID(QStringLiteral("WC"));
  e.LoadExam(QStringLiteral("WC002"));
  ASSERT_TRUE(e.Found());
  EXPECT_EQ(e.ExamID(), QStringLiteral("WC002"));
  EXPECT_EQ(e.Exam(), QStringLiteral("FIRST TRIMESTER ULTRASOUND"));
  EXPECT_EQ(e.Status(), QStringLiteral("A"));
  EXPECT_EQ(e.RateA(), 1500);
  EXPECT_EQ(e.RateE(), 1500);

  // Not found: Found false and the previous examination stays.
  e.LoadExam(QStringLiteral("NOPE"));
  EXPECT_FALSE(e.Found());
  EXPECT_EQ(e.Exam(), QStringLiteral("FIRST TRIMESTER ULTRASOUND"));
  EXPECT_EQ(e.RateB(), 1700);

  e.LoadExam(QStringLiteral("WC010"));  // its RateC is NULL
  EXPECT_EQ(e.RateC(), 0);
  EXPECT_EQ(e.RateD(), 4700);
  // Its section, report group and classification come with it, names included.
  EXPECT_EQ(e.SectionID(), QStringLiteral("U"));
  EXPECT_EQ(e.Section(), QStringLiteral("ULTRASOUND"));
  EXPECT_EQ(e.ReportGroup(), QStringLiteral("4"));
  EXPECT_EQ(e.ReportGroupName(), QStringLiteral("SPECIAL PROCEDURES"));
  EXPECT_EQ(e.Classification(), QStringLiteral("A"));
  const auto loads = db->rec->matching(QStringLiteral("spMRI_LoadExamEntry"));
  ASSERT_FALSE(loads.isEmpty());
  EXPECT_EQ(loads.last().values(), QVariantList{QStringLiteral("WC010")});
}

TEST_F(LookupTest, FixedRateAnswers) {
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, Fixrate) VALUES "
                         "('LOW', 'WC', 'n'), ('NUL', 'WC', NULL), ('EMP', 'WC', '')"));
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
  ASSERT_EQ(reads.size(), 6) << "no read for another revenue ID";
  EXPECT_EQ(reads.first().values(), QVariantList{QStringLiteral("WC006")});
}

// The shared record, made before another log-in (an unlock), reads on that log-in's connection.
TEST_F(LookupTest, ExaminationRecordReadsOnTheCurrentLogInsConnection) {
  gLoadExam();
  auto other = std::make_shared<db::RecordingConnection>(db->conn);
  Globals::gobjUser->signIn(other, user::Employee{QStringLiteral("x"), QStringLiteral("X1"), QStringLiteral("X"), QStringLiteral("X")});
  db->rec->clear();
  gLoadExam().LoadExam(QStringLiteral("WC001"));
  EXPECT_TRUE(db->rec->statements().isEmpty());
  EXPECT_EQ(other->statements().size(), 1);
}

TEST_F(LookupTest, RevenueCodeExactNeedsNoPicker) {
  EXPECT_TRUE(gRevenueCode().Validate(QStringLiteral("PH")));
  EXPECT_TRUE(script->modalsShown.isEmpty());
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("PH"));
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Pharmacy"));
  EXPECT_EQ(gRevenueCode().LocationID(), QStringLiteral("200"));
  EXPECT_EQ(gRevenueCode().InventoryCode(), QStringLiteral("PH"));
  const auto sent = db->rec->matching(QStringLiteral("spRadio_SearchRevenueCodes"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("1"), QStringLiteral("PH")}));
}

TEST_F(LookupTest, RevenueCodePickedFromTheList) {
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, InvCode) VALUES "
                         "('CSR', 'Central Supply Reserve', '190', 'CR')"));
  QString caption, criteria;
  int listed = 0;
  script->onModal(QStringLiteral("frmSearch"), [&](QDialog* d) {
    auto& s = static_cast<frmSearch&>(*d);
    caption = s.windowTitle();
    criteria = s.Criteria;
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
  ASSERT_EQ(sent.size(), 4);
  EXPECT_EQ(sent[1].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("2"), QStringLiteral("CENTRAL")}));
  EXPECT_EQ(sent[2].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("0"), QStringLiteral("CENTRAL")}));
  EXPECT_EQ(sent[3].values(), (QVariantList{QStringLiteral("WC"), QStringLiteral("1"), QStringLiteral("CSR")}));
}

TEST_F(LookupTest, RevenueCodeNotFoundOrCancelled) {
  ASSERT_TRUE(gRevenueCode().Validate(QStringLiteral("PH")));
  EXPECT_FALSE(gRevenueCode().Validate(QStringLiteral("O'QQ; --")));
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Item does not exists.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(script->messages[0].title, ui::appTitle());
  EXPECT_TRUE(script->modalsShown.isEmpty());
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("PH")) << "the members keep the last code found";

  script->messages.clear();
  EXPECT_FALSE(gRevenueCode().Validate(QStringLiteral("SUPP")));  // the picker is closed without a choice
  EXPECT_EQ(script->modalsShown, QStringList{QStringLiteral("frmSearch")});
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Pharmacy"));

  gRevenueCode().FillUpProperty(QStringLiteral("CS"));
  EXPECT_EQ(gRevenueCode().RevenueID(), QStringLiteral("CS"));
  EXPECT_EQ(gRevenueCode().Revenue(), QStringLiteral("Central Supply"));
  EXPECT_EQ(gRevenueCode().InventoryCode(), QStringLiteral("PH")) << "the cashier's look-up leaves the inventory code";
}

}  // namespace
