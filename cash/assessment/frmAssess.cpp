#include "cash/assessment/frmAssess.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "cash/assessment/AssessmentPolicy.h"
#include "cash/assessment/AssessmentStore.h"
#include "cash/assessment/clsAssessInfo.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/WaitCursor.h"
#include "requests/ChargeGrid.h"
#include "requests/RequestCommon.h"
#include "requests/SurchargePanel.h"
#include "requests/WalkIn.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "ui_frmAssess.h"

namespace cash::assessment {

using requests::Col;

frmAssess::frmAssess() : ui(new Ui::frmAssess) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmAssess"));
  setFixedSize(size());
  ui->cmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

  charges_ = std::make_unique<requests::ChargeGrid>(ui->grdTable, ui->txtEntry, ui->txtGross, QVector<QLabel*>{},
                                                    std::make_unique<AssessmentPolicy>());
  pctMarkup_ = new requests::SurchargePanel(*charges_, ui->chkHoliday, ui->fraExams);
  pctMarkup_->move(ui::tw(2700), ui::tw(900));
  connect(ui->chkPortable, &QCheckBox::clicked, this, [this](bool on) { charges_->ApplyPortable(on); });
  connect(ui->optConfined, &QRadioButton::toggled, this, [this](bool on) { charges_->patient().confined = on; });

  // The patient type: a new type starts a new patient.
  for (QRadioButton* o : {ui->optWalkin, ui->optReg, ui->optConfined})
    connect(o, &QRadioButton::clicked, this, [this] { ClearPatient(); });

  // The names: typed letters upper-cased; Enter in the last name finds the patient.
  for (QLineEdit* box : {ui->txtSname, ui->txtFname, ui->txtMname}) ui::upperCase(box);
  ui::enterMovesOn(ui->txtSname, [this] { cmdFind_Click(); });
  // Another last name is another patient: the numbers of the one found before go.
  connect(ui->txtSname, &QLineEdit::textChanged, this, [this] {
    ui->txtIDNum->clear();
    ui->txtHospNum->clear();
  });
  ui->txtSname->installEventFilter(this);
  ui::enterMovesOn(ui->txtFname, [this] {
    if (ui->txtMname->isVisible()) ui->txtMname->setFocus(Qt::TabFocusReason);
  });
  ui::enterMovesOn(ui->txtMname, [this] {
    // Before a patient is found the grid cannot take the focus: it stays here.
    if (ui->grdTable->isVisible() && ui->grdTable->isEnabled()) ui->grdTable->setFocus(Qt::TabFocusReason);
  });
  ui::upperCase(ui->txtDoctorID);
  ui::enterMovesOn(ui->txtDoctorID, [this] { txtDoctorID_Enter(); });

  // The doctor code is checked when the focus leaves it and before any button's action;
  // Close always closes.
  checks_ = new requests::LeaveChecks(this, [this] { return isLoaded(); });
  checks_->add(ui->txtDoctorID, [this] { return txtDoctorID_Validate(); });
  checks_->exempt(ui->cmdClose);
  checks_->onClick(ui->cmdClose, [this] { cmdClose_Click(); });
  checks_->onClick(ui->cmdFind, [this] { cmdFind_Click(); });
  checks_->onClick(ui->cmdDoctor, [this] { cmdDoctor_Click(); });
  checks_->onSave(ui->cmdSave, [this] { cmdSave_Click(); });
  checks_->onSave(ui->cmdPrint, [this] { cmdPrint_Click(); });
}

frmAssess::~frmAssess() = default;

// --- Opening ------------------------------------------------------------------------------

void frmAssess::formLoad() {
  checks_->quietly([this] {
    ui->optWalkin->setChecked(true);
    for (QLineEdit* box : {ui->txtSname, ui->txtFname, ui->txtMname, ui->txtIDNum, ui->txtHospNum, ui->txtDoctorID,
                           ui->txtDoctor, ui->txtGross})
      box->clear();
    ui->fraExams->setEnabled(false);
    ui->lblnote_0->hide();
    ui->lblnote_1->hide();
    ui->chkHoliday->setChecked(false);
    ui->chkPortable->setChecked(false);
    pctMarkup_->hide();
    ui->chkPortable->setVisible(Globals::gstrSectionKind == QLatin1String("XRAY"));
    charges_->patient() = {};
    requests::clearLines(*charges_);
    charges_->InitChargeGrid();
  });
}

void frmAssess::formActivate() {
  ColorScheme::apply(this, ui->Label7, ui->Label7);
  // A click that brings the window back leaves the focus in the box clicked, so what is typed
  // next goes there and not into the last name.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
  if (ui->txtSname->isEnabled() && ui->txtSname->isVisible()) ui->txtSname->setFocus(Qt::OtherFocusReason);
}

bool frmAssess::queryUnload() {
  if (ui->txtSname->text().isEmpty()) return true;
  return ui::msg(QStringLiteral("Abandon current entry?"), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) ==
         QMessageBox::Yes;
}

bool frmAssess::eventFilter(QObject* watched, QEvent* event) {
  // The F-key hints show while the last name has the focus.
  if (watched == ui->txtSname && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    const bool in = event->type() == QEvent::FocusIn;
    ui->lblnote_0->setVisible(in);
    ui->lblnote_1->setVisible(in);
  }
  return ui::Dialog::eventFilter(watched, event);
}

// --- The patient --------------------------------------------------------------------------

int frmAssess::listOption() const {
  if (ui->optWalkin->isChecked()) return clsAssessInfo::kWalkIn;
  if (ui->optReg->isChecked()) return clsAssessInfo::kOutPatients;
  return clsAssessInfo::kConfined;
}

void frmAssess::ClearPatient() {
  for (QLineEdit* box : {ui->txtIDNum, ui->txtFname, ui->txtMname, ui->txtDoctorID, ui->txtDoctor, ui->txtSname})
    box->clear();
  checks_->quietly([this] { ui->txtSname->setFocus(Qt::OtherFocusReason); });
}

void frmAssess::cmdFind_Click() {
  const int option = listOption();
  QString text = ui->txtSname->text();
  const QString hospNum = ui->txtHospNum->text(), idNum = ui->txtIDNum->text();
  if (!hospNum.isEmpty() && ui->optWalkin->isChecked()) text = hospNum;
  else if (idNum != QLatin1String("CASH") && idNum.size() > 1) text = idNum;

  const Find found = findPatient(option, text, ui->txtSname->text(),
                                 {ui->txtSname, ui->txtFname, ui->txtHospNum, ui->txtIDNum, ui->txtMname}, ui->txtSname,
                                 [this] { cmdFind_Click(); });
  if (found == Find::Chosen) {
    SearchNow = true;
  } else if (found == Find::Cancelled && SearchNow) {
    // The search that was pending is given up: the find runs again with what the list left.
    ui->txtHospNum->clear();
    SearchNow = false;
    cmdFind_Click();
  }
  if (SearchNow) ui->fraExams->setEnabled(true);
}

// --- The requesting doctor ----------------------------------------------------------------

void frmAssess::txtDoctorID_Enter() {
  clsQuillon& q = *Globals::gobjQuillon;
  q.SearchMode = true;
  if (!q.SearchListing(ui->txtDoctorID->text(), clsQuillon::Doctors)) return;
  const clsQuillon::Doctor& d = q.DoctorRecord;
  ui->txtDoctor->setText(QStringLiteral("DR. ") + d.FirstName + QLatin1Char(' ') + d.LastName);
  ui->txtDoctorID->setText(d.ResultCode);
  ui->txtDoctor->setFocus(Qt::TabFocusReason);  // leaving the code box checks it
}

void frmAssess::cmdDoctor_Click() { requests::lookUpDoctor(ui->txtDoctor->text(), ui->txtDoctorID, ui->txtDoctor); }

bool frmAssess::txtDoctorID_Validate() { return requests::checkDoctorCode(ui->txtDoctorID, ui->txtDoctor); }

// --- Save ---------------------------------------------------------------------------------

Assessment frmAssess::entry() const {
  Assessment a;
  a.patientName = ui->txtSname->text().trimmed() + QStringLiteral(", ") + ui->txtFname->text().trimmed() +
                  QLatin1Char(' ') + ui->txtMname->text().trimmed();
  a.date = requests::walkin::workstationDate().toString(QStringLiteral("MM/dd/yyyy"));
  a.userID = Globals::employeeCode();
  a.idNum = ui->txtIDNum->text().trimmed();
  a.hospNum = ui->txtHospNum->text().trimmed();
  a.doctorID = ui->txtDoctorID->text().trimmed();
  a.doctorName = ui->txtDoctor->text();
  a.revenueID = Globals::gstrRevenueID;
  const requests::ChargeGrid& g = *charges_;
  const bool redraw = g.grdTable->redraw();
  g.grdTable->setRedraw(false);
  for (int r = 1; r < g.rows(); ++r)
    a.lines << AssessmentLine{g.cell(r, Col::Department), g.cell(r, Col::Code),     g.cell(r, Col::Name),
                              g.cell(r, Col::Price),      g.cell(r, Col::Quantity), g.cell(r, Col::Amount)};
  g.grdTable->setRedraw(redraw);
  return a;
}

std::optional<QString> frmAssess::SaveAssessment(bool print) {
  // The cell being edited counts as left: its line reads as it will be saved.
  charges_->SettleCell();
  const Assessment a = entry();
  if (a.patientName.trimmed() == QLatin1String(",")) {
    ui::msg(QStringLiteral("Please enter the patient's lastname."), QMessageBox::Ok, ui::Icon::Exclamation,
            QStringLiteral("Assessment"));
    return std::nullopt;
  }
  requests::ChargeGrid& g = *charges_;
  {
    const bool redraw = g.grdTable->redraw();
    g.grdTable->setRedraw(false);
    for (int r = 1; r < g.rows(); ++r) {
      if (g.cell(r, Col::Code).isEmpty()) continue;
      // Every charge line needs a quantity and an amount.
      if (g.value(r, Col::Quantity) != 0 && g.value(r, Col::Amount) != 0) continue;
      g.grdTable->setRedraw(redraw);
      ui::msg(QStringLiteral("Please enter the quantity for the exam ") + g.cell(r, Col::Name) + QLatin1Char('.'),
              QMessageBox::Ok, ui::Icon::Exclamation, QStringLiteral("Assessment"));
      return std::nullopt;
    }
    g.grdTable->setRedraw(redraw);
  }
  // A line is stored as it shows: a quantity, price or amount that is not one number as a
  // whole is refused, as every charge grid refuses it.
  if (!g.CheckLines()) return std::nullopt;
  // An assessment is its patient's, and stores its lines and doctor.
  const ui::SaveDoubt::Entry saved{a.hospNum + QLatin1Char('|') + a.idNum, g.entryValues(a.doctorID, a.doctorName),
                                   int(print)};
  // What the slip of Save/Print shows: the lines stored, by this save or by the held save of
  // this same entry that the server kept.
  sent_ = std::make_unique<Assessment>(a);
  const ui::SaveDoubt::Go go = doubt_.mayGoOn(Globals::conn(), saved);
  if (go.kind == ui::SaveDoubt::Go::Stop) return std::nullopt;
  if (go.kind == ui::SaveDoubt::Go::Kept) return go.number;
  try {
    ui::WaitCursor wait;
    return save(Globals::conn(), a);
  } catch (const requests::PatientMissing& e) {
    requests::tellPatientMissing(e);
  } catch (const db::CommitInDoubt& e) {
    doubt_.hold(e, saved,
                ui::forPatient(QStringLiteral("the assessment %1").arg(e.number()),
                               requests::patientName(ui->txtSname->text(), ui->txtFname->text(), ui->txtMname->text())),
                QStringLiteral("Assessment"));
  } catch (const db::DbError& e) {
    ui::msg(QStringLiteral("The assessment was not saved: nothing was stored and no assessment number was used.\n\n") +
                e.message(),
            QMessageBox::Ok, ui::Icon::Critical, QStringLiteral("Assessment"));
  }
  return std::nullopt;
}

void frmAssess::saveAndClose(bool print) {
  if (!requests::doctorGiven(ui->txtDoctorID, ui->txtDoctor)) return;
  const std::optional<QString> number = SaveAssessment(print);
  if (!number) return;
  if (print) {
    const Assessment& a = *sent_;
    const QString user = Globals::employeeCode();
    try {
      requests::previewChargeSlip(*number, a.idNum, [&] {
        for (const AssessmentLine& line : a.lines)
          if (!line.code.isEmpty()) dumpSlipLine(Globals::conn(), line, user);
      });
    } catch (const db::DbError& e) {
      ui::showError(QStringLiteral("The assessment %1 was saved, but its charge slip cannot be printed.\n\n").arg(*number) +
                    e.message());
    }
  }
  // The entry is stored: the window closes without asking.
  ui->txtSname->clear();
  unload();
}

void frmAssess::cmdSave_Click() { saveAndClose(false); }

void frmAssess::cmdPrint_Click() { saveAndClose(true); }

void frmAssess::cmdClose_Click() { unload(); }

}  // namespace cash::assessment
