#pragma once
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "components/search/PickList.h"
#include "platform/report/Document.h"
#include "platform/report/frmReport.h"
#include "results/clsRequestSearch.h"
#include "results/road/frmEntry.h"
#include "results/road/frmRetrieve.h"
#include "tests/resultroad/RoadFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/WindowDriver.h"
#include "ui_frmEntry.h"
#include "ui_frmRetrieve.h"

namespace freetext_test {

using testing_support::showActive;

// Beside the result road's patients and requests (RoadFixture.h): the radiologist CARLOS
// AQUINO MENDOZA (D002) with his title, a co-radiologist without one (D006), BAUTISTA's
// address, telephone and admitting diagnosis (request 35004 is pending), another patient's
// file number F-2002, the employees who type and verify, the result formats, and coded
// interpretations of the list the window asks for (XR, IXM) and of another department.
inline const char* kFreeTextFixture = R"SQL(
UPDATE BUILD_FILE..tbCoDoctor SET Title = 'M.D., FPCR' WHERE DoctorID = 'D002';
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES
  ('D006', 'SALVADOR', 'MIGUEL', 'CRUZ', NULL);
UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '8 O''Donnell St.', Barangay = '', Town = 'DALVORO CITY', Province = '',
       ZipCode = '', TelNum = '555-0101' WHERE HospNum = '100003';
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('2600103', 'MYOMA UTERI');
INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum) VALUES
  ('WC', '100009', 'F-2002', 'REYES', 'ANA', 'LIM', 9);
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial) VALUES
  ('9001', 'TESTER', 'TINA', 'MAE', 'TST'), ('1001', 'REYES', 'MARIA', 'SANTOS', 'MSR'),
  ('1003', 'DELA PAZ', 'JOSEFINA', 'MANALO', 'JMD');
INSERT INTO RADIOLOGY..tbRadioResultFormat (FormType, Description, [Format]) VALUES
  ('O', 'OBSTETRIC ULTRASOUND', 1), ('1', 'FREE TEXT RESULT', 2);
INSERT INTO RADIOLOGY..tbOBInterpretation (Code, RevenueID, Description, SectionID, Interpretation) VALUES
  ('NUT', 'XR', 'NORMAL UTERUS', 'IXM', 'THE UTERUS IS NORMAL.' || char(236) || char(10) || ' IT''S ANTEVERTED.' || char(10)),
  ('WCX', 'WC', 'ANOTHER LIST', 'IXM', 'NOT OFFERED');
)SQL";

// What a preview showed.
struct Preview {
  int shown = 0;
  QString caption, text, pdf;
};

class FreeTextTest : public road_test::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    db->sql(QString::fromUtf8(kFreeTextFixture));
    registerRequestSearchOpener();
    Globals::gstrCompany = QStringLiteral("SAN ISIDRO MEDICAL CENTER");
    Globals::gstrAddress = QStringLiteral("1200 Rizal Avenue, Dalvoro City");
    Globals::gstrTitle = QStringLiteral("Department of Radiology");
    Globals::gstrDefaultRadCode = QStringLiteral("D002");
    Globals::gstrDefaultRadName = QStringLiteral("CARLOS AQUINO MENDOZA");
    Globals::gstrSelectedFormType = QStringLiteral("1");
    Globals::gobjTarnel->RevenueID = QStringLiteral("WC");
    db->rec->clear();
  }

  // Runs `action`, which must open the window `name` of class W; `fn` works it, shown and
  // active (the test fails here when it never opened). A window the test left open is closed
  // afterwards, as the user would.
  template <class W>
  void work(const QString& name, const std::function<void()>& action, const std::function<void(W&)>& fn,
            std::source_location where = std::source_location::current()) {
    script->drive(
        name,
        [&](QDialog* d) {
          auto& w = static_cast<W&>(*d);
          showActive(&w);
          fn(w);
          closeIfOpen(w);
          return d->result();
        },
        action, where);
  }
  static void closeIfOpen(frmEntry& w) {
    if (!w.isLoaded()) return;
    w.ui->txtSname->setReadOnly(false);
    w.ui->txtSname->clear();  // nothing to abandon
    w.unload();
  }
  static void closeIfOpen(frmRetrieve& w) {
    if (w.isLoaded()) w.unload();
  }

  // The free-text window through the registry as "Free Typing Result " opens it; with a
  // `requestNum` the user then finds that request by typing its number into the last-name box.
  void openEntry(const QString& requestNum, const std::function<void(frmEntry&)>& fn,
                 std::source_location where = std::source_location::current()) {
    work<frmEntry>(
        QStringLiteral("frmEntry"), [&] { openWith(QStringLiteral("frmEntry"), QString()); },
        [&](frmEntry& w) {
          if (!requestNum.isEmpty()) {
            findRequest(w, requestNum);
            EXPECT_TRUE(w.requestLoaded()) << "request " << qPrintable(requestNum);
            if (!w.requestLoaded()) return;
          }
          fn(w);
        },
        where);
  }
  // Types `text` into the last-name box and presses Enter: the request search.
  static void findRequest(frmEntry& w, const QString& text) {
    w.ui->txtSname->setFocus();
    w.ui->txtSname->selectAll();
    testing_support::type(text);
    testing_support::press(Qt::Key_Return);
  }
  void openRetrieve(const QString& requestNum, const std::function<void(frmRetrieve&)>& fn,
                    std::source_location where = std::source_location::current()) {
    work<frmRetrieve>(QStringLiteral("frmRetrieve"), [&] { openWith(QStringLiteral("frmRetrieve"), requestNum); }, fn,
                      where);
  }
  static void openWith(const QString& window, const QString& requestNum) {
    if (requestNum.isNull()) shell::open(window);
    else shell::open(window, {{QStringLiteral("RequestNum"), requestNum}});
  }

  // Every preview from now on is recorded in `p`.
  void recordPreviews(Preview& p) {
    script->allowModal(QStringLiteral("frmReport"), [&p](QDialog* d) {
      auto* r = static_cast<frmReport*>(d);
      ++p.shown;
      p.caption = r->windowTitle();
      p.text = r->crvReport->document()->text();
      // Ligatures ("fi" in "Verified") read back as their letters.
      p.pdf = testing_support::pdfText(*r->crvReport->document()).normalized(QString::NormalizationForm_KC);
      return int(QDialog::Accepted);
    });
  }

  // The statements sent whose text contains `part`.
  QList<db::Statement> sent(const QString& part) const { return db->rec->matching(part); }
  // The procedure names and SQL texts sent, in order.
  QStringList sentTexts() const {
    QStringList out;
    for (const db::Statement& s : db->rec->statements()) out << s.text();
    return out;
  }
  // Columns of the stored result of `requestNum`, joined by "|" ("" without a row).
  QString stored(int requestNum, const QString& columns) {
    QStringList parts;
    for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("ifnull(%1, '')").arg(c.trimmed());
    return db->scalar(QStringLiteral("SELECT %1 FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?")
                          .arg(parts.join(QStringLiteral(" || '|' || "))),
                      {requestNum});
  }
};

// Alt and `key` where the focus is, as a user presses them. The button whose letter it is
// clicks itself a moment later (its press is animated): the events run until then.
inline void pressAlt(Qt::Key key) {
  testing_support::press(key, Qt::AltModifier);
  QTest::qWait(300);
}

// Today as the windows show a date.
inline QString today() { return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")); }

// The text of `w`'s interpretation box.
inline QString interpretation(const frmEntry& w) { return w.ui->txtInterpret->toPlainText(); }

// Whether Save, Save/Print and Verify/Print are enabled, as "SPV" with "-" for a disabled one.
inline QString committing(const frmEntry& w) {
  return QString(w.ui->cmdSave->isEnabled() ? QLatin1Char('S') : QLatin1Char('-')) +
         (w.ui->cmdPrint->isEnabled() ? QLatin1Char('P') : QLatin1Char('-')) +
         (w.ui->cmdVerifyPrint->isEnabled() ? QLatin1Char('V') : QLatin1Char('-'));
}

// Picks the row `row` of the record search component's list once it shows, after typing
// `search` into it when given; `listed` receives the first column of the rows it showed.
inline std::function<int(QDialog*)> pickFromList(int row, const QString& search = {}, QStringList* listed = nullptr) {
  return [=](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    if (!search.isNull()) list->search(search);
    if (listed)
      for (int r = 0; r < list->rowCount(); ++r) *listed << list->grdList->item(r, 0)->text();
    list->pick(row);
    return d->result();
  };
}

}  // namespace freetext_test
