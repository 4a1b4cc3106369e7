#include "requests/frmWalkIn.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "requests/WalkIn.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmWalkIn.h"

namespace requests {

namespace {

// The option of an array that has the focus when the array does: the chosen one.
QRadioButton* chosen(const QVector<QRadioButton*>& options) {
  for (QRadioButton* o : options)
    if (o->isChecked()) return o;
  return options.value(0);
}

int chosenIndex(const QVector<QRadioButton*>& options) {
  for (int i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return i;
  return -1;
}

}  // namespace

frmWalkIn::frmWalkIn() : ui_(new Ui::frmWalkIn) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("frmWalkIn"));
  // No title bar and no border.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(size());
  Shape2 = ui_->Shape2;
  Label6 = ui_->Label6;
  takePatientBoxes(ui_);
  cmdTown = ui_->cmdTown;
  cmdSave = ui_->cmdSave;
  cmdClose = ui_->cmdClose;

  // Typed letters upper-cased in the seven boxes the user types in.
  for (QLineEdit* box : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay}) ui::upperCase(box);

  // Enter moves on: names, sex, birth date, age, civil status, address, the town box (which
  // takes no Enter), Save, Close.
  auto to = [](QWidget* w) { return [w] { w->setFocus(Qt::TabFocusReason); }; };
  ui::enterMovesOn(txtSname, to(txtFname));
  ui::enterMovesOn(txtFname, to(txtMname));
  ui::enterMovesOn(txtMname, [this] { chosen(optSex)->setFocus(Qt::TabFocusReason); });
  for (QRadioButton* o : optSex) ui::enterMovesOn(o, to(txtBirth));
  ui::enterMovesOn(txtBirth, [this] {
    if (txtBirth_Enter()) txtAge->setFocus(Qt::TabFocusReason);
  });
  ui::enterMovesOn(txtAge, [this] { chosen(optCivil)->setFocus(Qt::TabFocusReason); });
  for (QRadioButton* o : optCivil) ui::enterMovesOn(o, to(txtHouse));
  ui::enterMovesOn(txtHouse, to(txtBarangay));
  ui::enterMovesOn(txtBarangay, to(txtTown));
  ui::onKey(txtTown, ui::isEnter);

  connect(cmdTown, &QPushButton::clicked, this, [this] { cmdTown_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmWalkIn::~frmWalkIn() { delete ui_; }

void frmWalkIn::formLoad() {
  // Every opening starts empty, "Male" and "Single" chosen, no town code.
  NewEntry = false;
  for (QLineEdit* box : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay, txtTown}) box->clear();
  selectOption(optSex, 0);
  selectOption(optCivil, 1);
  townCode_.clear();
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  txtSname->setFocus(Qt::OtherFocusReason);
}

void frmWalkIn::formActivate() { ColorScheme::apply(this, Shape2, Label6); }


bool frmWalkIn::txtBirth_Enter() {
  const QDate today = walkin::workstationDate();
  if (!checkBox(txtBirth, walkin::birthDateProblem(txtBirth->text(), today))) return false;
  const QDate birth = conv::parseDate(txtBirth->text().trimmed());
  if (birth.isValid()) txtAge->setText(QString::number(walkin::calendarYears(birth, today)));
  return true;
}

bool frmWalkIn::checkBox(QLineEdit* box, const QString& problem) {
  if (problem.isEmpty()) return true;
  ui::msg(problem, QMessageBox::Ok, ui::Icon::Exclamation);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  return false;
}

void frmWalkIn::cmdTown_Click() {
  clsQuillon& quillon = *Globals::gobjQuillon;
  if (!quillon.SearchListing(QString(), clsQuillon::Addresses)) return;
  const clsQuillon::Address& a = quillon.AddressRecord;
  txtTown->setText(a.Town + QStringLiteral(", ") + a.Province);
  townCode_ = a.ResultCode;
}

void frmWalkIn::cmdSave_Click() {
  if (!checkBox(txtBirth, walkin::birthDateProblem(txtBirth->text(), walkin::workstationDate())) ||
      !checkBox(txtAge, walkin::ageProblem(txtAge->text())))
    return;
  walkin::Patient p;
  p.lastName = txtSname->text();
  p.firstName = txtFname->text();
  p.middleName = txtMname->text();
  p.houseStreet = txtHouse->text();
  p.barangay = txtBarangay->text();
  p.townCode = townCode_;
  p.birthDate = txtBirth->text();
  p.civilStatus = QString::number(std::max(0, chosenIndex(optCivil)));
  p.age = txtAge->text();
  p.sex = optSex[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
  try {
    ui::WaitCursor wait;
    walkin::registerPatient(Globals::conn(), p);
  } catch (const walkin::NoFreeNumber& e) {
    ui::msg(QStringLiteral("No free walk-in hospital number was found: the next %1 numbers, up to %2, are already "
                           "held by saved patients. The patient was not saved. Please have the walk-in number "
                           "counter checked.")
                .arg(walkin::kMaxSkips + 1)
                .arg(e.lastTried),
            QMessageBox::Ok, ui::Icon::Critical);
    return;
  } catch (const db::DbError& e) {
    // Nothing was saved and no number spent; what was typed stays.
    ui::showError(e.message());
    return;
  }
  NewEntry = true;
  unload();
}

void frmWalkIn::cmdClose_Click() {
  NewEntry = false;
  unload();
}

}  // namespace requests
