#pragma once
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "films/Registration.h"
#include "platform/report/frmReport.h"
#include "resultforms/template/ResultForm.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "shell/UserRights.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/WindowDriver.h"
#include "ui_frmResultMaster.h"
#include "ui_frmResultsFile.h"

// Works a result form the way a user does: the window shown and active, keys typed into
// whatever has the focus, buttons clicked.
namespace rf_test {

using testing_support::focused;
using testing_support::press;
using testing_support::showActive;
using testing_support::type;

inline QString name(QWidget* w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// The text of the report a preview window shows, the "fi" and "fl" its PDF draws as one glyph
// each read as their letters.
inline QString reportText(QDialog* preview) {
  QString pdf = testing_support::pdfText(*static_cast<frmReport*>(preview)->crvReport->document());
  return pdf.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
}

// The control that has the focus, named as the window names it (not a part of it).
inline QString focusName() {
  QWidget* w = focused();
  while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))) w = w->parentWidget();
  return name(w);
}

// Whether Save, Save/Verify, Save/Print and Print/Verify are enabled, in that order.
inline QList<bool> saveButtons(const resultforms::ResultForm& f) {
  return {f.cmdSave->isEnabled(), f.cmdSaveVerify->isEnabled(), f.cmdPrint->isEnabled(), f.cmdPrintVerify->isEnabled()};
}

// Opens the window `className` for `number` through the opener registry, as the result road
// does, with `fn` working the shown window; the test fails at the caller's line when the
// window never opened. Returns when the window has closed (or `fn` is done with it: a window
// the test left open is closed, as the user would at the end).
inline void openResultForm(testing_support::UiScript& script, const QString& className, const QString& number,
                           const std::function<void(resultforms::ResultForm&)>& fn,
                           std::source_location where = std::source_location::current()) {
  script.drive(
      className,
      [&](QDialog* d) {
        auto* form = static_cast<resultforms::ResultForm*>(d);
        showActive(form);
        fn(*form);
        if (form->isLoaded()) {
          form->txtSname->clear();
          form->unload();
        }
        return d->result();
      },
      [&] { shell::open(className, {{QStringLiteral("ResultRequestNum"), number}}); }, where);
}

// A user's walk through a form's table: each step a key pressed where the focus is (or,
// without a key, the control `to` chosen with the mouse), and where the focus lands, on which
// page.
inline QString boxName(int i) { return QStringLiteral("txtResult_%1").arg(i); }
struct WalkStep {
  int key;  // Qt::Key; 0: the control is chosen directly
  QString to;
  int page;
};
inline QVector<WalkStep> enterThrough(std::initializer_list<int> boxes, int page) {
  QVector<WalkStep> out;
  for (int b : boxes) out << WalkStep{Qt::Key_Return, boxName(b), page};
  return out;
}
inline QVector<WalkStep> enterRange(int from, int to, int page) {
  QVector<WalkStep> out;
  for (int b = from; b <= to; ++b) out << WalkStep{Qt::Key_Return, boxName(b), page};
  return out;
}

// What a walk types into a control: "v" and its index into a result box, `remarks` and
// `impression` into the two editors, nothing elsewhere.
inline QString walkText(const QString& control, const QString& remarks, const QString& impression) {
  if (control.startsWith(QStringLiteral("txtResult_"))) return QStringLiteral("v") + control.mid(10);
  if (control == QStringLiteral("rtfRemarks")) return remarks;
  if (control == QStringLiteral("rtfDiagnosis")) return impression;
  return {};
}

// Shows the page of `w` and gives it the focus, as a click on the page's tab and then on the
// control does.
inline void clickInto(resultforms::ResultForm& f, QWidget* w) {
  if (const int page = f.pageOf(w); page >= 0) f.tabResult->setCurrentIndex(page);
  w->setFocus();
}

// Takes the steps from where the focus is; after each, the focus must stand on its control and
// its page must show, and `reached` works the control (types into it, ticks it).
inline void walkTable(resultforms::ResultForm& f, const QVector<WalkStep>& steps,
                      const std::function<void(const WalkStep&)>& reached) {
  for (const WalkStep& s : steps) {
    if (s.key) {
      press(Qt::Key(s.key));
    } else {
      QWidget* chosen = f.findChild<QWidget*>(s.to);
      ASSERT_NE(chosen, nullptr) << s.to.toStdString();
      clickInto(f, chosen);
    }
    ASSERT_EQ(focusName(), s.to) << "after " << s.to.toStdString();
    EXPECT_EQ(f.tabResult->currentIndex(), s.page) << s.to.toStdString();
    reached(s);
  }
}

// The dates of a form that shows them in the row of the tabs: "Result Date :" with its picker
// and "Exam Date :" with its picker stand level with the tabs, right of the last tab's caption,
// the pickers in the tab control's right half, nothing of the window over them; they are the
// first page's and are seen only while it is selected.
inline void expectDatesInTheRowOfTheTabs(resultforms::ResultForm& f) {
  QTabWidget* tabs = f.tabResult;
  QTabBar* bar = tabs->tabBar();
  tabs->setCurrentIndex(0);
  const QRect row(bar->mapTo(tabs, QPoint()), bar->size());
  const int captionsEnd = bar->mapTo(tabs, bar->tabRect(bar->count() - 1).topRight()).x();
  QList<QWidget*> dates{f.dtpResultDate, f.dtpExamDate};
  for (QLabel* l : tabs->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Result Date :") || l->text() == QStringLiteral("Exam Date :")) dates << l;
  ASSERT_EQ(dates.size(), 4);
  auto nameOf = [](QWidget* w) {
    return (w->objectName().isEmpty() ? w->property("text").toString() : w->objectName()).toStdString();
  };
  for (QWidget* w : dates) {
    const std::string what = nameOf(w);
    const QRect r(w->mapTo(tabs, QPoint()), w->size());
    EXPECT_TRUE(w->isVisible()) << what;
    EXPECT_GE(r.top(), row.top()) << what << ": above the row of the tabs";
    EXPECT_LE(r.bottom(), row.bottom()) << what << ": below the row of the tabs";
    EXPECT_GT(r.left(), captionsEnd) << what << ": over the tab captions";
    EXPECT_LE(r.right(), tabs->rect().right()) << what;
    QWidget* onTop = f.childAt(w->mapTo(&f, w->rect().center()));
    EXPECT_TRUE(onTop == w || w->isAncestorOf(onTop)) << what << ": under " << name(onTop).toStdString();
  }
  for (QDateTimeEdit* d : {f.dtpResultDate, f.dtpExamDate}) {
    EXPECT_GE(d->mapTo(tabs, d->rect().center()).x(), tabs->width() / 2) << name(d).toStdString();
    EXPECT_EQ(f.pageOf(d), 0) << name(d).toStdString();
  }
  EXPECT_LT(f.dtpResultDate->mapTo(tabs, QPoint()).x(), f.dtpExamDate->mapTo(tabs, QPoint()).x());
  for (int page = 1; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    for (QWidget* w : dates)
      EXPECT_FALSE(w->isVisible()) << nameOf(w) << " shown on page " << page;
  }
  tabs->setCurrentIndex(0);
  for (QWidget* w : dates) EXPECT_TRUE(w->isVisible()) << nameOf(w);
}

// The signed-in user holds the right to verify results (the verification list's), as the
// department's sonologists do: Save/Verify and Print/Verify work for her.
inline void holdTheVerificationRight() { UserRights::setHeld({QStringLiteral("6")}); }

// A state of the application and a small department: one admitted patient with a request
// and its history, an out-patient with a mammography request, a file-number owner, the
// doctors and the department's readers.
class ResultFormTest : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    holdTheVerificationRight();
    Globals::gobjTarnel->RevenueID = QStringLiteral("WC");
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    Globals::gstrDefaultRadCode = QStringLiteral("D002");
    Globals::gstrDefaultRadName = QStringLiteral("CARLOS AQUINO MENDOZA");
    Globals::gstrFormType = QStringLiteral("O");
    Globals::gstrSelectedFormType = QStringLiteral("O");
    clock = QDateTime(QDate(2026, 12, 12), QTime(15, 30, 0));
    resultforms::ResultForm::setClock([this] { return clock; });
    films::registerOpeners();
    db->sql(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus,"
        "  HouseStreet, Barangay, Town, Province) VALUES"
        "  ('H100', 'DELA CRUZ', 'MARIA', 'SANTOS', '1990-03-01', 'F', '2', '', '', 'DALVORO CITY', 'METRO MANILA'),"
        "  ('H200', 'SORIANO', 'ANNE', '', NULL, 'f', '7', '12 Luna St.', '', '', '');"
        "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, RoomID) VALUES"
        "  ('2600107', 'H100', '2026-12-09 08:30:00', '301');"
        "INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES"
        "  ('2600107', 'G2P1, PREGNANCY UTERINE 32 WEEKS');"
        "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES"
        "  ('D001', 'SANTIAGO', 'ELENA', 'RAMOS'), ('D002', 'MENDOZA', 'CARLOS', 'AQUINO'),"
        "  ('D004', 'FERNANDEZ', 'RICARDO', '');"
        "INSERT INTO RADIOLOGY..tbULSonologist (DoctorID) VALUES ('D001'), ('D002');"
        "INSERT INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES ('US01', 'U'), ('MG01', 'H');"
        "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description,"
        "  TransDate, RequestDocID, RequestDocName, RoomID, Status, FileNum) VALUES"
        "  (40, 'H100', '2600107', 'C0700W', 'WC', 'US01', 'OB ULTRASOUND', '2026-11-02 09:00:00', 'D004', '', '301', 'R',"
        "   'F-1001'),"
        "  (41, 'H100', '2600107', 'C0815W', 'WC', 'US01', 'OB ULTRASOUND', '2026-12-12 14:05:00', 'D004', '', '301', 'P',"
        "   ''),"
        "  (42, 'H200', 'O-55', 'C0816W', 'WC', 'MG01', 'MAMMOGRAPHY', NULL, '0', 'LUZ MARASIGAN', '', 'P', 'F-0042');"
        "INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum)"
        "  VALUES ('WC', 'H100', 'F-1001', 'DELA CRUZ', 'MARIA', 'SANTOS', 3),"
        "         ('XM', 'H200', 'M-77', 'SORIANO', 'ANNE', '', 1),"
        "         ('WC', 'H300', 'F-2002', 'REYES', 'ANA', 'LIM', 41);"));
    db->rec->clear();
  }

  void TearDown() override {
    UserRights::setHeld({});
    resultforms::ResultForm::setClock(nullptr);
    ShellTest::TearDown();
  }

  // Opens the window `className` for `number` and works it with `fn` (openResultForm).
  void open(const QString& className, const QString& number, const std::function<void(resultforms::ResultForm&)>& fn,
            std::source_location where = std::source_location::current()) {
    openResultForm(*script, className, number, fn, where);
  }

  // Opens it as the road does: the form type it is opened with (empty for an older form that
  // no form type opens) set while it is open, and chosen on the road.
  void openAs(const QString& className, const QString& formType, const QString& number,
              const std::function<void(resultforms::ResultForm&)>& fn,
              std::source_location where = std::source_location::current()) {
    Globals::gstrFormType = formType;
    Globals::gstrSelectedFormType = formType;
    open(className, number, fn, where);
  }

  // The 16 first values of a save of request 41 with the sonologist D002, its first value
  // (the form type, or the fixed text of the form's set) given.
  QVariantList saveHead(const QString& firstValue) const {
    return {firstValue, QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("41"),
            QStringLiteral("US01"), QStringLiteral("D004"), QStringLiteral("D002"), QString(),
            QStringLiteral("CARLOS AQUINO MENDOZA"), QString(), clock, clock.date(), clock.date(),
            QDateTime(QDate(2026, 12, 12), QTime(14, 5)), QString(), QStringLiteral("1003")};
  }

  // The statements sent whose text contains `part`.
  QList<db::Statement> sent(const QString& part) const { return db->rec->matching(part); }

  // For the F1 patient picker: a patient VILLAR whose hospital number "41" is also the number
  // of another patient's request, with a result of her own (request 43 of examination `exam`)
  // with the interpretation `interpretation`, whose first box holds `firstBox` and box `box`
  // (1 for R001 ...) holds `value`.
  void addPatientNumberedLikeARequest(const QString& exam, const QString& interpretation, const QString& firstBox,
                                      int box, const QString& value) {
    db->sql(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, CivilStatus) VALUES"
        "  ('41', 'VILLAR', 'CLARA', 'UY', 'F', '1');"
        "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, FormType, Family, Kind, RadCode, RadName,"
        "  ResultDate) VALUES (43, '41', 'O-77', '', 'OB', 'O', 'D001', 'ELENA R. SANTIAGO', '2026-12-10 11:00:00');"));
    db->query(QStringLiteral(
                  "INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description,"
                  "  TransDate, RequestDocID, RequestDocName, RoomID, Status) VALUES"
                  "  (43, '41', 'O-77', 'C0900W', 'WC', 'US01', ?, '2026-12-10 10:00:00', 'D004', '', '', 'R')"),
              {exam});
    db->query(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET Result = ?, R001 = ?, %1 = ? WHERE RequestNum = 43")
                  .arg(QStringLiteral("R%1").arg(box, 3, 10, QLatin1Char('0'))),
              {interpretation, firstBox, value});
  }
  // The patient list of the F1 picker: finds her by "VILL" and takes her.
  static int takeVillarFromThePatientList(QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    w->ui->txtSearch->setText(QStringLiteral("VILL"));
    w->Search();
    const QTableWidgetItem* patient = w->ui->grdTable->item(0, 1);
    EXPECT_TRUE(patient && patient->text() == QStringLiteral("41"));
    w->ui->grdTable->setCurrentCell(0, 2);
    w->ui->cmdSelect->click();
    return d->result();
  }
  // Her results: request 43 listed first and taken.
  static int takeHerResult43(QDialog* d) {
    auto* w = static_cast<frmResultsFile*>(d);
    const QTableWidgetItem* result = w->ui->grdTable->item(0, 1);
    EXPECT_TRUE(result && result->text() == QStringLiteral("43"));
    w->ui->grdTable->setCurrentCell(0, 2);
    w->ui->cmdSelect->click();
    return d->result();
  }
  // The F1 road in the order sent: the patient list first, the request search that follows last.
  void expectThePatientListFirstAndTheRequestSearchLast() const {
    const QStringList order =
        sentTexts().filter(QRegularExpression(QStringLiteral("ResultMaster|ResultFile|LoadRequest|SearchRequest")));
    ASSERT_GE(order.size(), 4);
    EXPECT_TRUE(order[0].contains(QStringLiteral("spOB_ResultMaster")));
    EXPECT_TRUE(order.last().contains(QStringLiteral("spOB_SearchRequest")));  // the search follows
  }
  // The values of the one statement sent whose text contains `part` (the test fails when there
  // is not exactly one).
  QVariantList onlyValuesOf(const QString& part) const {
    const auto sentTo = sent(part);
    EXPECT_EQ(sentTo.size(), 1) << part.toStdString();
    return sentTo.size() == 1 ? sentTo[0].values() : QVariantList();
  }
  QStringList sentTexts() const {
    QStringList out;
    for (const db::Statement& s : db->rec->statements()) out << s.text();
    return out;
  }

  QDateTime clock;
};

}  // namespace rf_test
