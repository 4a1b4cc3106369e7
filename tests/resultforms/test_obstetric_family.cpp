#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "resultforms/obstetric/Registration.h"
#include "resultforms/obstetric/frm1stTriUS.h"
#include "resultforms/obstetric/frm2nd3rdTrimesterUS.h"
#include "resultforms/obstetric/frmObstetricsUS.h"
#include "resultforms/obstetric/frmObstetricsUSold.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/PdfText.h"

using namespace rf_test;
using resultforms::FormProfile;
using resultforms::ResultForm;

namespace {

// A stretch of Enter presses: the user clicks the first box, types a value and presses Enter
// in each box of the stretch; Enter in the last one takes the focus to `endsAt`, on its page
// (-1: any page).
struct Leg {
  QVector<int> boxes;
  const char* endsAt;
  int endPage;
};

// A page turn by Enter: Enter in box `from` selects page `page` and focuses `to`.
struct Turn {
  int from;
  const char* to;
  int page;
};

// One form of the family as its Part describes it.
struct FormCase {
  const char* className;
  std::function<FormProfile()> profile;
  const char* formType;  // the code the road opens it with ("": nothing opens it)
  int values;            // the values of a save
  bool stamps;           // a save stamps the form type on the request
  const char* remarksName;
  QVector<Leg> legs;  // together they visit every box once
  QVector<Turn> turns;
  QStringList captions;  // its report's own captions
  QStringList notShown;  // captions of the other forms' reports
};

QVector<int> range(int from, int to) {
  QVector<int> out;
  for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i) out << i;
  return out;
}

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.className; }

const QVector<FormCase>& forms() {
  static const QVector<FormCase> cases{
      {"frm2nd3rdTrimesterUS",
       resultforms::secondThirdTrimesterProfile,
       "13",
       61,
       true,
       "rtfRemarks",
       {{range(0, 22) + QVector<int>{26, 23, 24, 27, 25, 28, 29, 30} + range(31, 40), "rtfRemarks", 3},
        {{41}, "txtDoctorID", -1}},
       {{21, "txtResult_22", 1}, {30, "txtResult_31", 2}, {40, "rtfRemarks", 3}},
       {"SECOND AND THIRD TRIMESTER ULTRASOUND", "GENERAL SURVEY", "FETAL BIOMETRY (Cont.)", "BIOMETRIC RATIOS",
        "Distal Femoral Epiphysis", "HC/AC (0.93-1.11)", "EDC by LMP", "Heart 4 Chamber View", "REMARKS",
        "IMPRESSION"},
       {"FIRST TRIMESTER SCAN", "DOPPLER"}},
      {"frm1stTriUS",
       resultforms::firstTrimesterProfile,
       "5",
       44,
       true,
       "rtfRemarks",
       {{QVector<int>{0, 1, 2, 3, 4, 6, 5, 7, 8} + range(9, 23), "rtfRemarks", 1}, {{24}, "txtRadioID", -1}},
       {{18, "txtResult_19", 1}},
       {"FIRST TRIMESTER ULTRASOUND", "GENERAL SURVEY", "FIRST TRIMESTER SCAN", "Crown - Rump Length",
        "Subchorionic Hemorrhage", "EDC by UTZ", "REMARKS", "IMPRESSION"},
       {"BIOMETRIC RATIOS", "DOPPLER"}},
      {"frmObstetricsUS",
       resultforms::obstetricsUSProfile,
       "",
       94,
       false,
       "Textbox1",
       {{range(0, 8) + QVector<int>{24, 26, 25, 27, 28, 29, 14, 13, 23, 22, 21}, "rtfDiagnosis", 5},
        {{20, 17, 16, 15, 19, 18, 9, 11, 10, 12, 30, 31, 32}, "rtfDiagnosis", 5},
        {range(45, 33), "Textbox1", 4},
        {range(71, 46) + QVector<int>{72, 73, 74}, "txtDoctorID", -1}},
       {{8, "txtResult_24", 1}, {21, "rtfDiagnosis", 5}},
       {"GENERAL SURVEY", "BIOMETRIC RATIOS", "FETAL BIOMETRY", "DOPPLER VELOCIMETRY", "S/D RATIO",
        "MATERNAL VESSELS", "Middle Cerebral Artery", "Thoracic Aorta", "Extremities", "Genitalia", "REMARKS",
        "IMPRESSION"},
       {"FIRST TRIMESTER SCAN", "Sac. Length"}},
      {"frmObstetricsUSold",
       resultforms::obstetricsUSoldProfile,
       "",
       60,
       false,
       "Textbox1",
       {{QVector<int>{21, 20, 19, 14, 13, 17, 16, 15, 18, 9, 11, 10, 12, 0, 1, 2, 3, 8, 7, 6, 5, 4} +
             QVector<int>{23, 22, 24, 30, 29, 28, 27, 25, 26} + range(31, 40),
         "txtDoctorID", -1}},
       {{4, "txtResult_23", 1}, {26, "txtResult_31", 2}},
       {"GENERAL SURVEY", "FETAL BIOMETRY (Cont.)", "BIOMETRIC RATIOS", "Distal Femoral Epiphysis", "Genitalia",
        "REMARKS", "IMPRESSION"},
       {"DOPPLER", "EDC by LMP", "FIRST TRIMESTER SCAN"}},
  };
  return cases;
}

QString typed(int box) { return QStringLiteral("F%1Z").arg(box); }

class ObstetricFamily : public ResultFormTest, public testing::WithParamInterface<FormCase> {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    resultforms::registerObstetricOpeners();
    // The road sets both for the forms it opens; nothing sets them for the older ones.
    Globals::gstrFormType = QString::fromLatin1(GetParam().formType);
    Globals::gstrSelectedFormType = Globals::gstrFormType;
  }
  void openForm(const QString& number, const std::function<void(ResultForm&)>& fn,
                std::source_location where = std::source_location::current()) {
    open(QString::fromLatin1(GetParam().className), number, fn, where);
  }
  // A click on a box, on its page.
  static void clickBox(ResultForm& f, int i) {
    QWidget* w = f.txtResult.value(i, nullptr);
    ASSERT_NE(w, nullptr) << "box " << i;
    f.tabResult->setCurrentIndex(f.pageOf(w));
    QTest::mouseClick(w, Qt::LeftButton);
    ASSERT_EQ(focused(), w) << "box " << i;
  }
  static void typeInEditor(ResultForm& f, QWidget* editor, const QString& text) {
    ASSERT_NE(editor, nullptr);
    f.tabResult->setCurrentIndex(f.pageOf(editor));
    QTest::mouseClick(editor, Qt::LeftButton);
    press(Qt::Key_A, Qt::ControlModifier);
    type(text);
  }
};

TEST_P(ObstetricFamily, ItsProfileIsWhole) {
  const FormProfile p = GetParam().profile();
  EXPECT_EQ(p.problems(), QStringList());
  EXPECT_EQ(p.valueCount(), GetParam().values);
  EXPECT_EQ(p.identity.className, QString::fromLatin1(GetParam().className));
}

// Opened through the opener for a request, typed with Enter through its boxes (onto its other
// pages), saved: every value of the statement, the row, and the read-back on reopening.
TEST_P(ObstetricFamily, AUserTypesTheResultWithEnterSavesItAndItReadsBack) {
  const FormCase& c = GetParam();
  const int boxes = c.values - 19;
  const QString remarks = QStringLiteral("REPEAT SCAN IN 2 WEEKS");
  const QString impression = QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY");
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    ASSERT_EQ(f.txtResult.size(), boxes);
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(f.txtAddress->text(), QStringLiteral("DALVORO CITY, METRO MANILA"));
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    EXPECT_EQ(saveButtons(f), (QList<bool>{true, true, true, true}));

    // Enter from box to box; the page shown is always the page of the box reached.
    QSet<int> visited;
    for (const Leg& leg : c.legs) {
      clickBox(f, leg.boxes.first());
      for (int k = 0; k < leg.boxes.size(); ++k) {
        const int i = leg.boxes[k];
        ASSERT_EQ(focusName(), QStringLiteral("txtResult_%1").arg(i)) << "after box " << leg.boxes.value(k - 1);
        EXPECT_EQ(f.tabResult->currentIndex(), f.pageOf(focused())) << "box " << i;
        type(typed(i));
        press(Qt::Key_Return);
        visited.insert(i);
      }
      EXPECT_EQ(focusName(), QString::fromLatin1(leg.endsAt)) << "after box " << leg.boxes.last();
      if (leg.endPage >= 0) {
        EXPECT_EQ(f.tabResult->currentIndex(), leg.endPage) << leg.endsAt;
      }
    }
    EXPECT_EQ(visited.size(), boxes);  // every box was typed into
    for (const Turn& t : c.turns) {
      clickBox(f, t.from);
      press(Qt::Key_Return);
      EXPECT_EQ(focusName(), QString::fromLatin1(t.to)) << "Enter in box " << t.from;
      EXPECT_EQ(f.tabResult->currentIndex(), t.page) << "Enter in box " << t.from;
    }
    ASSERT_NE(f.rtfRemarks, nullptr);
    EXPECT_EQ(f.rtfRemarks->objectName(), QString::fromLatin1(c.remarksName));
    typeInEditor(f, f.rtfRemarks, remarks);
    typeInEditor(f, f.rtfDiagnosis, impression);
    db->rec->clear();
    f.cmdSave->click();
    EXPECT_TRUE(f.txtSname->text().isEmpty());  // cleared for the next patient
    EXPECT_EQ(f.rtfRemarks->MainText(), remarks);  // the clearing leaves the remarks
  });

  // The statements: the file number, the result, the stamp where the form stamps, the log row.
  QStringList expectedTexts{"Radiology..spRadio_CheckSectionID", "RADIOLOGY..spRadio_FileNumUpdate",
                            "RADIOLOGY..spOB_SaveResultWomens_OB"};
  if (c.stamps) {
    expectedTexts << QStringLiteral("Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?");
  }
  expectedTexts << QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate");
  EXPECT_EQ(sentTexts(), expectedTexts);
  const auto saves = sent(QStringLiteral("spOB_SaveResultWomens_OB"));
  ASSERT_EQ(saves.size(), 1);
  const QVariantList values = saves[0].values();
  EXPECT_EQ(values.size(), c.values);
  QVariantList expected{QString::fromLatin1(c.formType), "H100", "2600107", "41", "US01", "D004", "D002", "",
                        "CARLOS AQUINO MENDOZA", "", clock, clock.date(), clock.date(),
                        QDateTime(QDate(2026, 12, 12), QTime(14, 5)), "", "1003", "", remarks, impression};
  for (int i = 0; i < boxes; ++i) expected << typed(i);
  for (int i = 0; i < std::min(expected.size(), values.size()); ++i)
    EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;

  // The row: the store, the remarks, the interpretation and every box in its column.
  QStringList columns{"FormType", "Family", "Kind", "Remarks", "Result", "RadCode"};
  for (int i = 1; i <= boxes; ++i) columns << QStringLiteral("ifnull(R%1, '')").arg(i, 3, 10, QLatin1Char('0'));
  QStringList row{QString::fromLatin1(c.formType), "OB", "O", remarks, impression, "D002"};
  for (int i = 0; i < boxes; ++i) row << typed(i);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT %1 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")
                           .arg(columns.join(QStringLiteral(" || '|' || ")))),
            row.join(QLatin1Char('|')));
  EXPECT_EQ(
      db->scalar(QStringLiteral("SELECT ifnull(FormType, '-') FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
      c.stamps ? QString::fromLatin1(c.formType) : QStringLiteral("-"));

  // Reopened, every value is back in its own box (boxes 50 on from the shifted columns).
  db->rec->clear();
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    for (int i = 0; i < boxes; ++i) EXPECT_EQ(f.resultText(i), typed(i)) << "box " << i;
    EXPECT_EQ(f.rtfRemarks->MainText(), remarks);
    EXPECT_EQ(f.rtfDiagnosis->MainText(), impression);
    EXPECT_EQ(f.txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
  });
  const auto checks = sent(QStringLiteral("spOB_CheckIfWithResult"));
  ASSERT_EQ(checks.size(), 1);
  EXPECT_EQ(checks[0].values(), (QVariantList{"41", "O"}));
  EXPECT_EQ(sent(QStringLiteral("spOB_GetResultWomen_OB")).size(), 1);
}

// A page chosen by its tab while a box of another page has the focus is the page shown, and the
// focus goes onto it.
// A result typed for a request deleted meanwhile (from another workstation) saves nothing, with
// or without the form's stamp of its type on the request: no result, no file number, no
// activity-log line; the user is told and the entry stays.
TEST_P(ObstetricFamily, AResultForARequestGoneMeanwhileSavesNothing) {
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41"));
    f.txtXrayNo->setText(QStringLiteral("F-9009"));
    script->messages.clear();
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The result was not saved.\n\nNothing was saved: this record "
                                                          "was deleted or changed since it was loaded, perhaps at "
                                                          "another workstation.")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-9009"));
    EXPECT_EQ(saveButtons(f), (QList<bool>{true, true, true, true}));
    script->answer(QMessageBox::Yes);
    f.cmdCancel->click();
  });
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult")), QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBFileNum WHERE FileNum = 'F-9009'")),
            QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog")), QStringLiteral("0"));
}

TEST_P(ObstetricFamily, APageChosenByItsTabShows) {
  openForm(QStringLiteral("41"), [](ResultForm& f) {
    clickBox(f, 0);
    QTabBar* tabs = f.tabResult->tabBar();
    for (int page : {int(f.tabResult->count()) - 1, 1, 0}) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
      EXPECT_EQ(f.tabResult->currentIndex(), page);
      EXPECT_EQ(f.pageOf(focused()), page) << name(focused()).toStdString();
    }
  });
}

// Save/Print prints the form's report under its own captions with every value of the row, the
// patient, the request, the sonologist with the title and the verifier; No at the closing
// question keeps the window with its save buttons.
TEST_P(ObstetricFamily, SavePrintPrintsItsReportUnderItsOwnCaptions) {
  const FormCase& c = GetParam();
  const int boxes = c.values - 19;
  QStringList columns, marks;
  QVariantList stored;
  for (int i = 0; i < boxes; ++i) {
    columns << QStringLiteral("R%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    marks << QStringLiteral("?");
    stored << typed(i);
  }
  db->sql(QStringLiteral(
      "INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Position)"
      "  VALUES ('1001', 'REYES', 'MARIA', 'SANTOS', 'Department Head')"));
  db->conn->execute(db::Statement::sql(
      QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, Remarks,"
                     " RadCode, RadName, VerifyByID, VerifyDate, %1) VALUES (41, 'H100', '2600107', 'OB', 'O',"
                     " 'SINGLE LIVE FETUS IN CEPHALIC PRESENTATION', 'SEE THE PREVIOUS SCAN', 'D001',"
                     " 'ELENA R. SANTIAGO', '1001', '2026-12-13', %2)")
          .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
      stored));
  QString pdf;
  script->onModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("RESULT"));
    pdf = reportText(d);
    return int(QDialog::Accepted);
  });
  script->answer(QMessageBox::No);  // "Abandon current entry?"
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    f.cmdPrint->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(saveButtons(f), (QList<bool>{true, true, true, true}));
    EXPECT_FALSE(f.cmdCoded->isEnabled());
  });
  EXPECT_TRUE(script->shown(QStringLiteral("Abandon current entry?")));
  ASSERT_FALSE(pdf.isEmpty());
  QStringList shown{"SAN ISIDRO MEDICAL CENTER", "DELA CRUZ, MARIA SANTOS", "H100", "301", "OB ULTRASOUND",
                    "RICARDO FERNANDEZ", "12/12/2026", "SEE THE PREVIOUS SCAN",
                    "SINGLE LIVE FETUS IN CEPHALIC PRESENTATION", "ELENA R. SANTIAGO, M.D.", "MARIA REYES",
                    "Department Head"};
  shown << c.captions;
  for (int i = 0; i < boxes; ++i) shown << typed(i);
  for (const QString& s : shown) EXPECT_TRUE(pdf.contains(s)) << s.toStdString();
  for (const QString& s : c.notShown) EXPECT_FALSE(pdf.contains(s)) << s.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ObstetricFamily, testing::ValuesIn(forms()),
                         [](const testing::TestParamInfo<FormCase>& info) {
                           return std::string(info.param.className);
                         });

// The road opens the two forms of the trimesters by their form types; the two older forms
// have an opener and no form type.
class ObstetricFamilyOpeners : public testing_support::ShellTest {};

TEST_F(ObstetricFamilyOpeners, FormTypesAndOpeners) {
  resultforms::registerObstetricOpeners();
  EXPECT_EQ(shell::resultWindowFor(QStringLiteral("13")), QStringLiteral("frm2nd3rdTrimesterUS"));
  EXPECT_EQ(shell::resultWindowFor(QStringLiteral("5")), QStringLiteral("frm1stTriUS"));
  EXPECT_EQ(shell::resultWindowFor(QStringLiteral("O")), QStringLiteral("frmObstetrics"));
  EXPECT_TRUE(shell::hasOpener(QStringLiteral("frmObstetricsUS")));
  EXPECT_TRUE(shell::hasOpener(QStringLiteral("frmObstetricsUSold")));
  EXPECT_TRUE(resultforms::obstetricsUSProfile().identity.formTypes.isEmpty());
  EXPECT_TRUE(resultforms::obstetricsUSoldProfile().identity.formTypes.isEmpty());
}

// The demo database: a second-and-third-trimester and a first-trimester result open from the
// result road by their examinations' formats and read back.
class DemoObstetricFamily : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    rf_test::holdTheVerificationRight();
    resultforms::registerObstetricOpeners();
    films::registerOpeners();
  }
};

TEST_F(DemoObstetricFamily, TheSavedResultsOpenInTheirForms) {
  struct Case {
    const char* request;
    const char* boxes[3];  // boxes 0, 9 and the last
    int last;
    const char* remarks;
  };
  for (const Case& c : {Case{"41002", {"05/12/2026", "7.6", "02/16/2027"}, 41, "FOLLOW-UP SCAN AT 36 WEEKS."},
                        Case{"41003", {"09/17/2026", "3.1", "06/24/2027"}, 24, "REPEAT SCAN AT 12 WEEKS."}}) {
    SCOPED_TRACE(c.request);
    // The format the database gives the request by its examination.
    const db::Recordset formats = db->conn->open(db::Statement::proc(
        QStringLiteral("RADIOLOGY..spRadio_GetResultFormat"), {QStringLiteral("US"), QString::fromLatin1(c.request)}));
    ASSERT_FALSE(formats.eof());
    const QString format = formats.text(QStringLiteral("FormType"));
    const QString window = shell::resultWindowFor(format);
    ASSERT_FALSE(window.isEmpty()) << format.toStdString();
    Globals::gstrFormType = format;
    openResultForm(*script, window, QString::fromLatin1(c.request), [&](ResultForm& f) {
      EXPECT_EQ(f.resultText(0), QString::fromLatin1(c.boxes[0]));
      EXPECT_EQ(f.resultText(9), QString::fromLatin1(c.boxes[1]));
      EXPECT_EQ(f.resultText(c.last), QString::fromLatin1(c.boxes[2]));
      EXPECT_EQ(f.rtfRemarks->MainText(), QString::fromLatin1(c.remarks));
      EXPECT_FALSE(f.rtfDiagnosis->MainText().isEmpty());
    });
  }
}

}  // namespace
