/*
 * Tests how the result road picks the window for a request, both from result entry, which asks for
 * the format in a list, and from inquiry, which takes the form type the picker hands back or the
 * one the database gives. The Dispatch fixture replaces each structured result window and the
 * free-text window with fakes that record the window's name, its arguments and the three globals
 * at the moment it opens. It also fakes the request search and the two result pickers, rewrites
 * the format table and scripts the format list. Each test must set these fakes and scripts before
 * it calls shell::open. It then compares the recorded openings and the globals left behind.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "platform/db/DbError.h"
#include "results/road/ResultDispatch.h"
#include "results/road/frmResultFormat.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "tests/resultroad/RoadFixture.h"
#include "ui_frmResultFormat.h"

using namespace road_test;

namespace {

// What the three globals of the result road held at one moment.
struct Globs {
  // These mirror gstrFormType, gstrSelectedFormType and gstrResultRequestNum in that order. The
  // defaulted == compares all three, which is what lets EXPECT_EQ take a Globs.
  QString formType, selected, requestNum;
  bool operator==(const Globs&) const = default;
};
// now() snapshots the three globals and set() writes them back. Tests seed them with values such
// as "PREV" or "34999" so that any value the dispatch leaves untouched shows up.
Globs now() { return {Globals::gstrFormType, Globals::gstrSelectedFormType, Globals::gstrResultRequestNum}; }
void set(const Globs& g) {
  Globals::gstrFormType = g.formType;
  Globals::gstrSelectedFormType = g.selected;
  Globals::gstrResultRequestNum = g.requestNum;
}
// Lets gtest print a Globs in a failure message; the brackets make leading or trailing blanks in a
// code visible.
std::ostream& operator<<(std::ostream& os, const Globs& g) {
  return os << "{FormType [" << qPrintable(g.formType) << "], Selected [" << qPrintable(g.selected)
            << "], ResultRequestNum [" << qPrintable(g.requestNum) << "]}";
}

// One opening of a result window: its name, what it was handed, and the globals while it
// was open.
struct Opening {
  QString window;
  QVariantMap args;
  // Filled by the recorder while the fake window runs, so it shows the globals as the opened
  // window saw them, not as the dispatch left them.
  Globs during;
};

// The structured result windows with the form types they register, as their profiles do.
const QList<std::pair<QString, QStringList>> kResultWindows{
    {"frmCongenitalAnomaly", {"3"}}, {"frm1stTriUS", {"5"}}, {"frmGynecologicUS", {"6"}}, {"frmHSSG", {"7"}},
    {"frmTwin", {"8"}}, {"frmTwinFirstTri", {"9"}}, {"frmBiophysicalScoring", {"10"}},
    {"frmFetoPlacentalDopplerVelocimetry", {"11"}}, {"frm2nd3rdTrimesterUS", {"13"}}, {"frmBPSDoppler", {"15"}},
    {"frmGynecologicWithColorFlow", {"16"}}, {"frmTVS", {"T"}}, {"frmObstetrics", {"O", "P"}},
    {"frmFetalAnomalies", {"F"}}, {"frmBiophysical", {"B"}}};

// A code, the window result entry and inquiry open for it, and the window the inquiry
// fallback opens when the database gives it as the request's format.
struct Case {
  // Codes are compared untrimmed and by case. "t", "5 " and " " match no structured window, so
  // they go to the free-text window. "T " goes to frmEntry from entry and inquiry, but to frmTVS
  // when the database gives it as the format. Codes 3 to 16 only open their window from entry or
  // inquiry; through the fallback they open frmEntry.
  QString code, window, fallbackWindow;
};
const QList<Case> kCases{
    {"3", "frmCongenitalAnomaly", "frmEntry"},
    {"5", "frm1stTriUS", "frmEntry"},
    {"6", "frmGynecologicUS", "frmEntry"},
    {"7", "frmHSSG", "frmEntry"},
    {"8", "frmTwin", "frmEntry"},
    {"9", "frmTwinFirstTri", "frmEntry"},
    {"10", "frmBiophysicalScoring", "frmEntry"},
    {"11", "frmFetoPlacentalDopplerVelocimetry", "frmEntry"},
    {"13", "frm2nd3rdTrimesterUS", "frmEntry"},
    {"15", "frmBPSDoppler", "frmEntry"},
    {"16", "frmGynecologicWithColorFlow", "frmEntry"},
    {"T", "frmTVS", "frmTVS"},
    {"O", "frmObstetrics", "frmObstetrics"},
    {"P", "frmObstetrics", "frmObstetrics"},
    {"F", "frmFetalAnomalies", "frmFetalAnomalies"},
    {"B", "frmBiophysical", "frmBiophysical"},
    {"t", "frmEntry", "frmEntry"},
    {"5 ", "frmEntry", "frmEntry"},
    {"T ", "frmEntry", "frmTVS"},
    {" ", "frmEntry", "frmEntry"},
    {"1", "frmEntry", "frmEntry"},
    {"12", "frmEntry", "frmEntry"},
    {"X9", "frmEntry", "frmEntry"},
};

class Dispatch : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // Each structured window is registered with the codes it takes. frmEntry is registered with
    // none, as the window codes without a structured window end up in.
    for (const auto& [w, codes] : kResultWindows) fake().addResultWindow(w, codes, recorder(w));
    fake().add(QStringLiteral("frmEntry"), {}, recorder(QStringLiteral("frmEntry")));
  }
  std::function<void(const QVariantMap&)> recorder(const QString& w) {
    // The snapshot is taken when the fake opener runs, that is, while the window would be open.
    return [this, w](const QVariantMap& args) { opened << Opening{w, args, now()}; };
  }
  // The pending-request search finds `requestNum` (emptying gstrFormType, as it does), or
  // is closed without a choice when `requestNum` is empty.
  void searchFinds(const QString& requestNum) {
    // "Valid" is false only for an empty number, which stands for the list closed without a
    // choice. The callback keeps the search's arguments and clears gstrFormType only on a find.
    fake().add(QStringLiteral("clsRequestSearch"),
               {{"Valid", !requestNum.isEmpty()}, {"RequestNum", requestNum}},
               [this, requestNum](const QVariantMap& args) {
                 searchArgs = args;
                 if (!requestNum.isEmpty()) Globals::gstrFormType.clear();
               });
  }
  // The result pickers hand back `requestNum` whose stored form type is `code`.
  void pickerGives(const QString& requestNum, const QString& code) {
    // The patient picker always succeeds; the results picker then returns `requestNum` and, as a
    // side effect, sets gstrSelectedFormType to `code`.
    fake().add(QStringLiteral("frmResultMaster"),
               {{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "AQUINO, LORNA DIAZ"}});
    fake().add(QStringLiteral("frmResultsFile"), {{"Valid", true}, {"ResultCode", requestNum}, {"FormType", code}},
               [code](const QVariantMap&) { Globals::gstrSelectedFormType = code; });
  }
  void formats(const QStringList& codes) {
    // All format rows are deleted first, so only `codes` are listed. [Format] is numbered 1, 2, 3
    // in the given order, and the format list shows the rows in that order. Bound parameters keep
    // blank and empty codes exactly as given.
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResultFormat;"));
    int order = 0;
    for (const QString& c : codes)
      db->conn->execute(db::Statement::sql(
          QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResultFormat (FormType, Description, [Format]) VALUES (?, ?, ?)"),
          {c, QStringLiteral("FORMAT ") + c, ++order}));
  }
  // In the format list: double-clicks the formats `codes` in turn, then closes the list.
  void chooserPicks(const QStringList& codes, std::source_location where = std::source_location::current()) {
    modal(QStringLiteral("frmResultFormat"), [this, codes](QDialog* d) {
      auto* w = static_cast<frmResultFormat*>(d);
      // Column 2 holds the descriptions ("FORMAT O"); column 1, searched below, holds the codes.
      chooserRows = columnTexts(w->ui->grdResultFormat, 2);
      for (const QString& c : codes) {
        const int row = rowWith(w->ui->grdResultFormat, 1, c);
        // EXPECT rather than ASSERT, so a missing code does not abort the modal callback. Row -1
        // is then clicked, and whatever opens shows in the test's checks.
        EXPECT_GE(row, 0) << "format " << qPrintable(c);
        w->ui->grdResultFormat->setCurrentCell(row, 2);
        emit w->ui->grdResultFormat->cellDoubleClicked(row, 2);
        // One snapshot per double-click, taken while the list is still open.
        afterEach << now();
      }
      // Closing returns Rejected, so any window that opened did so from the double-click alone,
      // not from the list's result.
      w->close();
      return int(QDialog::Rejected);
    }, where);
  }
  void examFormatIs(const QVariant& code) {
    // Sets the format of exam WC005 in department WC, the exam of request 35002. A null QVariant
    // stores NULL, and INSERT OR REPLACE lets each case overwrite the last.
    db->conn->execute(db::Statement::sql(
        QStringLiteral("INSERT OR REPLACE INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) "
                       "VALUES ('WC', 'WC005', ?)"),
        {code}));
  }
  static QVariantMap handed(const QString& window, const QString& number) {
    // The free-text window takes "RequestNum"; the structured windows take "ResultRequestNum".
    return {{window == QLatin1String("frmEntry") ? "RequestNum" : "ResultRequestNum", number}};
  }

  QList<Opening> opened;
  QVariantMap searchArgs;
  QStringList chooserRows;
  QList<Globs> afterEach;
};

// ---- Result entry ----

TEST_F(Dispatch, ResultEntryOpensTheWindowOfTheChosenFormat) {
  QStringList codes;
  for (const Case& c : kCases) codes << c.code;
  // The empty code is stored as a row like the others, and double-clicking it must still reach
  // frmEntry.
  codes << QString();  // an empty code in the list goes to the table: the free-text window
  formats(codes);
  QList<Case> cases = kCases;
  // The extra case has no fallback window, because only the inquiry table uses one.
  cases << Case{QString(), "frmEntry", {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(("code [" + c.code + "]").toStdString());
    opened.clear();
    afterEach.clear();
    set({QString(), QStringLiteral("PREV"), QStringLiteral("34999")});
    searchFinds(QStringLiteral("35002"));
    chooserPicks({c.code});
    shell::open(QStringLiteral("mnuResultFormatted"));

    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, c.window);
    EXPECT_EQ(opened[0].args, handed(c.window, QStringLiteral("35002")));
    // While the window is open, all three globals carry the chosen code and the request.
    EXPECT_EQ(opened[0].during, (Globs{c.code, c.code, QStringLiteral("35002")}));
    EXPECT_EQ(afterEach.value(0), (Globs{c.code, c.code, QStringLiteral("35002")})) << "the list keeps the code while open";
    // Afterwards only gstrFormType is emptied; the selected code and the request number stay.
    EXPECT_EQ(now(), (Globs{QString(), c.code, QStringLiteral("35002")}));
  }
  // The search was opened once per case with the same arguments, so one check after the loop is
  // enough.
  EXPECT_EQ(searchArgs, (QVariantMap{{"RevenueID", "WC"}, {"CancelMode", false}, {"Criteria", QString()}}));
}

TEST_F(Dispatch, ResultEntryAlwaysAsksForTheFormatAndListsItInOrder) {
  formats({QStringLiteral("O"), QStringLiteral("13"), QStringLiteral("T")});
  // The request carries a form type and the search had one pending: the list still opens.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET FormType = '13' WHERE RequestNum = 35003;"));
  set({QStringLiteral("13"), QString(), QString()});
  searchFinds(QStringLiteral("35003"));
  chooserPicks({QStringLiteral("O"), QStringLiteral("T")});
  shell::open(QStringLiteral("mnuResultFormatted"));

  // Listed by [Format] as inserted (1, 2, 3), not by code.
  EXPECT_EQ(chooserRows, (QStringList{"FORMAT O", "FORMAT 13", "FORMAT T"}));
  // Two double-clicks: two windows in turn, for the same request.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].window, QStringLiteral("frmObstetrics"));
  EXPECT_EQ(opened[1].window, QStringLiteral("frmTVS"));
  EXPECT_EQ(opened[1].args, handed("frmTVS", QStringLiteral("35003")));
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("T"), QStringLiteral("35003")}));
}

TEST_F(Dispatch, ClosingTheRequestListOrTheFormatListOpensNothing) {
  formats({QStringLiteral("O")});
  // The request list closed without a choice: no format list, no global changes.
  set({QString(), QStringLiteral("PREV"), QStringLiteral("34999")});
  // A search closed without a choice must not open the format list or touch the globals.
  searchFinds(QString());
  shell::open(QStringLiteral("mnuResultFormatted"));
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmResultFormat")));
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("PREV"), QStringLiteral("34999")}));

  // The format list closed without a double-click.
  searchFinds(QStringLiteral("35001"));
  chooserPicks({});
  shell::open(QStringLiteral("mnuResultFormatted"));
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmResultFormat")));
  EXPECT_TRUE(opened.isEmpty());
  // Even though nothing opened, the found request 35001 has already replaced 34999 in the request
  // global.
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("PREV"), QStringLiteral("35001")}));
}

TEST_F(Dispatch, ADoubleClickOnAnEmptyFormatListOpensNothing) {
  formats({});
  set({QString(), QStringLiteral("PREV"), QString()});
  searchFinds(QStringLiteral("35001"));
  modal(QStringLiteral("frmResultFormat"), [](QDialog* d) {
    auto* w = static_cast<frmResultFormat*>(d);
    EXPECT_EQ(ui::listgrid::dataRows(w->ui->grdResultFormat), 0);
    // The handler is called directly, since an empty grid has no cell to double-click.
    w->grdResultFormat_DblClick();
    return int(QDialog::Rejected);
  });
  shell::open(QStringLiteral("mnuResultFormatted"));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("PREV"), QStringLiteral("35001")}));
}

TEST_F(Dispatch, OpenResultFormTakesAPendingCodeAndTrimsOnlyToTestForBlank) {
  formats({QStringLiteral("O")});
  Globals::gstrFormType = QStringLiteral("13");
  // A pending code skips the format list and is emptied once the window has been opened.
  shell::open(QStringLiteral("OpenResultForm"), {{"RequestNum", "35003"}});
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmResultFormat")));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].window, QStringLiteral("frm2nd3rdTrimesterUS"));
  EXPECT_EQ(opened[0].args, handed("frm2nd3rdTrimesterUS", QStringLiteral("35003")));
  EXPECT_EQ(Globals::gstrFormType, QString());

  // "13 " is a code (untrimmed: not in the table); a single blank is no code: the list.
  opened.clear();
  // Trailing blanks count for matching: "13 " is not "13", so it goes to the free-text window.
  // Trimming only decides whether a code is blank, and a blank code shows the list.
  Globals::gstrFormType = QStringLiteral("13 ");
  shell::open(QStringLiteral("OpenResultForm"), {{"RequestNum", "35003"}});
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].window, QStringLiteral("frmEntry"));
  Globals::gstrFormType = QStringLiteral(" ");
  shell::open(QStringLiteral("OpenResultForm"), {{"RequestNum", "35003"}});
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmResultFormat")));
  EXPECT_EQ(Globals::gstrFormType, QString());
}

// ---- Inquiry ----

TEST_F(Dispatch, InquiryOpensTheWindowOfTheStoredFormType) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(("code [" + c.code + "]").toStdString());
    opened.clear();
    set({QStringLiteral("STALE"), QStringLiteral("PREV"), QStringLiteral("34999")});
    pickerGives(QStringLiteral("35001"), c.code);
    shell::open(QStringLiteral("RetrieveResult"));

    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, c.window);
    EXPECT_EQ(opened[0].args, handed(c.window, QStringLiteral("35001")));
    // Inquiry sets both form-type globals to the picked code but leaves gstrResultRequestNum at
    // 34999.
    EXPECT_EQ(opened[0].during, (Globs{c.code, c.code, QStringLiteral("34999")}));
    EXPECT_EQ(now(), (Globs{QString(), c.code, QStringLiteral("34999")}));
  }
  // With a code from the picker, the database format procedure is never called.
  EXPECT_TRUE(db->rec->matching(QStringLiteral("spRadio_GetResultFormat")).isEmpty());
}

TEST_F(Dispatch, InquiryWithoutAStoredFormTypeUsesTheReducedTable) {
  QList<std::pair<QVariant, QString>> cases;
  for (const Case& c : kCases) cases << std::pair<QVariant, QString>{c.code, c.fallbackWindow};
  cases << std::pair<QVariant, QString>{QString(), "frmEntry"} << std::pair<QVariant, QString>{QVariant(), "frmEntry"};
  for (const auto& [dbCode, window] : cases) {
    SCOPED_TRACE(("database format [" + dbCode.toString() + "]").toStdString());
    opened.clear();
    db->rec->clear();
    examFormatIs(dbCode);
    set({QString(), QStringLiteral("PREV"), QStringLiteral("34999")});
    // The picked number comes back with blanks around it: the look-up trims it, the window
    // gets it as it came.
    pickerGives(QStringLiteral(" 35002 "), QString());
    shell::open(QStringLiteral("RetrieveResult"));

    const auto calls = db->rec->matching(QStringLiteral("spRadio_GetResultFormat"));
    ASSERT_EQ(calls.size(), 1);
    // The procedure gets "US" and the trimmed number, whatever format is stored.
    EXPECT_EQ(calls[0].values(), (QVariantList{"US", "35002"}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, window);
    EXPECT_EQ(opened[0].args, handed(window, QStringLiteral(" 35002 ")));
    // During a fallback opening only gstrFormType carries the database code; the selected code
    // stays empty, as the picker gave it.
    EXPECT_EQ(opened[0].during, (Globs{dbCode.toString(), QString(), QStringLiteral("34999")}));
    EXPECT_EQ(now(), (Globs{QString(), QString(), QStringLiteral("34999")}));
  }
}

TEST_F(Dispatch, InquiryEndsQuietlyWithoutAChoiceOrAFormatRow) {
  // The patient picker closed without a choice.
  fake().add(QStringLiteral("frmResultMaster"), {{"Valid", false}});
  set({QStringLiteral("STALE"), QStringLiteral("PREV"), QString()});
  shell::open(QStringLiteral("RetrieveResult"));
  EXPECT_TRUE(opened.isEmpty());
  // Even with no choice made, the stale pending code is cleared while the selected code stays.
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("PREV"), QString()}));

  // A request the database has no row for: the fallback opens nothing and says nothing.
  pickerGives(QStringLiteral("99999"), QString());
  shell::open(QStringLiteral("RetrieveResult"));
  // The look-up for 99999 is made, returns no row, and ends without a window or a message.
  EXPECT_EQ(db->rec->matching(QStringLiteral("spRadio_GetResultFormat")).size(), 1);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(now(), (Globs{QString(), QString(), QString()}));
}

// ---- Windows not built, failing windows, the free-text menu, the main window ----

TEST_F(Dispatch, ACodeNoRegisteredWindowTakesGoesToTheFreeTextWindowOrNowhere) {
  // No structured window takes "8" any more: the free-text window does.
  shell::unregisterOpener(QStringLiteral("frmTwin"));
  // Unregistering frmTwin leaves code "8" without a taker, so it falls to frmEntry.
  pickerGives(QStringLiteral("35001"), QStringLiteral("8"));
  shell::open(QStringLiteral("RetrieveResult"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].window, QStringLiteral("frmEntry"));
  EXPECT_EQ(opened[0].args, handed("frmEntry", QStringLiteral("35001")));

  // Without the free-text window either, nothing opens.
  opened.clear();
  shell::unregisterOpener(QStringLiteral("frmEntry"));
  shell::open(QStringLiteral("RetrieveResult"));
  EXPECT_TRUE(opened.isEmpty());
  // With neither window registered, nothing opens, yet the pending code is still cleared.
  EXPECT_EQ(now(), (Globs{QString(), QStringLiteral("8"), QString()}));

  // A window that fails while open still leaves no code pending.
  shell::registerResultWindow(QStringLiteral("frmTwin"), {QStringLiteral("8")}, [](const QVariantMap&) -> QVariant {
    throw db::DbError(QStringLiteral("the result could not be read"));
  });
  // The exception reaches the caller of shell::open, and gstrFormType is still emptied.
  EXPECT_THROW(shell::open(QStringLiteral("RetrieveResult")), db::DbError);
  EXPECT_EQ(Globals::gstrFormType, QString());
  // Removed again so that TearDown is not left with the throwing opener.
  shell::unregisterOpener(QStringLiteral("frmTwin"));
}

TEST_F(Dispatch, TheMainWindowReachesTheRoadThroughTheRegistry) {
  formats({QStringLiteral("16")});
  searchFinds(QStringLiteral("35004"));
  chooserPicks({QStringLiteral("16")});
  frmMain& m = frmMain::instance();
  // The entry button is found by its command name and enabled, since the signed-in user's rights
  // might leave it disabled.
  auto* button = qobject_cast<QAbstractButton*>(UserRights::command(m, QStringLiteral("btnResultEntry")));
  ASSERT_NE(button, nullptr);
  UserRights::setEnabled(button, true);
  button->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].window, QStringLiteral("frmGynecologicWithColorFlow"));

  pickerGives(QStringLiteral("35001"), QStringLiteral("O"));
  // The main window's handlers go through the same registry entries that shell::open reaches.
  m.RetrieveResult();
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1].window, QStringLiteral("frmObstetrics"));

  m.mnuResultFree();
  ASSERT_EQ(opened.size(), 3);
  EXPECT_EQ(opened[2].window, QStringLiteral("frmEntry"));
  EXPECT_TRUE(opened[2].args.isEmpty()) << "the free-text menu hands over no request";
}

}  // namespace
