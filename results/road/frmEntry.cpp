/*
 * The free-text result entry window. The user finds a pending request by last name, and
 * LoadRequest fills the patient and request fields. The file number, doctors and interpretation
 * are then filled in by hand or from pickers. Save, Save/Print and Verify/Print all go through
 * runAction, which checks the loaded request, the result date and the radiologist, asks doubt_
 * whether to go on, writes the result in one transaction, and then writes the print record and
 * prints the report. requestLoaded_ gates every action, and ExamCode and FilmsUsed carry request
 * data that no box shows.
 */
#include "results/road/frmEntry.h"

#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "results/road/FileNumberCheck.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "ui_frmEntry.h"

using namespace results::freetext;

namespace {

const QString kAbandon = QStringLiteral("Abandon current entry?");
const QString kHintPatients = QStringLiteral("Press F1 for List of Patients");
const QString kHintDoctors = QStringLiteral("Press F1 for List of Doctors.");
const QString kHintDate = QStringLiteral("Enter result date in 'mm/dd/yyyy' format.");
const QString kHintInterpret = QStringLiteral(
    "Press <Alt-O> for list of coded interpretations. <Alt-S> to Save. <Alt-P> to Save and Print.");
// This is the index of the admitting-diagnosis page in tabResult; LoadRequest enables it only for
// a numeric admission number.
constexpr int kDiagnosisPage = 2;

}  // namespace

frmEntry::frmEntry() : ui(new Ui::frmEntry) {
  ui->setupUi(this);
  setUpWindow(controls(), 9645, 7605);
  setEscapeCloses(true);  // "&Close" is the cancel button
  ui->tabResult->tabBar()->setFocusPolicy(Qt::NoFocus);  // the pages are no stop of the tab chain
  // The status bar's one stretching panel; eventFilter writes the field hints into it.
  StatusPanel = new QLabel(ui->StatusBar1);
  StatusPanel->setObjectName(QStringLiteral("StatusBar1_Panel1"));
  ui->StatusBar1->addWidget(StatusPanel, 1);

  connect(ui->cmdSave, &QPushButton::clicked, this, &frmEntry::cmdSave_Click);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmEntry::cmdPrint_Click);
  connect(ui->cmdVerifyPrint, &QPushButton::clicked, this, &frmEntry::cmdVerifyPrint_Click);
  connect(ui->cmdCoded, &QPushButton::clicked, this, &frmEntry::cmdCoded_Click);
  connect(ui->cmdFilms, &QPushButton::clicked, this, &frmEntry::cmdFilms_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
  // The picker buttons run inside guarded, so a database error becomes a message instead of
  // leaving the slot as an exception.
  connect(ui->cmdFileNum, &QPushButton::clicked, this, [this] { guarded([this] { fileNumberList(); }); });
  connect(ui->cmdDoctor, &QPushButton::clicked, this, [this] { guarded([this] { pickDoctor(); }); });
  connect(ui->cmdRadio, &QPushButton::clicked, this, [this] { guarded([this] { pickRadiologist(); }); });
  connect(ui->cmdRadio2, &QPushButton::clicked, this, [this] { guarded([this] { pickCoRadiologist(); }); });
  // Any change of the interpretation, whether typed or set by code, re-evaluates Save and
  // Save/Print.
  connect(ui->txtInterpret, &QPlainTextEdit::textChanged, this, [this] { updateButtons(); });
  wireKeys();
  // resetToDesign empties the interpretation, so updateButtons leaves Save and Save/Print disabled
  // until text appears.
  resetToDesign();
  updateButtons();
}

frmEntry::~frmEntry() = default;

Controls frmEntry::controls() const { return controlsOf(const_cast<frmEntry*>(this), *ui); }

// --- Keys and hints -------------------------------------------------------------------------

void frmEntry::wireKeys() {
  // A handler that returns true consumes the key; one that returns false lets the box handle it
  // normally.
  auto on = [](QWidget* w, std::function<bool(QKeyEvent*)> fn) { ui::onKey(w, std::move(fn)); };
  on(ui->txtSname, [this](QKeyEvent* e) {
    // Enter or F1 on the last name opens the request search, with what was typed as its criteria.
    if (!ui::isEnter(e) && e->key() != Qt::Key_F1) return false;
    guarded([this] { requestSearch(); });
    return true;
  });
  on(ui->txtXrayNo, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    guarded([this] { fileNumberCheck(); });
    return true;
  });
  on(ui->txtDoctorID, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) ui->cmdDoctor->click();
    else if (ui::isEnter(e)) focusIfVisible(ui->txtRadioID);
    else return false;
    return true;
  });
  on(ui->txtDoctor, [this](QKeyEvent* e) {
    // Delete empties the whole name, not one character, so a picked doctor is removed with one
    // key.
    if (e->key() == Qt::Key_Delete) ui->txtDoctor->clear();
    else if (e->key() == Qt::Key_F1) ui->cmdDoctor->click();
    else if (ui::isEnter(e)) focusIfVisible(ui->txtRadio);
    else return false;
    return true;
  });
  on(ui->txtRadioID, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) ui->cmdRadio->click();
    else if (ui::isEnter(e)) focusIfVisible(ui->dtpResultDate);
    else return false;
    return true;
  });
  on(ui->txtRadio, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete) ui->txtRadio->clear();
    else if (e->key() == Qt::Key_F1) ui->cmdRadio->click();
    else if (ui::isEnter(e)) focusIfVisible(ui->txtInterpret);
    else return false;
    return true;
  });
  on(ui->txtRadioID2, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) ui->cmdRadio2->click();
    else if (ui::isEnter(e)) focusIfVisible(ui->txtInterpret);
    else return false;
    return true;
  });
  on(ui->txtRadio2, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete) ui->txtRadio2->clear();
    else if (e->key() == Qt::Key_F1) ui->cmdRadio2->click();
    else return false;
    return true;
  });
  on(ui->dtpResultDate, [this](QKeyEvent* e) {
    if (!ui::isEnter(e)) return false;
    // Enter is consumed either way; only a date that holds moves the focus on.
    if (resultDateHolds(ui->dtpResultDate)) focusIfVisible(ui->txtInterpret);
    return true;
  });
  // These six boxes report focus changes to eventFilter for the status hints.
  for (QWidget* w : {static_cast<QWidget*>(ui->txtSname), static_cast<QWidget*>(ui->txtDoctorID),
                     static_cast<QWidget*>(ui->txtRadioID), static_cast<QWidget*>(ui->txtRadioID2),
                     static_cast<QWidget*>(ui->dtpResultDate), static_cast<QWidget*>(ui->txtInterpret)})
    w->installEventFilter(this);
}

bool frmEntry::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (obj == ui->txtSname) StatusPanel->setText(kHintPatients);
    else if (obj == ui->txtDoctorID || obj == ui->txtRadioID || obj == ui->txtRadioID2) StatusPanel->setText(kHintDoctors);
    else if (obj == ui->dtpResultDate) StatusPanel->setText(kHintDate);
    else if (obj == ui->txtInterpret) {
      StatusPanel->setText(kHintInterpret);
      // Entering the interpretation puts the cursor at its end, so typing continues after the
      // existing text.
      ui->txtInterpret->moveCursor(QTextCursor::End);
    }
  }
  // The filter only reacts to focus and never consumes an event; everything is passed on to the
  // base dialog.
  return ui::Dialog::eventFilter(obj, e);
}

void frmEntry::focusIfVisible(QWidget* w) {
  // A null or hidden target is ignored, so the Enter chain skips boxes that are not shown.
  if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void frmEntry::guarded(const std::function<void()>& fn) {
  try {
    // Only db::DbError is caught and shown; any other exception still propagates to the caller.
    fn();
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
}

// --- Opening and closing --------------------------------------------------------------------

// The window as designed: every showing starts from it.
void frmEntry::resetToDesign() {
  clearToDesign(controls());
  ui->txtSname->setReadOnly(false);
  // No request is loaded after a reset, so runAction does nothing until LoadRequest finds one.
  requestLoaded_ = false;
  ui->tabResult->setCurrentIndex(0);
  ui->tabResult->setTabEnabled(kDiagnosisPage, true);
  StatusPanel->clear();
  ui->cmdCoded->setEnabled(true);
  ui->cmdFilms->setEnabled(true);
}

void frmEntry::formLoad() {
  resetToDesign();
  // Clearing Activated lets the next activation put the focus on the last name.
  Activated = false;
  ui->cmdSave->setEnabled(false);
  ui->cmdPrint->setEnabled(false);
  // Verify/Print starts enabled, though only for a user with the verification right, while Save
  // and Save/Print wait for an interpretation.
  enableVerifyPrint(ui->cmdVerifyPrint, true);
  ui->dtpResultDate->setDateTime(QDateTime::currentDateTime());
  // The default radiologist from the session globals is filled in, and the user may replace it.
  ui->txtRadioID->setText(Globals::gstrDefaultRadCode);
  ui->txtRadio->setText(Globals::gstrDefaultRadName);
}

void frmEntry::formActivate() {
  ColorScheme::apply(this, ui->Shape2, ui->Label5_0);
  if (Activated || !isVisible()) return;
  Activated = true;
  focusIfVisible(ui->txtSname);
}

bool frmEntry::queryUnload() {
  Activated = false;
  // With no last name there is nothing to lose, so the window closes without asking.
  if (ui->txtSname->text().trimmed().isEmpty()) return true;
  if (ui::msg(kAbandon, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) == QMessageBox::Yes) return true;
  // On No, the window stays open, and EnableEntry(true) turns the three buttons on and makes the
  // last name read-only again.
  EnableEntry(true);
  return false;
}

void frmEntry::formUnload() { Activated = false; }

// --- Loading a request ----------------------------------------------------------------------

bool frmEntry::LoadRequest(const QString& requestNum) {
  db::Connection& conn = Globals::conn();
  const db::Recordset rs =
      conn.open(db::Statement::proc(QStringLiteral("RADIOLOGY..spOB_LoadRequest"), {requestNum}));
  // When no row comes back, the boxes keep whatever they held before.
  const bool found = !rs.eof();
  if (found) {
    auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
    ExamCode = t("Code");
    ui->txtSname->setText(t("LastName"));
    ui->txtFname->setText(t("FirstName"));
    ui->txtMname->setText(t("MiddleName"));
    ui->txtHospNo->setText(t("HospNum"));
    ui->txtAdmNo->setText(t("IDNum"));
    ui->txtAdmDate->setText(conv::shownDate(t("AdmDate")));
    ui->txtRoomNo->setText(t("RoomID"));
    ui->txtTransNo->setText(t("RequestNum"));
    const db::Field trans = rs.field(QStringLiteral("TransDate"));
    ui->txtTransDate->setText(conv::shownDate(trans.text()));
    // A null TransDate, or one that does not parse as a date-time, gives the current moment as the
    // result date.
    const QDateTime when = trans.isNull() ? QDateTime() : conv::parseDateTime(trans.text().trimmed());
    ui->dtpResultDate->setDateTime(when.isValid() ? when : QDateTime::currentDateTime());
    ui->txtXrayNo->setText(t("FileNum"));
    // No civil status counts as "Single".
    const db::Field civil = rs.field(QStringLiteral("CivilStatus"));
    selectCivilStatus(controls(), civil.isNull() ? QStringLiteral("1") : civil.text());
    selectSex(controls(), t("Sex"));
    ui->txtBirth->setText(conv::shownDate(t("BirthDate"), conv::ZeroDate::Empty));
    ui->txtAge->setText(t("Age"));
    ui->txtTest->setText(t("Description"));
    ui->txtDoctorID->setText(t("DoctorID"));
    const QString doctor = ui->txtDoctorID->text().trimmed();
    if (doctor.isEmpty()) ui->txtDoctor->clear();
    // A doctor outside the master file ("0") is known by the name typed on the request.
    else if (doctor == QLatin1String("0")) ui->txtDoctor->setText(t("DoctorName"));
    else ui->txtDoctor->setText(fullName(t("DrFirstName"), t("DrMiddleName"), t("DrLastName")));
    // A missing control number counts as 0: the next is the first.
    ui->txtControlNum->setText(tenDigits(t("ControlNum").trimmed().toLongLong() + 1));
    // The interpretation starts as the exam's description. Because that fires textChanged, Save
    // and Save/Print become enabled right after a request with a description is loaded.
    ui->txtInterpret->setPlainText(t("Description"));
    QString address;
    for (const char* part : {"HouseStreet", "Barangay", "Town"})
      if (!t(part).isEmpty()) address += t(part) + QStringLiteral(", ");
    ui->txtAddress->setText(address + t("Province"));
    ui->txtTelNum->setText(t("TelNum"));
  }

  // The admitting diagnosis of an admission (an out-patient's number is not numeric).
  if (conv::isNumeric(ui->txtAdmNo->text())) {
    ui->tabResult->setTabEnabled(kDiagnosisPage, true);
    // The admission number is bound rather than spliced into the SQL, and only the first history
    // row is read.
    const db::Recordset history = conn.open(db::Statement::sql(
        QStringLiteral("select * from PATIENT_DATA..tbPatientHistory where IDNum = ?"), {ui->txtAdmNo->text()}));
    // Without a history row, the diagnosis keeps its previous text.
    if (!history.eof()) ui->rtfDiagnosis->setPlainText(history.text(QStringLiteral("AdmDiagnosis")));
  } else {
    ui->tabResult->setTabEnabled(kDiagnosisPage, false);
  }
  // The last name becomes read-only whether or not the request was found; requestLoaded_ changes
  // only when one is found.
  ui->txtSname->setReadOnly(true);
  if (found) requestLoaded_ = true;
  return found;
}

// --- Buttons' states, clearing --------------------------------------------------------------

void frmEntry::updateButtons() {
  const bool typed = !ui->txtInterpret->toPlainText().isEmpty();
  ui->cmdSave->setEnabled(typed);
  ui->cmdPrint->setEnabled(typed);
}

void frmEntry::EnableEntry(bool enabled) {
  ui->cmdSave->setEnabled(enabled);
  ui->cmdPrint->setEnabled(enabled);
  enableVerifyPrint(ui->cmdVerifyPrint, enabled);
  // Enabling the entry makes the last name read-only, and disabling it makes the last name
  // editable; the two go opposite ways.
  ui->txtSname->setReadOnly(enabled);
}

void frmEntry::ClearEntry() {
  // The film counts from cmdFilms_Click are zeroed with the rest of the entry.
  FilmsUsed.fill(0);
  requestLoaded_ = false;
  // The remarks, the diagnosis and the result date are not in this list, so they keep their
  // contents for the next entry.
  for (QLineEdit* e : {ui->txtAddress, ui->txtAdmDate, ui->txtAdmNo, ui->txtAge, ui->txtBirth, ui->txtControlNum,
                       ui->txtDoctor, ui->txtDoctorID, ui->txtFname, ui->txtHospNo, ui->txtMname, ui->txtRadio,
                       ui->txtRadioID, ui->txtRoomNo, ui->txtSname, ui->txtTelNum, ui->txtTest, ui->txtTransDate,
                       ui->txtTransNo, ui->txtXrayNo})
    e->clear();
  ui->txtInterpret->clear();
  ui->cmdSave->setEnabled(false);
  ui->cmdPrint->setEnabled(false);
  ui->txtSname->setReadOnly(false);
  focusIfVisible(ui->txtSname);
}

// --- Look-ups and pickers -------------------------------------------------------------------

void frmEntry::requestSearch() {
  // The typed last name is the search criteria, and the search runs for the session's revenue
  // department.
  const QVariantMap found = shell::open(shell::opener::clsRequestSearch,
                                        {{QStringLiteral("RevenueID"), Globals::gstrRevenueID},
                                         {QStringLiteral("CancelMode"), false},
                                         {QStringLiteral("Criteria"), ui->txtSname->text()}})
                                .toMap();
  if (!found.value(QStringLiteral("Valid")).toBool()) return;
  // The result of LoadRequest is not checked; the focus moves to the file number in either case.
  LoadRequest(found.value(QStringLiteral("RequestNum")).toString());
  focusIfVisible(ui->txtXrayNo);
}

void frmEntry::fileNumberCheck() {
  // An empty file number opens the file-number listing instead of running the check.
  if (ui->txtXrayNo->text().isEmpty()) {
    fileNumberList();
    return;
  }
  const results::FileNumberChoice choice = results::checkFileNumber(ui->txtXrayNo->text(), ui->txtHospNo->text());
  if (!choice.accepted) return;
  // A null control number means the check gave none, and the box is left alone; an empty but
  // non-null one would clear the box.
  if (!choice.controlNum.isNull()) ui->txtControlNum->setText(choice.controlNum);
  focusIfVisible(ui->txtDoctorID);
}

void frmEntry::fileNumberList() {
  if (!Globals::gobjTarnel) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  if (!tarnel.PatientListing(ui->txtSname->text(), clsTarnel::FileNumbers, true)) return;
  ui->txtXrayNo->setText(tarnel.FileNum.FileNum);
  ui->txtXrayNo->setFocus(Qt::OtherFocusReason);  // a second Enter checks it
}

void frmEntry::pickDoctor() {
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(QString(), clsQuillon::Doctors)) return;
  ui->txtDoctorID->setText(q.DoctorRecord.ResultCode);
  // The referring doctor is shown by first and last name only, unlike the radiologists, whose
  // middle name is included through fullName.
  ui->txtDoctor->setText(q.DoctorRecord.FirstName + QLatin1Char(' ') + q.DoctorRecord.LastName);
  focusIfVisible(ui->txtRadioID);
}

void frmEntry::pickRadiologist() {
  // The ID is compared exactly, so only the text "0000" counts as an outside doctor.
  if (ui->txtRadioID->text() == QLatin1String("0000")) {
    // An outside doctor: the name is typed, not picked.
    ui::msg(QStringLiteral("Please enter the name of the Doctor."), QMessageBox::Ok, ui::Icon::Information,
            QStringLiteral("Outside Doctor"));
    focusIfVisible(ui->txtRadio);
    return;
  }
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(QString(), clsQuillon::Doctors)) return;
  ui->txtRadioID->setText(q.DoctorRecord.ResultCode);
  ui->txtRadio->setText(fullName(q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName, q.DoctorRecord.LastName));
  focusIfVisible(ui->dtpResultDate);
}

void frmEntry::pickCoRadiologist() {
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(QString(), clsQuillon::Doctors)) return;
  ui->txtRadioID2->setText(q.DoctorRecord.ResultCode);
  ui->txtRadio2->setText(fullName(q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName, q.DoctorRecord.LastName));
  if (ui->txtInterpret->isVisible()) focusIfVisible(ui->dtpResultDate);
}

void frmEntry::cmdCoded_Click() {
  if (!Globals::gobjTarnel) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  // The coded interpretations are those of the X-ray list; the component keeps that list's
  // department and section afterwards.
  tarnel.RevenueID = QStringLiteral("XR");
  tarnel.SectionID = QStringLiteral("IXM");
  bool chosen = false;
  // A database error inside the listing is shown by guarded and leaves chosen false, so the text
  // is not touched.
  guarded([&] { chosen = tarnel.SearchListing(QString(), clsTarnel::CodedInterpretations, true); });
  if (!chosen) return;
  // The chosen text is appended to what is already typed, not put in its place.
  ui->txtInterpret->setPlainText(ui->txtInterpret->toPlainText() +
                                 withoutSoftBreaks(tarnel.Interpretation.Interpretation));
}

void frmEntry::cmdFilms_Click() {
  const QVariantMap r =
      shell::open(shell::opener::frmFilmsUsedEntry, {{QStringLiteral("RequestNum"), ui->txtTransNo->text().trimmed()}})
          .toMap();
  if (!r.value(QStringLiteral("Valid")).toBool()) return;
  // Film1 to Film7 fill slots 0 to 6, and a missing key gives 0.
  for (int slot = 1; slot <= 7; ++slot) FilmsUsed[slot - 1] = qint16(r.value(QStringLiteral("Film%1").arg(slot)).toInt());
}

// --- Saving, printing, verifying ------------------------------------------------------------

ResultRow frmEntry::resultRow() const {
  ResultRow r;
  r.hospNum = ui->txtHospNo->text();
  r.admNo = ui->txtAdmNo->text();
  r.requestNum = ui->txtTransNo->text();
  // ExamCode comes from the last LoadRequest; no box shows it.
  r.examCode = ExamCode;
  r.requestDate = ui->txtTransDate->text();
  r.resultDate = ui->dtpResultDate->date().toString(QStringLiteral("MM/dd/yyyy"));
  r.doctorID = ui->txtDoctorID->text();
  r.radCode = ui->txtRadioID->text();
  r.interpretation = ui->txtInterpret->toPlainText();
  r.roomNo = ui->txtRoomNo->text();
  r.userID = Globals::employeeCode();
  r.fileNum = ui->txtXrayNo->text();
  r.controlNum = ui->txtControlNum->text();
  r.examination = ui->txtTest->text();
  r.coRadCode = ui->txtRadioID2->text();
  r.remarks = ui->rtfRemarks->toPlainText();
  return r;
}

PrintRecord frmEntry::printRecord() const { return printRecordOf(controls()); }

void frmEntry::SaveResult() {
  db::Connection& c = Globals::conn();
  // The three writes run in this order on one connection, inside the transaction that runAction
  // opens around this call.
  c.execute(saveStatement(resultRow()));
  // The request the result belongs to: gone meanwhile, nothing of the save is kept.
  c.executeKeyed(stampStatement(Globals::gstrSelectedFormType, ui->txtTransNo->text()));
  c.execute(autoPrintStatement(ui->txtTransNo->text(), ui->txtAdmNo->text(), ui->txtHospNo->text(),
                               ui->txtRoomNo->text(), ExamCode));
}

void frmEntry::VerifyResult() {
  // The verification is dated today, not with the result date on the picker.
  Globals::conn().executeKeyed(verifyStatement(ui->txtTransNo->text(), QDate::currentDate()));
}

ReportNames frmEntry::reportNames() const {
  // FILENO prints "#", ENCODER prints the logged-in user's initials (empty without a user object),
  // and VERIFIER prints nothing.
  return {QStringLiteral("#"), Globals::gobjUser ? Globals::gobjUser->Initial() : QString(), QString()};
}

void frmEntry::PrintResult(const QString& patientName, const QString& requestNum) {
  printResult(QStringLiteral("OBResult.rpt"), patientName, requestNum, reportNames());
}

void frmEntry::cmdSave_Click() { runAction(Action::Save); }
void frmEntry::cmdPrint_Click() { runAction(Action::SavePrint); }
void frmEntry::cmdVerifyPrint_Click() {
  // Only a user who holds the verification right verifies.
  if (!mayVerify()) return;
  runAction(Action::VerifyPrint);
}

void frmEntry::runAction(Action action) {
  // Nothing is saved, printed or verified without a request on the window.
  if (!requestLoaded_) return;
  // The date check comes first, so the radiologist question is never asked for a window whose
  // result date does not hold.
  if (!resultDateHolds(ui->dtpResultDate)) return;
  // An empty radiologist ID only triggers a question: Yes goes on without a radiologist, and any
  // other answer stops the action.
  if (ui->txtRadioID->text().isEmpty() &&
      ui::msg(noRadiologistQuestion(), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes)
    return;
  const QString request = ui->txtTransNo->text().trimmed();
  // A result is its request's, and stores its row; the user it is stamped with and the form
  // type stamped on the request are the save's own.
  // A request has one result: a save once another was kept changes it.
  ResultRow row = resultRow();
  row.userID.clear();
  // The entry names the request by its trimmed number and carries the row's bound values and the
  // action as an int. That int comes back in go.action.
  const ui::SaveDoubt::Entry saved{request, saveStatement(row).values(), int(action), true};
  const ui::SaveDoubt::Go go = doubt_.mayGoOn(Globals::conn(), saved);
  if (go.kind == ui::SaveDoubt::Go::Stop) return;
  const bool verify = action == Action::VerifyPrint;
  // The same result kept by a save that did not verify it: the verification still runs.
  const bool save = go.kind == ui::SaveDoubt::Go::Save;
  // For example, when mayGoOn gives neither Stop nor Save and its action was a plain Save,
  // pressing Verify/Print gives save false and verifyKept true, so only the verification is
  // written. If its action was Verify/Print, nothing is written and the flow goes straight to
  // printing.
  const bool verifyKept = !save && verify && Action(go.action) != Action::VerifyPrint;

  ui::WaitCursor busy;
  // The result row, the form-type stamp and the automatic-print record (and, for
  // Verify/Print, the verification) land together, or none does and the entry stays.
  try {
    // The block is skipped when there is neither a save nor a verification left to write.
    if (save || verifyKept) {
      db::Transaction t(Globals::conn(), {QStringLiteral("RADIOLOGY")});
      if (save) SaveResult();
      if (verify) VerifyResult();
      t.commit();
    }
  } catch (const db::CommitInDoubt& e) {
    // The hourglass is released before any message is shown.
    busy.release();
    // The entry is handed to doubt_ together with the words that name what the commit stored.
    doubt_.hold(e, saved, savedWords(controls(), false, save, verify));
    return;
  } catch (const db::DbError& e) {
    busy.release();
    ui::msg(QStringLiteral("The result was not saved.\n\n") + e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return;
  }
  // A plain Save ends here: the window is emptied for the next request and stays open.
  if (action == Action::Save) {
    busy.release();
    ClearEntry();
    return;
  }

  // The print record is read before ClearEntry empties the boxes, and its name and number are
  // reused for the report afterwards.
  const PrintRecord record = printRecord();
  bool recorded = true;
  try {
    // The print record is written after the commit and outside it, so a failure here leaves the
    // saved result in place.
    Globals::conn().execute(
        printStatement(action == Action::SavePrint ? PrintKind::SavePrint : PrintKind::VerifyPrint, record));
  } catch (const db::CommitInDoubt& e) {
    // The print record alone is in doubt: the report, which shows it, is not printed.
    recorded = false;
    busy.release();
    doubt_.tellStep(e, QStringLiteral("The result was saved, but it was not printed."),
                    QStringLiteral("the print record of ") + resultWords(controls()), int(action));
  } catch (const db::DbError& e) {
    recorded = false;
    busy.release();
    ui::msg(QStringLiteral("The result was saved, but it was not printed.\n\n") + e.message(), QMessageBox::Ok,
            ui::Icon::Critical);
  }
  for (QPushButton* b : {ui->cmdCoded, ui->cmdPrint, ui->cmdSave}) b->setEnabled(false);
  ClearEntry();
  // The report is printed only when its print record was written.
  if (recorded) PrintResult(record.patientName, record.requestNum);
  busy.release();
  // Verify/Print closes the window, while Save/Print leaves it open for the next entry.
  if (action == Action::VerifyPrint) unload();
}
