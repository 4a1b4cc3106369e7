// The lists of the legacy grid whose first data column is hidden, worked from the keyboard and
// the mouse: from the list's first focus, after each key or click, the row the list highlights
// is its current row, and the window's action takes that row.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QToolButton>

#include "cash/assessment/frmAssessStatus.h"
#include "cash/assessment/frmScheduling.h"
#include "cash/assessment/clsAssessInfo.h"
#include "cash/assessment/frmPatientList.h"
#include "cash/cashier/frmCancelChargeSlip.h"
#include "platform/ui/Form.h"
#include "requests/SurchargePanel.h"
#include "requests/frmNursingRequest.h"
#include "requests/frmRegisteredOPD.h"
#include "requests/frmRequestFormPackage.h"
#include "requests/frmWalkInUpdate.h"
#include "tests/requests/SavingWindows.h"
#include "ui_frmAssessStatus.h"
#include "ui_frmCancelChargeSlip.h"
#include "ui_frmInPatient.h"
#include "ui_frmNursingRequest.h"
#include "ui_frmOutPatient.h"
#include "ui_frmPatientList.h"
#include "ui_frmRegisteredOPD.h"
#include "ui_frmRequestFormPackage.h"
#include "ui_frmScheduling.h"
#include "ui_frmWalkInUpdate.h"

using namespace testing_support;

namespace {

// The saving-window base provides the request windows, the recorded stored-procedure calls and the
// print previews used below.
class ListKeys : public SavingWindowTest {
 protected:
  // The assessment status list as the menu opens it.
  ui::FlexGrid* assessmentStatus() {
    // The menu's singleton window is loaded, then shown active, and its list is returned.
    auto& w = cash::assessment::frmAssessStatus::instance();
    w.ensureLoaded();
    showActive(&w);
    return w.ui->grdTable;
  }
  // The surcharge picker of a request window, shown by a tick of its holiday box.
  static ui::FlexGrid* surcharges(QCheckBox* holiday, requests::SurchargePanel* panel) {
    // Ticking the holiday box must show the panel; otherwise the returned picker grid is hidden
    // and the keys go nowhere useful.
    holiday->click();
    EXPECT_TRUE(panel->isVisible());
    return panel->grdMarkup;
  }
  // A click on the picker's heading, which picks the current row: the percentage picked.
  static QString pickedByTheHeading(requests::SurchargePanel* panel) {
    // The click lands 5 pixels into heading section 2, halfway down the heading's height. The
    // picked percentage is returned as text, for example "20".
    QHeaderView* heading = panel->grdMarkup->horizontalHeader();
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                      QPoint(heading->sectionViewportPosition(2) + 5, heading->height() / 2));
    return QString::number(panel->percentage());
  }
  // What the user does to a list: a key, or a click on a row or below the rows.
  using Input = std::function<void(ui::FlexGrid*)>;
  static Input key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    // The key and modifiers are captured by value so the input can be kept in a row and replayed
    // later.
    return [k, modifiers](ui::FlexGrid* g) { QTest::keyClick(g, k, modifiers); };
  }
  static QList<Input> keys(std::initializer_list<Qt::Key> ks) {
    QList<Input> out;
    for (Qt::Key k : ks) out << key(k);
    return out;
  }
  // The rectangle of a data row's cell (Qt numbering) in the first column the list shows.
  static QRect shownCell(const ui::FlexGrid* g, int qtRow) {
    // Hidden columns are skipped from the left, but the scan stops at the last column so the index
    // stays valid even if every column were hidden.
    int shown = 0;
    while (shown < g->columnCount() - 1 && g->isColumnHidden(shown)) ++shown;
    return g->visualRect(g->model()->index(qtRow, shown));
  }
  // A click on row `row` (grid numbering), in its first shown column.
  static Input click(int row, Qt::KeyboardModifiers modifiers = {}) {
    return [row, modifiers](ui::FlexGrid* g) {
      // Rows are given in grid numbering and turned into Qt numbering by subtracting the fixed
      // rows. For example, row 3 with one fixed row clicks Qt row 2.
      QTest::mouseClick(g->viewport(), Qt::LeftButton, modifiers, shownCell(g, row - g->fixedRows()).center());
    };
  }
  // A point of the list below its last row, in its first shown column.
  static QPoint belowTheRows(ui::FlexGrid* g) {
    // The point is 5 pixels below the last row's cell. The expectation guards against a full list,
    // where that point would fall outside the viewport instead of on empty space.
    const QRect last = shownCell(g, g->rowCount() - 1);
    EXPECT_LT(last.bottom() + 5, g->viewport()->height()) << "the list has room below its rows";
    return QPoint(last.center().x(), last.bottom() + 5);
  }
  static void clickBelow(ui::FlexGrid* g) { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, belowTheRows(g)); }
  static void doubleClickBelow(ui::FlexGrid* g) {
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, belowTheRows(g));
  }
  // The row highlighted in `g` (grid numbering), -1 for none, -2 for more than one.
  static int highlighted(const ui::FlexGrid* g) {
    // `selectedRows` lists only rows whose every column is selected, so a partly selected row
    // counts as none. The Qt row is turned back into grid numbering by adding the fixed rows.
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
  // The listed assessments unpaid, so that any of them can be revoked.
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL WHERE RefNum IN ('WC43', 'WC56')"));
  // Lists the 12 December schedules by time as hospital numbers joined by spaces, for example
  // "100003 100001 100002" once ESPIRITU's schedule is gone.
  const auto schedules = [this] {
    return scalar(QStringLiteral("SELECT group_concat(HospNum, ' ') FROM (SELECT HospNum FROM RADIOLOGY..tbRadioSchedule "
                                 "WHERE SchedDate = '2026-12-12' ORDER BY SchedTime)"));
  };
  // The Yes answer is queued before Enter so the confirmation is answered. The second argument of
  // the first `spAssess_Revoke` call is returned; the rows expect the slip number shown in column
  // 5.
  const auto revokeByEnter = [&] {
    script->answer(QMessageBox::Yes);
    QTest::keyClick(cash::assessment::frmAssessStatus::instance().ui->grdTable, Qt::Key_Return);
    return texts(calls(QStringLiteral("spAssess_Revoke")).value(0)).value(1);
  };
  // Tab 0 is selected and 12 December is listed with Go before the grid is returned, so the four
  // schedules are present.
  const auto scheduling = [this] {
    auto& w = cash::assessment::frmScheduling::instance();
    w.ensureLoaded();
    showActive(&w);
    w.ui->SSTab1->setCurrentIndex(0);
    w.ui->dtDate->setDate(QDate(2026, 12, 12));
    w.ui->cmdGo->click();
    return w.ui->grdSchedule;
  };
  const auto revokeSchedule = [&] {
    auto& w = cash::assessment::frmScheduling::instance();
    // `DblClick` is emitted directly, so the schedule loaded is whatever row is current rather
    // than a row under the mouse.
    emit w.ui->grdSchedule->DblClick();
    const QString loaded = w.ui->txtLastname->text();
    w.ui->cmdRevoke->click();
    // Gives the loaded surname and the schedules left, which proves which schedule was revoked.
    return loaded + QStringLiteral(" loaded; left: ") + schedules();
  };
  const auto nursingQueue = [this] {
    auto& w = requests::frmNursingRequest::instance();
    w.ensureLoaded();
    showActive(&w);
    return w.ui->grdRequest;
  };
  // Each row opens a list, replays its inputs and checks the highlighted row after each one, then
  // runs the window's action on that row.
  const struct Row {
    const char* name;
    std::function<ui::FlexGrid*()> open;  // the window with its list shown
    QList<Input> inputs;                   // keys and clicks on the list from its first focus
    int column;                            // a shown column that tells the rows apart
    QString shown;                         // what that column holds in the row the keys reach
    std::function<QString()> act;          // the window's action on its current row: what it took
    QString took;
  } rows[] = {
      {"assessment status, Reprint", [&] { return assessmentStatus(); },
       keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}), 5, "WC56",
       [&] {
         // Reprint previews slips. Each preview's PDF is searched for each of the listed slip
         // numbers, and those found are returned in the list's order, so a reprint of any other
         // row shows up.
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
       keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
       5,
       "WC55",
       revokeByEnter, "WC55"},
      {"scheduling, double-click then Cancel/Revoke Schedule", scheduling, keys({Qt::Key_Down, Qt::Key_Down}), 12,
       "ESPIRITU", revokeSchedule, "ESPIRITU loaded; left: 100003 100001 100002"},
      {"the in-patient window's surcharge picker",
       [&] {
         // The base's in-patient window is cast to its type to reach its holiday box and its
         // surcharge panel.
         auto& w = static_cast<requests::frmInPatient&>(*inPatient().window);
         return surcharges(w.ui->chkHoliday, w.pctMarkup);
       },
       keys({Qt::Key_Down, Qt::Key_Down}), 3, "SUNDAY",
       [&] { return pickedByTheHeading(requests::frmInPatient::instance().pctMarkup); },
       "20"},
      {"the out-patient window's surcharge picker",
       [&] {
         auto& w = static_cast<requests::frmOutPatient&>(*outPatient().window);
         return surcharges(w.ui->chkHoliday, w.pctMarkup);
       },
       keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}), 3, "SUNDAY",
       [&] { return pickedByTheHeading(requests::frmOutPatient::instance().pctMarkup); },
       "20"},
      {"charge slip cancellation (its action takes the whole slip)",
       [&] {
         auto& w = cash::cashier::frmCancelChargeSlip::instance();
         // The patient and slip numbers are set before loading, so the window lists that slip's
         // examinations.
         w.HospNum = QStringLiteral("100005");
         w.IDNum = QStringLiteral("O2600502");
         w.RefNum = QStringLiteral("C1006W");
         w.ensureLoaded();
         showActive(&w);
         return w.ui->grdExams;
       },
       keys({Qt::Key_Down, Qt::Key_Down}), 3, "PROBE COVER, STERILE", nullptr, ""},
      {"the nursing-station queue, Revoke", nursingQueue, keys({Qt::Key_Down}), 3, "CASTILLO",
       [&] {
         script->answer(QMessageBox::Yes);
         requests::frmNursingRequest::instance().ui->cmdCancel->click();
         return texts(calls(QStringLiteral("spRadio_RevokeNurseRequest")).value(0)).value(0);
       },
       "NR1002"},
      // Inputs with which Qt's own list would unlight the current row.
      {"assessment status: a click below the rows, and a double-click there revokes",
       [&] { return assessmentStatus(); }, {click(3), clickBelow}, 5, "WC56",
       [&] {
         // The double-click below the rows must still act on WC56, the row the earlier click made
         // current.
         script->answer(QMessageBox::Yes);
         doubleClickBelow(cash::assessment::frmAssessStatus::instance().ui->grdTable);
         return texts(calls(QStringLiteral("spAssess_Revoke")).value(0)).value(1);
       },
       "WC56"},
      {"assessment status: End, ctrl+Home, Enter revokes", [&] { return assessmentStatus(); },
       {key(Qt::Key_End), key(Qt::Key_Home, Qt::ControlModifier)}, 5, "WC43", revokeByEnter, "WC43"},
      {"the assessment's patient list: Down, End, ctrl+Home, Enter",
       [&] {
         auto& w = cash::assessment::frmPatientList::instance();
         // The list option and the empty search are set before loading, since they choose which
         // patients the list shows.
         w.ListOption = cash::assessment::clsAssessInfo::kConfined;
         w.SearchString.clear();
         w.ensureLoaded();
         showActive(&w);
         return w.ui->flexMSHList;
       },
       {key(Qt::Key_Down), key(Qt::Key_End), key(Qt::Key_Home, Qt::ControlModifier)}, 0, "2600101",
       [&] {
         auto& w = cash::assessment::frmPatientList::instance();
         // Enter picks the current patient into `IdNumber`, which the row expects to be 2600101,
         // the row Ctrl+Home reached.
         QTest::keyClick(w.ui->flexMSHList, Qt::Key_Return);
         return w.IdNumber;
       },
       "2600101"},
      {"scheduling: ctrl+Space, then the double-click road", scheduling,
       {key(Qt::Key_Down), key(Qt::Key_Space, Qt::ControlModifier)}, 12, "AQUINO", revokeSchedule,
       "AQUINO loaded; left: 100003 100002"},
      {"the in-patient window's surcharge picker: ctrl+Space",
       [&] {
         auto& w = static_cast<requests::frmInPatient&>(*inPatient().window);
         return surcharges(w.ui->chkHoliday, w.pctMarkup);
       },
       {key(Qt::Key_Down), key(Qt::Key_Space, Qt::ControlModifier)}, 3, "STAT REQUEST",
       [&] { return pickedByTheHeading(requests::frmInPatient::instance().pctMarkup); }, "30"},
      {"the nursing-station queue: ctrl+click, then Cancel Request", nursingQueue,
       {click(1), click(1, Qt::ControlModifier)}, 3, "GARCIA",
       [&] {
         script->answer(QMessageBox::Yes);
         requests::frmNursingRequest::instance().ui->cmdCancel->click();
         return texts(calls(QStringLiteral("spRadio_RevokeNurseRequest")).value(0)).value(0);
       },
       "NR1001"},
      {"the prepaid queue: ctrl+click, then Recognized",
       [&] {
         auto& w = requests::frmRequestFormPackage::instance();
         w.ensureLoaded();
         showActive(&w);
         return w.ui->grdRequest;
       },
       {click(2), click(2, Qt::ControlModifier)}, requests::frmRequestFormPackage::RefNum, "C997W",
       [&] {
         requests::frmRequestFormPackage::instance().ui->cmdAccept->click();
         return texts(calls(QStringLiteral("spRadio_PrepaidRequestPrintStatus_WC")).value(0)).value(0);
       },
       "C997W"},
      {"the walk-in update: ctrl+click, then Enter edits",
       [&] {
         auto& w = requests::frmWalkInUpdate::instance();
         w.ensureLoaded();
         showActive(&w);
         // Searching by index 1 for W100 lists several walk-ins, so the clicks below have rows 1
         // and 2 to choose between.
         w.ui->cboSearchBy->setCurrentIndex(1);
         typeEnter(w.ui->txtSearch, QStringLiteral("W100"));
         return w.ui->grdList;
       },
       {click(2), click(2, Qt::ControlModifier)}, 1, "W1002",
       [&] {
         auto& w = requests::frmWalkInUpdate::instance();
         QTest::keyClick(w.ui->grdList, Qt::Key_Return);
         return w.ui->txtHospNum->text();
       },
       "W1002"},
      {"the registered out-patients: ctrl+click, then Select",
       [&] {
         auto& w = requests::frmRegisteredOPD::instance();
         // The patient record is set before loading; Enter in the search box then fills the list
         // that Select picks from.
         w.PatientRecord = QStringLiteral("O26005");
         w.ensureLoaded();
         showActive(&w);
         w.ui->cmbSearch->setCurrentIndex(1);
         QTest::keyClick(w.ui->txtSearch, Qt::Key_Return);
         return w.ui->grdTable;
       },
       {click(2), click(2, Qt::ControlModifier)}, 1, "O2600502",
       [&] {
         auto& w = requests::frmRegisteredOPD::instance();
         w.ui->cmdSelect->click();
         return w.ResultCode;
       },
       "O2600502"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    previews.clear();
    // Previews and recorded calls are cleared so each row's action reads only what it caused.
    db->rec->clear();
    ui::FlexGrid* g = row.open();
    // The list gets the focus as if reached by Tab; the first check below is about that first
    // focus.
    g->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(highlighted(g), g->row()) << "on the first focus";
    // A current cell in a hidden column would make the highlight and the current row disagree, so
    // its column must be shown.
    EXPECT_FALSE(g->isColumnHidden(g->currentColumn())) << "the current cell stands in a shown column";
    for (int n = 0; n < row.inputs.size(); ++n) {
      row.inputs[n](g);
      EXPECT_EQ(highlighted(g), g->row()) << "after input " << n + 1;
    }
    // If the highlight were missing or spread over several rows, `highlighted` returns -1 or -2
    // and this lookup fails along with the checks above.
    EXPECT_EQ(g->textMatrix(highlighted(g), row.column), row.shown) << "the row the inputs reach is highlighted";
    // A row without an action checks only the highlight; the charge slip's action takes the whole
    // slip, not a row.
    if (row.act) {
      EXPECT_EQ(row.act(), row.took);
    }
    // Dialogs are unloaded so the next row opens them afresh. Other windows stay loaded.
    if (auto* d = qobject_cast<ui::Dialog*>(g->window())) d->unload();
  }
}

}  // namespace
