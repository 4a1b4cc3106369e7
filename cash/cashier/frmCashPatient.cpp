/*
 * Finds the patient of a paid assessment and fills a request window with that patient and the
 * assessment's examinations not yet requested. Out-patients and in-patients are chosen through the
 * PatientListing of Globals::gobjTarnel; any other mode lists walk-ins by name in the grid. Target
 * gathers the controls of the window being filled: chargeEntry builds it for frmCashTrans and
 * outPatientForm for the out-patient request window, and fillPatient and fillExams write into it.
 * exam_ exists only between formLoad and formUnload, and fillExams uses it to classify each
 * examination.
 */
#include "cash/cashier/frmCashPatient.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "cash/cashier/frmCashTrans.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "requests/ChargeGrid.h"
#include "requests/Forms.h"
#include "requests/RequestCommon.h"
#include "requests/clsLoadExam.h"
#include "requests/frmOutPatient.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "ui_frmCashPatient.h"
#include "ui_frmCashTrans.h"

namespace cash::cashier {

using db::Statement;

namespace {
// Texts of the mode box; cmdSearch_Click, cmdDisplay_Click and modeChosen compare its current text
// against them.
const QString kInPatient = QStringLiteral("In-Patient");
const QString kOutPatient = QStringLiteral("Out-Patient");
const QString kWalkIn = QStringLiteral("Walk In");

// The walk-in list's columns.
enum WalkInColumn {
  // cmdDisplay_Click reads the chosen walk-in row through these; column 0 is the fixed column.
  kHospNum = 1, kOPDNo, kLastName, kFirstName, kMiddleName, kHouse, kBarangay, kTown, kBirth, kAge, kCivil, kSex
};

// The lambda holds the window by reference, so the Target serves only while that instance exists.
// The null caption means no fill retitles the charge entry.
frmCashPatient::Target chargeEntry() {
  frmCashTrans& w = frmCashTrans::instance();
  Ui::frmCashTrans& f = *w.ui;
  return {nullptr,      f.txtHospNo,   f.txtOPDNo, f.txtSname,    f.txtFname, f.txtMname, f.txtRoomNo, f.txtBirth,
          f.txtAge,     f.txtHouse,    f.txtBarangay, f.txtTown,  f.txtDoctor, f.txtDoctorID, f.txtORNo,
          {f.optSex_0, f.optSex_1},
          {f.optCivil_0, f.optCivil_1, f.optCivil_2, f.optCivil_3, f.optCivil_4, f.optCivil_5},
          &w.charges(), [&w](bool on) { w.setCashRequest(on); }, &w.NursingRequest};
}

// Here the cash flag is set on the field itself, while the charge entry sets it through
// setCashRequest.
frmCashPatient::Target outPatientForm() {
  requests::frmOutPatient& w = requests::frmOutPatient::instance();
  Ui::frmOutPatient& f = *w.ui;
  return {f.lblRequestCaption, f.txtHospNo,   f.txtOPDNo, f.txtSname,    f.txtFname, f.txtMname, f.txtRoomNo, f.txtBirth,
          f.txtAge,            f.txtHouse,    f.txtBarangay, f.txtTown,  f.txtDoctor, f.txtDoctorID, f.txtORNo,
          requests::optSexOf(f), requests::optCivilOf(f), &w.charges(), [&w](bool on) { w.CashRequest = on; },
          &w.NursingRequest};
}

// A window of the system that the look-up fills: a fill left on a window that was never
// shown is dropped first, so each fill starts from a clean window.
template <class W>
void freshlyLoaded(W& w) {
  if (w.isLoaded() && !w.isVisible()) w.unload();
  w.ensureLoaded();
}

void selectSex(const frmCashPatient::Target& t, const QString& code) {
  // Any code other than "M", a blank one included, selects the second option.
  requests::selectOption(t.optSex, code == QLatin1String("M") ? 0 : 1);
}
}  // namespace

frmCashPatient::frmCashPatient() : ui(new Ui::frmCashPatient) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCashPatient"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  // The box carries the O.R. number handed over by the list; only fillExams reads it.
  ui->txtAssessNum->hide();
  ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
  ui->cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::FlexGrid* list = ui->grdOutPatient;
  list->setSelectionBehavior(QAbstractItemView::SelectRows);

  // activated is emitted only when the user picks an item, so formLoad calls modeChosen itself
  // after setting the index.
  connect(ui->cboSearchBy, &QComboBox::activated, this, [this] { modeChosen(); });
  ui::onKey(ui->txtName, [this](QKeyEvent* e) {
    // Other keys return false, so the box handles them as usual.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    cmdSearch_Click();
    return true;
  });
  connect(ui->cmdSearch, &QAbstractButton::clicked, this, [this] { cmdSearch_Click(); });
  connect(list, &ui::FlexGrid::DblClick, this, [this] { cmdDisplay_Click(); });
  connect(ui->cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
  connect(ui->cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNew_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmCashPatient::~frmCashPatient() = default;

QString frmCashPatient::searchText(const QString& name) {
  // A comma is looked for before a blank: "AB CD, EF" gives "AB CD", while "AB CD" gives "AB".
  qsizetype end = name.indexOf(QLatin1Char(','));
  if (end < 0) end = name.indexOf(QLatin1Char(' '));
  return end < 0 ? name : name.left(end);
}

QString frmCashPatient::sectionNumber() {
  const QString& kind = Globals::gstrSectionKind;
  // Any kind not listed here, "MRI" among them, gives "0".
  if (kind == QLatin1String("CTSCAN")) return QStringLiteral("1");
  if (kind == QLatin1String("XRAY")) return QStringLiteral("2");
  if (kind == QLatin1String("ULTRA")) return QStringLiteral("3");
  return QStringLiteral("0");
}

// --- Opening --------------------------------------------------------------------------------

void frmCashPatient::formLoad() {
  // A fresh loader on each load, tied to the session's revenue ID; formUnload releases it.
  exam_ = std::make_unique<requests::clsLoadExam>();
  exam_->setRevenueID(Globals::gstrRevenueID);
  ui->cboSearchBy->clear();
  ui->cboSearchBy->addItems({kInPatient, kOutPatient});
  ui->cmdAddNew->setEnabled(false);
  // Index 1 is Out-Patient, so the opening search goes to the component's out-patient list.
  ui->cboSearchBy->setCurrentIndex(1);
  modeChosen();
  ui->lblPatientName->setText(PatientName.trimmed());
  ui->txtName->setText(searchText(PatientName));
  ui::FlexGrid* list = ui->grdOutPatient;
  // A header and one blank row, so walk-ins found by an earlier opening do not show.
  list->setCols(2);
  list->setRows(2);
  list->setFixedRows(1);
  list->setFixedCols(1);
  list->setTextMatrix(0, 1, QString());
  list->setTextMatrix(1, 1, QString());
  // The move is skipped when there is no primary screen.
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  // The opening search: an out-patient chosen at once goes straight to the charge entry.
  cmdSearch_Click();
}

void frmCashPatient::formUnload() { exam_.reset(); }

void frmCashPatient::modeChosen() { ui->cmdAddNew->setEnabled(ui->cboSearchBy->currentText() == kWalkIn); }

// --- Search and display ------------------------------------------------------------------

void frmCashPatient::cmdSearch_Click() {
  const QString mode = ui->cboSearchBy->currentText();
  const QString name = ui->txtName->text();
  try {
    if (mode == kOutPatient) {
      // Without the component, or when its listing returns false, nothing more happens. The
      // look-up stays loaded under the charge entry here, whereas the in-patient branch unloads
      // first.
      if (!Globals::gobjTarnel || !Globals::gobjTarnel->PatientListing(name, clsTarnel::OutPatients, true)) return;
      if (FillCashTransFromOutpatient()) frmCashTrans::instance().showModal();
    } else if (mode == kInPatient) {
      if (!Globals::gobjTarnel || !Globals::gobjTarnel->PatientListing(name, clsTarnel::InPatients, true)) return;
      if (!FillOutPatientFormFromInpatient()) return;
      unload();
      // The filled request is the cashier's to check and save.
      requests::frmOutPatient::instance().showModal();
    } else {
      // A common surname matches thousands of walk-ins: the first screen shows while the rest is read.
      const auto rows = Globals::conn().openStream(Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CashPatient"), {name}),
                                                   ui::LazyRows::kFirstRows);
      // With no match the grid keeps what it showed before.
      if (rows->rowCount() == 0) return;
      ui->grdOutPatient->bind(rows);
      // Focus is set only when the grid is visible, because the opening search runs inside
      // formLoad before the window shows.
      if (ui->grdOutPatient->isVisible()) ui->grdOutPatient->setFocus(Qt::OtherFocusReason);
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

void frmCashPatient::cmdDisplay_Click() {
  ui::FlexGrid* list = ui->grdOutPatient;
  const int r = list->row();
  // The empty hospital-number test also catches the blank row that formLoad leaves.
  if (list->rows() <= list->fixedRows() || r < list->fixedRows() || list->textMatrix(r, kHospNum).isEmpty()) {
    ui::msg(QStringLiteral("Select a name first!"), QMessageBox::Ok, ui::Icon::Exclamation,
            QStringLiteral("Outpatient Listing"));
    return;
  }
  // Only the mode "Walk In" fills the charge entry from the row; any other mode opens it as it is.
  if (ui->cboSearchBy->currentText() == kWalkIn) {
    try {
      frmCashTrans& entry = frmCashTrans::instance();
      // The window is reloaded before the Target is taken, so the fill lands in boxes that
      // frmCashTrans::formLoad has just cleared.
      freshlyLoaded(entry);
      const Target t = chargeEntry();
      auto cell = [&](int c) { return list->textMatrix(r, c); };
      t.txtHospNo->setText(cell(kHospNum));
      t.txtOPDNo->setText(cell(kOPDNo));
      t.txtSname->setText(cell(kLastName));
      t.txtFname->setText(cell(kFirstName));
      t.txtMname->setText(cell(kMiddleName));
      t.txtHouse->setText(cell(kHouse));
      t.txtBarangay->setText(cell(kBarangay));
      t.txtTown->setText(cell(kTown));
      t.txtBirth->setText(conv::shownDate(cell(kBirth)));
      t.txtAge->setText(cell(kAge));
      // A walk-in is charged as "OPD".
      t.txtRoomNo->setText(QStringLiteral("OPD"));
      requests::selectOption(t.optCivil, requests::civilStatusIndex(cell(kCivil)));
      selectSex(t, cell(kSex));
      // A refused fill returns before the unload, so the look-up stays open for another choice;
      // the hidden charge entry is dropped by the next freshlyLoaded.
      if (!fillExams(t, QStringLiteral("RADIOLOGY..spRadio_ListOutExams"), false)) return;
    } catch (const db::DbError& e) {
      ui::showError(e.message());
      return;
    }
  } else {
    freshlyLoaded(frmCashTrans::instance());
  }
  // The look-up closes before the charge entry opens.
  unload();
  frmCashTrans::instance().showModal();
}

void frmCashPatient::cmdAddNew_Click() {
  const QVariantMap result = shell::open(shell::opener::frmWalkIn).toMap();
  // A true "NewEntry" in the map the walk-in entry returns runs the search again, so the new
  // walk-in can appear.
  if (result.value(QStringLiteral("NewEntry")).toBool()) cmdSearch_Click();
}

void frmCashPatient::cmdClose_Click() { unload(); }

// --- The fills ------------------------------------------------------------------------------

void frmCashPatient::fillPatient(const Target& t, const TarnelPatient& p) {
  t.txtHospNo->setText(p.HospitalNumber);
  t.txtOPDNo->setText(p.IdNumber);
  t.txtSname->setText(p.LastName);
  t.txtFname->setText(p.FirstName);
  t.txtMname->setText(p.MiddleName);
  t.txtBirth->setText(p.BirthDate);
  t.txtAge->setText(p.Age);
  selectSex(t, p.Sex);
  requests::selectOption(t.optCivil, requests::civilStatusIndex(p.CivilStatus));
  t.txtHouse->setText(p.HouseStreet);
  t.txtBarangay->setText(p.Barangay);
  // Town and province share one box, joined by ", ".
  t.txtTown->setText(p.Town + QStringLiteral(", ") + p.Province);
}

bool frmCashPatient::FillCashTransFromOutpatient() {
  freshlyLoaded(frmCashTrans::instance());
  const Target t = chargeEntry();
  // cmdSearch_Click calls this only after the out-patient listing has returned true.
  fillPatient(t, Globals::gobjTarnel->Outpatient());
  t.txtRoomNo->setText(QStringLiteral("OPD"));
  // The out-patient list is asked with the reference alone and also supplies the requesting
  // doctor.
  return fillExams(t, QStringLiteral("RADIOLOGY..spMRI_ListOutExams"), true);
}

bool frmCashPatient::FillOutPatientFormFromInpatient() {
  freshlyLoaded(requests::frmOutPatient::instance());
  const Target t = outPatientForm();
  const TarnelPatient& p = Globals::gobjTarnel->Inpatient();
  t.lblRequestCaption->setText(QStringLiteral("In-Patient Cash Request Entry"));
  fillPatient(t, p);
  // An in-patient keeps its own room and attending doctor instead of "OPD".
  t.txtRoomNo->setText(p.RoomID);
  t.txtDoctor->setText(p.AttendingDr);
  t.txtDoctorID->setText(p.AttendingDrID);
  return fillExams(t, QStringLiteral("RADIOLOGY..spRadio_ListOutExams"), false);
}

bool frmCashPatient::fillExams(const Target& t, const QString& procedure, bool outPatient) {
  const QString reference = ui->txtAssessNum->text().trimmed();
  // Without an assessment number only the patient is filled, and true lets the window open.
  if (reference.isEmpty()) return true;
  // An X-ray in-patient, for example, is asked with {reference, "2"}.
  const QVariantList args = outPatient ? QVariantList{reference} : QVariantList{reference, sectionNumber()};
  db::Recordset rs = Globals::conn().open(Statement::proc(procedure, args));
  // What was paid under the receipt is its patient's: another patient's examinations are not
  // charged to the patient shown.
  const QString hospNum = t.txtHospNo->text().trimmed();
  for (; !rs.eof(); rs.moveNext()) {
    const QString owner = rs.text(QStringLiteral("HospNum")).trimmed();
    // Rows with a blank HospNum are not checked against the patient.
    if (owner.isEmpty() || owner == hospNum) continue;
    ui::msg(QStringLiteral("The examinations paid under %1 are those of %2, not of the patient chosen (%3). Choose "
                           "the patient who paid.")
                .arg(reference, rs.text(QStringLiteral("PatientName")).trimmed(), hospNum),
            QMessageBox::Ok, ui::Icon::Exclamation, QStringLiteral("Message"));
    return false;
  }
  // The ownership scan ran to the end, so the fill loop needs the recordset back at its first row.
  rs.moveFirst();
  if (rs.isEmpty()) {
    // Requested already, or nothing of the department's on it: there is nothing to fill.
    ui::msg(QStringLiteral("There are no examinations of the assessment paid under %1 left to request.").arg(reference),
            QMessageBox::Ok, ui::Icon::Information, QStringLiteral("Message"));
    return false;
  }
  // The O.R. number reaches the window only when there is something to fill;
  // frmCashTrans::formActivate then shows the total and turns Print off.
  t.txtORNo->setText(reference);
  if (outPatient) {
    t.txtDoctorID->setText(rs.text(QStringLiteral("Requestdocid")));
    t.txtDoctor->setText(rs.text(QStringLiteral("reqDoc")));
  }
  ui::FlexGrid* g = t.charges->grdTable;
  // One grid row per record plus the header, e.g. 3 examinations give 4 rows.
  g->setRows(rs.recordCount() + 1);
  for (int r = 1; !rs.eof(); ++r, rs.moveNext()) {
    const QString code = rs.text(QStringLiteral("Code"));
    // When the exam is not found, column 7 stays blank.
    exam_->LoadExam(code);
    // Every line takes the session's revenue ID as its department.
    g->setTextMatrix(r, 1, Globals::gstrRevenueID);
    g->setTextMatrix(r, 2, code);
    g->setTextMatrix(r, 3, rs.text(QStringLiteral("Description")));
    g->setTextMatrix(r, 4, conv::money(rs.field(QStringLiteral("Price")).toDouble()));
    g->setTextMatrix(r, 5, rs.text(QStringLiteral("Quantity")));
    g->setTextMatrix(r, 6, conv::money(rs.field(QStringLiteral("Amount")).toDouble()));
    g->setTextMatrix(r, 7, exam_->Found() ? exam_->Classification() : QString());
    // The line is the assessment's as paid: a department or code typed over it is refused.
    t.charges->takeAsHanded(r);
  }
  // In frmCashTrans the cash flag makes formActivate lock the name, price, quantity and amount
  // columns. Every fill except the out-patient list, walk-ins included, also clears the nursing
  // flag.
  t.setCashRequest(true);
  if (!outPatient) *t.NursingRequest = false;
  return true;
}

}  // namespace cash::cashier
