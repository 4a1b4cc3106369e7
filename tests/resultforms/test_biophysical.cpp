#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "platform/ui/Twips.h"
#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/biophysical/Registration.h"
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

namespace {

using Step = rf_test::WalkStep;

// What the typing of the walk puts into a control.
const QString kRemarks = QStringLiteral("REPEAT THE STUDY IN ONE WEEK");
const QString kImpression = QStringLiteral("SINGLE LIVE FETUS, BIOPHYSICAL PROFILE 8/8");
QString typedFor(const QString& control) { return walkText(control, kRemarks, kImpression); }

// A form of the family, and what a user sees of its profile.
struct FormCase {
  QString className;
  QString formType;  // what the road opens it with; the older form is opened with none
  int boxes;
  int values;     // of the save
  Tail tail;
  QString family;  // the store its procedures keep the result in
  // From box 0 on: the Enter walk through the table and its jumps, then what the user
  // reaches by Tab or chooses directly; every control reached is typed into.
  QVector<Step> walk;
  QString report;
  // Lines of its report's PDF: each holds its caption and the value typed under it.
  QList<QPair<QString, QString>> printed;
  bool preset = true;           // the default radiologist fills the sonologist at opening
  bool closesAfterSave = false;  // Save closes the window
};

const QList<FormCase>& forms() {
  static const QList<FormCase> all = [] {
    QList<FormCase> out;
    {
      FormCase c{QStringLiteral("frmBiophysical"), QStringLiteral("B"), 21, 38, Tail::Bare, QStringLiteral("RADIO|B"),
                 {}, QStringLiteral("RadioResultWomens_BIO.rpt"), {}};
      c.walk = enterRange(1, 20, 0);
      c.walk << Step{Qt::Key_Return, QStringLiteral("txtXrayNo"), 0}  // after the last box, the file number
             << Step{0, QStringLiteral("rtfDiagnosis"), 1};
      c.printed = {{"LMP :", "v0"},          {"AOG by LMP :", "v10"},      {"PLACENTA :", "v11"},
                   {"GRADE:", "v12"},        {"HEIGHT:", "v13"},           {"TAD :", "v4"},
                   {"Fetal Breathing :", "v14"}, {"Fetal Tone", "v16"},   {"DAYS EFW:", "v20"},
                   {"BIOPHYSICAL PROFILE SCORING : 8/8", ""}, {"FETAL SURVEY :", ""}, {"IMPRESSION", ""}};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmBiophysicalScoring"), QStringLiteral("10"), 50, 69, Tail::Remarks,
                 QStringLiteral("OB|O"), {}, QStringLiteral("BPS_new.rpt"), {}};
      c.walk = enterRange(1, 21, 0) + enterThrough({22, 26, 23, 24, 27, 25, 28, 29, 30, 31, 32, 33, 34, 35}, 1) +
               enterRange(36, 48, 2);
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfRemarks"), 3} << Step{0, QStringLiteral("rtfDiagnosis"), 4}
             << Step{0, QStringLiteral("txtTest"), 4}
             << Step{Qt::Key_Tab, boxName(49), 0}                 // the window's last tab stop
             << Step{Qt::Key_Return, boxName(0), 0};              // and round to its first
      c.printed = {{"OB Code :", "v3"},        {"EDC by LMP :", "v49"},   {"Biparietal Diameter :", "v9"},
                   {"Head Circumference :", "v20"}, {"Est. Fetal Weight :", "v26"}, {"HC/AC (0.93-1.11) :", "v30"},
                   {"Total :", "v35"},          {"Amni. Fluid Index :", "v34"}, {"Upper :", "v44"},
                   {"Feet :", "v47"},           {"Genitalia :", "v48"},    {"REMARKS", ""},
                   {"GENERAL SURVEY", ""},      {"BIOMETRIC RATIOS", ""},  {"BIOPHYSICAL SCORING", ""}};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmBPSDoppler"), QStringLiteral("15"), 78, 97, Tail::Remarks, QStringLiteral("OB|O"),
                 {}, QStringLiteral("BPSDoppler.rpt"), {}};
      c.walk = enterRange(1, 21, 0) + enterThrough({22, 26, 23, 24, 27, 25, 28, 29, 30}, 1) + enterRange(44, 71, 2) +
               enterThrough({31, 32, 33, 34, 35, 36, 37, 38, 42, 43}, 3);  // never 39 to 41
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfRemarks"), 4} << Step{0, QStringLiteral("rtfDiagnosis"), 5}
             << Step{Qt::Key_Tab, boxName(72), 1};  // the scoring boxes follow the impression
      c.walk += enterThrough({73, 74, 75, 76}, 1);
      c.walk << Step{Qt::Key_Return, boxName(77), 0} << Step{Qt::Key_Return, QStringLiteral("txtDoctorID"), 0};
      c.printed = {{"EDC by LMP :", "v77"},     {"Fetal Breathing :", "v76"}, {"Fetal Tone :", "v74"},
                   {"Total :", "v72"},          {"FL/AC (20-24%) :", "v25"}, {"Umbilical Artery", "v60"},
                   {"Thoracic Aorta", "v71"},   {"Left Uterine Artery", "v52"}, {"Stomach :", "v42"},
                   {"Genitalia :", "v43"},      {"Spine :", "v38"},        {"DOPPLER VELOCIMETRY", ""},
                   {"REMARKS", ""}};
      out << c;
    }
    {
      FormCase c{QStringLiteral("frmBiophysicalProfileScoring"), QString(), 22, 41, Tail::EmptyPair,
                 QStringLiteral("OB|O"), {}, QStringLiteral("BPS_oldversion.rpt"), {}};
      c.walk = enterRange(1, 21, 0);  // 11 to 12: down the left half, then the right half
      c.walk << Step{Qt::Key_Return, QStringLiteral("rtfDiagnosis"), 1};
      c.preset = false;
      c.closesAfterSave = true;
      c.printed = {{"AOB by LMP :", "v12"}, {"Placenta : Location posterior/cephalic", "v13"},
                   {"Biophysical Profile Scoring :", "v16"}, {"APD :", "v4"}, {"AOG :", "v10"},
                   {"EFW :", "v21"}, {"DIAGNOSIS", ""}};
      out << c;
    }
    return out;
  }();
  return all;
}

class BiophysicalForms : public ResultFormTest {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    registerBiophysicalOpeners();
    results::registerResultRoad();
  }
  void openForm(const FormCase& c, const QString& number, const std::function<void(ResultForm&)>& fn,
                std::source_location where = std::source_location::current()) {
    openAs(c.className, c.formType, number, fn, where);
  }
};

// The values a save of the walk sends, one by one: the request, the people, the dates, the
// employee, the tail and every box, the ones the walk never reaches empty.
QVariantList expectedValues(const FormCase& c, const QSet<int>& typed, QVariantList head) {
  QVariantList v = std::move(head);
  switch (c.tail) {
    case Tail::Bare: v << kImpression; break;
    case Tail::Remarks: v << QString() << kRemarks << kImpression; break;
    default: v << QString() << QString() << kImpression; break;
  }
  for (int i = 0; i < c.boxes; ++i) v << (typed.contains(i) ? QStringLiteral("v%1").arg(i) : QString());
  return v;
}

TEST(BiophysicalProfiles, AreWhole) {
  for (const FormProfile& p : {biophysicalProfile(), biophysicalScoringProfile(), bpsDopplerProfile(),
                               biophysicalProfileScoringProfile()})
    EXPECT_EQ(p.problems(), QStringList()) << p.identity.className.toStdString();
}

// Every form through its opener, as a user works it: opened for a request, the table typed
// with Enter (across its pages and jumps), saved; the statement's values one by one, the row,
// the read-back on reopening and the report under the form's own captions.
TEST_F(BiophysicalForms, EachFormIsTypedThroughSavedReadBackAndPrinted) {
  for (const FormCase& c : forms()) {
    SCOPED_TRACE(c.className.toStdString());
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult; DELETE FROM BUILD_FILE..tbUserActivityLog;"
                           "UPDATE RADIOLOGY..tbOBULRequest SET Status = 'P', FormType = NULL WHERE RequestNum = 41"));
    db->rec->clear();
    QSet<int> typed{0};
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(f.profile().valueCount(), c.values);
      EXPECT_EQ(int(f.txtResult.size()), c.boxes);
      EXPECT_EQ(f.txtRadioID->text(), c.preset ? QStringLiteral("D002") : QString());
      if (!c.preset) {
        f.txtRadioID->setText(QStringLiteral("D002"));
        f.txtRadio->setText(QStringLiteral("CARLOS AQUINO MENDOZA"));
      }
      f.dtpResultDate->setFocus();
      press(Qt::Key_Return);
      ASSERT_EQ(focusName(), boxName(0));
      type(typedFor(boxName(0)));
      walkTable(f, c.walk, [&](const Step& s) {
        const QString text = typedFor(s.to);
        if (text.isEmpty() || (s.to == boxName(0))) return;
        press(Qt::Key_A, Qt::ControlModifier);  // the editors may hold an admission diagnosis
        type(text);
        if (s.to.startsWith(QStringLiteral("txtResult_"))) typed.insert(s.to.mid(10).toInt());
      });
      db->rec->clear();
      f.cmdSave->click();
      EXPECT_EQ(f.isVisible(), !c.closesAfterSave);
    });

    const QVariantList expected = expectedValues(c, typed, saveHead(c.formType));
    const QVariantList values = onlyValuesOf(c.className == QStringLiteral("frmBiophysical")
                                                 ? QStringLiteral("spRadio_SaveResultWomens_Bio")
                                                 : QStringLiteral("spOB_SaveResultWomens_OB"));
    ASSERT_EQ(values.size(), c.values);
    for (int i = 0; i < c.values; ++i) EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;

    // The row: every box in its column R001.., the texts, the store and the stamp.
    QStringList columns;
    for (int i = 1; i <= c.boxes; ++i) columns << QStringLiteral("ifnull(R%1, '')").arg(i, 3, 10, QLatin1Char('0'));
    const QString row = db->scalar(QStringLiteral("SELECT %1 || '|' || Result || '|' || Remarks || '|' || Family || '|' ||"
                                                  " Kind || '|' || ifnull(FormType, '') FROM RADIOLOGY..tbOBULResult"
                                                  " WHERE RequestNum = 41")
                                       .arg(columns.join(QStringLiteral(" || '|' || "))));
    QStringList expectedRow;
    for (int i = 0; i < c.boxes; ++i) expectedRow << expected[int(expected.size()) - c.boxes + i].toString();
    expectedRow << kImpression << (c.tail == Tail::Remarks ? kRemarks : QString()) << c.family << c.formType;
    EXPECT_EQ(row, expectedRow.join(QLatin1Char('|')));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
              c.formType);

    // Reopened, every value is back in its own box (boxes 50 on of the spOB gets from their
    // shifted columns).
    QString pdf;
    const qsizetype reportsBefore = script->modalsShown.count(QStringLiteral("frmReport"));
    script->setModal(QStringLiteral("frmReport"), [&](QDialog* d) {
      pdf = reportText(d);
      return int(QDialog::Accepted);
    });
    script->answer(QMessageBox::Yes);  // "Abandon current entry?" after the print
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      for (int i = 0; i < c.boxes; ++i)
        EXPECT_EQ(f.resultText(i), expected[int(expected.size()) - c.boxes + i].toString()) << "box " << i;
      EXPECT_EQ(f.rtfDiagnosis->MainText(), kImpression);
      if (c.tail == Tail::Remarks) {
        ASSERT_NE(f.rtfRemarks, nullptr);
        EXPECT_EQ(f.rtfRemarks->MainText(), kRemarks);
      } else {
        EXPECT_EQ(f.rtfRemarks, nullptr);
      }
      EXPECT_EQ(f.txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
      f.cmdPrint->click();
    });

    // The report: the hospital, the patient, the request, the findings under the form's
    // captions, the interpretation and the sonologist with the title.
    EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmReport")), reportsBefore + 1);
    const QStringList lines = pdf.split(QLatin1Char('\n'));
    auto lineWith = [&](const QString& caption) {
      for (const QString& l : lines)
        if (l.contains(caption)) return l;
      return QString();
    };
    for (const QString& shown :
         {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("1200 Rizal Avenue, Dalvoro City"),
          QStringLiteral("OBSTETRICS & GYNECOLOGY"), QStringLiteral("DELA CRUZ, MARIA SANTOS"), QStringLiteral("H100"),
          QStringLiteral("OB ULTRASOUND"), QStringLiteral("RICARDO FERNANDEZ"), QStringLiteral("12/12/2026"),
          kImpression, QStringLiteral("CARLOS AQUINO MENDOZA, M.D.")})
      EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(lineWith(QStringLiteral("Room:")).contains(QStringLiteral("301")));
    EXPECT_TRUE(lineWith(QStringLiteral("Request No.:")).contains(QStringLiteral("41")));
    EXPECT_EQ(pdf.contains(kRemarks), c.tail == Tail::Remarks);
    for (const auto& [caption, value] : c.printed) {
      const QString line = lineWith(caption);
      EXPECT_FALSE(line.isEmpty()) << caption.toStdString();
      EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(value)).match(line).hasMatch())
          << caption.toStdString() << " | " << line.toStdString();
    }
  }
}

// What each form's profile changes in the opening: the load statement, the sonologist
// preset, where the admission diagnosis goes, the hidden address boxes, the window's frame,
// place and size, the co-sonologist's caption and the pages.
TEST_F(BiophysicalForms, EachOpeningShowsTheFormsOwnDifferences) {
  struct Case {
    QString className;
    QString load;  // procedure
    QVariantList loadValues;
    bool preset;
    QString diagnosisMain;  // the interpretation after opening (the admission diagnosis)
    bool address;
    bool framed;
    QPoint place;
    QSize size;
    QString coLabel;
    QStringList pages;
  };
  const QString adm = QStringLiteral("G2P1, PREGNANCY UTERINE 32 WEEKS");
  const QList<Case> cases{
      {"frmBiophysical", "spRadio_LoadRequest", {"B", "41"}, true, adm, false, true, {2250, 1305}, {9510, 0},
       "Co-Sonologist", {"Part &1", "&Impression"}},
      {"frmBiophysicalScoring", "spOB_LoadRequest", {"41"}, true, adm, true, false, {2085, 1095}, {9660, 0},
       "Co-Sonologist", {"Part &1", "Part &2", "Part &3", "Remarks", "Impression"}},
      {"frmBPSDoppler", "spOB_LoadRequest", {"41"}, true, adm, true, false, {2085, 1095}, {9645, 0}, "Co-Sonologist",
       {"Part &1", "Part &2", "Part &3", "Part &4", "Remarks", "Impression"}},
      {"frmBiophysicalProfileScoring", "spOB_LoadRequest", {"41"}, false, QString(), false, false, {2300, 1200},
       {9525, 0}, "Co-Sonologist:", {"Part &1", "Diagnosis"}},
  };
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '12 Luna St.', TelNum = '8123-4567'"
                         " WHERE HospNum = 'H100'"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className.toStdString());
    const FormCase* form = nullptr;
    for (const FormCase& fc : forms())
      if (fc.className == c.className) form = &fc;
    ASSERT_NE(form, nullptr);
    db->rec->clear();
    openForm(*form, QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(f.txtRadioID->text(), c.preset ? QStringLiteral("D002") : QString());
      EXPECT_EQ(f.rtfDiagnosis->MainText(), c.diagnosisMain);
      EXPECT_EQ(f.txtAddress->text(),
                c.address ? QStringLiteral("12 Luna St., DALVORO CITY, METRO MANILA") : QString());
      EXPECT_FALSE(f.txtAddress->isVisible());
      EXPECT_EQ(!(f.windowFlags() & Qt::FramelessWindowHint), c.framed);
      if (c.framed) {
        EXPECT_TRUE(f.windowTitle().isEmpty());
      }
      const QPoint origin = f.screen() ? f.screen()->geometry().topLeft() : QPoint();
      EXPECT_EQ(f.pos() - origin, QPoint(ui::tw(c.place.x()), ui::tw(c.place.y())));
      EXPECT_EQ(f.width(), ui::tw(c.size.width()));
      bool coLabel = false;
      for (QLabel* l : f.fraFile->findChildren<QLabel*>()) coLabel |= l->text() == c.coLabel;
      EXPECT_TRUE(coLabel);
      QStringList pages;
      for (int i = 0; i < f.tabResult->count(); ++i) pages << f.tabResult->tabText(i);
      EXPECT_EQ(pages, c.pages);
      EXPECT_EQ(f.tabResult->currentIndex(), 0);
      EXPECT_EQ(saveButtons(f), (QList<bool>{true, true, true, true}));
    });
    const auto loads = sent(c.load);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].values(), c.loadValues);
    EXPECT_EQ(sent(QStringLiteral("tbPatientHistory")).isEmpty(), c.diagnosisMain.isEmpty());
  }
}

// Every caption of a result page shows its whole text, and no two boxes or captions of a
// page lie over each other; all of them stand inside their page.
TEST_F(BiophysicalForms, TheResultPagesShowEveryCaptionWholeAndNothingOverlaps) {
  for (const FormCase& c : forms()) {
    SCOPED_TRACE(c.className.toStdString());
    openForm(c, QString(), [&](ResultForm& f) {
      for (int p = 0; p < f.tabResult->count(); ++p) {
        QWidget* page = f.tabResult->widget(p);
        f.tabResult->setCurrentIndex(p);
        QList<QWidget*> shown;
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (w->isVisibleTo(page) && (qobject_cast<QLabel*>(w) || w->objectName().startsWith(QStringLiteral("txtResult"))))
            shown << w;
        for (QWidget* w : shown) {
          EXPECT_TRUE(page->rect().contains(w->geometry())) << name(w).toStdString() << " on page " << p;
          if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_LE(l->sizeHint().width(), l->width() + 2) << "'" << l->text().toStdString() << "'";
          }
        }
        for (int i = 0; i < shown.size(); ++i)
          for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << name(shown[i]).toStdString() << " '" << shown[i]->property("text").toString().toStdString()
                << "' and " << name(shown[j]).toStdString() << " '"
                << shown[j]->property("text").toString().toStdString() << "'";
      }
    });
  }
}

// The extremities of the Doppler form (boxes 39 to 41) stand where nobody sees them: a
// stored value is read back into them and saved again unchanged, the clearing empties them,
// and neither Tab nor Enter ever reaches them.
TEST_F(BiophysicalForms, TheDopplerFormsHiddenBoxesAreSavedAndReadBackButNeverReached) {
  const FormCase& doppler = forms()[2];
  db->sql(QStringLiteral(
      "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, Remarks, RadCode, RadName,"
      "  R039, R040, R041, R042, R043, R050, R051, R078) VALUES (41, 'H100', '2600107', 'OB', 'O', 'OLD', 'R', 'D001',"
      "  'ELENA R. SANTIAGO', 'INTACT', 'NORMAL UPPER', 'NORMAL LOWER', 'FIVE DIGITS', 'SEEN', 'v49', 'v50', 'EDC')"));
  openForm(doppler, QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(f.resultText(38), QStringLiteral("INTACT"));
    EXPECT_EQ(f.resultText(39), QStringLiteral("NORMAL UPPER"));
    EXPECT_EQ(f.resultText(40), QStringLiteral("NORMAL LOWER"));
    EXPECT_EQ(f.resultText(41), QStringLiteral("FIVE DIGITS"));
    EXPECT_EQ(f.resultText(42), QStringLiteral("SEEN"));
    EXPECT_EQ(f.resultText(49), QStringLiteral("v49"));  // column 50, before the shift
    EXPECT_EQ(f.resultText(50), QStringLiteral("v50"));  // R051 from column 63
    EXPECT_EQ(f.resultText(77), QStringLiteral("EDC"));
    for (int i : {39, 40, 41}) {
      EXPECT_FALSE(f.txtResult[i]->isVisibleTo(&f)) << i;
      EXPECT_FALSE(f.txtResult[i]->focusPolicy() & Qt::TabFocus) << i;
    }
    // Tab and Shift+Tab from the boxes around them pass them by.
    f.tabResult->setCurrentIndex(3);
    f.txtResult[38]->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), boxName(42));
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), boxName(38));
    // A whole round of Tab through the window never lands on them.
    QStringList reached;
    for (int n = 0; n < 200 && !reached.contains(boxName(37)); ++n) {
      press(Qt::Key_Tab);
      reached << focusName();
    }
    for (int i : {39, 40, 41}) EXPECT_FALSE(reached.contains(boxName(i))) << i;
    EXPECT_TRUE(reached.contains(boxName(72)));
    f.cmdSave->click();
    for (int i : {39, 40, 41}) EXPECT_TRUE(f.resultText(i).isEmpty()) << i;  // cleared with the rest
  });
  const QVariantList values = onlyValuesOf(QStringLiteral("spOB_SaveResultWomens_OB"));
  ASSERT_EQ(values.size(), 97);
  EXPECT_EQ(values.mid(19 + 38, 5), (QVariantList{"INTACT", "NORMAL UPPER", "NORMAL LOWER", "FIVE DIGITS", "SEEN"}));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT R040 || '|' || R041 || '|' || R042 FROM RADIOLOGY..tbOBULResult")),
            QStringLiteral("NORMAL UPPER|NORMAL LOWER|FIVE DIGITS"));
}

// A stored result replaces what the opening put into its boxes, empty values included: the
// preset sonologist and the admission diagnosis give way to the stored (empty) ones. The
// requesting doctor, the co-sonologist and the two dates are not read back. A value with
// blanks comes back and is saved again as it stands, while the names of the file-number
// update are trimmed.
TEST_F(BiophysicalForms, AStoredResultReplacesTheOpeningsValuesAndKeepsItsBlanks) {
  db->sql(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET FirstName = ' MARIA ', MiddleName = 'SANTOS  '"
                         " WHERE HospNum = 'H100'"));
  for (const FormCase& c : forms()) {
    SCOPED_TRACE(c.className.toStdString());
    const QStringList store = c.family.split(QLatin1Char('|'));
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    db->query(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result,"
                             " Remarks, RadCode, RadName, RadCode2, RadName2, DoctorID, ResultDate, ExamDate, R001,"
                             " R002) VALUES (41, 'H100', '2600107', ?, ?, '', '', '', '', 'D001', 'ELENA R. SANTIAGO',"
                             " 'D001', '2026-01-05 08:00:00', '2026-01-05 08:00:00', '  5 cm  ', NULL)"),
              {store[0], store[1]});
    db->rec->clear();
    openForm(c, QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(f.txtRadioID->text(), QString());
      EXPECT_EQ(f.txtRadio->text(), QString());
      EXPECT_EQ(f.rtfDiagnosis->MainText(), QString());  // not the admission diagnosis
      EXPECT_EQ(f.resultText(0), QStringLiteral("  5 cm  "));
      EXPECT_EQ(f.resultText(1), QString());
      EXPECT_EQ(f.txtDoctorID->text(), QStringLiteral("D004"));  // the request's
      EXPECT_EQ(f.txtRadioID2->text(), QString());
      EXPECT_EQ(f.txtRadio2->text(), QString());
      EXPECT_EQ(f.dtpResultDate->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
      EXPECT_EQ(f.dtpExamDate->dateTime(), clock);
      f.txtRadioID->setText(QStringLiteral("D002"));
      db->rec->clear();
      f.cmdSave->click();
    });
    EXPECT_EQ(onlyValuesOf(QStringLiteral("spRadio_FileNumUpdate")),
              (QVariantList{"WC", "F-1001", "H100", "DELA CRUZ", "MARIA", "SANTOS"}));
    const QVariantList values = onlyValuesOf(c.className == QStringLiteral("frmBiophysical")
                                                 ? QStringLiteral("spRadio_SaveResultWomens_Bio")
                                                 : QStringLiteral("spOB_SaveResultWomens_OB"));
    ASSERT_EQ(values.size(), c.values);
    EXPECT_EQ(values[c.values - c.boxes], QVariant(QStringLiteral("  5 cm  ")));
    EXPECT_EQ(values[c.values - c.boxes - 1], QVariant(QString()));  // the empty interpretation
  }
}

// The buttons whose behaviour the profiles change. No at "Abandon current entry?" after a
// print gives the two scoring forms their four save buttons back, whichever print it was;
// the others keep what the print left (nothing after Save/Print, the two verifying buttons
// after Print/Verify). The biophysical profile's Save/Print clears the editor's state flag.
// The older form's Save closes the window, without the question.
TEST_F(BiophysicalForms, TheActionsAsEachProfileChangesThem) {
  const QList<bool> allOn{true, true, true, true}, allOff{false, false, false, false},
      verifyOnly{false, true, false, true};
  struct Case {
    int form;
    QList<bool> afterSavePrint;
    QList<bool> afterPrintVerify;
    bool savePrintClearsStateFlag;
    bool saveCloses;
  };
  const QList<Case> cases{{0, allOff, verifyOnly, true, false},
                          {1, allOn, allOn, false, false},
                          {2, allOn, allOn, false, false},
                          {3, allOff, verifyOnly, false, true}};
  script->allowModal(QStringLiteral("frmReport"), [](QDialog*) { return int(QDialog::Accepted); });
  const QString abandon = QStringLiteral("Abandon current entry?");
  for (const Case& c : cases) {
    const FormCase& form = forms()[c.form];
    SCOPED_TRACE(form.className.toStdString());
    for (const bool verify : {false, true}) {
      openForm(form, QStringLiteral("41"), [&](ResultForm& f) {
        f.txtRadioID->setText(QStringLiteral("D002"));
        f.rtfDiagnosis->setStateFlag(true);
        script->answer(QMessageBox::No);
        (verify ? f.cmdPrintVerify : f.cmdPrint)->click();
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(saveButtons(f), verify ? c.afterPrintVerify : c.afterSavePrint) << (verify ? "Print/Verify" : "Save/Print");
        EXPECT_FALSE(f.cmdCoded->isEnabled());
        EXPECT_TRUE(f.txtSname->isReadOnly());
        if (!verify) {
          EXPECT_EQ(f.rtfDiagnosis->StateFlag(), !c.savePrintClearsStateFlag);
        }
      });
    }
    openForm(form, QStringLiteral("41"), [&](ResultForm& f) {
      f.txtRadioID->setText(QStringLiteral("D002"));
      const qsizetype asked = script->texts().count(abandon);
      f.cmdSave->click();
      EXPECT_EQ(!f.isVisible(), c.saveCloses);
      EXPECT_EQ(script->texts().count(abandon), asked);
    });
  }
}

// The older form's F1 first shows the result inquiry's patient list. The patient chosen is
// reached through her results, never by taking her hospital number for a request number:
// here her hospital number "41" is also the number of another patient's request, which
// must not load. The request search follows and decides when no result was chosen.
class OlderFormF1 : public BiophysicalForms {
 protected:
  void SetUp() override {
    BiophysicalForms::SetUp();
    addPatientNumberedLikeARequest(QStringLiteral("BPS ULTRASOUND"), QStringLiteral("SCORE 8/8"),
                                   QStringLiteral("05/01/2026"), 17, QStringLiteral("8/8"));
    script->onModal(QStringLiteral("frmResultMaster"), takeVillarFromThePatientList);
  }
  const FormCase& older() const { return forms()[3]; }
};

TEST_F(OlderFormF1, APatientsResultChosenOpensOnlyThatRequest) {
  script->onModal(QStringLiteral("frmResultsFile"), [](QDialog* d) {
    auto* w = static_cast<frmResultsFile*>(d);
    EXPECT_EQ(w->HospNum, QStringLiteral("41"));
    return takeHerResult43(d);
  });
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    // The search that follows, by the last name now shown; closed without a choice.
    EXPECT_EQ(static_cast<frmSearchRequest*>(d)->ui->txtSearch->text(), QStringLiteral("VILLAR"));
    return int(QDialog::Rejected);
  });
  openForm(older(), QString(), [&](ResultForm& f) {
    db->rec->clear();
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("43"));
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("VILLAR"));
    EXPECT_EQ(f.resultText(0), QStringLiteral("05/01/2026"));  // her result, read back
    EXPECT_EQ(f.resultText(16), QStringLiteral("8/8"));
    EXPECT_EQ(saveButtons(f), (QList<bool>{false, false, false, false}));  // as the empty window had them
    const auto loads = sent(QStringLiteral("spOB_LoadRequest"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].values(), QVariantList{"43"});  // never the hospital number
  });
  expectThePatientListFirstAndTheRequestSearchLast();
}

TEST_F(OlderFormF1, WithoutAResultChosenTheRequestSearchDecides) {
  script->onModal(QStringLiteral("frmResultsFile"), [](QDialog*) { return int(QDialog::Rejected); });
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    list->ui->txtSearch->setText(QStringLiteral("SORI"));
    list->ui->cmdSearch->click();
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    return d->result();
  });
  openForm(older(), QString(), [&](ResultForm& f) {
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("SORIANO"));
  });
  for (const db::Statement& s : sent(QStringLiteral("spOB_LoadRequest")))
    EXPECT_NE(s.values(), QVariantList{"41"}) << "the patient's hospital number was loaded as a request";
  EXPECT_EQ(sent(QStringLiteral("spOB_LoadRequest")).size(), 1);
}

// The demo database: the biophysical requests open in their forms from the road, by the
// codes of their examinations' formats; the saved Doppler result reads back whole.
class DemoBiophysical : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    rf_test::holdTheVerificationRight();
    registerBiophysicalOpeners();
    films::registerOpeners();
  }
};

TEST_F(DemoBiophysical, TheDemoRequestsOpenInTheirForms) {
  struct Case {
    QString number;
    QString lastName;
    QString window;
  };
  const QList<Case> cases{{"60001", "BAUTISTA", "frmBiophysical"},
                          {"60002", "BAUTISTA", "frmBiophysicalScoring"},
                          {"60003", "ESPIRITU", "frmBPSDoppler"},
                          {"60004", "DOMINGO", "frmBPSDoppler"}};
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
    script->drive(c.window, [&](QDialog* d) {
      auto& f = *static_cast<ResultForm*>(d);
      EXPECT_EQ(f.txtSname->text(), c.lastName);
      EXPECT_EQ(f.txtTransNo->text(), c.number);
      if (c.number == QStringLiteral("60004")) {
        EXPECT_EQ(f.resultText(0), QStringLiteral("05/20/2026"));
        EXPECT_EQ(f.resultText(48), QStringLiteral("0.52"));
        EXPECT_EQ(f.resultText(71), QStringLiteral("NORMAL"));
        EXPECT_EQ(f.resultText(72), QStringLiteral("8/8"));
        EXPECT_EQ(f.resultText(77), QStringLiteral("02/24/2027"));
        EXPECT_EQ(f.rtfRemarks ? f.rtfRemarks->MainText() : QString(), QStringLiteral("REPEAT DOPPLER STUDY IN TWO WEEKS."));
        EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D001"));
      }
      f.txtSname->clear();
      f.unload();
      return d->result();
    }, [&] { results::showResultWindow(c.window, c.number); });
  }
}

}  // namespace
