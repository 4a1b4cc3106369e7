#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "platform/ui/Twips.h"
#include "resultforms/gynecologic/GynecologicForms.h"
#include "resultforms/gynecologic/Registration.h"
#include "resultforms/template/Registration.h"
#include "results/frmSearchRequest.h"
#include "results/road/Registration.h"
#include "results/road/ResultDispatch.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/PdfText.h"
#include "ui_frmSearchRequest.h"

using namespace rf_test;
using namespace resultforms;
using Step = rf_test::WalkStep;

namespace {

QString checkName(int i) { return QStringLiteral("chkResults_%1").arg(i); }

// The states of a form's check boxes, one digit a box ("0120...").
// The states of a form's check boxes as the results store them, one digit a box: 0 clear, 1
// ticked, 2 greyed.
QString checkStates(const ResultForm& f) {
  QString out;
  for (QCheckBox* c : f.chkResults)
    out += !c ? QLatin1Char('?')
              : c->checkState() == Qt::Checked ? QLatin1Char('1')
                                                : c->checkState() == Qt::PartiallyChecked ? QLatin1Char('2') : QLatin1Char('0');
  return out;
}
void setCheckStates(ResultForm& f, const QString& states) {
  for (int i = 0; i < f.chkResults.size() && i < states.size(); ++i)
    f.chkResults[i]->setCheckState(states[i] == QLatin1Char('1')   ? Qt::Checked
                                   : states[i] == QLatin1Char('2') ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
}

Step tabTo(int box, int page) { return {Qt::Key_Tab, boxName(box), page}; }
Step choose(const QString& control, int page) { return {0, control, page}; }

// What the typing of the walk puts into a control.
const QString kImpression = QStringLiteral("NORMAL SIZED ANTEVERTED UTERUS");
const QString kRemarks = QStringLiteral("BOTH FALLOPIAN TUBES PATENT");
QString typedFor(const QString& control) { return walkText(control, kRemarks, kImpression); }

// A form of the family, and what a user sees of its profile.
struct FormCase {
  QString className;
  QString formType;    // what the road opens it with; the older form is opened with none
  QString firstValue;  // of the save
  int boxes;
  int checks;
  int values;  // of the save
  QString save;
  QString store;  // Family|Kind of the saved row
  Tail tail;
  // Boxes under another box or hidden: a result stored before keeps its text in them.
  QList<int> covered = {};
  // From box 0 on: the Enter walk through the table and its jumps, then what the user
  // reaches by Tab or chooses directly; every control reached is typed into or ticked.
  QVector<Step> walk = {};
  QString savePrintTitle = {};  // the title of the Save/Print report
  bool closesAfterSave = false;  // Save closes the window
  // What its report prints: a caption, and the value shown on its line or the next.
  QList<QPair<QString, QString>> printed = {};
  QStringList notPrinted = {};
};

const QList<FormCase>& forms() {
  static const QList<FormCase> all = [] {
    QList<FormCase> out;
    {
      FormCase c{QStringLiteral("frmTVS"), QStringLiteral("T"), QStringLiteral("T"), 28, 0, 47,
                 QStringLiteral("spRadio_SaveResultWomens"), QStringLiteral("RADIO|T"), Tail::EmptyPair};
      c.walk = enterThrough({1, 2, 3, 4, 5, 6, 7}, 0) +
               enterThrough({8, 14, 9, 15, 10, 16, 11, 17, 12, 18, 13, 19}, 0) +  // the grid, yes before no
               enterThrough({20, 21, 22}, 1);                                        // the jump, then page 2
      c.walk << tabTo(23, 1) << Step{Qt::Key_Return, boxName(24), 1} << Step{Qt::Key_Return, boxName(25), 1}
             << tabTo(26, 1) << tabTo(27, 1) << choose(QStringLiteral("rtfDiagnosis"), 2);
      c.savePrintTitle = QStringLiteral("ULTRASOUND REPORT");
      c.printed = {{"LMP :", "v0"},        {"Not Regular :", "v2"}, {"Regular :", "v1"},   {"UTERUS :", "v3"},
                   {"Anteverted :", "v4"}, {"Retroverted :", "v5"}, {"OTHERS :", "v6"},    {"Endometrium :", "v7"},
                   {"Intact", "v8"},       {"Intact", "v14"},       {"Thickness", "v13"},  {"Thickness", "v19"},
                   {"Right Ovary :", "v20"}, {"Follicles :", "v21"}, {"Left Ovary :", "v23"}, {"Cervix :", "v26"},
                   {"DIAGNOSIS", kImpression}};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmGynecologicUS"), QStringLiteral("6"), QStringLiteral("6"), 23, 19, 43,
                 QStringLiteral("spOB_SaveResultWomens_OB"), QStringLiteral("OB|O"), Tail::Labelled,
                 {5, 6, 10, 11, 14, 15, 20, 21}};
      c.walk = enterThrough({1, 2, 3}, 0);
      c.walk << tabTo(4, 0) << Step{Qt::Key_Return, boxName(7), 0} << tabTo(8, 0)
             << Step{Qt::Key_Return, boxName(9), 1}  // the jump to "&Others"
             << Step{Qt::Key_Return, boxName(18), 1} << Step{Qt::Key_Return, boxName(12), 1} << tabTo(13, 1)
             << Step{Qt::Key_Return, boxName(19), 1} << Step{Qt::Key_Return, boxName(16), 1} << tabTo(17, 1)
             << choose(boxName(22), 0) << choose(checkName(0), 0) << choose(checkName(4), 0)
             << choose(checkName(15), 0) << choose(QStringLiteral("rtfDiagnosis"), 2);
      c.savePrintTitle = QStringLiteral("GYNECOLOGIC ULTRASOUND");
      c.closesAfterSave = true;
      c.printed = {{"Route :", "Transvaginal"},
                   {"Route :", "Transperineal / Doppler"},  // ticked by the result stored before
                   {"LMP :", "v0"},
                   {"DAY :", "v1"},
                   {"Corpus :", "v2 x h21 x h20 cm"},  // the dimensions under the widened box
                   {"Anteverted", ""},
                   {"OTHERS :", "v3"},
                   {"CERVIX :", "v4 x h5 x h6 cm"},
                   {"ENDOMETRIUM :", "v8"},
                   {"Mentrual", ""},
                   {"LEFT OVARY :", "v9"},
                   {"RIGHT OVARY :", "v13"},
                   {"FOLLICLE :", "v19"},
                   {"OTHERS REMARKS :", "v17"},
                   {"FINAL IMPRESSION", kImpression}};
      c.notPrinted = {QStringLiteral("Transrectal"), QStringLiteral("Homogenous"), QStringLiteral("Secretory"),
                      QStringLiteral("HSSG")};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmGynecologicWithColorFlow"), QStringLiteral("16"), QStringLiteral("16"), 38, 18, 58,
                 QStringLiteral("spOB_SaveResultWomens_OB"), QStringLiteral("OB|O"), Tail::Labelled,
                 {5, 6, 10, 11, 14, 15, 20, 21}};
      // The keyboard reaches the dimensions under the widened boxes: Enter from the corpus goes
      // into its second and third dimension, which nobody sees.
      c.walk = enterThrough({1, 2, 21, 20, 3}, 0);
      c.walk << tabTo(4, 0);
      c.walk += enterThrough({5, 6, 7}, 0);
      c.walk << tabTo(8, 0) << Step{Qt::Key_Return, boxName(22), 0} << tabTo(9, 1);
      c.walk += enterThrough({10, 11, 18, 12}, 1);
      c.walk << tabTo(13, 1);
      c.walk += enterThrough({14, 15, 19, 16}, 1);
      c.walk << tabTo(17, 1) << tabTo(23, 2);
      for (int b = 24; b <= 37; ++b) c.walk << Step{Qt::Key_Return, boxName(b), 2};
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfDiagnosis"), 3}  // the jump to the impression
             << choose(checkName(0), 0) << choose(checkName(4), 0) << choose(checkName(15), 0);
      c.savePrintTitle = QStringLiteral("GYNECOLOGIC ULTRASOUND WITH COLOR FLOW");
      c.closesAfterSave = true;
      c.printed = {{"Route :", "Transvaginal"},
                   {"Route :", "Transperineal"},
                   {"LMP :", "v0"},
                   {"Corpus :", "v2 x v21 x v20 cm"},
                   {"ENDOMETRIUM :", "v8"},
                   {"Mentrual", ""},
                   {"LEFT OVARY :", "v9 x v10 x v11 cm"},
                   {"OTHERS REMARKS :", "v17"},
                   {"S/D RATIO", ""},
                   {"v23", "v27"},
                   {"v28", "v32"},
                   {"v33", "v37"},
                   {"FINAL IMPRESSION", kImpression}};
      c.notPrinted = {QStringLiteral("Transrectal"), QStringLiteral("Doppler"), QStringLiteral("Homogenous")};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmHSSG"), QStringLiteral("7"), QStringLiteral("WC"), 16, 0, 35,
                 QStringLiteral("spOB_SaveResultWomens"), QStringLiteral("OB|T"), Tail::Remarks};
      // Enter walks the pages as the window's order runs: the cervix comes before box 0, the
      // dates between the second and the third page; the boxes standing on the second and the
      // third page are passed by while their page is hidden.
      c.walk = enterThrough({1, 2, 4, 5}, 0);
      c.walk << Step{Qt::Key_Return, QStringLiteral("dtpResultDate"), 0}
             << Step{Qt::Key_Tab, QStringLiteral("dtpExamDate"), 0}
             << Step{Qt::Key_Tab, QStringLiteral("rtfDiagnosis"), 4} << Step{Qt::Key_Tab, QStringLiteral("rtfRemarks"), 3}
             << choose(boxName(6), 1);
      c.walk += enterThrough({7, 8}, 1);
      c.walk << Step{Qt::Key_Return, QStringLiteral("dtpResultDate"), 0} << choose(boxName(9), 2);
      c.walk += enterThrough({10, 11, 12, 13, 14, 15}, 2);
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfDiagnosis"), 4} << choose(boxName(3), 0);
      c.savePrintTitle = QStringLiteral("HYSTEROSONOSALPINGOGRAPHY REPORT");
      c.printed = {{"LMP :", "v0"},          {"G/P :", "v1"},         {"Day of Cycle :", "v2"},
                   {"I. CERVIX", "v3"},      {"II. UTERUS", "v4"},    {"III. ENDOMETRIUM", "v5"},
                   {"IV. RIGHT OVARY", "v6"}, {"V. LEFT OVARY", "v7"}, {"VI. ADNEXAE", "v8"},
                   {"Right Tube", ""},       {"Patent", "v9"},        {"Patent", "v10"},
                   {"Partial filling", "v11"}, {"Partial filling", "v12"}, {"Block", "v13"},
                   {"Block", "v14"},         {"VIII. OTHERS", "v15"}, {"HSSG FINDINGS", kImpression},
                   {"FINAL IMPRESSION", kRemarks}};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmGynecologic"), QString(), QStringLiteral("WC"), 9, 0, 28,
                 QStringLiteral("spOB_SaveResultWomens"), QStringLiteral("OB|T"), Tail::EmptyPair};
      // The second page's boxes stand on the page itself: Enter passes them by while it is
      // hidden.
      c.walk = enterThrough({1, 2, 3, 4, 5}, 0);
      c.walk << Step{Qt::Key_Return, QStringLiteral("cmdDoctor"), 0} << choose(boxName(6), 1);
      c.walk += enterThrough({7, 8}, 1);
      c.walk << Step{Qt::Key_Return, QStringLiteral("cmdDoctor"), 1} << choose(QStringLiteral("rtfDiagnosis"), 2);
      c.savePrintTitle = QStringLiteral("ULTRASOUND REPORT: GYNECOLOGIC");
      c.printed = {{"LMP :", "v0"},       {"G/P :", "v1"},          {"Day of Cycle :", "v2"},
                   {"I. CERVIX", "v3"},   {"III. ENDOMETRIUM", "v5"}, {"V. LEFT OVARY", "v7"},
                   {"VI. OTHERS", "v8"},  {"DIAGNOSIS", kImpression}};
      out << c;
    }
    return out;
  }();
  return all;
}

const FormCase& formCase(const QString& className) {
  for (const FormCase& c : forms())
    if (c.className == className) return c;
  ADD_FAILURE() << "no form " << className.toStdString();
  return forms().front();
}

class GynecologicForms : public ResultFormTest {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    registerGynecologicOpeners();
    results::registerResultRoad();
  }
  void openForm(const FormCase& c, const QString& number, const std::function<void(ResultForm&)>& fn,
                std::source_location where = std::source_location::current()) {
    openAs(c.className, c.formType, number, fn, where);
  }
};

TEST(GynecologicProfiles, AreWhole) {
  for (const FormProfile& p :
       {tvsProfile(), gynecologicUSProfile(), gynecologicColorFlowProfile(), hssgProfile(), gynecologicProfile()})
    EXPECT_EQ(p.problems(), QStringList()) << p.identity.className.toStdString();
}

// Every form through its opener, as a user works it: opened for a request, the table typed
// with Enter (across its pages and jumps) and its finding boxes ticked, saved; the
// statement's values one by one, the row, the read-back on reopening and the report under
// the form's own captions. A result stored before holds text in the boxes nobody sees: it
// is read back, kept and saved again.
TEST_F(GynecologicForms, EachFormIsTypedThroughSavedReadBackAndPrinted) {
  for (const FormCase& c : forms()) {
    SCOPED_TRACE(c.className.toStdString());
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult; DELETE FROM BUILD_FILE..tbUserActivityLog;"
                           "UPDATE RADIOLOGY..tbOBULRequest SET Status = 'P', FormType = NULL WHERE RequestNum = 41"));
    QSet<int> ticked;
    if (!c.covered.isEmpty()) {
      QStringList columns, texts;
      for (int b : c.covered) {
        columns << QStringLiteral("R%1").arg(b + 1, 3, 10, QLatin1Char('0'));
        texts << QStringLiteral("'h%1'").arg(b);
      }
      db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result,"
                             " RadCode, RadName, R023, %1) VALUES (41, 'H100', '2600107', 'OB', 'O', 'OLD', 'D002',"
                             " 'CARLOS AQUINO MENDOZA', '0|0|1', %2)")
                  .arg(columns.join(QLatin1Char(',')), texts.join(QLatin1Char(','))));
      ticked << 2;
    }
    db->rec->clear();
    QSet<int> typed{0};
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(f.profile().valueCount(), c.values);
      ASSERT_EQ(int(f.txtResult.size()), c.boxes);
      ASSERT_EQ(int(f.chkResults.size()), c.checks);
      for (int b : c.covered) EXPECT_EQ(f.resultText(b), QStringLiteral("h%1").arg(b)) << "box " << b;
      // No form of the family presets the sonologist: it comes only with a result stored before.
      EXPECT_EQ(f.txtRadioID->text(), c.covered.isEmpty() ? QString() : QStringLiteral("D002"));
      f.txtRadioID->setText(QStringLiteral("D002"));
      f.txtRadio->setText(QStringLiteral("CARLOS AQUINO MENDOZA"));
      f.dtpResultDate->setFocus();
      press(Qt::Key_Return);
      ASSERT_EQ(focusName(), boxName(0));
      type(typedFor(boxName(0)));
      walkTable(f, c.walk, [&](const Step& s) {
        if (s.to.startsWith(QStringLiteral("chkResults_"))) {
          press(Qt::Key_Space);
          ticked << s.to.mid(11).toInt();
          return;
        }
        const QString text = typedFor(s.to);
        if (text.isEmpty()) return;
        press(Qt::Key_A, Qt::ControlModifier);  // the editor may hold the admission diagnosis
        type(text);
        if (s.to.startsWith(QStringLiteral("txtResult_"))) typed.insert(s.to.mid(10).toInt());
      });
      db->rec->clear();
      f.cmdSave->click();
      EXPECT_EQ(f.isVisible(), !c.closesAfterSave);
    });

    // The statement's values one by one: the request, the people, the dates, the employee,
    // the tail and the results in save order, the check string before box 22.
    QString checkString;
    for (int i = 0; i < c.checks; ++i) checkString += (i ? QStringLiteral("|") : QString()) + (ticked.contains(i) ? "1" : "0");
    auto boxValue = [&](int b) {
      if (typed.contains(b)) return QStringLiteral("v%1").arg(b);
      return c.covered.contains(b) ? QStringLiteral("h%1").arg(b) : QString();
    };
    QVariantList expected = saveHead(c.firstValue);
    switch (c.tail) {
      case Tail::Labelled: expected << QStringLiteral("Diagnosis") << QStringLiteral("Remarks") << kImpression; break;
      case Tail::Remarks: expected << QString() << kRemarks << kImpression; break;
      default: expected << QString() << QString() << kImpression; break;
    }
    for (int b = 0; b < c.boxes; ++b) {
      if (b == 22 && c.checks) expected << checkString;
      expected << boxValue(b);
    }
    const QVariantList values = onlyValuesOf(c.save);
    ASSERT_EQ(values.size(), c.values);
    ASSERT_EQ(expected.size(), c.values);
    for (int i = 0; i < c.values; ++i) EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;
    EXPECT_EQ(onlyValuesOf(QStringLiteral("tbOBULRequest Set FormType")), (QVariantList{c.formType, "41"}));

    // The row: every result value in its column R001.., the texts and the store.
    QStringList columns;
    for (int k = 1; k <= c.values - 19; ++k) columns << QStringLiteral("ifnull(R%1, '')").arg(k, 3, 10, QLatin1Char('0'));
    QStringList expectedRow;
    for (int k = 19; k < c.values; ++k) expectedRow << expected[k].toString();
    expectedRow << kImpression << expected[17].toString() << c.store;
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT %1 || '|' || Result || '|' || Remarks || '|' || Family || '|' || Kind"
                                        " FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")
                             .arg(columns.join(QStringLiteral(" || '|' || ")))),
              expectedRow.join(QLatin1Char('|')));

    // Reopened, every value is back in its own box, and Save/Print shows the report.
    QString pdf;
    script->setModal(QStringLiteral("frmReport"), [&](QDialog* d) {
      pdf = reportText(d);
      return int(QDialog::Accepted);
    });
    script->answer(QMessageBox::Yes);  // "Abandon current entry?" after the print
    db->rec->clear();
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      for (int b = 0; b < c.boxes; ++b) EXPECT_EQ(f.resultText(b), boxValue(b)) << "box " << b;
      QString states;
      for (int i = 0; i < c.checks; ++i) states += ticked.contains(i) ? QLatin1Char('1') : QLatin1Char('0');
      EXPECT_EQ(checkStates(f), states);
      EXPECT_EQ(f.rtfDiagnosis->MainText(), kImpression);
      if (c.tail == Tail::Remarks) {
        ASSERT_NE(f.rtfRemarks, nullptr);
        EXPECT_EQ(f.rtfRemarks->MainText(), kRemarks);
      } else {
        EXPECT_EQ(f.rtfRemarks, nullptr);
      }
      EXPECT_EQ(f.txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
      f.cmdPrint->click();
      EXPECT_FALSE(f.isVisible());
    });
    // The read-back: the form's check with its kind letter, then its get procedure.
    const QString set = c.store.startsWith(QStringLiteral("RADIO")) ? QStringLiteral("RADIOLOGY..spRadio_")
                                                                    : QStringLiteral("RADIOLOGY..spOB_");
    const QString kind = c.store.section(QLatin1Char('|'), 1);
    EXPECT_EQ(onlyValuesOf(set + QStringLiteral("CheckIfWithResult")), (QVariantList{"41", kind}));
    EXPECT_TRUE(sentTexts().contains(set + (c.store == QStringLiteral("OB|O") ? QStringLiteral("GetResultWomen_OB")
                                                                              : QStringLiteral("GetResultWomen"))));

    // The report: the hospital, the patient, the request, the findings under the form's own
    // captions, the interpretation and the sonologist with the title.
    const QStringList lines = pdf.split(QLatin1Char('\n'));
    for (const QString& shown :
         {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("OBSTETRICS & GYNECOLOGY"), c.savePrintTitle,
          QStringLiteral("DELA CRUZ, MARIA SANTOS"), QStringLiteral("H100"), QStringLiteral("OB ULTRASOUND"),
          QStringLiteral("RICARDO FERNANDEZ"), QStringLiteral("12/12/2026"), QStringLiteral("CARLOS AQUINO MENDOZA, M.D.")})
      EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
    QList<QPair<QString, QString>> printed{{QStringLiteral("Room:"), QStringLiteral("301")},
                                           {QStringLiteral("Request Date:"), QStringLiteral("12/12/2026")}};
    printed += c.printed;
    for (const auto& [caption, value] : printed) {
      qsizetype at = -1;
      for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].contains(caption)) at = i;
      ASSERT_GE(at, 0) << caption.toStdString();
      if (value.isEmpty()) continue;
      QString shownThere = lines[at];
      for (qsizetype i = at + 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) {
          shownThere += QLatin1Char('\n') + lines[i];
          break;
        }
      const QRegularExpression word(QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(value)));
      EXPECT_TRUE(word.match(shownThere).hasMatch()) << caption.toStdString() << " | " << shownThere.toStdString();
    }
    for (const QString& absent : c.notPrinted) EXPECT_FALSE(pdf.contains(absent)) << absent.toStdString();
  }
}

// How a saved check string sets the finding boxes, read back over boxes that were ticked (or
// clear) before: the gynecologic forms take the number each part begins with, rounded half to
// even, and leave a box as it is when its part is missing or holds no state of a check box.
// The same form with the template's default reading, for comparison: every part read as a
// whole number and held to 0..2, a missing part clearing its box.
FormProfile clampedProfile() {
  FormProfile p = gynecologicUSProfile();
  p.identity.className = QStringLiteral("frmClampedChecks");
  p.identity.formTypes = {};
  p.save.checkRead = CheckRead::Clamped;
  return p;
}
class frmClampedChecks : public ResultForm, public ui::SingleInstance<frmClampedChecks> {
 public:
  frmClampedChecks() : ResultForm(clampedProfile()) {}
};

TEST_F(GynecologicForms, TheCheckStringReadBack) {
  registerResultForm<frmClampedChecks>(clampedProfile().identity);
  const QString ones(19, QLatin1Char('1')), zeros(19, QLatin1Char('0'));
  struct Case {
    QString stored;
    QString before;  // the boxes before the read-back
    QString lenient;
    QString clamped;
  };
  QString twenty;
  for (int i = 0; i < 19; ++i) twenty += QStringLiteral("0|");
  twenty += QStringLiteral("1");  // one part more than there are boxes
  const QList<Case> cases{
      {"0|1|2", ones, "012" + ones.mid(3), "012" + zeros.mid(3)},
      {"0|0", ones, "00" + ones.mid(2), zeros},                      // the parts missing keep their boxes
      {"5|-1|0", ones, "110" + ones.mid(3), "200" + zeros.mid(3)},   // values no box takes
      {"0.6", zeros, "1" + zeros.mid(1), zeros},                     // the nearest whole number
      {"0.4|0.5|1.5|2.5| 2|abc||2x", ones, "00222002" + ones.mid(8), "00002" + zeros.mid(5)},
      {"", ones, ones, zeros},                                       // no parts at all
      {twenty, ones, zeros, zeros},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(("\"" + c.stored + "\"").toStdString());
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, Family, Kind, R023) VALUES"
                           " (41, 'H100', 'OB', 'O', '%1')").arg(c.stored));
    for (const QString& form : {QStringLiteral("frmGynecologicUS"), QStringLiteral("frmClampedChecks")}) {
      open(form, QStringLiteral("41"), [&](ResultForm& f) {
        ASSERT_EQ(f.chkResults.size(), 19);
        setCheckStates(f, c.before);
        f.LoadSavedResult(QStringLiteral("41"));
        EXPECT_EQ(checkStates(f).toStdString(),
                  (form == QStringLiteral("frmClampedChecks") ? c.clamped : c.lenient).toStdString())
            << form.toStdString();
      });
    }
  }
  // The colour-flow form reads its 18 boxes alike: a 19th part is passed by.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET R023 = '1|0|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|2'"));
  openForm(formCase(QStringLiteral("frmGynecologicWithColorFlow")), QStringLiteral("41"), [](ResultForm& f) {
    EXPECT_EQ(checkStates(f), QStringLiteral("102000000000000001"));
  });
}

// A part of a stored check string that no check box takes (a number other than 0, 1 and 2) is
// saved back as stored while its box is left alone, on both forms that store the string; the
// user's click on the box replaces it with the box's state.
TEST_F(GynecologicForms, AStoredCheckStateNoBoxTakesIsSavedBackUntouched) {
  const auto storedChecks = [this] {
    return db->scalar(QStringLiteral("SELECT R023 || '|' || R002 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41"));
  };
  for (const QString& form : {QStringLiteral("frmGynecologicUS"), QStringLiteral("frmGynecologicWithColorFlow")}) {
    const FormCase& c = formCase(form);
    QStringList parts(c.checks, QStringLiteral("0"));
    parts[0] = QStringLiteral("1");
    parts[1] = QStringLiteral("5");
    parts[3] = QStringLiteral("-1");
    parts[4] = QStringLiteral("7.6");
    SCOPED_TRACE(form.toStdString());
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    db->conn->execute(db::Statement::sql(
        QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, RadCode,"
                       " RadName, R023) VALUES (41, 'H100', '2600107', 'OB', 'O', 'OLD', 'D002', 'CARLOS AQUINO MENDOZA', ?)"),
        {parts.join(QLatin1Char('|'))}));
    openForm(c, QStringLiteral("41"), [](ResultForm& f) {
      EXPECT_EQ(checkStates(f).left(5), QStringLiteral("10000"));
      clickInto(f, f.txtResult[1]);
      type(QStringLiteral("SEEN"));
      QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(storedChecks(), parts.join(QLatin1Char('|')) + QStringLiteral("|SEEN"));

    openForm(c, QStringLiteral("41"), [](ResultForm& f) {
      f.tabResult->setCurrentIndex(0);
      QTest::mouseClick(f.chkResults[1], Qt::LeftButton, {}, QPoint(6, f.chkResults[1]->height() / 2));
      EXPECT_EQ(checkStates(f).left(5), QStringLiteral("11000"));
      QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    parts[1] = QStringLiteral("1");
    EXPECT_EQ(storedChecks(), parts.join(QLatin1Char('|')) + QStringLiteral("|SEEN"));
  }
}

// The measurement boxes under the widened boxes: on the ultrasound form the keyboard never
// reaches them (a whole round of Tab passes them by, and Enter from the box before them lands
// on the next box that can be seen); on the colour-flow form Tab and Enter reach them in the
// window's order although nobody sees them.
TEST_F(GynecologicForms, TheBoxesUnderTheWidenedBoxes) {
  struct EnterCase {
    int from;
    int to;
  };
  struct Case {
    QString form;
    bool reached;
    QList<EnterCase> enter;
    int backtabFrom, backtabTo;
  };
  const QList<Case> cases{
      {"frmGynecologicUS", false, {{2, 3}, {4, 7}, {9, 18}}, 7, 4},
      {"frmGynecologicWithColorFlow", true, {{2, 21}, {21, 20}, {20, 3}, {4, 5}, {6, 7}, {9, 10}, {11, 18}}, 7, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.form.toStdString());
    const FormCase& c = formCase(k.form);
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      for (int b : c.covered) {
        const QRect under = f.txtResult[b]->geometry();
        bool coveredByABox = false;
        for (QWidget* w : f.txtResult)
          if (w != f.txtResult[b] && w->isVisibleTo(&f) && w->parentWidget() == f.txtResult[b]->parentWidget() &&
              w->geometry().contains(under))
            coveredByABox = true;
        EXPECT_TRUE(coveredByABox || !f.txtResult[b]->isVisibleTo(&f)) << "box " << b << " can be seen";
      }
      f.txtDoctorID->setFocus();
      QStringList reached;
      for (int n = 0; n < 200 && !(n > 0 && focusName() == QStringLiteral("txtDoctorID")); ++n) {
        press(Qt::Key_Tab);
        reached << focusName();
      }
      for (int b = 0; b < c.boxes; ++b)
        EXPECT_EQ(reached.contains(boxName(b)), k.reached || !c.covered.contains(b)) << "box " << b;
      for (int i = 0; i < c.checks; ++i) EXPECT_TRUE(reached.contains(checkName(i))) << "check box " << i;
      for (const EnterCase& e : k.enter) {
        clickInto(f, f.txtResult[e.from]);
        press(Qt::Key_Return);
        EXPECT_EQ(focusName(), boxName(e.to)) << "Enter in box " << e.from;
      }
      clickInto(f, f.txtResult[k.backtabFrom]);
      press(Qt::Key_Backtab);
      EXPECT_EQ(focusName(), boxName(k.backtabTo));
    });
  }
}

// Enter in the boxes: the jumps onto another page, the multi-line boxes that keep Enter for a
// new line (on the hysterosonosalpingography and the older form they move on as every box
// does), and the boxes whose Enter follows the window's order.
TEST_F(GynecologicForms, EnterInTheResultBoxes) {
  struct Case {
    QString form;
    int from;
    QString to;  // empty: the box keeps Enter
    int page;
  };
  const QList<Case> cases{
      {"frmTVS", 19, boxName(20), 1},         {"frmTVS", 7, boxName(8), 0},
      {"frmTVS", 8, boxName(14), 0},          {"frmTVS", 14, boxName(9), 0},
      {"frmTVS", 4, boxName(5), 0},           {"frmTVS", 5, boxName(6), 0},
      {"frmTVS", 22, {}, 1},                  {"frmTVS", 27, {}, 1},
      {"frmGynecologicUS", 8, boxName(9), 1}, {"frmGynecologicUS", 3, {}, 0},
      {"frmGynecologicUS", 17, {}, 1},        {"frmGynecologicWithColorFlow", 37, "rtfDiagnosis", 3},
      {"frmGynecologicWithColorFlow", 36, boxName(37), 2}, {"frmGynecologicWithColorFlow", 27, boxName(28), 2},
      {"frmGynecologicWithColorFlow", 8, boxName(22), 0},  {"frmGynecologicWithColorFlow", 22, {}, 0},
      {"frmHSSG", 2, boxName(4), 0},          {"frmHSSG", 3, boxName(0), 0},
      {"frmHSSG", 14, boxName(15), 2},        {"frmHSSG", 15, "rtfDiagnosis", 4},
      {"frmHSSG", 5, "dtpResultDate", 0},     {"frmHSSG", 7, boxName(8), 1},
      {"frmGynecologicWithColorFlow", 2, boxName(21), 0}, {"frmGynecologicWithColorFlow", 20, boxName(3), 0},
      {"frmGynecologicWithColorFlow", 6, boxName(7), 0},  {"frmGynecologicUS", 2, boxName(3), 0},
      {"frmGynecologic", 4, boxName(5), 0},   {"frmGynecologic", 5, "cmdDoctor", 0},
      {"frmGynecologic", 8, "cmdDoctor", 1},
  };
  for (const QString& form : {QStringLiteral("frmTVS"), QStringLiteral("frmGynecologicUS"),
                              QStringLiteral("frmGynecologicWithColorFlow"), QStringLiteral("frmHSSG"),
                              QStringLiteral("frmGynecologic")}) {
    openForm(formCase(form), QStringLiteral("41"), [&](ResultForm& f) {
      for (const Case& c : cases) {
        if (c.form != form) continue;
        SCOPED_TRACE((form + QStringLiteral(" box %1").arg(c.from)).toStdString());
        clickInto(f, f.txtResult[c.from]);
        f.setResultText(c.from, {});
        type(QStringLiteral("A"));
        press(Qt::Key_Return);
        if (c.to.isEmpty()) {
          type(QStringLiteral("B"));
          EXPECT_EQ(f.resultText(c.from), QStringLiteral("A\nB"));
          EXPECT_EQ(focusName(), boxName(c.from));
        } else {
          EXPECT_EQ(f.resultText(c.from), QStringLiteral("A"));
          EXPECT_EQ(focusName(), c.to);
        }
        EXPECT_EQ(f.tabResult->currentIndex(), c.page);
      }
    });
  }
}

// What each form's profile changes in the opening: the load statement (the transvaginal load
// takes the form type), the admission diagnosis (into the editor or nowhere), the address
// boxes, the window's place, the co-sonologist's caption, the pages and the page shown, the
// missing sonologist preset, and the "Films Used" access key the hysterosonosalpingography
// form leaves to its " &Final Impression".
TEST_F(GynecologicForms, EachOpeningShowsTheFormsOwnDifferences) {
  struct Case {
    QString className;
    QString load;
    QVariantList loadValues;
    bool admission;  // the admission diagnosis stands in the editor
    bool address;
    QPoint place;
    QStringList pages;
    QString films;
    bool numberInGlobal;  // the request number is kept in gstrResultRequestNum
  };
  const QList<Case> cases{
      {"frmTVS", "spRadio_LoadRequest", {"T", "41"}, true, true, {1860, 930},
       {"Part &1", "Part &2", "&Diagmosis"}, "&Films Used", false},
      {"frmGynecologicUS", "spOB_LoadRequest", {"41"}, false, false, {2300, 1200},
       {"Part &1", "&Others", "&Final Impression"}, "&Films Used", false},
      {"frmGynecologicWithColorFlow", "spOB_LoadRequest", {"41"}, false, false, {2300, 1200},
       {"Part &1", "&Others", "Color Flow", "&Final Impression"}, "&Films Used", false},
      {"frmHSSG", "spOB_LoadRequest", {"41"}, true, false, {1890, 900},
       {"Part &1", "Part &2", "Part &3", " &Final Impression", "HSSG Findings"}, "Films Used", true},
      {"frmGynecologic", "spOB_LoadRequest", {"41"}, true, false, {1890, 900},
       {"Part &1", "Part &2", "&Diagmosis"}, "&Films Used", true},
  };
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '12 Luna St.', TelNum = '8123-4567'"
                         " WHERE HospNum = 'H100'"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className.toStdString());
    db->rec->clear();
    Globals::gstrResultRequestNum.clear();
    openForm(formCase(c.className), QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(Globals::gstrResultRequestNum, c.numberInGlobal ? QStringLiteral("41") : QString());
      EXPECT_TRUE(f.txtRadioID->text().isEmpty());  // no default sonologist
      EXPECT_EQ(f.rtfDiagnosis->secondTextWritten(),
                c.admission ? QStringLiteral("G2P1, PREGNANCY UTERINE 32 WEEKS") : QString());
      EXPECT_EQ(f.txtAddress->text(), c.address ? QStringLiteral("12 Luna St., DALVORO CITY, METRO MANILA") : QString());
      EXPECT_EQ(f.txtTelNum->text(), c.address ? QStringLiteral("8123-4567") : QString());
      EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
      const QPoint origin = f.screen() ? f.screen()->geometry().topLeft() : QPoint();
      EXPECT_EQ(f.pos() - origin, QPoint(ui::tw(c.place.x()), ui::tw(c.place.y())));
      bool coLabel = false;
      for (QLabel* l : f.fraFile->findChildren<QLabel*>()) coLabel |= l->text() == QStringLiteral("Co-Sonologist:");
      EXPECT_TRUE(coLabel);
      QStringList pages;
      for (int i = 0; i < f.tabResult->count(); ++i) pages << f.tabResult->tabText(i);
      EXPECT_EQ(pages, c.pages);
      EXPECT_EQ(f.tabResult->currentIndex(), 0);
      EXPECT_EQ(f.cmdFilms->text(), c.films);
      EXPECT_EQ(saveButtons(f), (QList<bool>{true, true, true, true}));
    });
    const auto loads = sent(c.load);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].values(), c.loadValues);
    EXPECT_EQ(sent(QStringLiteral("tbPatientHistory")).isEmpty(), !c.admission);
  }
}

// The transvaginal grid's rows and the ovaries' rows wear their own caption colours: the rows
// black on silver, the ovaries' follicles and others on light grey, the section captions
// light yellow on grey.
TEST_F(GynecologicForms, TheTransvaginalCaptionsHaveTheirOwnColours) {
  openForm(formCase(QStringLiteral("frmTVS")), QString(), [](ResultForm& f) {
    const QColor grey(128, 128, 128), silver(192, 192, 192), light(224, 224, 224);
    struct Case {
      QString caption;
      QColor back;
      QColor text;
    };
    for (const Case& c : {Case{"  Intact", silver, Qt::black}, Case{"  Thickness", silver, Qt::black},
                          Case{"  Right Ovary ", silver, Qt::black}, Case{"         Follicles  :", light, Qt::black},
                          Case{"        Others  :", light, Qt::black}, Case{"  Cervix :", silver, Qt::black},
                          Case{" LMP : ", grey, QColor(255, 255, 192)}, Case{"YES", grey, QColor(255, 255, 192)}}) {
      QLabel* label = nullptr;
      for (QLabel* l : f.tabResult->findChildren<QLabel*>())
        if (l->text() == c.caption) label = l;
      ASSERT_NE(label, nullptr) << "'" << c.caption.toStdString() << "'";
      EXPECT_EQ(label->palette().color(QPalette::Window), c.back) << c.caption.toStdString();
      EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text) << c.caption.toStdString();
    }
  });
}

// The top row of "Part &1" on the two forms with the menstrual data: each caption 1,305 twips
// wide with its box right after it on the same row, and no caption or box of the page lying
// over another or reaching out of the page.
TEST_F(GynecologicForms, TheMenstrualRowGivesEachCaptionItsWidthAndItsBoxRightAfterIt) {
  const struct {
    const char* caption;
    int box;
    int boxWidth;  // twips
  } cells[] = {{" LMP ", 0, 1665}, {" G/P", 1, 1665}, {" Day of Cycle", 2, 1935}};
  for (const QString& form : {QStringLiteral("frmGynecologic"), QStringLiteral("frmHSSG")}) {
    SCOPED_TRACE(form.toStdString());
    openForm(formCase(form), QStringLiteral("41"), [&](ResultForm& f) {
      QWidget* page = f.tabResult->widget(0);
      for (const auto& c : cells) {
        SCOPED_TRACE(c.caption);
        QLabel* label = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>())
          if (l->text() == QLatin1String(c.caption)) label = l;
        ASSERT_NE(label, nullptr);
        const QRect box = f.txtResult[c.box]->geometry();
        EXPECT_EQ(label->width(), ui::tw(1305));
        EXPECT_EQ(box.width(), ui::tw(c.boxWidth));
        EXPECT_EQ(box.y(), label->y());
        EXPECT_GE(box.x(), label->geometry().right() + 1) << "the box starts before its caption ends";
        EXPECT_LE(box.x(), label->geometry().right() + 1 + ui::tw(60)) << "the box stands apart from its caption";
      }
      QList<QWidget*> shown;
      for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(page) && (qobject_cast<QLabel*>(w) || w->objectName().startsWith(QStringLiteral("txtResult"))))
          shown << w;
      for (QWidget* w : shown) EXPECT_TRUE(page->rect().contains(w->geometry())) << name(w).toStdString();
      for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
          EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
              << qPrintable(QStringLiteral("%1 (%2) and %3 (%4)")
                                .arg(name(shown[i]), shown[i]->property("text").toString(), name(shown[j]),
                                     shown[j]->property("text").toString()));
    });
  }
}

// The older form's dates stand in the row of the tabs and show with "Part &1" only. Tab from
// the diagnosis reaches the result date and brings "Part &1" back; a page chosen by its tab
// while a date has the focus stays shown and takes the focus.
TEST_F(GynecologicForms, TheOlderFormsDatesStandInTheRowOfTheTabs) {
  openForm(formCase(QStringLiteral("frmGynecologic")), QStringLiteral("41"), [&](ResultForm& f) {
    expectDatesInTheRowOfTheTabs(f);
    clickInto(f, f.rtfDiagnosis);
    ASSERT_EQ(f.tabResult->currentIndex(), 2);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("dtpResultDate"));
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    EXPECT_TRUE(f.dtpResultDate->isVisible());
    QTabBar* bar = f.tabResult->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(f.tabResult->currentIndex(), 1);
    EXPECT_FALSE(f.dtpResultDate->isVisible());
    EXPECT_EQ(f.pageOf(focused()), 1) << focusName().toStdString();
  });
}

// Alt+F on the hysterosonosalpingography form shows the " &Final Impression" page; it opens
// no films dialog, and "Films Used" shows no access key there. The other forms keep Alt+F
// for "&Films Used".
TEST_F(GynecologicForms, AltFOnTheHysterosonosalpingographyFormShowsTheFinalImpression) {
  script->allowModal(QStringLiteral("frmFilmsUsedEntry"), [](QDialog*) { return int(QDialog::Rejected); });
  // A button's access key clicks it a moment after the key (its press is shown first).
  auto waitFor = [](const std::function<bool()>& done) {
    for (int i = 0; i < 250 && !done(); ++i) QTest::qWait(20);
  };
  openForm(formCase(QStringLiteral("frmHSSG")), QStringLiteral("41"), [&](ResultForm& f) {
    clickInto(f, f.txtResult[0]);
    press(Qt::Key_F, Qt::AltModifier);
    waitFor([&] { return f.tabResult->currentIndex() == 3; });
    EXPECT_EQ(f.tabResult->currentIndex(), 3);
    EXPECT_EQ(f.tabResult->currentWidget()->findChild<QWidget*>(QStringLiteral("rtfRemarks")), f.rtfRemarks);
  });
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmFilmsUsedEntry")));
  openForm(formCase(QStringLiteral("frmTVS")), QStringLiteral("41"), [&](ResultForm& f) {
    clickInto(f, f.txtResult[0]);
    press(Qt::Key_F, Qt::AltModifier);
    waitFor([&] { return script->modalsShown.contains(QStringLiteral("frmFilmsUsedEntry")); });
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
  });
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmFilmsUsedEntry")));
}

// The buttons whose behaviour the profiles change. Save keeps the transvaginal, the
// hysterosonosalpingography and the older form open and empty, and closes the ultrasound and colour-flow forms without the
// question. No at "Abandon current entry?" after a print gives those two their four save
// buttons back; the others keep what the print left. Print/Verify of the
// hysterosonosalpingography and the older form shows the shared women's result under the
// form's own captions.
TEST_F(GynecologicForms, TheActionsAsEachProfileChangesThem) {
  const QList<bool> allOn{true, true, true, true}, allOff{false, false, false, false},
      verifyOnly{false, true, false, true};
  struct Case {
    QString form;
    bool saveCloses;
    QList<bool> afterSavePrint;
    QList<bool> afterPrintVerify;
    QString printVerifyShows;  // a text only the Print/Verify report shows
    bool sharedPrintVerify;    // Print/Verify prints the shared women's result, not the Save/Print report
  };
  const QList<Case> cases{
      {"frmTVS", false, allOff, verifyOnly, "DIAGNOSIS", false},
      {"frmGynecologicUS", true, allOn, allOn, "GYNECOLOGIC ULTRASOUND", false},
      {"frmGynecologicWithColorFlow", true, allOn, allOn, "COLOR FLOW", false},
      {"frmHSSG", false, allOff, verifyOnly, "HSSG FINDINGS", true},
      {"frmGynecologic", false, allOff, verifyOnly, "VI. OTHERS", true},
  };
  QString pdf;
  script->allowModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    pdf = reportText(d);
    return int(QDialog::Accepted);
  });
  const QString abandon = QStringLiteral("Abandon current entry?");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.toStdString());
    const FormCase& form = formCase(c.form);
    for (const bool verify : {false, true}) {
      pdf.clear();
      openForm(form, QStringLiteral("41"), [&](ResultForm& f) {
        f.txtRadioID->setText(QStringLiteral("D002"));
        script->answer(QMessageBox::No);
        (verify ? f.cmdPrintVerify : f.cmdPrint)->click();
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(saveButtons(f), verify ? c.afterPrintVerify : c.afterSavePrint) << (verify ? "Print/Verify" : "Save/Print");
        EXPECT_FALSE(f.cmdCoded->isEnabled());
        EXPECT_TRUE(f.txtSname->isReadOnly());
      });
      EXPECT_TRUE(pdf.contains(QStringLiteral("DELA CRUZ, MARIA SANTOS")));
      if (verify) {
        EXPECT_TRUE(pdf.contains(c.printVerifyShows)) << c.printVerifyShows.toStdString();
        // The hysterosonosalpingography and the older form print the shared template then, without
        // the title of their own Save/Print report.
        if (c.sharedPrintVerify) {
          ASSERT_FALSE(form.savePrintTitle.isEmpty());
          EXPECT_FALSE(pdf.contains(form.savePrintTitle)) << form.savePrintTitle.toStdString();
        }
      }
    }
    openForm(form, QStringLiteral("41"), [&](ResultForm& f) {
      f.txtRadioID->setText(QStringLiteral("D002"));
      const qsizetype asked = script->texts().count(abandon);
      f.cmdSave->click();
      EXPECT_EQ(!f.isVisible(), c.saveCloses);
      EXPECT_EQ(script->texts().count(abandon), asked);
      if (!c.saveCloses) {
        EXPECT_TRUE(f.txtSname->text().isEmpty());
        EXPECT_EQ(saveButtons(f), allOff);
      }
    });
  }
}

// An apostrophe pasted into a result box (typing one gives a backtick) goes to the database
// as a backtick on the ultrasound and colour-flow forms, and as it is on the others; the
// interpretation is never changed.
TEST_F(GynecologicForms, PastedApostrophesInTheResultBoxes) {
  const QString pasted = QStringLiteral("it's 2'; DROP TABLE tbOBULResult; --");
  for (const FormCase& c : forms()) {
    SCOPED_TRACE(c.className.toStdString());
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      f.txtRadioID->setText(QStringLiteral("D002"));
      clickInto(f, f.txtResult[1]);
      type(QStringLiteral("O'NEIL"));
      EXPECT_EQ(f.resultText(1), QStringLiteral("O`NEIL"));
      f.setResultText(0, pasted);
      f.rtfDiagnosis->setMainText(QStringLiteral("MOTHER'S"));
      f.cmdSave->click();
    });
    const bool backticks = c.className == QStringLiteral("frmGynecologicUS") ||
                           c.className == QStringLiteral("frmGynecologicWithColorFlow");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT R001 || '|' || R002 || '|' || Result FROM RADIOLOGY..tbOBULResult"
                                        " WHERE RequestNum = 41")),
              (backticks ? QString(pasted).replace(QLatin1Char('\''), QLatin1Char('`')) : pasted) +
                  QStringLiteral("|O`NEIL|MOTHER'S"));
  }
}

// The ultrasound and colour-flow forms' F1 in the last-name box first shows the result
// inquiry's patient list. The patient chosen is reached through her results, never by taking
// her hospital number for a request number: here her hospital number "41" is also the number
// of another patient's request, which must not load. The request search follows.
TEST_F(GynecologicForms, F1FirstOffersThePatientsResultsAndNeverLoadsAHospitalNumber) {
  addPatientNumberedLikeARequest(QStringLiteral("PELVIC ULTRASOUND"), QStringLiteral("SMALL MYOMA"),
                                 QStringLiteral("11/20/2026"), 23, QStringLiteral("0|1"));
  script->allowModal(QStringLiteral("frmResultMaster"), takeVillarFromThePatientList);
  script->allowModal(QStringLiteral("frmResultsFile"), takeHerResult43);
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    // The search that follows, by the last name now shown; closed without a choice.
    EXPECT_EQ(static_cast<frmSearchRequest*>(d)->ui->txtSearch->text(), QStringLiteral("VILLAR"));
    return int(QDialog::Rejected);
  });
  for (const QString& form : {QStringLiteral("frmGynecologicUS"), QStringLiteral("frmGynecologicWithColorFlow")}) {
    SCOPED_TRACE(form.toStdString());
    openForm(formCase(form), QString(), [&](ResultForm& f) {
      db->rec->clear();
      press(Qt::Key_F1);
      EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("43"));
      EXPECT_EQ(f.txtSname->text(), QStringLiteral("VILLAR"));
      EXPECT_EQ(f.resultText(0), QStringLiteral("11/20/2026"));  // her result, read back
      EXPECT_EQ(checkStates(f).left(2), QStringLiteral("01"));
      EXPECT_EQ(focusName(), QStringLiteral("txtXrayNo"));
      const auto loads = sent(QStringLiteral("spOB_LoadRequest"));
      ASSERT_EQ(loads.size(), 1);
      EXPECT_EQ(loads[0].values(), QVariantList{"43"});  // never the hospital number
      expectThePatientListFirstAndTheRequestSearchLast();
    });
  }
}

// F1 in the requesting doctor's and the sonologist's code boxes opens no list on the
// transvaginal, ultrasound and colour-flow forms, although their hint names F1; F1 in the name
// boxes beside them opens the doctor list and the radiologist list. The other two forms of the
// family open the lists from the code boxes too.
TEST_F(GynecologicForms, F1InTheDoctorAndSonologistCodeBoxes) {
  script->allowModal(QStringLiteral("frmPickList"), [](QDialog*) { return int(QDialog::Rejected); });
  script->allowModal(QStringLiteral("frmSearch"), [](QDialog*) { return int(QDialog::Rejected); });
  const struct {
    const char* form;
    bool codeBoxesOpenLists;
  } cases[] = {{"frmTVS", false}, {"frmGynecologicUS", false}, {"frmGynecologicWithColorFlow", false},
               {"frmHSSG", true}, {"frmGynecologic", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.form);
    openForm(formCase(QLatin1String(k.form)), QStringLiteral("41"), [&](ResultForm& f) {
      const struct {
        QLineEdit* box;
        const char* list;
        bool opens;
      } keys[] = {{f.txtDoctorID, "frmPickList", k.codeBoxesOpenLists},
                  {f.txtRadioID, "frmSearch", k.codeBoxesOpenLists},
                  {f.txtDoctor, "frmPickList", true},
                  {f.txtRadio, "frmSearch", true}};
      for (const auto& key : keys) {
        SCOPED_TRACE(key.box->objectName().toStdString());
        script->modalsShown.clear();
        f.txtDoctorID->clear();  // the doctor list opens for all the doctors
        key.box->setFocus();
        press(Qt::Key_F1);
        EXPECT_EQ(script->modalsShown.contains(QLatin1String(key.list)), key.opens);
        if (key.box == f.txtDoctorID || key.box == f.txtRadioID) {
          EXPECT_EQ(f.statusHint(), QStringLiteral("Press F1 for List of Doctors."));
        }
      }
    });
  }
}

// The demo database: the gynecologic requests open in their forms from the road, by the codes
// of their examinations' formats; the saved colour-flow result reads back whole, finding boxes
// included, and its report shows who verified it.
class DemoGynecologic : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    rf_test::holdTheVerificationRight();
    registerGynecologicOpeners();
    films::registerOpeners();
  }
};

TEST_F(DemoGynecologic, TheDemoRequestsOpenInTheirForms) {
  struct Case {
    QString number;
    QString lastName;
    QString window;
  };
  const QList<Case> cases{{"70001", "CASTILLO", "frmTVS"},
                          {"70002", "DOMINGO", "frmGynecologicUS"},
                          {"70003", "ESPIRITU", "frmGynecologicWithColorFlow"},
                          {"70004", "CASTILLO", "frmHSSG"},
                          {"70005", "DOMINGO", "frmGynecologicWithColorFlow"}};
  QString pdf;
  script->allowModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    pdf = reportText(d);
    return int(QDialog::Accepted);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number.toStdString());
    const db::Recordset format = db->query(QStringLiteral(
        "SELECT f.FormType FROM RADIOLOGY..tbOBULRequest r JOIN RADIOLOGY..tbRadioExamFormFormats f"
        " ON f.DepartmentID = r.RevenueID AND f.ExamID = r.ItemID WHERE r.RequestNum = ?"),
        {c.number});
    ASSERT_FALSE(format.eof());
    const QString code = format.text(QStringLiteral("FormType"));
    EXPECT_EQ(results::windowForCode(code), c.window);
    Globals::gstrFormType = code;
    Globals::gstrSelectedFormType = code;
    script->drive(c.window, [&](QDialog* d) {
      auto& f = *static_cast<ResultForm*>(d);
      EXPECT_EQ(f.txtSname->text(), c.lastName);
      EXPECT_EQ(f.txtTransNo->text(), c.number);
      if (c.number != QStringLiteral("70005")) {
        f.txtSname->clear();
        f.unload();
        return d->result();
      }
      EXPECT_EQ(f.resultText(2), QStringLiteral("10.2 x 6.8 x 7.1"));
      EXPECT_EQ(f.resultText(22), QStringLiteral("NO ENDOMETRIAL POLYP"));
      EXPECT_EQ(f.resultText(37), QStringLiteral("LOW RESISTANCE FLOW"));
      EXPECT_EQ(checkStates(f), QStringLiteral("100010100000001000"));
      EXPECT_EQ(f.txtRadio->text(), QStringLiteral("ELENA R. SANTIAGO"));
      script->answer(QMessageBox::Yes);
      f.cmdPrint->click();
      return d->result();
    }, [&] { results::showResultWindow(c.window, c.number); });
  }
  for (const QString& shown : {QStringLiteral("DOMINGO, PATRICIA SY"), QStringLiteral("Transvaginal"),
                               QStringLiteral("Heterogenous"), QStringLiteral("Secretory"),
                               QStringLiteral("MYOMA (PERIPHERAL)"), QStringLiteral("Verified by:")})
    EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
}

}  // namespace
