/*
 * Lists the requests the nursing stations sent and hands the chosen one to the in-patient or
 * out-patient request window. Load fills the grid from spOB_NurseRequest. TakeOver unloads the
 * target window and sets its nursing members. The Open step then loads that window, copies the
 * row's patient into its boxes through FillRequestWindow, closes this list and shows the target
 * modally. Revoke calls a stored procedure and reloads the list, and the consultation form prints
 * by request number; every cell is read from the grid's current row through col().
 */
#include "requests/frmNursingRequest.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "requests/QueueGrid.h"
#include "requests/RequestCommon.h"
#include "requests/frmInPatient.h"
#include "requests/frmOutPatient.h"
#include "shell/Globals.h"
#include "shell/ModFuncReport.h"
#include "ui_frmInPatient.h"
#include "ui_frmNursingRequest.h"
#include "ui_frmOutPatient.h"

namespace requests {

using db::Statement;

frmNursingRequest::frmNursingRequest() : ui(std::make_unique<Ui::frmNursingRequest>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmNursingRequest"));
  ui->grdRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->grdRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
  queue::prepare(ui->grdRequest, Columns);

  // Double-click and Enter on the list both take the current request over; for any other key the
  // filter returns false, so the key passes on to the grid.
  connect(ui->grdRequest, &ui::FlexGrid::DblClick, this, [this] { TakeOver(); });
  ui::onKey(ui->grdRequest, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    TakeOver();
    return true;
  });
  connect(ui->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmNursingRequest::~frmNursingRequest() = default;

QString frmNursingRequest::col(int c) const { return queue::cell(ui->grdRequest, c); }

void frmNursingRequest::formLoad() { LoadPendingRequests(); }

void frmNursingRequest::LoadPendingRequests() {
  // From the first list on, every in-patient save also marks the station's lines served.
  Globals::gstrFromNurseRequest = QStringLiteral("1");
  const db::Recordset rs = Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spOB_NurseRequest")));
  ui->grdRequest->setRedraw(false);
  queue::bind(ui->grdRequest, rs);
  // Widths in twips: 0 hides a column, -1 keeps the grid's default.
  static const int widths[] = {200, 0,  -1, -1, -1, 0, 0, -1, 0, 2100, 0, 0,    0,  0,
                               0,   0,  0,  0,  -1, 0, 0, 0,  5000,   0, -1, -1};
  // The loop stops at whichever is shorter, the grid's columns or the 26 widths, so a recordset
  // with more or fewer columns never reads past the table.
  for (int c = 0; c < ui->grdRequest->cols() && c < int(std::size(widths)); ++c)
    ui->grdRequest->setColWidth(c, widths[c]);
  ui->grdRequest->setRedraw(true);
}

// --- Take-over ----------------------------------------------------------------------------

void frmNursingRequest::TakeOver() {
  // An empty list has no request to take over.
  if (!queue::onRequest(ui->grdRequest, RequestNum)) return;
  // Only patient type "I" goes to the in-patient window; any other code, an empty one included,
  // goes to the out-patient window.
  if (col(PatientType) == QLatin1String("I")) {
    frmInPatient& w = frmInPatient::instance();
    // Its load reads the station's lines of the admission: set before it loads.
    if (w.isLoaded()) w.unload();
    w.NursingRequest = true;
    w.setIDNum(col(IDNum));
    OpenInPatientRequest();
  } else {
    frmOutPatient& w = frmOutPatient::instance();
    // Unloading comes first because unload clears NursingRequest: setting the members and then
    // unloading would lose them. The Open step then loads the window afresh with them already set.
    if (w.isLoaded()) w.unload();
    w.NursingRequest = true;
    w.IDNum = col(IDNum);
    OpenOutPatientRequest();
  }
}

// Both request windows' designed forms have these same-named boxes, so this one body serves
// Ui::frmInPatient and Ui::frmOutPatient.
template <class Designed>
void frmNursingRequest::FillRequestWindow(Designed& f) {
  f.txtHospNo->setText(col(HospNum));
  f.txtSname->setText(col(LastName));
  f.txtFname->setText(col(FirstName));
  f.txtMname->setText(col(MiddleName));
  f.txtRoomNo->setText(col(RoomID));
  f.txtBirth->setText(conv::shownDate(col(BirthDate)));
  f.txtAge->setText(col(Age));
  f.txtHouse->setText(col(HouseStreet));
  f.txtBarangay->setText(col(Barangay));
  f.txtTown->setText(col(Town));
  // A code outside "0" to "5" selects no civil status; a sex other than "M" is Female.
  selectOnly(optCivilOf(f), civilStatusIndex(col(CivilStatus)));
  selectOnly(optSexOf(f), col(Sex) == QLatin1String("M") ? 0 : 1);
  f.txtDoctorID->setText(col(DoctorID));
  f.txtDoctor->setText(col(DoctorName));
  // The patient is the station's: the boxes are locked (the doctor boxes stay open).
  for (QLineEdit* box : {f.txtHospNo, f.txtSname, f.txtFname, f.txtMname, f.txtRoomNo, f.txtBirth, f.txtAge, f.txtHouse,
                         f.txtBarangay, f.txtTown})
    box->setEnabled(false);
}

void frmNursingRequest::OpenInPatientRequest() {
  // The room ID is matched with every blank removed. The class found is handed to the window at
  // the end and chooses its examination rate.
  const db::Recordset room = Globals::conn().open(Statement::sql(
      QStringLiteral("Select RoomClassID from build_file..tbCoRoom Where RoomID = ?"),
      {col(RoomID).remove(QLatin1Char(' '))}));
  const QString roomClass = room.field(QStringLiteral("RoomClassID")).text();
  frmInPatient& w = frmInPatient::instance();
  w.RequestingNurse = col(NurseID);
  // The nurse is set before the load; the boxes and the other members are set after it, because
  // the load step sets the window up afresh.
  w.ensureLoaded();
  // If the load did not leave the window open, nothing is filled and this list stays open.
  if (!w.isLoaded()) return;
  FillRequestWindow(*w.ui);
  w.ui->txtAdmNo->setText(col(IDNum));
  w.ui->txtAdmDate->setText(conv::shownDate(col(AdmDate)));
  w.ui->txtAdmNo->setEnabled(false);
  w.ui->txtAdmDate->setEnabled(false);
  w.NursingRequest = true;
  w.NursingRemarks = col(Remarks);
  w.setRoomClassID(roomClass);
  w.ui->grdTable->setEnabled(true);
  w.ui->Frame2->setEnabled(true);
  // This list is closed before the request window runs modally, and it is not reopened here.
  unload();
  w.showModal();
}

void frmNursingRequest::OpenOutPatientRequest() {
  frmOutPatient& w = frmOutPatient::instance();
  w.RequestingNurse = col(NurseID);
  w.ensureLoaded();
  if (!w.isLoaded()) return;
  FillRequestWindow(*w.ui);
  w.ui->txtOPDNo->setText(col(IDNum));
  w.ui->txtOPDNo->setEnabled(false);
  // A request from the station reaches the out-patient window with no account and never as a cash
  // request.
  w.Account.clear();
  w.CashRequest = false;
  w.NursingRequest = true;
  w.NursingRemarks = col(Remarks);
  unload();
  w.showModal();
}

// --- Revoke, print, close -----------------------------------------------------------------

void frmNursingRequest::cmdCancel_Click() {
  // An empty list has nothing to revoke.
  if (!queue::onRequest(ui->grdRequest, RequestNum)) return;
  // No is the default: Enter keeps the request.
  if (ui::msg(QStringLiteral("Are you sure to revoke the request?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::None,
              QStringLiteral("Notification"), QMessageBox::No) != QMessageBox::Yes)
    return;
  try {
    Globals::conn().executeKeyed(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_RevokeNurseRequest"),
                                                 {col(RequestNum), Globals::employeeCode()}));
    ui::msg(QStringLiteral("Request has been revoked."), QMessageBox::Ok, ui::Icon::Information);
  } catch (const db::NotSaved& e) {
    // Served or revoked meanwhile: said so, and the list shows the queue as it now stands.
    ui::showError(e.message());
  } catch (const db::DbError& e) {
    // A NotSaved error falls through to the reload below; any other database error returns and
    // leaves the list as it was.
    ui::showError(e.message());
    return;
  }
  LoadPendingRequests();
}

// The request number without any of its blanks, inside ones too.
void frmNursingRequest::Command1_Click() { PrintConsultation(col(RequestNum).remove(QLatin1Char(' '))); }

void frmNursingRequest::PrintConsultation(const QString& requestNum) {
  ModFunc::PrintTable t;
  t.templateFile = ModFunc::ReportPath(QStringLiteral("RadioConsultation.rpt"));
  t.database = QStringLiteral("RADIOLOGY");
  t.caption = QStringLiteral("Consultation Form");
  // The two names fill the report's parameters and are matched upper-cased. The department is
  // always "WC" here.
  t.names = {{QStringLiteral("@REQUESTNUM"), requestNum}, {QStringLiteral("@DEPARTMENTID"), QStringLiteral("WC")}};
  t.matching = ModFunc::Matching::UpperCased;
  t.secondDisplayOption = true;
  ModFunc::PrintByNames(t);
}

void frmNursingRequest::cmdClose_Click() { unload(); }

}  // namespace requests
