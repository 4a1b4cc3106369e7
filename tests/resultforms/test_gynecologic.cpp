#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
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

using namespace rf_test;
using namespace resultforms;
using testing_support::pdfText;

namespace {

QString boxName(int i) { return QStringLiteral("txtResult_%1").arg(i); }
QString checkName(int i) { return QStringLiteral("chkResults_%1").arg(i); }

// The control that has the focus, named as the window names it (not a part of it).
QString focusName() {
  QWidget* w = focused();
  while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))) w = w->parentWidget();
  return name(w);
}

QList<bool> saveButtons(const ResultForm& f) {
  return {f.cmdSave->isEnabled(), f.cmdSaveVerify->isEnabled(), f.cmdPrint->isEnabled(), f.cmdPrintVerify->isEnabled()};
}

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

// One move of a user through a form: a key pressed where the focus is (or, without a key,
// the control `to` chosen with the mouse), and where the focus lands, on which page. A check
// box reached is ticked with the space bar.
struct Step {
  int key;  // Qt::Key; 0: the control is chosen directly
  QString to;
  int page;
};
QVector<Step> enterThrough(std::initializer_list<int> boxes, int page) {
  QVector<Step> out;
  for (int b : boxes) out << Step{Qt::Key_Return, boxName(b), page};
  return out;
}
Step tabTo(int box, int page) { return {Qt::Key_Tab, boxName(box), page}; }
Step choose(const QString& control, int page) { return {0, control, page}; }

// What the typing of the walk puts into a control.
const QString kImpression = QStringLiteral("NORMAL SIZED ANTEVERTED UTERUS");
const QString kRemarks = QStringLiteral("BOTH FALLOPIAN TUBES PATENT");
QString typedFor(const QString& control) {
  if (control.startsWith(QStringLiteral("txtResult_"))) return QStringLiteral("v") + control.mid(10);
  if (control == QStringLiteral("rtfRemarks")) return kRemarks;
  if (control == QStringLiteral("rtfDiagnosis")) return kImpression;
  return {};
}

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
      c.walk = enterThrough({1, 2, 3}, 0);  // from the corpus over its covered dimensions
      c.walk << tabTo(4, 0) << Step{Qt::Key_Return, boxName(7), 0} << tabTo(8, 0)
             << Step{Qt::Key_Return, boxName(22), 0} << tabTo(9, 1) << Step{Qt::Key_Return, boxName(18), 1}
             << Step{Qt::Key_Return, boxName(12), 1} << tabTo(13, 1) << Step{Qt::Key_Return, boxName(19), 1}
             << Step{Qt::Key_Return, boxName(16), 1} << tabTo(17, 1) << tabTo(23, 2);
      for (int b = 24; b <= 37; ++b) c.walk << Step{Qt::Key_Return, boxName(b), 2};
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfDiagnosis"), 3}  // the jump to the impression
             << choose(checkName(0), 0) << choose(checkName(4), 0) << choose(checkName(15), 0);
      c.savePrintTitle = QStringLiteral("GYNECOLOGIC ULTRASOUND WITH COLOR FLOW");
      c.printed = {{"Route :", "Transvaginal"},
                   {"Route :", "Transperineal"},
                   {"LMP :", "v0"},
                   {"Corpus :", "v2 x h21 x h20 cm"},
                   {"ENDOMETRIUM :", "v8"},
                   {"Mentrual", ""},
                   {"LEFT OVARY :", "v9 x h10 x h11 cm"},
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
      // dates between the second and the third page.
      c.walk = enterThrough({1, 2, 4, 5}, 0) + enterThrough({6, 7, 8}, 1);
      c.walk << Step{Qt::Key_Return, QStringLiteral("dtpResultDate"), 0}
             << Step{Qt::Key_Tab, QStringLiteral("dtpExamDate"), 0} << tabTo(9, 2);
      c.walk += enterThrough({10, 11, 12, 13, 14, 15}, 2);
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfDiagnosis"), 4}
             << Step{Qt::Key_Tab, QStringLiteral("rtfRemarks"), 3} << choose(boxName(3), 0);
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
      c.walk = enterThrough({1, 2, 3, 4, 5}, 0) + enterThrough({6, 7, 8}, 1);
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
  // Opens the form as the road does: the form type it is opened with set while it is open.
  void openForm(const FormCase& c, const QString& number, const std::function<void(ResultForm&)>& fn,
                std::source_location where = std::source_location::current()) {
    Globals::gstrFormType = c.formType;
    Globals::gstrSelectedFormType = c.formType;
    open(c.className, number, fn, where);
  }
  // The values of the one statement sent to `procedure`.
  QVariantList onlyValuesOf(const QString& procedure) {
    const auto sentTo = sent(procedure);
    EXPECT_EQ(sentTo.size(), 1) << procedure.toStdString();
    return sentTo.isEmpty() ? QVariantList() : sentTo[0].values();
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
      if (f.txtRadioID->text().isEmpty()) {  // no form of the family presets the sonologist
        f.txtRadioID->setText(QStringLiteral("D002"));
        f.txtRadio->setText(QStringLiteral("CARLOS AQUINO MENDOZA"));
      }
      f.dtpResultDate->setFocus();
      press(Qt::Key_Return);
      ASSERT_EQ(focusName(), boxName(0));
      type(typedFor(boxName(0)));
      for (const Step& s : c.walk) {
        if (s.key) {
          press(Qt::Key(s.key));
        } else {  // a click on the page's tab, then on the control
          if (QWidget* w = focused()) w->clearFocus();
          f.tabResult->setCurrentIndex(s.page);
          QWidget* chosen = f.findChild<QWidget*>(s.to);
          ASSERT_NE(chosen, nullptr) << s.to.toStdString();
          chosen->setFocus();
        }
        ASSERT_EQ(focusName(), s.to) << "after " << s.to.toStdString();
        EXPECT_EQ(f.tabResult->currentIndex(), s.page) << s.to.toStdString();
        if (s.to.startsWith(QStringLiteral("chkResults_"))) {
          press(Qt::Key_Space);
          ticked << s.to.mid(11).toInt();
          continue;
        }
        const QString text = typedFor(s.to);
        if (text.isEmpty()) continue;
        press(Qt::Key_A, Qt::ControlModifier);  // the editor may hold the admission diagnosis
        type(text);
        if (s.to.startsWith(QStringLiteral("txtResult_"))) typed.insert(s.to.mid(10).toInt());
      }
      db->rec->clear();
      f.cmdSave->click();
      EXPECT_EQ(f.isVisible(), !f.profile().closeAfterClear);
    });

    // The statement's values one by one: the request, the people, the dates, the employee,
    // the tail and the results in save order, the check string before box 22.
    QString checkString;
    for (int i = 0; i < c.checks; ++i) checkString += (i ? QStringLiteral("|") : QString()) + (ticked.contains(i) ? "1" : "0");
    auto boxValue = [&](int b) {
      if (typed.contains(b)) return QStringLiteral("v%1").arg(b);
      return c.covered.contains(b) ? QStringLiteral("h%1").arg(b) : QString();
    };
    QVariantList expected{c.firstValue, QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("41"),
                          QStringLiteral("US01"), QStringLiteral("D004"), QStringLiteral("D002"), QString(),
                          QStringLiteral("CARLOS AQUINO MENDOZA"), QString(), clock, clock.date(), clock.date(),
                          QDateTime(QDate(2026, 12, 12), QTime(14, 5)), QString(), QStringLiteral("1003")};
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
      pdf = pdfText(*static_cast<frmReport*>(d)->crvReport->document());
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
      if (f.rtfRemarks) {
        EXPECT_EQ(f.rtfRemarks->MainText(), kRemarks);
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
    pdf.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
    const QStringList lines = pdf.split(QLatin1Char('\n'));
    for (const QString& shown :
         {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("OBSTETRICS & GYNECOLOGY"), c.savePrintTitle,
          QStringLiteral("DELA CRUZ, MARIA SANTOS"), QStringLiteral("H100"), QStringLiteral("OB ULTRASOUND"),
          QStringLiteral("RICARDO FERNANDEZ"), QStringLiteral("12/12/2026"), QStringLiteral("CARLOS AQUINO MENDOZA, M.D.")})
      EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
    for (const auto& [caption, value] : c.printed) {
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

}  // namespace
