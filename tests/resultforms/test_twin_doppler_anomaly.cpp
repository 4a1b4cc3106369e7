#include <gtest/gtest.h>

#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "resultforms/obstetric/Registration.h"
#include "resultforms/template/Layout.h"
#include "resultforms/template/Registration.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"
#include "resultforms/twin_doppler_anomaly/Registration.h"
#include "results/frmSearchRequest.h"
#include "results/road/ResultDispatch.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtPrinters.h"
#include "ui_frmSearchRequest.h"

using namespace rf_test;
using resultforms::ControlRef;
using resultforms::FormProfile;
using resultforms::ResultForm;

namespace {

// The boxes Enter leads through from the first of them, and where the Enter in the last lands.
struct Walk {
  QVector<int> boxes;
  QString end;
};

QVector<int> range(int from, int to) {
  QVector<int> out;
  for (int i = from; i <= to; ++i) out << i;
  return out;
}

// One form of the family, as its description gives it.
struct FormCase {
  const char* id;
  QString className;
  std::function<FormProfile()> profile;
  QString formType;  // the code the result road opens it with (none: the older form)
  int values;        // the values of its save
  QString firstValue;
  QString save, get, family, kind;
  QVector<Walk> walks;  // Enter through every box
  QSet<int> keep;       // multi-line boxes that keep Enter for a new line
  bool remarks;
  bool preset;  // the default radiologist fills the sonologist
  // Documented columns of the get's row: a box and the column it is read back from.
  QList<QPair<int, int>> columns;
  // The report of Save/Print and of Print/Verify, told apart by their title lines.
  QString savePrintTitle, printVerifyTitle;
  // Captions of the report each with the boxes printed on its line.
  QList<QPair<QString, QVector<int>>> captions;
  // Behaviour of its own.
  bool sectionKindRule, firstPageAtLoad, requestNumInGlobal, enableEntryOnRefusedClose, stampsItsOwnType;
};

const QString kWomens = QStringLiteral("ULTRASOUND REPORT");

const QList<FormCase>& formCases() {
  static const QList<FormCase> cases{
      {"Twin", QStringLiteral("frmTwin"), resultforms::twinProfile, QStringLiteral("8"), 50, QStringLiteral("WC"),
       QStringLiteral("RADIOLOGY..spOB_SaveResultWomens"), QStringLiteral("RADIOLOGY..spOB_GetResultWomen"),
       QStringLiteral("OB"), QStringLiteral("T"),
       {{range(0, 30), QStringLiteral("rtfDiagnosis")}},
       {}, false, false, {{0, 1}, {29, 30}, {30, 43}},
       QStringLiteral("TWIN PREGNANCY ULTRASOUND REPORT"), kWomens,
       {{QStringLiteral("LMP"), {0}},
        {QStringLiteral("Placental Position"), {13, 14}},
        {QStringLiteral("Exp. Date of Delivery"), {29, 30}},
        {QStringLiteral("TWIN - A"), {}}},
       false, false, true, true, false},
      {"TwinFirstTri", QStringLiteral("frmTwinFirstTri"), resultforms::twinFirstTriProfile, QStringLiteral("9"), 40,
       QStringLiteral("WC"), QStringLiteral("RADIOLOGY..spOB_SaveResultWomens"),
       QStringLiteral("RADIOLOGY..spOB_GetResultWomen"), QStringLiteral("OB"), QStringLiteral("T"),
       {{range(0, 20), QStringLiteral("txtDoctorID")}},
       {15, 16, 17, 18, 19, 20}, false, false, {{0, 1}, {20, 21}},
       QStringLiteral("FIRST TRIMESTER TWIN ULTRASOUND REPORT"), kWomens,
       {{QStringLiteral("III. Yolk Sac"), {7, 8}},
        {QStringLiteral("Fetal Heart Beat"), {13, 14}},
        {QStringLiteral("VII. Right Ovary"), {18}},
        {QStringLiteral("IX. Others"), {20}}},
       false, false, true, true, false},
      {"FetoPlacentalDoppler", QStringLiteral("frmFetoPlacentalDopplerVelocimetry"),
       resultforms::fetoPlacentalDopplerProfile, QStringLiteral("11"), 92, QStringLiteral("11"),
       QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB"), QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB"),
       QStringLiteral("OB"), QStringLiteral("O"),
       {{range(0, 21) + QVector<int>{22, 26, 23, 24, 27, 25, 28, 29, 30} + range(44, 71) + range(31, 43),
         QStringLiteral("rtfRemarks")},
        {{72}, QStringLiteral("txtDoctorID")}},
       {}, true, true, {{49, 50}, {50, 63}, {61, 74}, {71, 84}, {72, 85}},
       QStringLiteral("FETO-PLACENTAL DOPPLER VELOCIMETRY"), QStringLiteral("FETO-PLACENTAL DOPPLER VELOCIMETRY"),
       {{QStringLiteral("Biparietal Diameter"), {9, 10, 11}},
        {QStringLiteral("Middle Cerebral Artery"), {64, 65, 66, 67}},
        {QStringLiteral("Umbilical Artery"), {60, 61, 62, 63}},
        {QStringLiteral("HC/AC (0.93-1.11)"), {30}},
        {QStringLiteral("EDC by LMP"), {72}}},
       true, true, false, true, false},
      {"CongenitalAnomaly", QStringLiteral("frmCongenitalAnomaly"), resultforms::congenitalAnomalyProfile,
       QStringLiteral("3"), 87, QStringLiteral("3"), QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB"),
       QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB"), QStringLiteral("OB"), QStringLiteral("O"),
       {{range(0, 22) + QVector<int>{26, 23, 24, 27, 25} + range(28, 38) +
             QVector<int>{41, 39, 40, 42, 43, 44, 45, 46, 47, 49, 48} + range(50, 66),
         QStringLiteral("rtfRemarks")},
        {{67}, QStringLiteral("txtDoctorID")}},
       {}, true, true, {{49, 50}, {50, 63}, {67, 80}},
       QStringLiteral("CONGENITAL ANOMALY SCAN"), QStringLiteral("CONGENITAL ANOMALY SCAN"),
       {{QStringLiteral("Transcerebellar Diameter"), {32}},
        {QStringLiteral("Interocular Distance"), {36}},
        {QStringLiteral("Gastric Bubble"), {50}},
        {QStringLiteral("Right Foot"), {65}},
        {QStringLiteral("EDC by LMP"), {67}}},
       true, true, false, true, true},
      {"FetalAnomalies", QStringLiteral("frmFetalAnomalies"), resultforms::fetalAnomaliesProfile, QStringLiteral("F"), 67,
       QStringLiteral("F"), QStringLiteral("RADIOLOGY..spRadio_SaveResultWomens_OB"),
       QStringLiteral("RADIOLOGY..spRadio_GetResultWomen_OB"), QStringLiteral("RADIO"), QStringLiteral("O"),
       {{QVector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1} + range(12, 20), QStringLiteral("txtRadioID")},
        {range(21, 44) + QVector<int>{47, 45, 46}, QStringLiteral("rtfDiagnosis")}},
       {}, false, true, {{0, 1}, {47, 48}},
       QStringLiteral("FETAL ANOMALY SCAN"), QStringLiteral("FETAL ANOMALY SCAN"),
       {{QStringLiteral("APD"), {5, 6}},
        {QStringLiteral("Nuclear Thickness"), {21}},
        {QStringLiteral("4-Chamber view of the Heart"), {26}},
        {QStringLiteral("GRAMS"), {47}}},
       true, false, false, false, false},
      {"Congenital", QStringLiteral("frmCongenital"), resultforms::congenitalProfile, QString(), 52, QString(),
       QStringLiteral("RADIOLOGY..spOB_SaveResultWomens_OB"), QStringLiteral("RADIOLOGY..spOB_GetResultWomen_OB"),
       QStringLiteral("OB"), QStringLiteral("O"),
       {{{6, 7, 5, 0, 1, 2, 3, 4, 11, 9, 8, 10, 15, 14, 13, 12, 17, 16}, QStringLiteral("rtfDiagnosis")},
        {range(18, 32), QStringLiteral("txtDoctorID")}},
       {}, false, true, {{0, 1}, {32, 33}},
       kWomens, kWomens,
       {{QStringLiteral("TOTAL AFI"), {7, 8, 9, 10}},
        {QStringLiteral("Exp. Date of Del."), {17}},
        {QStringLiteral("Upper Extremities"), {28}},
        {QStringLiteral("G/P"), {31}}},
       true, false, false, false, false},
  };
  return cases;
}

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.id; }

QString token(int box) { return QStringLiteral("x%1y").arg(box); }

class FamilyForm : public ResultFormTest, public testing::WithParamInterface<FormCase> {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    resultforms::registerTwinDopplerAnomalyOpeners();
    Globals::gstrFormType = GetParam().formType;
    Globals::gstrSelectedFormType = GetParam().formType;
    db->sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName) VALUES"
                           "  ('1001', 'REYES', 'MARIA')"));
  }
  void openForm(const QString& number, const std::function<void(ResultForm&)>& fn,
                std::source_location where = std::source_location::current()) {
    open(GetParam().className, number, fn, where);
  }

  // What box `i` holds after the walk.
  QString walked(int i) const {
    return GetParam().keep.contains(i) ? QStringLiteral("v%1\n+").arg(i) : QStringLiteral("v%1").arg(i);
  }
  QString interpretation() const { return QStringLiteral("IMPRESSION BY THE %1").arg(GetParam().className); }
  QString remarks() const { return GetParam().remarks ? QStringLiteral("REMARKS ON THE SCAN") : QString(); }

  // Types every box by the keyboard, following Enter from the first box of each walk; a
  // multi-line box takes a second line and is left with Tab.
  void walkTheBoxes(ResultForm& f) {
    for (const Walk& walk : GetParam().walks) {
      ASSERT_FALSE(walk.boxes.isEmpty());
      QWidget* first = f.txtResult[walk.boxes[0]];
      f.tabResult->setCurrentIndex(f.pageOf(first));
      first->setFocus();
      for (int i : walk.boxes) {
        ASSERT_EQ(focusName(), QStringLiteral("txtResult_%1").arg(i));
        ASSERT_EQ(f.tabResult->currentIndex(), f.pageOf(f.txtResult[i])) << "box " << i;
        type(QStringLiteral("v%1").arg(i));
        press(Qt::Key_Return);
        if (GetParam().keep.contains(i)) {
          ASSERT_EQ(focusName(), QStringLiteral("txtResult_%1").arg(i));  // a new line in the box
          type(QStringLiteral("+"));
          press(Qt::Key_Tab);
        }
      }
      ASSERT_EQ(focusName(), walk.end);
      QWidget* end = f.findChild<QWidget*>(walk.end);
      if (f.pageOf(end) >= 0) {
        EXPECT_EQ(f.tabResult->currentIndex(), f.pageOf(end)) << walk.end.toStdString();
      }
    }
  }

  void typeIn(ResultForm& f, OstrelTextbox* editor, const QString& text) {
    f.tabResult->setCurrentIndex(f.pageOf(editor));
    editor->setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    type(text);
  }

  // The 16 head values, the tail and the boxes of a save of the walked entry.
  QVariantList expectedValues() const {
    const FormCase& c = GetParam();
    const QString radio = c.preset ? QStringLiteral("D002") : QString();
    const QString radioName = c.preset ? QStringLiteral("CARLOS AQUINO MENDOZA") : QString();
    QVariantList v{c.firstValue,  QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("41"),
                   QStringLiteral("US01"), QStringLiteral("D004"), radio, QString(), radioName, QString(),
                   clock, clock.date(), clock.date(), QDateTime(QDate(2026, 12, 12), QTime(14, 5)), QString(),
                   QStringLiteral("1003"), QString(), remarks(), interpretation()};
    for (int i = 0; i < c.values - 19; ++i) v << walked(i);
    return v;
  }
};

// Open for a request, Enter through every box (onto the other pages too), save; the save's
// values one by one, the row, and every value back in its box on reopening, from the columns
// of its get procedure (with its shift).
TEST_P(FamilyForm, AUserEntersTheResultWithEnterSavesItAndFindsItAgain) {
  const FormCase& c = GetParam();
  const FormProfile profile = c.profile();
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-1001"));
    walkTheBoxes(f);
    if (testing::Test::HasFatalFailure()) return;
    if (c.remarks) typeIn(f, f.rtfRemarks, remarks());
    typeIn(f, f.rtfDiagnosis, interpretation());
    db->rec->clear();
    if (!c.preset) script->answer(QMessageBox::Yes);  // save without a radiologist
    f.cmdSave->click();
    EXPECT_EQ(script->shown(QStringLiteral("Please fill up the entry for the RADIOLOGIST. Do you want to save the "
                                           "entry without a Radiologist?")),
              !c.preset);
    EXPECT_TRUE(f.txtSname->text().isEmpty());  // cleared for the next patient
  });

  // The statements: the file number, the result, the stamp and the log row.
  EXPECT_EQ(sentTexts(), (QStringList{"Radiology..spRadio_CheckSectionID", "RADIOLOGY..spRadio_FileNumUpdate", c.save,
                                      "Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?",
                                      "BUILD_FILE..spBuild_LogUserUpdate"}));
  const auto saves = sent(c.save);
  ASSERT_EQ(saves.size(), 1);
  const QVariantList values = saves[0].values(), expected = expectedValues();
  EXPECT_EQ(profile.valueCount(), c.values);
  ASSERT_EQ(values.size(), c.values);
  ASSERT_EQ(expected.size(), c.values);
  for (int i = 0; i < c.values; ++i) EXPECT_EQ(values[i], expected[i]) << "value " << i + 1;

  // The row in the store of its set.
  QStringList columns{QStringLiteral("Family"), QStringLiteral("Kind"), QStringLiteral("Result"),
                      QStringLiteral("Remarks")};
  for (int i = 0; i < profile.textCount(); ++i) columns << QStringLiteral("R%1").arg(i + 1, 3, 10, QLatin1Char('0'));
  const db::Recordset row =
      db->query(QStringLiteral("SELECT %1 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41").arg(columns.join(", ")));
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(row.text(QStringLiteral("Family")), c.family);
  EXPECT_EQ(row.text(QStringLiteral("Kind")), c.kind);
  EXPECT_EQ(row.text(QStringLiteral("Result")), interpretation());
  EXPECT_EQ(row.text(QStringLiteral("Remarks")), remarks());
  for (int i = 0; i < profile.textCount(); ++i) EXPECT_EQ(row.field(4 + i).text(), walked(i)) << "R" << i + 1;
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ifnull(FormType, '<null>') FROM RADIOLOGY..tbOBULRequest "
                                      "WHERE RequestNum = 41")),
            c.formType);

  // The get procedure gives each value in its documented column.
  const db::Recordset got = db->conn->open(db::Statement::proc(c.get, {QStringLiteral("41")}));
  ASSERT_FALSE(got.eof());
  for (const auto& [box, column] : c.columns) EXPECT_EQ(got.field(column).text(), walked(box)) << "box " << box;

  // Reopened, every value is back in its own box.
  db->rec->clear();
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    for (int i = 0; i < profile.textCount(); ++i) EXPECT_EQ(f.resultText(i), walked(i)) << "box " << i;
    EXPECT_EQ(f.rtfDiagnosis->MainText(), interpretation());
    if (c.remarks) {
      EXPECT_EQ(f.rtfRemarks->MainText(), remarks());
    }
    EXPECT_EQ(f.txtRadioID->text(), c.preset ? QStringLiteral("D002") : QString());
  });
  const auto checks = sent(profile.procedures.check);
  ASSERT_EQ(checks.size(), 1);
  EXPECT_EQ(checks[0].values(), (QVariantList{"41", c.kind}));
  EXPECT_EQ(sent(c.get).size(), 1);
}

// The PDF line that holds `caption` and each of `values`, or an empty text.
QString lineWith(const QString& pdf, const QString& caption, const QStringList& values) {
  for (const QString& line : pdf.split(QLatin1Char('\n'))) {
    if (!line.contains(caption)) continue;
    bool all = true;
    for (const QString& v : values) all = all && line.contains(v);
    if (all) return line;
  }
  return {};
}

// Save/Print and Print/Verify print the saved result on their reports: the heading, the
// patient and the request, every value of the form under its captions, the remarks, the
// impression, the sonologist with the title, and the verifier once verified.
TEST_P(FamilyForm, ItsReportsShowTheResultUnderItsOwnCaptions) {
  const FormCase& c = GetParam();
  const int boxes = c.values - 19;
  QStringList pdfs;
  script->setModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    pdfs << reportText(d);
    return int(QDialog::Accepted);
  });
  auto fill = [&](ResultForm& f) {
    for (int i = 0; i < boxes; ++i) f.setResultText(i, token(i));
    if (c.remarks) f.rtfRemarks->setMainText(remarks());
    f.rtfDiagnosis->setMainText(interpretation());
    f.txtRadioID->setText(QStringLiteral("D001"));
    f.txtRadio->setText(QStringLiteral("ELENA R. SANTIAGO"));
  };
  script->answer(QMessageBox::Yes);  // "Abandon current entry?"
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    fill(f);
    f.cmdPrint->click();
    EXPECT_FALSE(f.isVisible());
  });
  // Verified in the meantime: the next save keeps the verification.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET VerifyByID = '1001', VerifyDate = '2026-12-12'"));
  script->answer(QMessageBox::Yes);
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    f.cmdPrintVerify->click();
    EXPECT_FALSE(f.isVisible());
  });
  ASSERT_EQ(pdfs.size(), 2);
  const QString titles[] = {c.savePrintTitle, c.printVerifyTitle};
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p == 0 ? "Save/Print" : "Print/Verify");
    const QString& pdf = pdfs[p];
    for (const QString& shown :
         {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("1200 Rizal Avenue, Dalvoro City"),
          QStringLiteral("OBSTETRICS & GYNECOLOGY"), titles[p], QStringLiteral("DELA CRUZ, MARIA SANTOS"),
          QStringLiteral("H100"), QStringLiteral("301"), QStringLiteral("OB ULTRASOUND"),
          QStringLiteral("RICARDO FERNANDEZ"), QStringLiteral("12/12/2026"), interpretation(),
          QStringLiteral("ELENA R. SANTIAGO, M.D.")})
      EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
    EXPECT_FALSE(lineWith(pdf, QStringLiteral("Request No."), {QStringLiteral("41")}).isEmpty());
    if (c.remarks) {
      EXPECT_TRUE(pdf.contains(remarks()));
    }
    for (int i = 0; i < boxes; ++i) EXPECT_TRUE(pdf.contains(token(i))) << "box " << i;
    for (const auto& [caption, shownBoxes] : c.captions) {
      QStringList tokens;
      for (int b : shownBoxes) tokens << token(b);
      EXPECT_FALSE(lineWith(pdf, caption, tokens).isEmpty()) << caption.toStdString();
    }
    EXPECT_EQ(!lineWith(pdf, QStringLiteral("by: MARIA REYES"), {QStringLiteral("12/12/2026")}).isEmpty(), p == 1);
  }
  if (c.savePrintTitle != c.printVerifyTitle) {
    EXPECT_FALSE(pdfs[1].contains(c.savePrintTitle));
  }
}

// What each form does of its own at opening, on F1, on a refused close and after Save.
TEST_P(FamilyForm, ItsOwnOpeningClosingAndSaving) {
  const FormCase& c = GetParam();
  // Opened without a request, under the section kind "ULTRA".
  Globals::gstrSectionKind = QStringLiteral("ULTRA");
  Globals::gstrResultRequestNum = QStringLiteral("7");
  openForm(QStringLiteral("  "), [&](ResultForm& f) {
    EXPECT_EQ(saveButtons(f), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(f.txtRadioID->text(), c.preset ? QStringLiteral("D002") : QString());
    EXPECT_EQ(f.cmdFilms->isEnabled(), !c.sectionKindRule);
    EXPECT_EQ(focused(), f.txtSname);
  });
  Globals::gstrSectionKind.clear();
  EXPECT_EQ(Globals::gstrResultRequestNum, c.requestNumInGlobal ? QStringLiteral("  ") : QStringLiteral("7"));

  // F1 brings the patient's request in again: the forms that select their first page at every
  // load show it.
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    return d->result();
  });
  Globals::gstrSelectedFormType = QStringLiteral("Z");  // another code chosen on the road
  script->setModal(QStringLiteral("frmReport"), [](QDialog*) { return int(QDialog::Accepted); });
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(Globals::gstrResultRequestNum, c.requestNumInGlobal ? QStringLiteral("41") : QStringLiteral("7"));
    const int last = f.pageOf(f.txtResult.last());
    f.tabResult->setCurrentIndex(last);
    f.txtSname->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f.tabResult->currentIndex(), c.firstPageAtLoad ? 0 : last);
    // Save/Print, then No to "Abandon current entry?".
    if (c.remarks) f.rtfRemarks->setMainText(QStringLiteral("KEPT REMARKS"));
    if (!c.preset) script->answer(QMessageBox::Yes);  // saved without a radiologist
    script->answer(QMessageBox::No);
    f.cmdPrint->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.txtSname->isReadOnly());
    const bool on = c.enableEntryOnRefusedClose;
    EXPECT_EQ(saveButtons(f), (QList<bool>{on, on, on, on}));
  });
  // The stamp: the code chosen on the road, or the form's own.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
            c.stampsItsOwnType ? c.formType : QStringLiteral("Z"));

  // Save clears the form for the next patient; the remarks stay, also when F1 brings the next
  // patient's request (one without a result of its own), whose result area starts empty.
  script->setModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    EXPECT_EQ(list->ui->txtSearch->text(), QStringLiteral("SORI"));
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    return d->result();
  });
  openForm(QStringLiteral("41"), [&](ResultForm& f) {
    f.setResultText(0, QStringLiteral("DELA CRUZ'S FINDING"));
    f.rtfDiagnosis->setMainText(QStringLiteral("DELA CRUZ'S IMPRESSION"));
    if (!c.preset) script->answer(QMessageBox::Yes);
    f.cmdSave->click();
    EXPECT_TRUE(f.txtHospNo->text().isEmpty());
    if (c.remarks) {
      EXPECT_EQ(f.rtfRemarks->MainText(), QStringLiteral("KEPT REMARKS"));  // for the next patient
    }
    f.txtSname->setFocus();
    type(QStringLiteral("SORI"));
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
    EXPECT_TRUE(f.resultText(0).isEmpty());
    EXPECT_TRUE(f.rtfDiagnosis->MainText().isEmpty());
    if (c.remarks) {
      EXPECT_EQ(f.rtfRemarks->MainText(), QStringLiteral("KEPT REMARKS"));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(TwinDopplerAnomaly, FamilyForm, testing::ValuesIn(formCases()),
                         [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.id); });

TEST(TwinDopplerAnomalyProfiles, AreWholeAndOpenForTheirCodes) {
  for (const FormCase& c : formCases()) {
    const FormProfile p = c.profile();
    EXPECT_EQ(p.problems(), QStringList()) << c.id;
    EXPECT_EQ(p.identity.className, c.className);
    EXPECT_EQ(p.valueCount(), c.values) << c.id;
  }
  resultforms::registerTwinDopplerAnomalyOpeners();
  const struct {
    const char* code;
    const char* window;
  } codes[] = {{"8", "frmTwin"},
               {"9", "frmTwinFirstTri"},
               {"11", "frmFetoPlacentalDopplerVelocimetry"},
               {"3", "frmCongenitalAnomaly"},
               {"F", "frmFetalAnomalies"}};
  for (const auto& code : codes)
    EXPECT_EQ(results::windowForCode(QString::fromUtf8(code.code)), QString::fromUtf8(code.window)) << code.code;
  // A request without a stored form type opens a structured form only for "F" of these.
  EXPECT_EQ(results::windowForFallback(QStringLiteral("F")), QStringLiteral("frmFetalAnomalies"));
  EXPECT_EQ(results::windowForFallback(QStringLiteral("8")), results::kFreeTextWindow);
  // The older form has its opener, and no form type leads to it.
  EXPECT_TRUE(shell::hasOpener(QStringLiteral("frmCongenital")));
  for (const char* code : {"3", "5", "6", "7", "8", "9", "10", "11", "13", "15", "16", "T", "O", "P", "F", "B", ""})
    EXPECT_NE(results::windowForCode(QString::fromUtf8(code)), QStringLiteral("frmCongenital")) << code;
}

}  // namespace


namespace {

// Forms that share a check, a get and a kind letter read each other's saved rows by position:
// box k of the reader shows the value at result position k of the saver's save, whatever the
// saver's box there was. Forms of another store find nothing.
TEST_F(ResultFormTest, FormsThatShareAStoreReadEachOthersRowsByPosition) {
  resultforms::registerTwinDopplerAnomalyOpeners();
  resultforms::registerObstetricOpeners();
  struct Case {
    const char* saver;
    const char* saverType;
    const char* reader;
    const char* readerType;
    bool shared;
  };
  const Case cases[] = {
      {"frmFetoPlacentalDopplerVelocimetry", "11", "frmCongenitalAnomaly", "3", true},
      {"frmCongenitalAnomaly", "3", "frmCongenital", "", true},
      {"frmTwin", "8", "frmTwinFirstTri", "9", true},
      {"frmTwinFirstTri", "9", "frmTwin", "8", true},
      {"frmObstetrics", "O", "frmFetalAnomalies", "F", true},
      {"frmTwin", "8", "frmFetoPlacentalDopplerVelocimetry", "11", false},
      {"frmFetoPlacentalDopplerVelocimetry", "11", "frmFetalAnomalies", "F", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saver) + " to " + c.reader);
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    db->rec->clear();
    Globals::gstrFormType = Globals::gstrSelectedFormType = QString::fromLatin1(c.saverType);
    open(QString::fromLatin1(c.saver), QStringLiteral("41"), [&](ResultForm& f) {
      for (int i = 0; i < f.txtResult.size(); ++i) f.setResultText(i, QStringLiteral("s%1").arg(i));
      f.txtRadioID->setText(QStringLiteral("D001"));
      f.cmdSave->click();
    });
    const auto saves = db->rec->matching(QStringLiteral("SaveResultWomens"));
    ASSERT_EQ(saves.size(), 1);
    const QVariantList saved = saves[0].values().mid(19);  // the result values
    Globals::gstrFormType = Globals::gstrSelectedFormType = QString::fromLatin1(c.readerType);
    open(QString::fromLatin1(c.reader), QStringLiteral("41"), [&](ResultForm& f) {
      for (int k = 0; k < f.txtResult.size(); ++k) {
        const QString expected = c.shared ? saved.value(k).toString() : QString();
        EXPECT_EQ(f.resultText(k), expected) << "box " << k;
      }
      EXPECT_EQ(f.txtRadioID->text(), c.shared ? QStringLiteral("D001") : f.txtRadioID->text());
    });
  }
}

// The admission diagnosis of an admitted patient starts the fetal anomaly form's interpretation
// itself (the other forms write it as the editor's second text); the fetal anomaly form keeps
// a typed apostrophe as typed where the other forms type a backtick. Either way the values
// land as they stand.
TEST_F(ResultFormTest, TheFetalAnomalyFormsAdmissionDiagnosisAndApostrophes) {
  resultforms::registerTwinDopplerAnomalyOpeners();
  const QString diagnosis = QStringLiteral("G2P1, PREGNANCY UTERINE 32 WEEKS");
  const struct {
    const char* form;
    const char* code;
    const char* landed;
  } cases[] = {{"frmFetalAnomalies", "F", "O'NEIL"}, {"frmFetoPlacentalDopplerVelocimetry", "11", "O`NEIL"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    const bool fetal = QString::fromLatin1(c.form) == QStringLiteral("frmFetalAnomalies");
    Globals::gstrFormType = Globals::gstrSelectedFormType = QString::fromLatin1(c.code);
    db->rec->clear();
    open(QString::fromLatin1(c.form), QStringLiteral("41"), [&](ResultForm& f) {
      EXPECT_EQ(f.rtfDiagnosis->MainText(), diagnosis);
      EXPECT_EQ(f.rtfDiagnosis->secondTextWritten(), fetal ? QString() : diagnosis);
      f.txtResult[0]->setFocus();
      type(QStringLiteral("O'NEIL"));
      EXPECT_EQ(f.resultText(0), QString::fromLatin1(c.landed));
      f.cmdSave->click();
    });
    const auto saves = sent(QStringLiteral("SaveResultWomens"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].value(18).toString(), diagnosis);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT R001 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")),
              QString::fromLatin1(c.landed));
  }
}

// A small form whose tab control stands higher than the header's bottom (as the twin
// first-trimester form's does), and whose tab order runs from a box of its first page to one
// of its second.
FormProfile highTabsProfile() {
  FormProfile p;
  p.identity = {QStringLiteral("frmHighTabs"), QStringLiteral("Form1"), {QStringLiteral("Y9")}, {9570, 7890}};
  resultforms::layout::useProcedures(p, resultforms::layout::Procedures::OB);
  resultforms::ResultField first, second;
  first.index = 0;
  first.place = {1500, 420, 1500, 300};
  second.index = 1;
  second.page = 1;
  second.place = {1500, 120, 1500, 300};
  p.fields = {first, second};
  p.save.values = {ControlRef::text(0), ControlRef::text(1)};
  p.pages = {{QStringLiteral("Part &1"), resultforms::PageContent::Fields, {}},
             {QStringLiteral("Part &2"), resultforms::PageContent::Fields, {}},
             {QStringLiteral("&Impression"), resultforms::PageContent::Diagnosis, {}}};
  p.tabPlace = {60, 3300, 9435, 3855};
  p.savePrint = {QStringLiteral("RadioResultWomens.rpt"), resultforms::ReportValues::Four, {}};
  p.printVerify = p.savePrint;
  return p;
}

class frmHighTabs : public ResultForm, public ui::SingleInstance<frmHighTabs> {
 public:
  frmHighTabs() : ResultForm(highTabsProfile()) {}
};

TEST_F(ResultFormTest, AHighTabControlLeavesTheHeaderInReachAndATabClickShowsItsPage) {
  EXPECT_EQ(highTabsProfile().problems(), QStringList());
  resultforms::registerResultForm<frmHighTabs>(highTabsProfile().identity);
  open(QStringLiteral("frmHighTabs"), QStringLiteral("41"), [&](ResultForm& f) {
    // The co-sonologist's row stands where the tab control's row of tabs ends: the mouse
    // reaches the box.
    const QPoint at = f.txtRadioID2->mapTo(&f, f.txtRadioID2->rect().center());
    ASSERT_TRUE(f.tabResult->geometry().contains(at));
    EXPECT_EQ(f.childAt(at), f.txtRadioID2);
    QTest::mouseClick(f.txtRadioID2, Qt::LeftButton);
    EXPECT_EQ(focused(), f.txtRadioID2);
    // A click on the impression's tab while a box of the first page has the focus shows the
    // impression, not the page of the box that follows in the tab order.
    f.txtResult[0]->setFocus();
    QTabBar* bar = f.tabResult->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(f.tabResult->currentIndex(), 2);
    EXPECT_TRUE(f.rtfDiagnosis->isVisible());
    EXPECT_FALSE(f.txtResult[1]->isVisible());
  });
  shell::unregisterOpener(QStringLiteral("frmHighTabs"));
}

// The congenital anomaly form's dates stand in the row of the tabs and show with "Part &1"
// only; Shift+Tab from the remarks reaches the exam date and brings "Part &1" back.
TEST_F(ResultFormTest, TheCongenitalAnomalyFormsDatesStandInTheRowOfTheTabs) {
  resultforms::registerTwinDopplerAnomalyOpeners();
  open(QStringLiteral("frmCongenitalAnomaly"), QStringLiteral("41"), [&](ResultForm& f) {
    expectDatesInTheRowOfTheTabs(f);
    clickInto(f, f.rtfRemarks);
    ASSERT_EQ(f.tabResult->currentIndex(), 4);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("dtpExamDate"));
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    EXPECT_TRUE(f.dtpExamDate->isVisible());
  });
}

// The demo database: the saved result of each form opens in its form by its stored form type,
// a request waiting for a fetal anomaly scan opens with the admission diagnosis, and the
// verified Doppler result prints its verifier.
class DemoForms : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    rf_test::holdTheVerificationRight();
    resultforms::registerTwinDopplerAnomalyOpeners();
    films::registerOpeners();
  }
  void openStored(const QString& code, const QString& number, const std::function<void(ResultForm&)>& fn,
                  std::source_location where = std::source_location::current()) {
    Globals::gstrFormType = Globals::gstrSelectedFormType = code;
    openResultForm(*script, results::windowForCode(code), number, fn, where);
  }
};

TEST_F(DemoForms, EachFormOpensItsSavedResultAndAWaitingRequest) {
  const struct {
    const char* code;
    const char* number;
    const char* lastName;
    int box;
    const char* value;
    const char* interpretation;
  } cases[] = {{"8", "50011", "URBANO", 30, "12/28/2026", "TWIN LIVE INTRAUTERINE PREGNANCY"},
               {"9", "50012", "QUIAMBAO", 20, "NO FREE FLUID IN THE CUL-DE-SAC", "LIVE TWIN INTRAUTERINE PREGNANCY"},
               {"11", "50013", "VILLAREAL", 61, "0.98", "SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC"},
               {"3", "50014", "YSMAEL", 67, "03/09/2027", "SINGLE LIVE INTRAUTERINE PREGNANCY, BREECH"},
               {"F", "50015", "VILLAREAL", 47, "+/- 240", "SINGLE LIVE INTRAUTERINE PREGNANCY, ABOUT 31 WEEKS"},
               {"F", "50005", "VILLAREAL", 0, "", "G3P2, PREGNANCY UTERINE 31 WEEKS, GESTATIONAL HYPERTENSION"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    openStored(QString::fromLatin1(c.code), QString::fromLatin1(c.number), [&](ResultForm& f) {
      EXPECT_EQ(f.txtSname->text(), QString::fromLatin1(c.lastName));
      EXPECT_EQ(f.resultText(c.box), QString::fromLatin1(c.value));
      EXPECT_TRUE(f.rtfDiagnosis->MainText().startsWith(QString::fromLatin1(c.interpretation)))
          << f.rtfDiagnosis->MainText().toStdString();
    });
  }
  QString pdf;
  script->onModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    pdf = reportText(d);
    return int(QDialog::Accepted);
  });
  script->answer(QMessageBox::Yes);
  openStored(QStringLiteral("11"), QStringLiteral("50013"), [](ResultForm& f) { f.cmdPrintVerify->click(); });
  EXPECT_TRUE(pdf.contains(QStringLiteral("UTERINE ARTERY INDICES WITHIN NORMAL LIMITS")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("by: MARIA REYES, Department Head on 12/10/2026")));
}

}  // namespace
