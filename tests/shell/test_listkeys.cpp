// The lists of the legacy grid whose first data column is hidden, worked from the keyboard:
// from the list's first focus, after each key, the row the list highlights is its current
// row, and the window's action takes that row.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QToolButton>

#include "cash/assessment/frmAssessStatus.h"
#include "cash/assessment/frmScheduling.h"
#include "cash/cashier/frmCancelChargeSlip.h"
#include "platform/ui/Form.h"
#include "requests/SurchargePanel.h"
#include "requests/frmNursingRequest.h"
#include "tests/requests/SavingWindows.h"
#include "ui_frmAssessStatus.h"
#include "ui_frmCancelChargeSlip.h"
#include "ui_frmInPatient.h"
#include "ui_frmNursingRequest.h"
#include "ui_frmOutPatient.h"
#include "ui_frmScheduling.h"

using namespace testing_support;

namespace {

class ListKeys : public SavingWindowTest {
 protected:
  // The assessment status list as the menu opens it.
  ui::FlexGrid* assessmentStatus() {
    auto& w = cash::assessment::frmAssessStatus::instance();
    w.ensureLoaded();
    showActive(&w);
    return w.ui->grdTable;
  }
  // The surcharge picker of a request window, shown by a tick of its holiday box.
  static ui::FlexGrid* surcharges(QCheckBox* holiday, requests::SurchargePanel* panel) {
    holiday->click();
    EXPECT_TRUE(panel->isVisible());
    return panel->grdMarkup;
  }
  // A click on the picker's heading, which picks the current row: the percentage picked.
  static QString pickedByTheHeading(requests::SurchargePanel* panel) {
    QHeaderView* heading = panel->grdMarkup->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(2) + 5, heading->height() / 2));
    return QString::number(panel->percentage());
  }
  // The row highlighted in `g` (grid numbering), -1 for none, -2 for more than one.
  static int highlighted(const ui::FlexGrid* g) {
    const QModelIndexList rows = g->selectionModel()->selectedRows();
    if (rows.size() > 1) return -2;
    return rows.isEmpty() ? -1 : rows[0].row() + g->fixedRows();
  }
};

TEST_F(ListKeys, TheRowHighlightedIsTheCurrentRowAndTheOneTheActionTakes) {
  // Four schedules of 12 December, by time: CASTILLO, AQUINO, ESPIRITU, BAUTISTA.
  db->insert(QStringLiteral("RADIOLOGY..tbRadioSchedule"),
             {"RevenueID", "SchedDate", "SchedTime", "HospNum", "IDNum", "RefNum", "ItemID", "UserID", "EntryDate"},
             {{"WC", "2026-12-12", "15:30:00", "100005", "O2600502", "", "MS002", "1002", "2026-12-11 12:00:00"},
              {"WC", "2026-12-12", "16:00:00", "100002", "2600102", "", "MS001", "1002", "2026-12-11 12:30:00"}});
  const auto schedules = [this] {
    return scalar(QStringLiteral("SELECT group_concat(HospNum, ' ') FROM (SELECT HospNum FROM RADIOLOGY..tbRadioSchedule "
                                 "WHERE SchedDate = '2026-12-12' ORDER BY SchedTime)"));
  };
  const struct Row {
    const char* name;
    std::function<ui::FlexGrid*()> open;  // the window with its list shown
    QList<Qt::Key> keys;                   // typed into the list from its first focus
    int column;                            // a shown column that tells the rows apart
    QString shown;                         // what that column holds in the row the keys reach
    std::function<QString()> act;          // the window's action on its current row: what it took
    QString took;
  } rows[] = {
      {"assessment status, Reprint", [&] { return assessmentStatus(); },
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 5, "WC56",
       [&] {
         cash::assessment::frmAssessStatus::instance().ui->cmdReprint->click();
         QStringList slips;
         for (const Preview& p : previews)
           for (const char* n : {"WC43", "WC42", "WC56", "WC41", "WC55"})
             if (p.pdf.contains(QLatin1String(n))) slips << QLatin1String(n);
         return slips.join(QLatin1Char(' '));
       },
       "WC56"},
      {"assessment status, Enter revokes",
       [&] { return assessmentStatus(); },
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
       5,
       "WC55",
       [&] {
         script->answer(QMessageBox::Yes);
         QTest::keyClick(cash::assessment::frmAssessStatus::instance().ui->grdTable, Qt::Key_Return);
         return texts(calls(QStringLiteral("spAssess_Revoke")).value(0)).value(1);
       },
       "WC55"},
      {"scheduling, double-click then Cancel/Revoke Schedule",
       [&] {
         auto& w = cash::assessment::frmScheduling::instance();
         w.ensureLoaded();
         showActive(&w);
         w.ui->SSTab1->setCurrentIndex(0);
         w.ui->dtDate->setDate(QDate(2026, 12, 12));
         w.ui->cmdGo->click();
         return w.ui->grdSchedule;
       },
       {Qt::Key_Down, Qt::Key_Down}, 12, "ESPIRITU",
       [&] {
         auto& w = cash::assessment::frmScheduling::instance();
         emit w.ui->grdSchedule->DblClick();
         const QString loaded = w.ui->txtLastname->text();
         w.ui->cmdRevoke->click();
         return loaded + QStringLiteral(" loaded; left: ") + schedules();
       },
       "ESPIRITU loaded; left: 100003 100001 100002"},
      {"the in-patient window's surcharge picker",
       [&] {
         auto& w = static_cast<requests::frmInPatient&>(*inPatient().window);
         return surcharges(w.ui->chkHoliday, w.pctMarkup);
       },
       {Qt::Key_Down, Qt::Key_Down}, 3, "SUNDAY",
       [&] { return pickedByTheHeading(requests::frmInPatient::instance().pctMarkup); },
       "20"},
      {"the out-patient window's surcharge picker",
       [&] {
         auto& w = static_cast<requests::frmOutPatient&>(*outPatient().window);
         return surcharges(w.ui->chkHoliday, w.pctMarkup);
       },
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 3, "SUNDAY",
       [&] { return pickedByTheHeading(requests::frmOutPatient::instance().pctMarkup); },
       "20"},
      {"charge slip cancellation (its action takes the whole slip)",
       [&] {
         auto& w = cash::cashier::frmCancelChargeSlip::instance();
         w.HospNum = QStringLiteral("100005");
         w.IDNum = QStringLiteral("O2600502");
         w.RefNum = QStringLiteral("C1006W");
         w.ensureLoaded();
         showActive(&w);
         return w.ui->grdExams;
       },
       {Qt::Key_Down, Qt::Key_Down}, 3, "PROBE COVER, STERILE", nullptr, ""},
      {"the nursing-station queue, Revoke",
       [&] {
         auto& w = requests::frmNursingRequest::instance();
         w.ensureLoaded();
         showActive(&w);
         return w.ui->grdRequest;
       },
       {Qt::Key_Down}, 3, "CASTILLO",
       [&] {
         script->answer(QMessageBox::Yes);
         requests::frmNursingRequest::instance().ui->cmdCancel->click();
         return texts(calls(QStringLiteral("spRadio_RevokeNurseRequest")).value(0)).value(0);
       },
       "NR1002"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    previews.clear();
    db->rec->clear();
    ui::FlexGrid* g = row.open();
    g->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(highlighted(g), g->row()) << "on the first focus";
    EXPECT_FALSE(g->isColumnHidden(g->currentColumn())) << "the current cell stands in a shown column";
    for (Qt::Key key : row.keys) {
      QTest::keyClick(g, key);
      EXPECT_EQ(highlighted(g), g->row()) << "after the key " << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(g->textMatrix(highlighted(g), row.column), row.shown) << "the row the keys reach is highlighted";
    if (row.act) {
      EXPECT_EQ(row.act(), row.took);
    }
    if (auto* d = qobject_cast<ui::Dialog*>(g->window())) d->unload();
  }
}

}  // namespace
