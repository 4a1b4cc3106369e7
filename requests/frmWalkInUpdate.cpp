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

frmWalkInUpdate::frmWalkInUpdate() : ui_(new Ui::frmWalkInUpdate) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmWalkInUpdate"));
  setFixedBorder();
  Label1 = ui_->Label1;
  tabWalkIn = ui_->tabWalkIn;
  txtSearch = ui_->txtSearch;
  cboSearchBy = ui_->cboSearchBy;
  grdList = ui_->grdList;
  cmdEdit = ui_->cmdEdit;
  txtHospNum = ui_->txtHospNum;
  txtLastName = ui_->txtLastName;
  txtFirstName = ui_->txtFirstName;
  txtMiddleName = ui_->txtMiddleName;
  dtpBirthDate = ui_->dtpBirthDate;
  txtAge = ui_->txtAge;
  cboSex = ui_->cboSex;
  cboCivilStatus = ui_->cboCivilStatus;
  txtStreet = ui_->txtStreet;
  txtBarangay = ui_->txtBarangay;
  txtTown = ui_->txtTown;
  txtZipCode = ui_->txtZipCode;
  cmdZipCode = ui_->cmdZipCode;
  cmdSave = ui_->cmdSave;
  cmdClose = ui_->cmdClose;

  grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  formatGrid();

  ui::searchBox(txtSearch, [this] { Search(); }, grdList);
  // Enter or a double-click on the list edits the patient, when there is one.
  ui::onKey(grdList, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    if (cmdEdit->isEnabled()) cmdEdit_Click();
    return true;
  });
  connect(grdList, &ui::FlexGrid::DblClick, this, [this] {
    if (cmdEdit->isEnabled()) cmdEdit_Click();
  });

  // The edit page: names, address and zip code upper-cased; Enter moves on from the last
  // name to the zip code; Enter in the zip code opens the address list with its text.
  for (QLineEdit* box : {txtLastName, txtFirstName, txtMiddleName, txtStreet, txtBarangay, txtZipCode})
    ui::upperCase(box);
  const QList<QWidget*> chain = {txtLastName, txtFirstName, txtMiddleName, dtpBirthDate, cboSex,
                                 cboCivilStatus, txtStreet,   txtBarangay,   txtZipCode};
  for (int i = 0; i + 1 < chain.size(); ++i) {
    QWidget* next = chain[i + 1];
    ui::enterMovesOn(chain[i], [next] { next->setFocus(Qt::TabFocusReason); });
  }
  ui::onKey(txtZipCode, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    PickAddress(txtZipCode->text());
    return true;
  });
  dtpBirthDate->installEventFilter(this);

  connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
  connect(cmdZipCode, &QPushButton::clicked, this, [this] { PickAddress(QString()); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmWalkInUpdate::~frmWalkInUpdate() { delete ui_; }

// --- Load, activation ---------------------------------------------------------------------

void frmWalkInUpdate::formLoad() {
  cboSearchBy->clear();
  cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital #")});
  cboSex->clear();
  cboSex->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});
  cboCivilStatus->clear();
  cboCivilStatus->addItems({QStringLiteral("CHILD"), QStringLiteral("SINGLE"), QStringLiteral("MARRIED"),
                            QStringLiteral("WIDOW/ER"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")});
  cboSearchBy->setCurrentIndex(0);
  txtSearch->clear();
  grdList->setRows(1);
  formatGrid();
  cmdEdit->setEnabled(false);
  clearEditPage();
  tabWalkIn->setCurrentIndex(SearchPage);
  dtpBirthDate->setValue(conv::parseDate(StoredProcs::GetServerDate()));
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmWalkInUpdate::formActivate() {
  txtSearch->setFocus(Qt::ActiveWindowFocusReason);
  ColorScheme::apply(this, Label1, Label1);
}


// --- Search -------------------------------------------------------------------------------

void frmWalkInUpdate::formatGrid() {
  if (grdList->cols() < 5) grdList->setCols(5);
  grdList->setFixedCols(1);
  grdList->setFixedRows(1);
  const int widths[] = {0, 1500, 2250, 2250, 2250};
  const char* headings[] = {"", "Hospital #", "Last Name", "First Name", "Middle Name"};
  for (int c = 0; c < 5; ++c) {
    grdList->setColWidth(c, widths[c]);
    if (c > 0) grdList->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
  }
}

void frmWalkInUpdate::Search() {
  ui::WaitCursor wait;
  // The text exactly as typed (not trimmed); the mode by its list position.
  const db::Recordset rs = Globals::conn().open(
      Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_ListWalkIn"),
                      {QString::number(std::max(0, cboSearchBy->currentIndex())), txtSearch->text()}));
  cmdEdit->setEnabled(!rs.isEmpty());
  grdList->setRedraw(false);
  grdList->bind(rs);
  formatGrid();
  grdList->setRedraw(true);
  txtSearch->setFocus(Qt::OtherFocusReason);
}

// --- Edit ---------------------------------------------------------------------------------

void frmWalkInUpdate::cmdEdit_Click() {
  if (grdList->row() < grdList->fixedRows()) return;
  const QString hospNum = grdList->textMatrix(grdList->row(), 1);
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("PATIENT_DATA..spGlobal_LoadWalkIn"), {hospNum}));
  if (!rs.isEmpty()) {
    txtHospNum->setText(rs.text(QStringLiteral("HospNum")));
    txtLastName->setText(rs.text(QStringLiteral("LastName")));
    txtFirstName->setText(rs.text(QStringLiteral("FirstName")));
    txtMiddleName->setText(rs.text(QStringLiteral("MiddleName")));
    dtpBirthDate->setValue(conv::parseDate(rs.text(QStringLiteral("BirthDate")).trimmed()));
    txtAge->setText(rs.text(QStringLiteral("Age")));
    cboSex->setCurrentIndex(rs.text(QStringLiteral("Sex")) == QLatin1String("M") ? 0 : 1);
    // The civil-status code is the list position; none selects "SINGLE", a code outside
    // the list selects nothing.
    const QString civil = rs.text(QStringLiteral("CivilStatusId")).trimmed();
    cboCivilStatus->setCurrentIndex(civil.isEmpty() ? 1 : civilStatusIndex(civil));
    txtStreet->setText(rs.text(QStringLiteral("Address1")));
    txtBarangay->setText(rs.text(QStringLiteral("Address2")));
    txtTown->setText(rs.text(QStringLiteral("Address3")));
    txtZipCode->setText(rs.text(QStringLiteral("ZipCode")));
  }
  tabWalkIn->setCurrentIndex(EditPage);
}

void frmWalkInUpdate::dtpBirthDate_LostFocus() {
  if (!dtpBirthDate->hasDate()) return;
  const QDate today = walkin::workstationDate();
  // A birth date that cannot be one makes no age; the save refuses it.
  if (!walkin::birthDateProblem(dtpBirthDate->date(), today).isEmpty()) return;
  const int years = walkin::calendarYears(dtpBirthDate->date(), today);
  if (int(conv::leadingNumber(txtAge->text())) == years) return;
  ui::msg(QStringLiteral("The patient's age will be updated to %1.").arg(years));
  txtAge->setText(QString::number(years));
}

void frmWalkInUpdate::PickAddress(const QString& criterion) {
  clsQuillon& quillon = *Globals::gobjQuillon;
  quillon.SearchMode = true;
  if (!quillon.SearchListing(criterion, clsQuillon::Addresses)) return;
  const clsQuillon::Address& a = quillon.AddressRecord;
  txtZipCode->setText(a.ResultCode);
  txtTown->setText(a.Town + QStringLiteral(", ") + a.Province);
  cmdSave->setFocus(Qt::OtherFocusReason);
}

void frmWalkInUpdate::cmdSave_Click() {
  // Nothing to save until a patient was opened from the list.
  if (txtHospNum->text().trimmed().isEmpty()) {
    ui::msg(QStringLiteral("Please search for the walk-in patient and click Edit before saving."), QMessageBox::Ok,
            ui::Icon::Exclamation);
    tabWalkIn->setCurrentIndex(SearchPage);
    txtSearch->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QString birthProblem =
      dtpBirthDate->hasDate() ? walkin::birthDateProblem(dtpBirthDate->date(), walkin::workstationDate()) : QString();
  for (const auto& [problem, box] : {std::pair<QString, QWidget*>{birthProblem, dtpBirthDate},
                                     std::pair<QString, QWidget*>{walkin::ageProblem(txtAge->text()), txtAge}}) {
    if (problem.isEmpty()) continue;
    ui::msg(problem, QMessageBox::Ok, ui::Icon::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  const Statement save = Statement::proc(
      QStringLiteral("PATIENT_DATA..spGlobal_UpdateWalkIn"),
      {txtHospNum->text(), txtLastName->text(), txtFirstName->text(), txtMiddleName->text(), dtpBirthDate->mdyText(),
       txtAge->text(), cboSex->currentIndex() < 0 ? QString() : cboSex->currentText().left(1),
       QString::number(cboCivilStatus->currentIndex()), txtStreet->text(), txtBarangay->text(), txtZipCode->text()});
  db::Recordset result;
  try {
    ui::WaitCursor wait;
    result = Globals::conn().open(save);
  } catch (const db::DbError& e) {
    // Not saved: the user is told why and the page keeps what was typed.
    ui::showError(e.message());
    return;
  }
  if (result.field(QStringLiteral("Updated")).toInt() == 0) {
    ui::msg(QStringLiteral("Patient's information was not updated: no walk-in patient has the hospital number %1.")
                .arg(txtHospNum->text().trimmed()),
            QMessageBox::Ok, ui::Icon::Exclamation);
    return;
  }
  ui::msg(QStringLiteral("Patient's information has been updated."), QMessageBox::Ok, ui::Icon::Information);
  clearEditPage();
  tabWalkIn->setCurrentIndex(SearchPage);
  Search();
}

void frmWalkInUpdate::clearEditPage() {
  for (QLineEdit* box : {txtHospNum, txtLastName, txtFirstName, txtMiddleName, txtAge, txtStreet, txtBarangay, txtTown,
                         txtZipCode})
    box->clear();
  dtpBirthDate->clearDate();
}

void frmWalkInUpdate::cmdClose_Click() { unload(); }

bool frmWalkInUpdate::eventFilter(QObject* watched, QEvent* event) {
  // The focus leaving for another control (not for the calendar or another window).
  if (watched == dtpBirthDate && event->type() == QEvent::FocusOut && isLoaded()) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) dtpBirthDate_LostFocus();
  }
  return ui::Dialog::eventFilter(watched, event);
}

}  // namespace requests
