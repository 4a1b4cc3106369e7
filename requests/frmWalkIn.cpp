/*
 * Registers a new walk-in patient from typed details. The constructor upper-cases the typing boxes
 * and chains Enter from box to box. formLoad empties everything each opening. The birth date is
 * checked on Enter, which also fills the age, and checked again with the age on Save. Save builds
 * a walkin::Patient and passes it, keyed by the name, through SaveDoubt before
 * walkin::registerPatient. A commit in doubt is held in doubt_, while other failures show a
 * message and keep the typing. The town comes only from the global address search, which sets
 * townCode_.
 */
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
  // Returns the checked option, or the first one when none is checked (a null pointer for an empty
  // array).
  for (QRadioButton* o : options)
    if (o->isChecked()) return o;
  return options.value(0);
}

// -1 when no option is checked; the caller clamps that to 0.
int chosenIndex(const QVector<QRadioButton*>& options) {
  for (int i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return i;
  return -1;
}

}  // namespace

frmWalkIn::frmWalkIn() : ui(std::make_unique<Ui::frmWalkIn>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmWalkIn"));
  // No title bar and no border.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Fixed at the designed size, since there is no border to resize with.
  setFixedSize(size());

  // Typed letters upper-cased in the seven boxes the user types in.
  for (QLineEdit* box :
       {ui->txtSname, ui->txtFname, ui->txtMname, ui->txtBirth, ui->txtAge, ui->txtHouse, ui->txtBarangay})
    ui::upperCase(box);

  // Enter moves on: names, sex, birth date, age, civil status, address, the town box (which
  // takes no Enter), Save, Close.
  auto to = [](QWidget* w) { return [w] { w->setFocus(Qt::TabFocusReason); }; };
  ui::enterMovesOn(ui->txtSname, to(ui->txtFname));
  ui::enterMovesOn(ui->txtFname, to(ui->txtMname));
  // Enter lands on whichever sex option is currently checked, not always on the first.
  ui::enterMovesOn(ui->txtMname, [this] { chosen(optSexOf(*ui))->setFocus(Qt::TabFocusReason); });
  for (QRadioButton* o : optSexOf(*ui)) ui::enterMovesOn(o, to(ui->txtBirth));
  ui::enterMovesOn(ui->txtBirth, [this] {
    // On a bad birth date the focus stays in the box, because checkBox has already refocused and
    // selected it.
    if (txtBirth_Enter()) ui->txtAge->setFocus(Qt::TabFocusReason);
  });
  ui::enterMovesOn(ui->txtAge, [this] { chosen(optCivilOf(*ui))->setFocus(Qt::TabFocusReason); });
  for (QRadioButton* o : optCivilOf(*ui)) ui::enterMovesOn(o, to(ui->txtHouse));
  ui::enterMovesOn(ui->txtHouse, to(ui->txtBarangay));
  ui::enterMovesOn(ui->txtBarangay, to(ui->txtTown));
  ui::onKey(ui->txtTown, ui::isEnter);

  connect(ui->cmdTown, &QPushButton::clicked, this, [this] { cmdTown_Click(); });
  connect(ui->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(ui->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmWalkIn::~frmWalkIn() = default;

void frmWalkIn::formLoad() {
  // Every opening starts empty, "Male" and "Single" chosen, no town code.
  NewEntry = false;
  for (QLineEdit* box :
       {ui->txtSname, ui->txtFname, ui->txtMname, ui->txtBirth, ui->txtAge, ui->txtHouse, ui->txtBarangay, ui->txtTown})
    box->clear();
  selectOption(optSexOf(*ui), 0);
  selectOption(optCivilOf(*ui), 1);
  // Cleared so that a town picked in an earlier opening is never saved again.
  townCode_.clear();
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  ui->txtSname->setFocus(Qt::OtherFocusReason);
}

void frmWalkIn::formActivate() { ColorScheme::apply(this, ui->Shape2, ui->Label6); }

bool frmWalkIn::txtBirth_Enter() {
  const QDate today = walkin::workstationDate();
  // The birth date is judged against the workstation's date.
  if (!checkBox(ui->txtBirth, walkin::birthDateProblem(ui->txtBirth->text(), today))) return false;
  const QDate birth = conv::parseDate(ui->txtBirth->text().trimmed());
  // When the text does not parse, the age is left as typed.
  if (birth.isValid()) ui->txtAge->setText(QString::number(walkin::calendarYears(birth, today)));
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
  // A cancelled search leaves both the town text and the code unchanged.
  if (!quillon.SearchListing(QString(), clsQuillon::Addresses)) return;
  const clsQuillon::Address& a = quillon.AddressRecord;
  ui->txtTown->setText(a.Town + QStringLiteral(", ") + a.Province);
  // The shown text is "Town, Province", but only this code is saved.
  townCode_ = a.ResultCode;
}

void frmWalkIn::cmdSave_Click() {
  // The birth date is checked before the age; the first problem stops the save with the focus on
  // its box.
  if (!checkBox(ui->txtBirth, walkin::birthDateProblem(ui->txtBirth->text(), walkin::workstationDate())) ||
      !checkBox(ui->txtAge, walkin::ageProblem(ui->txtAge->text())))
    return;
  walkin::Patient p;
  p.lastName = ui->txtSname->text();
  p.firstName = ui->txtFname->text();
  p.middleName = ui->txtMname->text();
  p.houseStreet = ui->txtHouse->text();
  p.barangay = ui->txtBarangay->text();
  p.townCode = townCode_;
  p.birthDate = ui->txtBirth->text();
  // The civil status is stored as the checked option's position, with 0 when none is checked.
  p.civilStatus = QString::number(std::max(0, chosenIndex(optCivilOf(*ui))));
  p.age = ui->txtAge->text();
  // "M" when the first sex option is checked; any other state counts as "F".
  p.sex = optSexOf(*ui)[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
  // A walk-in is told apart by the name; the rest is what is stored for it.
  const ui::SaveDoubt::Entry patient{
      p.lastName + QLatin1Char('|') + p.firstName + QLatin1Char('|') + p.middleName,
      {p.houseStreet, p.barangay, p.townCode, p.birthDate, p.civilStatus, p.age, p.sex}};
  // The name (last|first|middle) keys the entry. Stop ends the save, Save registers, and any other
  // kind skips the call yet still closes with NewEntry true.
  const ui::SaveDoubt::Go go = doubt_.mayGoOn(Globals::conn(), patient);
  if (go.kind == ui::SaveDoubt::Go::Stop) return;
  try {
    ui::WaitCursor wait;
    if (go.kind == ui::SaveDoubt::Go::Save) walkin::registerPatient(Globals::conn(), p);
  } catch (const db::CommitInDoubt& e) {
    // The doubtful commit is kept under this name, so the next Save of the same name is decided by
    // mayGoOn. The window stays open.
    doubt_.hold(e, patient,
                QStringLiteral("the walk-in patient %1 with hospital number %2")
                    .arg(patientName(p.lastName, p.firstName, p.middleName), e.number()));
    return;
  } catch (const walkin::NoFreeNumber& e) {
    // Reports how many numbers were tried (kMaxSkips + 1) and the last one tried.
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
  // Set only when no exception occurred; Close leaves it false.
  NewEntry = true;
  unload();
}

void frmWalkIn::cmdClose_Click() {
  NewEntry = false;
  unload();
}

}  // namespace requests
