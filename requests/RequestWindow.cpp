/*
 * Holds what the in-patient and out-patient request windows share: the wiring of the charge grid,
 * the surcharge panel and the buttons, the reset of the boxes, the posting of a save and the
 * closing after it. setUpCharges must run first, because it creates charges_ and pctMarkup, which
 * every other method dereferences. A save runs postLines, which builds one request-only or
 * stock-card row per coded grid line through requestOnlyLine and stockCardLine in the caller's
 * postLine, and then closeAfterSave. The controls are fetched afresh from the form through
 * controls() on each call.
 */
#include "requests/RequestWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WaitCursor.h"
#include "requests/ChargeGrid.h"
#include "requests/RequestCommon.h"
#include "requests/SurchargePanel.h"
#include "shell/ColorScheme.h"

namespace requests {

RequestWindow::RequestWindow() = default;
RequestWindow::~RequestWindow() = default;

void RequestWindow::setUpCharges(std::unique_ptr<ChargePolicy> policy, int markupLeft) {
  const RequestControls c = controls();
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Fixes the window at its current size, so this must run after the form has taken its designed
  // size.
  setFixedSize(size());
  // The grid takes ownership of the policy and works on the form's table, entry box, total box and
  // department legend.
  charges_ = std::make_unique<ChargeGrid>(c.grdTable, c.txtEntry, c.txtTotal, c.lblDept, std::move(policy));
  pctMarkup = new SurchargePanel(*charges_, c.chkHoliday, c.Frame2);
  pctMarkup->move(ui::tw(markupLeft), ui::tw(900));
  connect(c.chkPortable, &QCheckBox::clicked, this, [this](bool on) { charges_->ApplyPortable(on); });
  checks_ = new LeaveChecks(this, [this] { return isLoaded(); });
  checks_->exempt(c.cmdClose);
  // Each button's handler runs behind the leave checks of the box that has the focus.
  checks_->onClick(c.cmdClose, [this] { cmdClose_Click(); });
  checks_->onClick(c.cmdDoctor, [this] { cmdDoctor_Click(); });
  checks_->onClick(c.cmdFilm, [this] { cmdFilm_Click(); });
  checks_->onSave(c.cmdSave, [this] { cmdSave_Click(); });
  checks_->onSave(c.cmdPrint, [this] { cmdPrint_Click(); });
}

void RequestWindow::cmdFilm_Click() { editFilms(*charges_); }

void RequestWindow::cmdClose_Click() { unload(); }

void RequestWindow::resetControls() {
  const RequestControls c = controls();
  const PatientBoxes& p = c.patient;
  for (QLineEdit* box : {p.txtSname, p.txtFname, p.txtMname, p.txtBirth, p.txtAge, p.txtHouse, p.txtBarangay, p.txtTown,
                         c.txtHospNo, c.txtRoomNo, c.txtDoctorID, c.txtDoctor, c.txtTotal}) {
    box->clear();
    // A request taken over from the nursing-station queue had its patient boxes locked.
    box->setEnabled(true);
  }
  // Sex goes back to its first option and civil status to its second.
  selectOption(p.optSex, 0);
  selectOption(p.optCivil, 1);
  c.chkHoliday->setChecked(false);
  c.chkPortable->setChecked(false);
  pctMarkup->hide();
  c.cmdFilm->hide();
  clearLines(*charges_);
}

bool RequestWindow::postLines(const ChargedPatient& patient, const std::function<QString(db::Connection&)>& number,
                              const std::function<void(db::Connection&, int, const QString&)>& postLine,
                              const QString& done, QString& slip, bool print, bool busyUntilTold,
                              const QString& receipt) {
  const ChargeGrid& g = *charges_;
  // Returns false without taking a number when no line would be posted.
  if (!g.CheckAnyLineSaved()) return false;
  // The requests and charges; the stock card only when a supply is posted.
  QStringList writes{QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")};
  // Rows are scanned from 1; one coded line whose department is neither the own revenue ID nor
  // "SN" is enough to add BUILD_FILE to the databases written.
  for (int r = 1; r < g.rows(); ++r) {
    const QString dept = g.cell(r, Col::Department);
    if (!g.cell(r, Col::Code).isEmpty() && dept != ChargeGrid::revenueID() && dept != QLatin1String("SN")) {
      writes << QStringLiteral("BUILD_FILE");
      break;
    }
  }
  const RequestControls c = controls();
  ChargedPatient named = patient;
  // The name is read from the patient boxes at save time, on a copy, so the caller's patient is
  // left as it was.
  named.name = patientName(c.patient);
  const std::optional<QString> taken = postSave(
      named, g.entryValues(c.txtDoctorID->text(), c.txtDoctor->text()) << receipt, int(print), number,
      [&](db::Connection& conn, const QString& s) {
        for (int r = 1; r < g.rows(); ++r)
          if (!g.cell(r, Col::Code).isEmpty()) postLine(conn, r, s);
      },
      writes, doubt_);
  // When postSave gives no number, slip is left untouched and the caller gets false.
  if (!taken) return false;
  slip = *taken;
  std::optional<ui::WaitCursor> wait;
  // The wait cursor is made before the message box and ends when this method returns, so the
  // hourglass stays while the message is read.
  if (busyUntilTold) wait.emplace();
  ui::msg(done, QMessageBox::Ok, ui::Icon::Information);
  return true;
}

// Quantity and Amount are passed as the cells' text here, whereas stockCardLine reads them through
// value().
RequestOnlyLine RequestWindow::requestOnlyLine(int row, const QString& idNum, const QString& slip) const {
  const RequestControls c = controls();
  const ChargeGrid& g = *charges_;
  return {.hospNum = c.txtHospNo->text(),
          .idNum = idNum,
          .itemCode = g.cell(row, Col::Code),
          .doctorID = c.txtDoctorID->text(),
          .quantity = g.cell(row, Col::Quantity),
          .amount = g.cell(row, Col::Amount),
          .roomNum = c.txtRoomNo->text(),
          .slip = slip,
          .deptCode = g.cell(row, Col::Department)};
}

StockCardLine RequestWindow::stockCardLine(int row, const QString& idNum, const QString& slip) const {
  const RequestControls c = controls();
  const ChargeGrid& g = *charges_;
  return {.inventoryCode = g.cell(row, Col::InventoryCode),
          .hospNum = c.txtHospNo->text(),
          .idNum = idNum,
          .itemCode = g.cell(row, Col::Code),
          .slip = slip,
          .quantity = g.value(row, Col::Quantity),
          .amount = g.value(row, Col::Amount),
          .location = g.cell(row, Col::LocationID),
          .roomNum = c.txtRoomNo->text()};
}

// Only a db::DbError from the preview is caught and shown, so unload() and showNextChargeSlip()
// still run after it; any other exception passes to the caller.
void RequestWindow::closeAfterSave(const QString& slip, const QString& idNumber, bool print) {
  if (print) {
    try {
      previewChargeSlip(slip, idNumber);
    } catch (const db::DbError& e) {
      ui::showError(e.message());
    }
  }
  unload();
  showNextChargeSlip();
}

void RequestWindow::applyColours() { ColorScheme::apply(this, controls().Shape2, banner()); }

}  // namespace requests
