#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "platform/ui/Twips.h"
#include "resultforms/template/Registration.h"
#include "tests/resultforms/ResultFormDriver.h"

using namespace rf_test;
using namespace resultforms;

namespace {

ResultField box(int index, int page, const QString& label, QRect place, int labelWidth) {
  ResultField f;
  f.index = index;
  f.page = page;
  f.label = label;
  f.place = place;
  f.labelWidth = labelWidth;
  return f;
}

// A small form of the spOB set with the items the later forms need: a thin fixed border and
// a place of its own, two rows of tabs, a remarks editor named as the older forms name it
// standing beside the fields of its page, captions of their own colours, a box hidden under
// another, an Enter rule that jumps onto the hidden box, and a whole-window tab chain that
// starts in the header, runs through both field pages and ends with the template's rest.
FormProfile grownProfile() {
  FormProfile p;
  p.identity = {QStringLiteral("frmGrownResult"), QString(), {QStringLiteral("Y")}, {9660, 8070}};
  p.identity.frame = WindowFrame::FixedSingle;
  p.identity.placeTwips = {2300, 1200};
  p.procedures.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  p.procedures.check = QStringLiteral("RADIOLOGY..spOB_CheckIfWithResult");
  p.procedures.kind = QStringLiteral("O");
  p.procedures.get = QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB");
  p.procedures.save = QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB");
  p.procedures.readBackShiftFrom = 50;

  ResultField aog = box(1, 0, QStringLiteral("AOG"), {5000, 420, 600, 300}, 0);
  aog.hidden = true;  // lies under the EDC box
  ResultField fluid = box(3, 1, QStringLiteral("Fluid"), {1500, 120, 1500, 300}, 1300);
  fluid.look = silverCaption();
  ResultField weight = box(4, 1, QStringLiteral("Weight"), {1500, 480, 1500, 300}, 1300);
  weight.unit = QStringLiteral(" gms");
  weight.look = lightGreyCaption();
  p.fields = {box(0, 0, QStringLiteral("LMP"), {1500, 420, 1500, 300}, 1300), aog,
              box(2, 0, QStringLiteral("EDC"), {5000, 420, 1500, 300}, 600), fluid, weight};
  p.texts = {{1, QStringLiteral("REMARKS"), {120, 840, 8000, 285}, lightGreyCaption(), true}};
  p.remarksEditor = true;
  p.remarksName = QStringLiteral("Textbox1");
  p.save.tail = Tail::Remarks;
  p.save.values = {ControlRef::text(0), ControlRef::text(1), ControlRef::text(2), ControlRef::text(3),
                   ControlRef::text(4)};
  p.pages = {{QStringLiteral("Part &1"), PageContent::Fields, {}},
             {QStringLiteral("Part &2 && Remarks"), PageContent::Remarks, {120, 1200, 8000, 1500}},
             {QStringLiteral("&Impression"), PageContent::Diagnosis, {}}};
  p.tabsPerRow = 2;
  p.enter = {{0, EnterRule::Jump, 0, ControlRef::text(1)}};
  p.tabChain = {ControlRef::named(QStringLiteral("txtRadioID")),
                ControlRef::text(0),
                ControlRef::text(1),
                ControlRef::text(2),
                ControlRef::text(3),
                ControlRef::text(4),
                ControlRef::remarks(),
                ControlRef::rest()};
  p.savePrint = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  p.printVerify = {QStringLiteral("RadioResultWomens.rpt"), ReportValues::Four, {}};
  return p;
}

class frmGrownResult : public ResultForm, public ui::SingleInstance<frmGrownResult> {
 public:
  frmGrownResult() : ResultForm(grownProfile()) {}
};

class GrownForm : public ResultFormTest {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    registerResultForm<frmGrownResult>(grownProfile().identity);
  }
  void openGrown(const std::function<void(ResultForm&)>& fn,
                 std::source_location where = std::source_location::current()) {
    open(QStringLiteral("frmGrownResult"), QStringLiteral("41"), fn, where);
  }
};

QLabel* labelShowing(ResultForm& f, const QString& text) {
  for (QLabel* l : f.findChildren<QLabel*>())
    if (l->text() == text) return l;
  return nullptr;
}

TEST(FormProfile, ProblemsOfTheGrownItems) {
  EXPECT_EQ(grownProfile().problems(), QStringList());
  struct Case {
    const char* what;
    std::function<void(FormProfile&)> change;
    QString says;
  };
  const QList<Case> cases{
      {"an unknown control in the chain",
       [](FormProfile& p) { p.tabChain[0] = ControlRef::named(QStringLiteral("txtDoctorId")); },
       QStringLiteral("the tab order names txtDoctorId, which the window lacks")},
      {"a field out of every order",
       [](FormProfile& p) {
         p.tabChain.removeLast();  // no rest
         p.tabChain.removeAt(4);   // txtResult(3)
       },
       QStringLiteral("txtResult(3) is in no tab order")},
      {"a control twice", [](FormProfile& p) { p.tabChain << ControlRef::text(0); },
       QStringLiteral("txtResult(0) is twice in the tab order")},
      {"both orders", [](FormProfile& p) { p.tabOrder = {ControlRef::text(0)}; },
       QStringLiteral("both a tab order and a tab chain are given")},
      {"a field under a whole-page editor", [](FormProfile& p) { p.pages[1].editorPlace = {}; },
       QStringLiteral("Fluid stands under the editor of its page")},
      {"a remarks tail without its editor",
       [](FormProfile& p) {
         p.remarksEditor = false;
         p.pages[1].content = PageContent::Fields;
         p.tabChain.removeAt(6);
       },
       QStringLiteral("the remarks tail needs a remarks editor")},
      {"a jump to a box the form lacks", [](FormProfile& p) { p.enter[0].target = ControlRef::text(9); },
       QStringLiteral("an Enter rule jumps to txtResult(9), which the form lacks")},
  };
  for (const Case& c : cases) {
    FormProfile p = grownProfile();
    c.change(p);
    EXPECT_TRUE(p.problems().contains(c.says)) << c.what << ": " << p.problems().join(QStringLiteral("; ")).toStdString();
  }
}

TEST_F(GrownForm, TheWindowItsRowsOfTabsAndItsCaptions) {
  openGrown([](ResultForm& f) {
    // A thin fixed border with its empty caption, at its own place.
    EXPECT_FALSE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(f.windowTitle().isEmpty());
    const QPoint origin = f.screen()->geometry().topLeft();
    EXPECT_EQ(f.pos(), origin + QPoint(ui::tw(2300), ui::tw(1200)));
    // The header fits the narrower window.
    for (QGroupBox* group : f.findChildren<QGroupBox*>())
      EXPECT_LE(group->geometry().right(), f.width()) << name(group).toStdString();

    // Three pages, two tabs to a row: two rows of tabs over the pages.
    auto* tab0 = f.findChild<QPushButton*>(QStringLiteral("tabResult_tab_0"));
    auto* tab1 = f.findChild<QPushButton*>(QStringLiteral("tabResult_tab_1"));
    auto* tab2 = f.findChild<QPushButton*>(QStringLiteral("tabResult_tab_2"));
    ASSERT_TRUE(tab0 && tab1 && tab2);
    EXPECT_FALSE(f.tabResult->tabBar()->isVisible());
    EXPECT_EQ(tab0->y(), tab1->y());
    EXPECT_GT(tab2->y(), tab0->y());
    EXPECT_LE(tab2->geometry().bottom(), f.tabResult->y());
    EXPECT_EQ(tab1->text(), QStringLiteral("Part &2 && Remarks"));
    EXPECT_EQ(f.tabResult->tabText(1), QStringLiteral("Part &2 && Remarks"));
    EXPECT_TRUE(tab0->isChecked());
    tab2->click();
    EXPECT_EQ(f.tabResult->currentIndex(), 2);
    EXPECT_TRUE(tab2->isChecked() && !tab0->isChecked());
    EXPECT_TRUE(f.optSex[1]->isChecked() && f.optCivil[2]->isChecked());  // the option buttons are no tabs
    // The access key of "Part &2 && Remarks" (a button's access key clicks it a moment later).
    QTest::keySequence(&f, QKeySequence(QStringLiteral("Alt+2")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.tabResult->currentIndex() == 1; }));
    EXPECT_TRUE(tab1->isChecked());

    // The remarks editor, named as the older forms name it, beside the fields of its page.
    ASSERT_NE(f.rtfRemarks, nullptr);
    EXPECT_EQ(f.rtfRemarks->objectName(), QStringLiteral("Textbox1"));
    EXPECT_EQ(f.rtfRemarks->geometry(), ui::twips(120, 1200, 8000, 1500));
    EXPECT_TRUE(f.txtResult[3]->isVisible());
    EXPECT_TRUE(f.txtResult[4]->isVisible());

    // Captions in the template's grey and yellow, or in the colours a form gives them.
    struct Look {
      const char* text;
      QColor back, fore;
    };
    for (const Look& l : {Look{"LMP", QColor(128, 128, 128), QColor(255, 255, 192)},
                          Look{"Fluid", QColor(192, 192, 192), QColor(0, 0, 0)},
                          Look{" gms", QColor(224, 224, 224), QColor(0, 0, 0)},
                          Look{"REMARKS", QColor(224, 224, 224), QColor(0, 0, 0)}}) {
      QLabel* label = labelShowing(f, QString::fromUtf8(l.text));
      ASSERT_NE(label, nullptr) << l.text;
      EXPECT_EQ(label->palette().color(QPalette::Window), l.back) << l.text;
      EXPECT_EQ(label->palette().color(QPalette::WindowText), l.fore) << l.text;
    }
    // The hidden box shows neither itself nor its caption, and takes no focus.
    EXPECT_FALSE(f.txtResult[1]->isVisibleTo(f.tabResult->widget(0)));
    EXPECT_EQ(f.txtResult[1]->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(labelShowing(f, QStringLiteral("AOG")), nullptr);
  });
}

// Tab, Shift+Tab and Enter follow the profile's chain around the whole window; a move onto a
// control of another page selects that page, and the hidden box is passed by.
TEST_F(GrownForm, TabAndEnterFollowItsChainOntoThePageOfTheControlTheyReach) {
  openGrown([](ResultForm& f) {
    struct Stop {
      const char* control;
      int page;  // the page shown once it has the focus (-1: any)
    };
    const Stop ring[] = {
        {"txtResult_0", 0},    {"txtResult_2", 0},    {"txtResult_3", 1},    {"txtResult_4", 1},
        {"Textbox1", 1},       {"txtDoctorID", -1},   {"txtRadioID2", -1},   {"dtpResultDate", 0},
        {"dtpExamDate", 0},    {"rtfDiagnosis", 2},   {"cmdFilms", -1},      {"cmdCoded", -1},
        {"cmdSaveVerify", -1}, {"cmdPrintVerify", -1}, {"cmdSave", -1},       {"cmdPrint", -1},
        {"cmdCancel", -1},     {"txtSname", -1},      {"txtXrayNo", -1},     {"txtTest", -1},
        {"txtRadioID", -1},
    };
    f.txtRadioID->setFocus();
    for (const Stop& s : ring) {
      press(Qt::Key_Tab);
      EXPECT_EQ(focusName(), QString::fromUtf8(s.control));
      if (s.page >= 0) {
        EXPECT_EQ(f.tabResult->currentIndex(), s.page) << s.control;
      }
    }
    // Back over the page border.
    f.txtResult[3]->setFocus();
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("txtResult_2"));
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    // Enter: the jump onto the hidden box passes on to the next box of the chain; a box
    // without a rule moves on as Tab, onto the next page.
    f.txtResult[0]->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtResult_2"));
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtResult_3"));
    EXPECT_EQ(f.tabResult->currentIndex(), 1);
  });
}

// A hidden box is saved, read back and cleared like any other; the older forms' editor named
// Textbox1 is the remarks, saved in the remarks place and read back.
TEST_F(GrownForm, ItsHiddenBoxAndItsRemarksAreSavedAndReadBack) {
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, Remarks, RadCode, RadName,"
      "  R001, R002, R003, R004, R005) VALUES (41, 'H100', '2600107', 'OB', 'O', 'LIVE FETUS', 'SEE OB', 'D001',"
      "  'ELENA R. SANTIAGO', '05/12/2026', '28 WEEKS', '02/16/2027', 'ADEQUATE', '1200')"));
  openGrown([this](ResultForm& f) {
    EXPECT_EQ(f.resultText(0), QStringLiteral("05/12/2026"));
    EXPECT_EQ(f.resultText(1), QStringLiteral("28 WEEKS"));
    EXPECT_EQ(f.resultText(4), QStringLiteral("1200"));
    EXPECT_EQ(f.rtfRemarks->MainText(), QStringLiteral("SEE OB"));
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D001"));
    // Enter through every box never stops in the hidden one.
    f.txtResult[0]->setFocus();
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
      press(Qt::Key_Return);
      walked << focusName();
    }
    EXPECT_EQ(walked, (QStringList{"txtResult_2", "txtResult_3", "txtResult_4", "Textbox1"}));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("REPEAT SCAN IN 2 WEEKS"));
    db->rec->clear();
    f.cmdSave->click();
    EXPECT_TRUE(f.resultText(1).isEmpty());  // the clearing empties it too
  });
  const auto saves = sent(QStringLiteral("spOB_SaveResultWomens_OB"));
  ASSERT_EQ(saves.size(), 1);
  const QVariantList values = saves[0].values();
  ASSERT_EQ(values.size(), grownProfile().valueCount());
  EXPECT_EQ(values[0], QVariant(QStringLiteral("O")));  // the form type it was opened with
  EXPECT_EQ(values.mid(16), (QVariantList{"", "REPEAT SCAN IN 2 WEEKS", "LIVE FETUS", "05/12/2026", "28 WEEKS",
                                          "02/16/2027", "ADEQUATE", "1200"}));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT R002 || '|' || Remarks FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")),
            QStringLiteral("28 WEEKS|REPEAT SCAN IN 2 WEEKS"));
  openGrown([](ResultForm& f) {
    EXPECT_EQ(f.resultText(1), QStringLiteral("28 WEEKS"));
    EXPECT_EQ(f.rtfRemarks->MainText(), QStringLiteral("REPEAT SCAN IN 2 WEEKS"));
  });
}

// The shared women's result template holds no layout of this form: it prints the plain one,
// with the remarks and the interpretation, under no other form's captions.
TEST_F(GrownForm, PrintsTheSharedTemplatesPlainLayoutWhenItHasNoneOfItsOwn) {
  QString text;
  script->onModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    text = static_cast<frmReport*>(d)->crvReport->document()->text();
    return int(QDialog::Accepted);
  });
  script->answer(QMessageBox::Yes);  // "Abandon current entry?"
  openGrown([](ResultForm& f) {
    f.txtRadioID->setText(QStringLiteral("D002"));
    f.txtRadio->setText(QStringLiteral("CARLOS A. MENDOZA"));
    f.rtfRemarks->setMainText(QStringLiteral("REPEAT SCAN IN 2 WEEKS"));
    f.rtfDiagnosis->setMainText(QStringLiteral("LIVE FETUS"));
    f.setResultText(0, QStringLiteral("05/12/2026"));
    f.cmdPrint->click();
  });
  for (const QString& shown : {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("DELA CRUZ, MARIA SANTOS"),
                               QStringLiteral("REPEAT SCAN IN 2 WEEKS"), QStringLiteral("LIVE FETUS"),
                               QStringLiteral("CARLOS A. MENDOZA")})
    EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("05/12/2026")));  // no form's findings
}

}  // namespace
