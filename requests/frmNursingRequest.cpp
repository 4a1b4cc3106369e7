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
#include "ui_frmNursingRequest.h"

namespace requests {

using db::Statement;

frmNursingRequest::frmNursingRequest() : ui_(new Ui::frmNursingRequest) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmNursingRequest"));
  Label3 = ui_->Label3;
  Label6 = ui_->Label6;
  grdRequest = ui_->grdRequest;
  Command1 = ui_->Command1;
  cmdCancel = ui_->cmdCancel;
  cmdClose = ui_->cmdClose;
  grdRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
  queue::prepare(grdRequest, Columns);

  connect(grdRequest, &ui::FlexGrid::DblClick, this, [this] { TakeOver(); });
  ui::onKey(grdRequest, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    TakeOver();
    return true;
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmNursingRequest::~frmNursingRequest() { delete ui_; }

QString frmNursingRequest::col(int c) const { return queue::cell(grdRequest, c); }

void frmNursingRequest::formLoad() { LoadPendingRequests(); }

void frmNursingRequest::LoadPendingRequests() {
  // From the first list on, every in-patient save also marks the station's lines served.
  Globals::gstrFromNurseRequest = QStringLiteral("1");
  const db::Recordset rs = Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spOB_NurseRequest")));
  grdRequest->setRedraw(false);
  queue::bind(grdRequest, rs);
  // Widths in twips: 0 hides a column, -1 keeps the grid's default.
  static const int widths[] = {200, 0,  -1, -1, -1, 0, 0, -1, 0, 2100, 0, 0,    0,  0,
                               0,   0,  0,  0,  -1, 0, 0, 0,  5000,   0, -1, -1};
  for (int c = 0; c < grdRequest->cols() && c < int(std::size(widths)); ++c) grdRequest->setColWidth(c, widths[c]);
  grdRequest->setRedraw(true);
}

// --- Take-over ----------------------------------------------------------------------------

void frmNursingRequest::TakeOver() {
  // An empty list has no request to take over.
  if (!queue::onRequest(grdRequest, RequestNum)) return;
  if (col(PatientType) == QLatin1String("I")) {
    frmInPatient& w = frmInPatient::instance();
    // Its load reads the station's lines of the admission: set before it loads.
    if (w.isLoaded()) w.unload();
    w.NursingRequest = true;
    w.setIDNum(col(IDNum));
    OpenInPatientRequest();
  } else {
    frmOutPatient& w = frmOutPatient::instance();
    if (w.isLoaded()) w.unload();
    w.NursingRequest = true;
    w.IDNum = col(IDNum);
    OpenOutPatientRequest();
  }
}

void frmNursingRequest::FillRequestWindow(RequestWindow& w) {
  w.txtHospNo->setText(col(HospNum));
  w.txtSname->setText(col(LastName));
  w.txtFname->setText(col(FirstName));
  w.txtMname->setText(col(MiddleName));
  w.txtRoomNo->setText(col(RoomID));
  w.txtBirth->setText(conv::shownDate(col(BirthDate)));
  w.txtAge->setText(col(Age));
  w.txtHouse->setText(col(HouseStreet));
  w.txtBarangay->setText(col(Barangay));
  w.txtTown->setText(col(Town));
  // A code outside "0" to "5" selects no civil status; a sex other than "M" is Female.
  selectOnly(w.optCivil, civilStatusIndex(col(CivilStatus)));
  selectOnly(w.optSex, col(Sex) == QLatin1String("M") ? 0 : 1);
  w.txtDoctorID->setText(col(DoctorID));
  w.txtDoctor->setText(col(DoctorName));
  // The patient is the station's: the boxes are locked (the doctor boxes stay open).
  for (QLineEdit* box : {w.txtHospNo, w.txtSname, w.txtFname, w.txtMname, w.txtRoomNo, w.txtBirth, w.txtAge, w.txtHouse,
                         w.txtBarangay, w.txtTown})
    box->setEnabled(false);
}

void frmNursingRequest::OpenInPatientRequest() {
  const db::Recordset room = Globals::conn().open(Statement::sql(
      QStringLiteral("Select RoomClassID from build_file..tbCoRoom Where RoomID = ?"), {col(RoomID).trimmed()}));
  const QString roomClass = room.field(QStringLiteral("RoomClassID")).text();
  frmInPatient& w = frmInPatient::instance();
  w.RequestingNurse = col(NurseID);
  w.ensureLoaded();
  if (!w.isLoaded()) return;
  FillRequestWindow(w);
  w.txtAdmNo->setText(col(IDNum));
  w.txtAdmDate->setText(conv::shownDate(col(AdmDate)));
  w.txtAdmNo->setEnabled(false);
  w.txtAdmDate->setEnabled(false);
  w.NursingRequest = true;
  w.NursingRemarks = col(Remarks);
  w.setRoomClassID(roomClass);
  w.grdTable->setEnabled(true);
  w.Frame2->setEnabled(true);
  unload();
  w.showModal();
}

void frmNursingRequest::OpenOutPatientRequest() {
  frmOutPatient& w = frmOutPatient::instance();
  w.RequestingNurse = col(NurseID);
  w.ensureLoaded();
  if (!w.isLoaded()) return;
  FillRequestWindow(w);
  w.txtOPDNo->setText(col(IDNum));
  w.txtOPDNo->setEnabled(false);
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
  if (!queue::onRequest(grdRequest, RequestNum)) return;
  if (ui::msg(QStringLiteral("Are you sure to revoke the request?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::None,
              QStringLiteral("Notification")) != QMessageBox::Yes)
    return;
  db::Recordset done;
  try {
    done = Globals::conn().open(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_RevokeNurseRequest"),
                                                {col(RequestNum), Globals::employeeCode()}));
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  if (done.field(QStringLiteral("Revoked")).toInt() > 0)
    ui::msg(QStringLiteral("Request has been revoked."), QMessageBox::Ok, ui::Icon::Information);
  else
    ui::msg(QStringLiteral("The request was not revoked: it is no longer pending."), QMessageBox::Ok,
            ui::Icon::Exclamation);
  LoadPendingRequests();
}

void frmNursingRequest::Command1_Click() { PrintConsultation(col(RequestNum).trimmed()); }

void frmNursingRequest::PrintConsultation(const QString& requestNum) {
  ModFunc::PrintTable t;
  t.templateFile = ModFunc::ReportPath(QStringLiteral("RadioConsultation.rpt"));
  t.database = QStringLiteral("RADIOLOGY");
  t.caption = QStringLiteral("Consultation Form");
  t.names = {{QStringLiteral("@REQUESTNUM"), requestNum}, {QStringLiteral("@DEPARTMENTID"), QStringLiteral("WC")}};
  t.matching = ModFunc::Matching::UpperCased;
  t.secondDisplayOption = true;
  ModFunc::PrintByNames(t);
}

void frmNursingRequest::cmdClose_Click() { unload(); }

}  // namespace requests
