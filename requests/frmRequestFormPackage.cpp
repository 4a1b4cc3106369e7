/*
 * Lists the prepaid package requests for the revenue ID held in Globals and prints their charge
 * slips. formLoad raises the global nursing-request flag, prepares the grid with DesignColumns
 * columns and binds the stored procedure's rows. Accept needs a current request, records its print
 * status and prints the slip only when that succeeded. Print prints without recording anything.
 * col reads one cell through queue::cell, trimmed, and each lookup helper runs a single query.
 */
#include "requests/frmRequestFormPackage.h"

#include <QPushButton>

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "requests/QueueGrid.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmRequestFormPackage.h"

namespace requests {

using db::Statement;

frmRequestFormPackage::frmRequestFormPackage() : ui(std::make_unique<Ui::frmRequestFormPackage>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmRequestFormPackage"));
  ui->grdRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->grdRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(ui->cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
  connect(ui->cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmRequestFormPackage::~frmRequestFormPackage() = default;

QString frmRequestFormPackage::col(int c) const { return queue::cell(ui->grdRequest, c).trimmed(); }

void frmRequestFormPackage::formLoad() {
  // From now on every in-patient save also marks the nursing stations' lines served.
  Globals::gstrFromNurseRequest = QStringLiteral("1");
  // The grid is prepared before the query, so an empty result leaves a prepared but empty list.
  queue::prepare(ui->grdRequest, DesignColumns);
  const db::Recordset rs = Globals::conn().open(
      Statement::proc(QStringLiteral("RADIOLOGY..spRadio_SearchPrepaidRequest"), {Globals::gstrRevenueID}));
  if (!rs.isEmpty()) queue::bind(ui->grdRequest, rs);
}

bool frmRequestFormPackage::Update_PrintStatus(const QString& chargeSlip) {
  // Only database errors are caught; they become a critical message and false, while any other
  // exception propagates.
  try {
    Globals::conn().execute(
        Statement::proc(QStringLiteral("Radiology..spRadio_PrepaidRequestPrintStatus_WC"), {chargeSlip}));
    return true;
  } catch (const db::DbError& e) {
    ui::msg(QStringLiteral("Error : ") + e.message(), QMessageBox::Ok, ui::Icon::Critical, QStringLiteral("Message"));
    return false;
  }
}

QString frmRequestFormPackage::GetRequestingDoctor(const QString& first, const QString& second) {
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spRadio_GetRequestingDoctor"), {first, second}));
  return rs.field(QStringLiteral("DoctorName")).text();
}

QString frmRequestFormPackage::GetPackageName(const QString& refNum) {
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spRadio_GetPackageName"), {refNum}));
  return rs.field(QStringLiteral("Package")).text();
}

QString frmRequestFormPackage::GetEmployeeName(const QString& employeeID) {
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("Select * from Password..tbPasswordMain where EmployeeID = ?"), {employeeID}));
  // An unknown employee gives an empty name; otherwise the result is "LAST, FIRST".
  if (rs.isEmpty()) return QString();
  return rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.text(QStringLiteral("FirstName"));
}

void frmRequestFormPackage::cmdAccept_Click() {
  // An empty list has no charge slip to recognize.
  if (!queue::onRequest(ui->grdRequest, RefNum)) return;
  // The slip prints only after the status is stored; on failure Update_PrintStatus has already
  // shown the reason.
  if (Update_PrintStatus(col(RefNum))) PrintChargeSlip();
}

void frmRequestFormPackage::cmdPrint_Click() { PrintChargeSlip(); }

void frmRequestFormPackage::PrintChargeSlip() {
  // Report arguments in order: reference number, ID number, revenue ID, company, address and the
  // signed-in user's name, which is empty when no user object exists.
  ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), ModFunc::ReportPath(QStringLiteral("Chargeslip_NewFormat.rpt")),
                      QStringLiteral("CHARGESLIP"), false,
                      {col(RefNum), col(IDNum), Globals::gstrRevenueID, Globals::gstrCompany, Globals::gstrAddress,
                       Globals::gobjUser ? Globals::gobjUser->employeename() : QString()});
}

void frmRequestFormPackage::cmdClose_Click() { unload(); }

}  // namespace requests
