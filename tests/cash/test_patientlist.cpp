#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <cstdlib>

#include "cash/assessment/clsAssessInfo.h"
#include "platform/ui/LazyRows.h"
#include "shell/Globals.h"
#include "tests/cash/AssessmentFixture.h"
#include "tests/support/ReadToEnd.h"

using namespace testing_support;
using cash::assessment::clsAssessInfo;
using cash::assessment::frmPatientList;
using cash::assessment::gAssessInfo;

namespace {

class PatientLookUp : public AssessmentTest {
 protected:
  // Shows the picker for `option` and `search`, lets `work` use it, and closes it with Exit
  // when `work` has not closed it.
  void showList(int option, const QString& search, const std::function<void(frmPatientList&)>& work,
                std::source_location where = std::source_location::current()) {
    frmPatientList& list = frmPatientList::instance();
    list.ListOption = option;
    list.SearchString = search;
    script->drive(
        QStringLiteral("frmPatientList"), shownActive<frmPatientList>([&](frmPatientList& w) {
          work(w);
          if (w.isLoaded()) w.ui->cmdCancel->click();
        }),
        [&] { list.showModal(); }, where);
  }
  static QStringList column(const frmPatientList& w, int c) {
    QStringList out;
    for (int r = 1; r < w.ui->flexMSHList->rows(); ++r) out << w.ui->flexMSHList->textMatrix(r, c);
    return out;
  }
};

TEST_F(PatientLookUp, OnePatientByNumberAndTheRoomClassOfAnAdmission) {
  const struct {
    int option;
    const char* text;
    bool found;
    const char* idNumber;
    const char* hospNumber;
    const char* lastName;
    const char* roomClass;
  } cases[] = {
      {clsAssessInfo::kWalkIn, "W1002", true, "CASH", "W1002", "OCAMPO", ""},
      {clsAssessInfo::kConfined, "2600103", true, "2600103", "100004", "DOMINGO", "D"},
      {clsAssessInfo::kConfined, "100001", true, "2600101", "100001", "AQUINO", "A"},
      {clsAssessInfo::kOutPatients, "O2600501", true, "O2600501", "100003", "CASTILLO", ""},
      // Found nothing: everything stays as the look-up before left it.
      {clsAssessInfo::kOutPatients, "2600103", false, "O2600501", "100003", "CASTILLO", ""},
      {clsAssessInfo::kConfined, "AQUINO", false, "O2600501", "100003", "CASTILLO", ""},
      {clsAssessInfo::kWalkIn, "", false, "O2600501", "100003", "CASTILLO", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Globals::gstrRoomClassID = QStringLiteral("untouched");
    if (c.found) Globals::gstrRoomClassID.clear();
    EXPECT_EQ(gAssessInfo().PatientInformationFound(c.option, clsAssessInfo::kSingle, QLatin1String(c.text)), c.found);
    EXPECT_EQ(gAssessInfo().IdNumber, QLatin1String(c.idNumber));
    EXPECT_EQ(gAssessInfo().HospNumber, QLatin1String(c.hospNumber));
    EXPECT_EQ(gAssessInfo().LastName, QLatin1String(c.lastName));
    EXPECT_EQ(Globals::gstrRoomClassID, c.found ? QLatin1String(c.roomClass) : QLatin1String("untouched"));
  }
  db->rec->clear();
  gAssessInfo().PatientInformationFound(clsAssessInfo::kOutPatients, clsAssessInfo::kSingle, QStringLiteral("ABC"));
  const auto sent = calls(QStringLiteral("Radiology..spMRI_CashAssessmentInfo"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(texts(sent[0]), (QStringList{"4", "2", "ABC"}));
}

TEST_F(PatientLookUp, TheListSearchesAsTheUserTypes) {
  showList(clsAssessInfo::kWalkIn, QString(), [&](frmPatientList& w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patient List ( IN-PATIENT )"));
    EXPECT_EQ(column(w, 1), (QStringList{"W1001", "W1002", "W1003"})) << "an empty search lists every walk-in";
    EXPECT_EQ(w.ui->flexMSHList->textMatrix(0, 0), QStringLiteral("Admission No. "));
    // The five headings stand at the left, as the header shows them.
    const QAbstractItemModel* heads = w.ui->flexMSHList->model();
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(Qt::Alignment(heads->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                Qt::AlignLeft)
          << c;
    EXPECT_EQ(w.ui->flexMSHList->colWidth(0), ui::tw(1292) * 15) << "a sixth of 7755 twips";
    EXPECT_EQ(w.ui->flexMSHList->colWidth(2), ui::tw(1392) * 15);
    EXPECT_EQ(w.ui->flexMSHList->colWidth(6), ui::tw(2292) * 15);
    EXPECT_TRUE(w.ui->chkAuto->isChecked());
    EXPECT_FALSE(w.ui->cmdSearch->isEnabled());
    EXPECT_TRUE(w.ui->cmdAddWalkIn->isEnabled());

    typeInto(w.ui->txtSearch, QStringLiteral("oc"));
    EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("OC"));
    EXPECT_EQ(column(w, 2), QStringList{"OCAMPO"});
    typeInto(w.ui->txtSearch, QStringLiteral("x"));
    EXPECT_EQ(w.ui->flexMSHList->rows(), 1) << "nothing found: the heading alone";

    // Without Auto search, typing changes nothing until Enter or the search button.
    w.ui->chkAuto->click();
    EXPECT_TRUE(w.ui->cmdSearch->isEnabled());
    w.ui->txtSearch->setText(QStringLiteral("PAS"));
    EXPECT_EQ(w.ui->flexMSHList->rows(), 1);
    w.ui->cmdSearch->click();
    EXPECT_EQ(column(w, 2), QStringList{"PASCUAL"});
  });

  for (const int option : {clsAssessInfo::kConfined, clsAssessInfo::kOutPatients})
    showList(option, QStringLiteral("C"), [&](frmPatientList& w) {
      EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("C")) << "the caller's text searches at once";
      EXPECT_EQ(column(w, 2), option == clsAssessInfo::kOutPatients ? QStringList{"CASTILLO"} : QStringList{});
      EXPECT_FALSE(w.ui->cmdAddWalkIn->isEnabled()) << option;
    });
}

TEST_F(PatientLookUp, TheSelectedPatientShowsTheToolTipColour) {
  showList(clsAssessInfo::kWalkIn, QString(), [&](frmPatientList& w) {
    ui::FlexGrid* list = w.ui->flexMSHList;
    list->setFocus(Qt::TabFocusReason);
    list->setCurrent(2, 1);
    // The right edge of the cell, clear of its left-aligned text.
    const QRect cell = list->cellRect();
    ASSERT_FALSE(cell.isEmpty());
    const QColor shown = list->grab().toImage().pixelColor(cell.right() - 3, cell.center().y());
    const auto near = [&](const QColor& c) {
      return std::abs(shown.red() - c.red()) + std::abs(shown.green() - c.green()) + std::abs(shown.blue() - c.blue()) < 24;
    };
    EXPECT_TRUE(near(QApplication::palette().color(QPalette::ToolTipBase))) << qPrintable(shown.name());
    EXPECT_FALSE(near(QApplication::palette().color(QPalette::Highlight))) << qPrintable(shown.name());
  });
}

// A department's walk-ins run to many thousands: each change of the text shows the first screen
// at once and reads the rest while the window answers; the next change ends that read, and its
// list holds none of the earlier rows.
TEST_F(PatientLookUp, ALongListShowsItsFirstScreenAtOnceAndTheNextChangeEndsItsRead) {
  db->sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                         "INSERT INTO PATIENT_DATA..tbCashPatient (Hospnum, LastName, FirstName) "
                         "SELECT 'X' || (10000 + i), 'SANTOS', 'N' || (10000 + i) FROM n"));
  showList(clsAssessInfo::kWalkIn, QString(), [&](frmPatientList& w) {
    ui::FlexGrid* list = w.ui->flexMSHList;
    readToEnd(list);
    EXPECT_EQ(list->rows() - 1, 1003) << "the opening list, read to its end while the window shows";
    w.PatientList(QString(), clsAssessInfo::kWalkIn);
    EXPECT_EQ(list->rows() - 1, ui::LazyRows::kFirstRows) << "the first screen, before the rest is read";
    EXPECT_TRUE(ui::LazyRows::reading(list));
    typeInto(w.ui->txtSearch, QStringLiteral("santos"));
    readToEnd(list);
    const QStringList numbers = column(w, 1);
    ASSERT_EQ(numbers.size(), 1000);
    EXPECT_EQ(numbers.first(), QStringLiteral("X10001"));
    EXPECT_EQ(numbers.last(), QStringLiteral("X11000"));
    EXPECT_EQ(column(w, 2).filter(QStringLiteral("SANTOS")).size(), 1000) << "no row of the earlier list";
  });
}

TEST_F(PatientLookUp, OkTakesTheNumberAndExitKeepsTheLastOne) {
  frmPatientList& list = frmPatientList::instance();
  showList(clsAssessInfo::kWalkIn, QStringLiteral("NAV"), [&](frmPatientList& w) {
    w.ui->flexMSHList->setFocus();
    QTest::keyClick(w.ui->flexMSHList, Qt::Key_Return);
  });
  EXPECT_FALSE(list.isCancel);
  EXPECT_EQ(list.IdNumber, QStringLiteral("W1001")) << "a CASH row gives its hospital number";

  showList(clsAssessInfo::kConfined, QStringLiteral("AQ"), [&](frmPatientList& w) { w.ui->cmdOK->click(); });
  EXPECT_EQ(list.IdNumber, QStringLiteral("2600101")) << "an admission gives its number";

  showList(clsAssessInfo::kConfined, QString(), [&](frmPatientList& w) {
    QTest::keyClick(w.ui->txtSearch, Qt::Key_Escape);
    EXPECT_FALSE(w.isLoaded());
  });
  EXPECT_TRUE(list.isCancel);
  EXPECT_EQ(list.IdNumber, QStringLiteral("2600101")) << "Exit keeps the number of the last OK";

  showList(clsAssessInfo::kWalkIn, QStringLiteral("NOBODY"), [&](frmPatientList& w) {
    w.ui->cmdOK->click();
    EXPECT_FALSE(w.isLoaded());
  });
  EXPECT_FALSE(list.isCancel) << "OK on an empty list takes no patient, but closes as OK does";
  EXPECT_EQ(list.IdNumber, QString());
}

TEST_F(PatientLookUp, UpOnTheFirstRowReturnsToTheSearchBox) {
  showList(clsAssessInfo::kWalkIn, QString(), [&](frmPatientList& w) {
    ui::FlexGrid* g = w.ui->flexMSHList;
    w.ui->txtSearch->setFocus();
    QTest::keyClick(w.ui->txtSearch, Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.ui->txtSearch) << "entered on the first row: back at once";

    QTest::keyClick(w.ui->txtSearch, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->row(), 2);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->row(), 1);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), g) << "come up from below: the first press only arms the return";
    QTest::keyClick(g, Qt::Key_PageUp);
    EXPECT_EQ(QApplication::focusWidget(), w.ui->txtSearch);
  });
}

}  // namespace
