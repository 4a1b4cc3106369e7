#include "requests/frmWalkInUpdate.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/WaitCursor.h"
#include "requests/OptionalDateEdit.h"
#include "requests/RequestCommon.h"
#include "requests/WalkIn.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "ui_frmWalkInUpdate.h"

namespace requests {

using db::Statement;

frmWalkInUpdate::frmWalkInUpdate() : ui(std::make_unique<Ui::frmWalkInUpdate>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmWalkInUpdate"));
  setFixedBorder();

  ui->grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui->grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  formatGrid();

  ui::searchBox(
      ui->txtSearch, [this] { Search(); }, ui->grdList);
  // Enter or a double-click on the list edits the patient, when there is one.
  ui::onKey(ui->grdList, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    if (ui->cmdEdit->isEnabled()) cmdEdit_Click();
    return true;
  });
  connect(ui->grdList, &ui::FlexGrid::DblClick, this, [this] {
    if (ui->cmdEdit->isEnabled()) cmdEdit_Click();
  });

  // The edit page: names, address and zip code upper-cased; Enter moves on from the last
  // name to the zip code; Enter in the zip code opens the address list with its text.
  for (QLineEdit* box :
       {ui->txtLastName, ui->txtFirstName, ui->txtMiddleName, ui->txtStreet, ui->txtBarangay, ui->txtZipCode})
    ui::upperCase(box);
  const QList<QWidget*> chain = {ui->txtLastName,    ui->txtFirstName, ui->txtMiddleName, ui->dtpBirthDate, ui->cboSex,
                                 ui->cboCivilStatus, ui->txtStreet,    ui->txtBarangay,   ui->txtZipCode};
  for (int i = 0; i + 1 < chain.size(); ++i) {
    QWidget* next = chain[i + 1];
    ui::enterMovesOn(chain[i], [next] { next->setFocus(Qt::TabFocusReason); });
  }
  ui::onKey(ui->txtZipCode, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    PickAddress(ui->txtZipCode->text());
    return true;
  });
  ui->dtpBirthDate->installEventFilter(this);

  connect(ui->cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
  connect(ui->cmdZipCode, &QPushButton::clicked, this, [this] { PickAddress(QString()); });
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmWalkInUpdate::~frmWalkInUpdate() = default;

// --- Load, activation ---------------------------------------------------------------------

void frmWalkInUpdate::formLoad() {
  ui->cboSearchBy->clear();
  ui->cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital #")});
  ui->cboSex->clear();
  ui->cboSex->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});
  ui->cboCivilStatus->clear();
  ui->cboCivilStatus->addItems({QStringLiteral("CHILD"), QStringLiteral("SINGLE"), QStringLiteral("MARRIED"),
                                QStringLiteral("WIDOW/ER"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")});
  ui->cboSearchBy->setCurrentIndex(0);
  ui->txtSearch->clear();
  ui->grdList->setRows(1);
  formatGrid();
  ui->cmdEdit->setEnabled(false);
  clearEditPage();
  ui->tabWalkIn->setCurrentIndex(SearchPage);
  ui->dtpBirthDate->setValue(conv::parseDate(StoredProcs::GetServerDate()));
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmWalkInUpdate::formActivate() {
  ui->txtSearch->setFocus(Qt::ActiveWindowFocusReason);
  ColorScheme::apply(this, ui->Label1, ui->Label1);
}


// --- Search -------------------------------------------------------------------------------

void frmWalkInUpdate::formatGrid() {
  if (ui->grdList->cols() < 5) ui->grdList->setCols(5);
  ui->grdList->setFixedCols(1);
  ui->grdList->setFixedRows(1);
  const int widths[] = {0, 1500, 2250, 2250, 2250};
  const char* headings[] = {"", "Hospital #", "Last Name", "First Name", "Middle Name"};
  for (int c = 0; c < 5; ++c) {
    ui->grdList->setColWidth(c, widths[c]);
    if (c > 0) ui->grdList->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
  }
}

void frmWalkInUpdate::Search() {
  ui::WaitCursor wait;
  // The text exactly as typed (not trimmed); the mode by its list position.
  // Every walk-in of ten years is a long list: the first screen shows while the rest is read.
  const auto rs = Globals::conn().openStream(
      Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"),
                      {QString::number(std::max(0, ui->cboSearchBy->currentIndex())), ui->txtSearch->text()}),
      ui::LazyRows::kFirstRows);
  ui->cmdEdit->setEnabled(rs->rowCount() > 0);
  ui->grdList->setRedraw(false);
  ui->grdList->bind(rs);
  formatGrid();
  ui->grdList->setRedraw(true);
  ui->txtSearch->setFocus(Qt::OtherFocusReason);
}

// --- Edit ---------------------------------------------------------------------------------

void frmWalkInUpdate::cmdEdit_Click() {
  if (ui->grdList->row() < ui->grdList->fixedRows()) return;
  const QString hospNum = ui->grdList->textMatrix(ui->grdList->row(), 1);
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {hospNum}));
  if (!rs.isEmpty()) {
    ui->txtHospNum->setText(rs.text(QStringLiteral("HospNum")));
    ui->txtLastName->setText(rs.text(QStringLiteral("LastName")));
    ui->txtFirstName->setText(rs.text(QStringLiteral("FirstName")));
    ui->txtMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
    // A birth date the picker cannot show, and a civil status the list does not have, are
    // kept for the save while their boxes are left as they are.
    ui->dtpBirthDate->showStored(rs.text(QStringLiteral("BirthDate")));
    ui->txtAge->setText(rs.text(QStringLiteral("Age")));
    ui->cboSex->setCurrentIndex(rs.text(QStringLiteral("Sex")) == QLatin1String("M") ? 0 : 1);
    // The civil-status code is the list position; none selects "SINGLE", a code outside
    // the list selects nothing.
    const QString civil = rs.text(QStringLiteral("CivilStatusId"));
    ui::selectStored(ui->cboCivilStatus, civil.trimmed().isEmpty() ? 1 : civilStatusIndex(civil), civil);
    ui->txtStreet->setText(rs.text(QStringLiteral("Address1")));
    ui->txtBarangay->setText(rs.text(QStringLiteral("Address2")));
    ui->txtTown->setText(rs.text(QStringLiteral("Address3")));
    ui->txtZipCode->setText(rs.text(QStringLiteral("ZipCode")));
  }
  ui->tabWalkIn->setCurrentIndex(EditPage);
}

void frmWalkInUpdate::dtpBirthDate_LostFocus() {
  if (!ui->dtpBirthDate->hasDate()) return;
  const QDate today = walkin::workstationDate();
  // A birth date that cannot be one makes no age; the save refuses it.
  if (!walkin::birthDateProblem(ui->dtpBirthDate->date(), today).isEmpty()) return;
  const int years = walkin::calendarYears(ui->dtpBirthDate->date(), today);
  if (int(conv::leadingNumber(ui->txtAge->text())) == years) return;
  ui::msg(QStringLiteral("The patient's age will be updated to %1.").arg(years));
  ui->txtAge->setText(QString::number(years));
}

void frmWalkInUpdate::PickAddress(const QString& criterion) {
  clsQuillon& quillon = *Globals::gobjQuillon;
  quillon.SearchMode = true;
  if (!quillon.SearchListing(criterion, clsQuillon::Addresses)) return;
  const clsQuillon::Address& a = quillon.AddressRecord;
  ui->txtZipCode->setText(a.ResultCode);
  ui->txtTown->setText(a.Town + QStringLiteral(", ") + a.Province);
  ui->cmdSave->setFocus(Qt::OtherFocusReason);
}

void frmWalkInUpdate::cmdSave_Click() {
  // Nothing to save until a patient was opened from the list.
  if (ui->txtHospNum->text().trimmed().isEmpty()) {
    ui::msg(QStringLiteral("Please search for the walk-in patient and click Edit before saving."), QMessageBox::Ok,
            ui::Icon::Exclamation);
    ui->tabWalkIn->setCurrentIndex(SearchPage);
    ui->txtSearch->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Text typed into the birth date that is no date is not saved as another date, nor as none;
  // a stored birth date the picker could not show goes back as it was stored.
  if (!ui::datePickerHolds(ui->dtpBirthDate, QStringLiteral("birth date"))) return;
  const QString birthProblem = ui->dtpBirthDate->hasDate()
                                   ? walkin::birthDateProblem(ui->dtpBirthDate->date(), walkin::workstationDate())
                                   : QString();
  for (const auto& [problem, box] :
       {std::pair<QString, QWidget*>{birthProblem, ui->dtpBirthDate},
        std::pair<QString, QWidget*>{walkin::ageProblem(ui->txtAge->text()), ui->txtAge}}) {
    if (problem.isEmpty()) continue;
    ui::msg(problem, QMessageBox::Ok, ui::Icon::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  const Statement save =
      Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"),
                      {ui->txtHospNum->text(), ui->txtLastName->text(), ui->txtFirstName->text(),
                       ui->txtMiddleName->text(), ui::storedOr(ui->dtpBirthDate, ui->dtpBirthDate->mdyText()),
                       ui->txtAge->text(), ui->cboSex->currentIndex() < 0 ? QString() : ui->cboSex->currentText().left(1),
                       ui::storedOr(ui->cboCivilStatus, QString::number(ui->cboCivilStatus->currentIndex())),
                       ui->txtStreet->text(),
                       ui->txtBarangay->text(), ui->txtZipCode->text()});
  const QString patient = ui->txtHospNum->text();
  try {
    // The save changes the stored walk-in.
    if (!doubt_.run(Globals::conn(), {patient, save.values(), 0, true},
                    ui::forPatient(QStringLiteral("the update of walk-in patient %1").arg(patient.trimmed()),
                                   patientName(ui->txtLastName->text(), ui->txtFirstName->text(),
                                               ui->txtMiddleName->text())),
                    [&] {
                      ui::WaitCursor wait;
                      // A walk-in record gone since it was opened is not saved.
                      Globals::conn().executeKeyed(save);
                    }))
      return;
  } catch (const db::DbError& e) {
    // Not saved: the user is told why and the page keeps what was typed.
    ui::showError(e.message());
    return;
  }
  ui::msg(QStringLiteral("Patient's information has been updated."), QMessageBox::Ok, ui::Icon::Information);
  clearEditPage();
  ui->tabWalkIn->setCurrentIndex(SearchPage);
  Search();
}

void frmWalkInUpdate::clearEditPage() {
  for (QLineEdit* box : {ui->txtHospNum, ui->txtLastName, ui->txtFirstName, ui->txtMiddleName, ui->txtAge,
                         ui->txtStreet, ui->txtBarangay, ui->txtTown, ui->txtZipCode})
    box->clear();
  ui->dtpBirthDate->clearDate();
}

void frmWalkInUpdate::cmdClose_Click() { unload(); }

bool frmWalkInUpdate::eventFilter(QObject* watched, QEvent* event) {
  // The focus leaving for another control (not for the calendar or another window).
  if (watched == ui->dtpBirthDate && event->type() == QEvent::FocusOut && isLoaded()) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) dtpBirthDate_LostFocus();
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace requests
