/*
 * Tests that a result form can be described entirely by a FormProfile. They cover the profile's
 * own checks, routing by form type, the read-back column rule, the stored procedures each
 * ProcedureSet names, and a small form built from profile data alone. tinyProfile() is the one
 * source for the frmTinyResult class, its registration in the TinyForm fixture and the profile
 * checks, so a change there moves all of them together. The database, the recorded statements, the
 * scripted answers and open() come from ResultFormTest, which these tests use without setting
 * anything up themselves.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "components/editor/OstrelTextbox.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "resultforms/obstetric/Registration.h"
#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/template/Registration.h"
#include "results/road/ResultDispatch.h"
#include "tests/resultforms/ResultFormDriver.h"

using namespace rf_test;
using namespace resultforms;

namespace {

// A tiny form, as data only: three boxes and a list on one page, a remarks page and the
// interpretation, the remarks tail, and most behaviour switches the other way round from
// the obstetric form.
FormProfile tinyProfile() {
  FormProfile p;
  // The form type "Z" is what the result road matches to reach this form;
  // AFormOpensForTheFormTypesOfItsProfile relies on it.
  p.identity = {QStringLiteral("frmTinyResult"), QStringLiteral("Tiny"), {QStringLiteral("Z")}, {11400, 8760}};
  p.procedures.loadRequest = QStringLiteral("RADIOLOGY..spOB_LoadRequest");
  p.procedures.check = QStringLiteral("RADIOLOGY..spRadio_CheckIfWithResult");
  p.procedures.kind = QStringLiteral("O");
  p.procedures.get = QStringLiteral("RADIOLOGY..spRadio_GetResultWomen_OB");
  p.procedures.save = QStringLiteral("RADIOLOGY..spRadio_SaveResultWomens_OB");
  // With the form type off the first value, the save sends the literal below instead;
  // IsBuiltSavedAndReadBackFromItsProfile checks that value 0 is "WC".
  p.procedures.firstValueIsFormType = false;
  p.procedures.firstValueLiteral = QStringLiteral("WC");

  // The second number is the field's index among the boxes of its list: the MultiLine notes field
  // becomes txtResult[2], built as a QPlainTextEdit, and the combo is cboResult[0], filled from
  // code list "2" (five entries).
  ResultField cervix{BoxKind::Line, 0, 0, QStringLiteral("Cervix"), QStringLiteral("cm"), {1800, 420, 1500, 300}, 1500, {}};
  ResultField adnexa{BoxKind::Line, 1, 0, QStringLiteral("Adnexa"), {}, {1800, 780, 1500, 300}, 1500, {}};
  ResultField lie{BoxKind::Combo, 0, 0, QStringLiteral("Lie"), {}, {1800, 1140, 1500, 315}, 1500, QStringLiteral("2")};
  ResultField notes{BoxKind::MultiLine, 2, 0, QStringLiteral("Notes"), {}, {1800, 1500, 6000, 900}, 1500, {}};
  p.fields = {cervix, adnexa, lie, notes};
  p.remarksEditor = true;
  // The Remarks tail puts a blank, the remarks and the interpretation after the 16 header values,
  // so 16 + 3 + 4 fields gives the 23 values the profile test expects.
  p.save.tail = Tail::Remarks;
  // Save order, read back in the same order. An unchosen combo goes out as "-1", which reopens as
  // index -1.
  p.save.values = {ControlRef::text(0), ControlRef::text(1), ControlRef::combo(0), ControlRef::text(2)};
  p.pages = {{QStringLiteral("&Findings"), PageContent::Fields},
             {QStringLiteral("&Remarks"), PageContent::Remarks},
             {QStringLiteral("&Impression"), PageContent::Diagnosis}};
  // Enter in box 1 turns to page 1 and focuses the remarks editor. Box 0 has no rule, and Enter
  // there moves on to box 1, as the tiny form test traces.
  p.enter = {{1, EnterRule::Jump, 1, ControlRef::remarks()}, {2, EnterRule::Keep, 0, {}}};
  p.tabOrder = {ControlRef::text(0), ControlRef::text(1), ControlRef::combo(0), ControlRef::text(2)};
  // Save/Print uses ReportValues::One, which keeps the hospital's name out of the printed heading,
  // as the refused-close test checks.
  p.savePrint = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::One};
  p.printVerify = {QStringLiteral("RadioResultWomens_OB.rpt"), ReportValues::Four};
  // Each switch shows up in the tests below: no preset sonologist leaves txtRadioID empty, the
  // request number is kept in the global rather than on the form, the address box is filled, and
  // clearing after a save closes the form without asking.
  p.presetSonologist = false;
  p.sectionKindRule = false;
  p.firstPageAtLoad = true;
  p.requestNumInGlobal = true;
  p.addressBoxes = true;
  p.enableEntryOnRefusedClose = true;
  p.closeAfterClear = true;
  p.coSonologistName = NameFormat::FirstInitialNoPointLast;
  p.coSonologistLabel = QStringLiteral("Co-Sonologist:");
  // With Stamp::None, no "Set FormType" statement follows a save.
  p.stamp = Stamp::None;
  return p;
}

class frmTinyResult : public ResultForm, public ui::SingleInstance<frmTinyResult> {
 public:
  frmTinyResult() : ResultForm(tinyProfile()) {}
};

// Registers before every test so that open("frmTinyResult") can find the form's class from its
// identity.
class TinyForm : public ResultFormTest {
 protected:
  void SetUp() override {
    ResultFormTest::SetUp();
    registerResultForm<frmTinyResult>(tinyProfile().identity);
  }
};

TEST(FormProfile, TheObstetricAndTheTinyProfilesAreWhole) {
  EXPECT_EQ(obstetricProfile().problems(), QStringList());
  EXPECT_EQ(tinyProfile().problems(), QStringList());
  EXPECT_EQ(obstetricProfile().valueCount(), 67);
  EXPECT_EQ(tinyProfile().valueCount(), 23);
  // Dropping the last save value leaves the notes field unsaved, and problems() names the field by
  // its caption.
  FormProfile broken = tinyProfile();
  broken.save.values.removeLast();  // the notes box is not saved
  EXPECT_EQ(broken.problems(), QStringList{QStringLiteral("Notes is not saved")});
}

// The result road finds a form by the form types of its profile: registering the form is
// all it takes.
TEST(FormProfile, AFormOpensForTheFormTypesOfItsProfile) {
  registerObstetricOpeners();
  registerResultForm<frmTinyResult>(tinyProfile().identity);
  const struct {
    const char* code;
    const char* window;
  } cases[] = {{"O", "frmObstetrics"}, {"P", "frmObstetrics"}, {"Z", "frmTinyResult"},
               {"o", "frmEntry"},      {"P ", "frmEntry"},     {"12", "frmEntry"}};
  for (const auto& c : cases)
    EXPECT_EQ(results::windowForCode(QString::fromUtf8(c.code)), QString::fromUtf8(c.window)) << c.code;
  // Unregistering one form leaves the others routed. The last line undoes the obstetric
  // registration this test made.
  shell::unregisterOpener(QStringLiteral("frmTinyResult"));
  EXPECT_EQ(results::windowForCode(QStringLiteral("Z")), QStringLiteral("frmEntry"));
  EXPECT_EQ(results::windowForCode(QStringLiteral("O")), QStringLiteral("frmObstetrics"));
  shell::unregisterOpener(QStringLiteral("frmObstetrics"));
}

// Worked rule: with shiftFrom -1 the column is position + 1 (60 → 61). With shiftFrom 50,
// positions below 50 still add one (49 → 50), and from 50 on they add 13 (50 → 63, 72 → 85). With
// shiftFrom 30, 30 gives 43.
TEST(FormProfile, ReadBackColumnsOfTheThreeGetProcedures) {
  struct Case {
    int shiftFrom, position, column;
  };
  for (const Case& c : {Case{-1, 0, 1}, Case{-1, 60, 61}, Case{50, 49, 50}, Case{50, 50, 63}, Case{50, 72, 85},
                        Case{30, 29, 30}, Case{30, 30, 43}}) {
    ProcedureSet ps;
    ps.readBackShiftFrom = c.shiftFrom;
    EXPECT_EQ(ps.readBackColumn(c.position), c.column) << c.shiftFrom << " " << c.position;
  }
}

// The result stores of the procedure sets. Each save procedure writes its family and kind and
// every value in its column; a second save keeps the first save's date and a verification,
// and empties the columns it no longer sends. Its get procedure gives the value at save
// position k in the column of the set's read-back rule, and its check procedure finds the row
// under its own kind letter only.
TEST_F(ResultFormTest, EachProcedureSetStoresAndReadsBackByItsColumnRule) {
  struct Set {
    const char* save;
    const char* check;
    const char* get;
    const char* family;
    const char* kind;
    const char* otherKind;
    // The Bio save takes only the interpretation after the header values, so it reads back with
    // empty remarks.
    bool bareTail;
    int values;  // result values the save takes
    int shiftFrom;
  };
  const Set sets[] = {
      {"spOB_SaveResultWomens_OB", "spOB_CheckIfWithResult", "spOB_GetResultWomen_OB", "OB", "O", "T", false, 78, 50},
      {"spOB_SaveResultWomens", "spOB_CheckIfWithResult", "spOB_GetResultWomen", "OB", "T", "O", false, 31, 30},
      {"spRadio_SaveResultWomens_Bio", "spRadio_CheckIfWithResult", "spRadio_GetResultWomen_BIO", "RADIO", "B", "O",
       true, 21, -1},
      {"spRadio_SaveResultWomens", "spRadio_CheckIfWithResult", "spRadio_GetResultWomen", "RADIO", "T", "O", false, 28,
       -1},
      {"spRadio_SaveResultWomens_OB", "spRadio_CheckIfWithResult", "spRadio_GetResultWomen_OB", "RADIO", "O", "T",
       false, 48, -1},
  };
  const auto proc = [](const char* name) { return QStringLiteral("RADIOLOGY..") + QString::fromUtf8(name); };
  for (const Set& set : sets) {
    SCOPED_TRACE(set.save);
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult"));
    // Builds the 16 header values, then the tail, then count result values tagged like "v0", "v1"
    // and so on, so each column can be traced to its save position.
    const auto save = [&](const QDate& today, const QString& tag, int count) {
      QVariantList v{QStringLiteral("WC"), QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("41"),
                     QStringLiteral("US01"), QStringLiteral("D004"), QStringLiteral("D002"), QString(),
                     QStringLiteral("CARLOS AQUINO MENDOZA"), QString(), QDateTime(today, QTime(9, 0)), today, today,
                     QDateTime(today, QTime(8, 0)), QString(), QStringLiteral("1003")};
      if (set.bareTail) v << tag + QStringLiteral(" IMPRESSION");
      else v << QString() << tag + QStringLiteral(" REMARKS") << tag + QStringLiteral(" IMPRESSION");
      for (int k = 0; k < count; ++k) v << QStringLiteral("%1%2").arg(tag).arg(k);
      db->rec->execute(db::Statement::proc(proc(set.save), v));
    };
    // A first save, then a verification, then a second save one value short. The row must keep the
    // first save's date and the verifier, and empty the last column.
    save(QDate(2026, 12, 1), QStringLiteral("v"), set.values);
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET VerifyByID = '1009', VerifyDate = '2026-12-02'"));
    save(QDate(2026, 12, 12), QStringLiteral("w"), set.values - 1);  // the last value no longer sent

    const db::Recordset row = db->query(QStringLiteral(
        "SELECT Family, Kind, DateSaved, DateUpdated, VerifyByID FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41"));
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text(QStringLiteral("Family")), QString::fromUtf8(set.family));
    EXPECT_EQ(row.text(QStringLiteral("Kind")), QString::fromUtf8(set.kind));
    EXPECT_EQ(row.text(QStringLiteral("DateSaved")), QStringLiteral("2026-12-01"));
    EXPECT_EQ(row.text(QStringLiteral("DateUpdated")), QStringLiteral("2026-12-12"));
    EXPECT_EQ(row.text(QStringLiteral("VerifyByID")), QStringLiteral("1009"));

    // Only the set's own kind letter finds the row; the other kind must give an empty recordset.
    EXPECT_FALSE(db->rec->open(db::Statement::proc(proc(set.check), {"41", set.kind})).eof());
    EXPECT_TRUE(db->rec->open(db::Statement::proc(proc(set.check), {"41", set.otherKind})).eof());
    const db::Recordset got = db->rec->open(db::Statement::proc(proc(set.get), {"41"}));
    ASSERT_FALSE(got.eof());
    ProcedureSet rule;
    rule.readBackShiftFrom = set.shiftFrom;
    // Every save position is read at the column the rule gives it. The position the second save
    // left out must come back empty.
    for (int k = 0; k < set.values; ++k)
      EXPECT_EQ(got.field(rule.readBackColumn(k)).text(), k < set.values - 1 ? QStringLiteral("w%1").arg(k) : QString())
          << "value " << k;
    EXPECT_EQ(got.text(QStringLiteral("Interpretation")), QStringLiteral("w IMPRESSION"));
    EXPECT_EQ(got.text(QStringLiteral("Remarks")), set.bareTail ? QString() : QStringLiteral("w REMARKS"));
    EXPECT_EQ(got.text(QStringLiteral("SONOLOGISTID")), QStringLiteral("D002"));
    EXPECT_EQ(got.text(QStringLiteral("SONOLOGIST")), QStringLiteral("CARLOS AQUINO MENDOZA"));
  }
}

TEST_F(TinyForm, IsBuiltSavedAndReadBackFromItsProfile) {
  Globals::gstrSectionKind = QStringLiteral("ULTRA");  // no films rule in this form
  open(QStringLiteral("frmTinyResult"), QStringLiteral("41"), [this](ResultForm& f) {
    EXPECT_EQ(Globals::gstrResultRequestNum, QStringLiteral("41"));  // kept in the global
    EXPECT_TRUE(f.ResultRequestNum.isEmpty());
    ASSERT_EQ(f.txtResult.size(), 3);
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(f.txtResult[2]));
    ASSERT_EQ(f.cboResult.size(), 1);
    EXPECT_EQ(f.cboResult[0]->count(), 5);  // code list 2
    ASSERT_NE(f.rtfRemarks, nullptr);
    EXPECT_EQ(f.tabResult->tabText(1), QStringLiteral("&Remarks"));
    EXPECT_TRUE(f.txtRadioID->text().isEmpty());  // no default radiologist
    EXPECT_TRUE(f.cmdFilms->isEnabled());
    EXPECT_EQ(f.txtAddress->text(), QStringLiteral("DALVORO CITY, METRO MANILA"));
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
    const auto loads = sent(QStringLiteral("spOB_LoadRequest"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].values(), (QVariantList{"41"}));  // no form type

    f.txtRadioID->setText(QStringLiteral("D001"));
    f.txtResult[0]->setFocus();
    type(QStringLiteral("3.1"));
    press(Qt::Key_Return);
    // Box 0 has no Enter rule, so Enter moves on to box 1. Enter in box 1 then follows its Jump
    // rule.
    EXPECT_EQ(focused(), f.txtResult[1]);
    type(QStringLiteral("NORMAL"));
    press(Qt::Key_Return);  // jumps to the remarks page
    EXPECT_EQ(f.tabResult->currentIndex(), 1);
    EXPECT_EQ(focused(), f.rtfRemarks);
    type(QStringLiteral("FOLLOW UP"));
    f.rtfDiagnosis->setMainText(QStringLiteral("NORMAL PELVIC SONOGRAM"));
    db->rec->clear();
    f.cmdSave->click();
    EXPECT_FALSE(f.isVisible());  // the clearing closes this form, without a question
  });
  EXPECT_FALSE(script->shown(QStringLiteral("Abandon current entry?")));
  // The substring also matches the profile's spRadio_SaveResultWomens_OB.
  const auto saves = sent(QStringLiteral("SaveResultWomens_OB"));
  ASSERT_EQ(saves.size(), 1);
  const db::Statement save = saves[0];
  ASSERT_EQ(save.values().size(), 23);
  EXPECT_EQ(save.value(0), QVariant(QStringLiteral("WC")));
  // After the 16 header values come the blank, the remarks, the interpretation, the two typed
  // boxes, "-1" for the unchosen combo, and "" for the untouched notes.
  EXPECT_EQ(save.values().mid(16),
            (QVariantList{"", "FOLLOW UP", "NORMAL PELVIC SONOGRAM", "3.1", "NORMAL", "-1", ""}));
  EXPECT_TRUE(sent(QStringLiteral("Set FormType")).isEmpty());  // this form stamps nothing

  open(QStringLiteral("frmTinyResult"), QStringLiteral("41"), [](ResultForm& f) {
    EXPECT_EQ(f.resultText(0), QStringLiteral("3.1"));
    EXPECT_EQ(f.resultText(1), QStringLiteral("NORMAL"));
    // The saved "-1" reopens as no selection.
    EXPECT_EQ(f.cboResult[0]->currentIndex(), -1);
    EXPECT_EQ(f.rtfRemarks->MainText(), QStringLiteral("FOLLOW UP"));
    EXPECT_EQ(f.rtfDiagnosis->MainText(), QStringLiteral("NORMAL PELVIC SONOGRAM"));
  });
}

TEST_F(TinyForm, ARefusedCloseGivesTheSaveButtonsBack) {
  QStringList shownTexts;
  // Collects each report's text and accepts the dialog, so that printing goes on to the closing
  // question.
  script->onModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    shownTexts << static_cast<frmReport*>(d)->crvReport->document()->text();
    return int(QDialog::Accepted);
  });
  open(QStringLiteral("frmTinyResult"), QStringLiteral("41"), [this](ResultForm& f) {
    f.txtRadioID->setText(QStringLiteral("D001"));
    script->answer(QMessageBox::No);  // "Abandon current entry?"
    f.cmdPrint->click();
    // Answering No keeps the window. With enableEntryOnRefusedClose, all four save buttons are
    // given back, while Coded stays off and the header stays read-only.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.cmdSave->isEnabled() && f.cmdPrint->isEnabled() && f.cmdSaveVerify->isEnabled() &&
                f.cmdPrintVerify->isEnabled());
    EXPECT_FALSE(f.cmdCoded->isEnabled());
    EXPECT_TRUE(f.txtSname->isReadOnly());
  });
  ASSERT_EQ(shownTexts.size(), 1);
  EXPECT_TRUE(shownTexts[0].contains(QStringLiteral("DELA CRUZ, MARIA SANTOS")));
  // One value only: the hospital's name stays out of the heading.
  EXPECT_FALSE(shownTexts[0].contains(QStringLiteral("SAN ISIDRO MEDICAL CENTER")));
  // The obstetric template holds no layout of this form: it prints the plain one, under no
  // other form's captions.
  EXPECT_TRUE(shownTexts[0].contains(QStringLiteral("INTERPRETATION")));
  // A caption of the obstetric layout must not appear in the plain report.
  EXPECT_FALSE(shownTexts[0].contains(QStringLiteral("FETAL BIOMETRY")));
}

}  // namespace
