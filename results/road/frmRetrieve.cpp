/*
 * Corrects, verifies and prints a free-text result that is already saved. formLoad calls load,
 * which finds the request through the request-search opener with RequestNum as the criteria, fills
 * the window from the stored result and the patient record, and notes the loaded file number. With
 * no request, or on a database failure, the window unloads instead of opening. The committing
 * buttons first check the result date and the radiologist. saveTogether then writes the
 * correction, a changed file number and any verification in one transaction, guarded by the
 * save-doubt tracker, and printRecordAndReport writes the print record before the report is shown.
 */
#include "results/road/frmRetrieve.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "requests/clsPatientInfo.h"
#include "shell/ColorScheme.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "ui_frmRetrieve.h"

using namespace results::freetext;

namespace {

// Each single quote is sent as a backtick, so "patient's" is saved as "patient`s"; the
// interpretation and the remarks go through this.
QString backticked(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

}  // namespace

frmRetrieve::frmRetrieve() : ui(new Ui::frmRetrieve) {
  ui->setupUi(this);
  setUpWindow(controls(), 9630, 7545);
  for (QLineEdit* box : {ui->txtDoctor, ui->txtRadio})
    ui::onKey(box, [box](QKeyEvent* e) {
      if (e->key() != Qt::Key_Delete) return false;
      box->clear();
      return true;
    });

  connect(ui->cmdSave, &QPushButton::clicked, this, &frmRetrieve::cmdSave_Click);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmRetrieve::cmdPrint_Click);
  connect(ui->cmdPriny1, &QPushButton::clicked, this, &frmRetrieve::cmdPriny1_Click);
  connect(ui->cmdVerifyPrint, &QPushButton::clicked, this, &frmRetrieve::cmdVerifyPrint_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
  connect(ui->cmdDoctor, &QPushButton::clicked, this, [this] { pickDoctor(ui->txtDoctorID, ui->txtDoctor, false); });
  connect(ui->cmdRadio, &QPushButton::clicked, this, [this] { pickDoctor(ui->txtRadioID, ui->txtRadio, true); });
  connect(ui->cmdRadio2, &QPushButton::clicked, this, [this] {
    pickDoctor(ui->txtRadioID2, ui->txtRadio2, true);
    // After the co-radiologist pick, focus moves to the result date, but only while the
    // interpretation box is showing.
    if (ui->txtInterpret->isVisible()) ui->dtpResultDate->setFocus(Qt::OtherFocusReason);
  });
}

frmRetrieve::~frmRetrieve() = default;

Controls frmRetrieve::controls() const { return controlsOf(const_cast<frmRetrieve*>(this), *ui); }

// --- Loading --------------------------------------------------------------------------------

void frmRetrieve::resetToDesign() {
  // Every control and each per-request field starts from its design state, so the reload made by
  // Verify/Print keeps nothing of the earlier showing.
  clearToDesign(controls());
  ui->lblRemarks->setText(QStringLiteral("Interpretation"));
  ui->SSTab1->setCurrentIndex(0);
  ui->cmdPrint->setVisible(true);
  // cmdPriny1 takes cmdPrint's place only when load finds a verified result.
  ui->cmdPriny1->setVisible(false);
  for (QPushButton* b : {ui->cmdSave, ui->cmdPrint, ui->cmdPriny1}) b->setEnabled(true);
  enableVerifyPrint(ui->cmdVerifyPrint, true);
  LoadedFileNum.clear();
  EncoderID.clear();
  VerifierID.clear();
}

void frmRetrieve::formLoad() {
  try {
    if (load()) return;
  } catch (const db::DbError& e) {
    ui::showError(e.message());
  }
  unload();  // no request: the window does not open
}

void frmRetrieve::formActivate() { ColorScheme::apply(this, ui->Shape2, ui->Label13); }

void frmRetrieve::doctorFromList(const QString& code, QLineEdit* codeBox, QLineEdit* nameBox) {
  // With an empty code, no doctor listing, or a code not found, the boxes keep what load put there
  // from the stored result.
  if (code.isEmpty() || !Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(code, clsQuillon::Doctors)) return;
  codeBox->setText(q.DoctorRecord.ResultCode);
  nameBox->setText(fullName(q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName, q.DoctorRecord.LastName));
}

bool frmRetrieve::load() {
  resetToDesign();
  const QVariantMap found = shell::open(shell::opener::clsRequestSearch,
                                        {{QStringLiteral("RevenueID"), Globals::gstrRevenueID},
                                         {QStringLiteral("CancelMode"), false},
                                         {QStringLiteral("Criteria"), RequestNum}})
                                .toMap();
  // Valid false means the search ended without a request; formLoad then unloads the window.
  if (!found.value(QStringLiteral("Valid")).toBool()) return false;
  const QString hospNum = found.value(QStringLiteral("HospNum")).toString();
  ui->txtHospNo->setText(hospNum);
  ui->txtAdmNo->setText(found.value(QStringLiteral("IDNum")).toString());
  ui->txtTest->setText(found.value(QStringLiteral("Exam")).toString());
  ui->txtTransNo->setText(RequestNum);

  const StoredResult s = loadStored(ui->txtTransNo->text());
  // Interpretation and remarks are filled whenever an interpretation is stored, even when there is
  // no result row.
  if (s.hasInterpretation) {
    ui->txtInterpret->setPlainText(s.interpretation);
    ui->rtfRemarks->setPlainText(s.remarks);
  }
  if (s.hasResult) {
    ui->txtControlNum->setText(s.controlNum);
    ui->txtTest->setText(s.examination);
    ui->txtTransDate->setText(s.resultDateText);
    ui->txtDoctorID->setText(s.doctorID);
    ui->txtDoctor->setText(s.doctor);
    ui->txtRadioID->setText(s.radiologistID);
    ui->txtRadio->setText(s.radiologist);
    ui->txtXrayNo->setText(s.fileNum);
    ui->txtRoomNo->setText(s.roomID);
    // A stored result date the picker cannot show is kept: a save that leaves the picker as
    // it is sends it back as stored.
    ui->dtpResultDate->showStored(s.resultDate);
    ui->txtAdmDate->setText(s.transDateText);
    EncoderID = s.transcribedByID;
    VerifierID = s.verifyByID;
    ui->rtfRemarks->setPlainText(s.remarks);
    // Each stored doctor code is looked up again; a found one replaces the code and name set above
    // with the listing's full name, middle name included.
    doctorFromList(s.coRadiologistID, ui->txtRadioID2, ui->txtRadio2);
    doctorFromList(s.doctorID, ui->txtDoctorID, ui->txtDoctor);
    doctorFromList(s.radiologistID, ui->txtRadioID, ui->txtRadio);
    // A result counts as verified when it has a verifier ID. Its text becomes read-only and the
    // label shows the verifier's full name; otherwise the label is emptied.
    const bool verified = !VerifierID.isEmpty();
    ui->lblRemarks->setText(verified ? QStringLiteral("Verified by: ") + GetUserName(VerifierID, true) : QString());
    ui->txtInterpret->setReadOnly(verified);
    ui->rtfRemarks->setReadOnly(verified);
    if (verified) {
      // Only "Print" (in Save/Print's place) and Cancel act on a verified result.
      ui->cmdPrint->setEnabled(false);
      ui->cmdPrint->setVisible(false);
      ui->cmdPriny1->setVisible(true);
      ui->cmdSave->setEnabled(false);
      ui->cmdVerifyPrint->setEnabled(false);
    }
  }

  requests::clsPatientInfo patient;
  patient.Search(hospNum);
  ui->txtSname->setText(patient.LastName());
  ui->txtFname->setText(patient.FirstName());
  ui->txtMname->setText(patient.MiddleName());
  selectCivilStatus(controls(), patient.CivilStatus());
  selectSex(controls(), patient.Sex());
  ui->txtBirth->setText(conv::shownDate(patient.BirthDate(), conv::ZeroDate::Empty));
  ui->txtAge->setText(patient.Age());
  // The patient record's file number is used only when the stored result has none.
  if (ui->txtXrayNo->text().isEmpty()) ui->txtXrayNo->setText(patient.UltraNum());
  ui->txtTelNum->setText(patient.TelNum());
  // The address: house and street, barangay, then town and province when there is a zip code.
  QString address;
  if (!patient.HouseStreet().isEmpty()) address += patient.HouseStreet() + QStringLiteral(", ");
  if (!patient.Barangay().isEmpty()) address += patient.Barangay() + QStringLiteral(", ");
  // Town and province are added only with a zip code: house "H", barangay "B", town "T", province
  // "P" and a zip code give "H, B, T, P".
  if (!patient.ZipCode().isEmpty()) address += patient.Town() + QStringLiteral(", ") + patient.Province();
  ui->txtAddress->setText(address);
  // SaveResult compares the trimmed file number with this one and sends the file-number update
  // only when the user changed it.
  LoadedFileNum = ui->txtXrayNo->text().trimmed();
  return true;
}

// --- Doctors --------------------------------------------------------------------------------

void frmRetrieve::pickDoctor(QLineEdit* codeBox, QLineEdit* nameBox, bool withMiddleName) {
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  try {
    // A false return leaves both boxes unchanged; a database failure is shown and changes nothing.
    if (!q.SearchListing(QString(), clsQuillon::Doctors)) return;
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return;
  }
  codeBox->setText(q.DoctorRecord.ResultCode);
  // The requesting doctor is shown as "FIRST LAST"; the radiologists get the full name with the
  // middle name.
  nameBox->setText(withMiddleName ? fullName(q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName, q.DoctorRecord.LastName)
                                  : q.DoctorRecord.FirstName + QLatin1Char(' ') + q.DoctorRecord.LastName);
}

// --- Saving, verifying, printing ------------------------------------------------------------

QString frmRetrieve::GetUserName(const QString& userID, bool full) { return userName(userID, full); }

db::Statement frmRetrieve::saveStatement() const {
  // The values go in this order: request, radiologist, requesting doctor, interpretation, remarks,
  // co-radiologist and result date. The date is the stored one while the picker is left as loaded;
  // otherwise it is the picker's date as MM/dd/yyyy.
  return db::Statement::proc(
      QStringLiteral("RADIOLOGY..spMRI_SaveRetrieve2"),
      {ui->txtTransNo->text(), ui->txtRadioID->text().trimmed(), ui->txtDoctorID->text().trimmed(),
       backticked(ui->txtInterpret->toPlainText()), backticked(ui->rtfRemarks->toPlainText()),
       ui->txtRadioID2->text().trimmed(),
       ui::storedOr(ui->dtpResultDate, ui->dtpResultDate->date().toString(QStringLiteral("MM/dd/yyyy")))});
}

void frmRetrieve::SaveResult() {
  db::Connection& c = Globals::conn();
  // The stored result is corrected: one gone meanwhile is not saved.
  c.executeKeyed(saveStatement());
  if (ui->txtXrayNo->text().trimmed() != LoadedFileNum) {
    const db::Statement fileNumber =
        db::Statement::proc(QStringLiteral("Radiology..spRadio_UpdateFileNumber"),
                            {ui->txtHospNo->text().trimmed(), ui->txtXrayNo->text().trimmed(),
                             ui->txtTransNo->text().trimmed()});
    // An emptied file number changes nothing; another one goes to the request and its result.
    if (ui->txtXrayNo->text().trimmed().isEmpty()) c.execute(fileNumber);
    else c.executeKeyed(fileNumber);
  }
}

void frmRetrieve::VerifyResult() {
  // The verification is stamped with today's date, not the result date.
  Globals::conn().executeKeyed(verifyStatement(ui->txtTransNo->text(), QDate::currentDate()));
}

PrintRecord frmRetrieve::printRecord() const {
  // As the entry window sends it, but for four values.
  PrintRecord p = printRecordOf(controls());
  p.hospNum = ui->txtHospNo->text().trimmed();
  // A doctor's name gets ", M.D." added, so "A B" becomes "A B, M.D."; a blank name stays empty.
  p.doctor = ui->txtDoctor->text().trimmed().isEmpty() ? QString() : ui->txtDoctor->text() + QStringLiteral(", M.D.");
  p.exam = ui->txtTest->text().trimmed();
  p.resultDate = ui->txtTransDate->text();  // the result date as loaded, not the date picker's
  return p;
}

void frmRetrieve::PrintResult(const QString& patientName, bool afterSave) {
  // The report names are: an empty file name, the encoder's short name and the verifier's full
  // name.
  printResult(QStringLiteral("obResult.rpt"), patientName, ui->txtTransNo->text(),
              {QString(), GetUserName(EncoderID, false), GetUserName(VerifierID, true)}, afterSave);
}

bool frmRetrieve::radiologistAnswered() {
  // A radiologist ID skips the question. Without one, the user must answer Yes to go on.
  return !ui->txtRadioID->text().isEmpty() ||
         ui::msg(noRadiologistQuestion(), QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) == QMessageBox::Yes;
}

bool frmRetrieve::saveTogether(Action action, ui::WaitCursor& busy) {
  const bool verify = action == Action::VerifyPrint;
  // The corrected result and its file number (and the verification) land together, or none
  // of them does and the window keeps what was typed.
  const QString request = ui->txtTransNo->text().trimmed();
  // A correction is its request's, and stores the result and its file number.
  QVariantList values = saveStatement().values();
  // The doubt entry carries the save statement's values plus the trimmed file number, so it covers
  // both writes.
  values << ui->txtXrayNo->text().trimmed();
  // It changes the stored result.
  const ui::SaveDoubt::Entry saved{request, values, int(action), true};
  // mayGoOn weighs any earlier in-doubt save of this request. Stop ends the action, Save means the
  // correction is written, and any other kind means that correction is already held.
  const ui::SaveDoubt::Go go = doubt_.mayGoOn(Globals::conn(), saved);
  if (go.kind == ui::SaveDoubt::Go::Stop) return false;
  // The same correction kept by a save that did not verify it: the verification still runs.
  const bool save = go.kind == ui::SaveDoubt::Go::Save;
  // With no save to write, the action is done unless it verifies and the held save was not a
  // Verify/Print. For example, a held Save followed by Verify/Print runs only VerifyResult in the
  // transaction.
  if (!save && (!verify || Action(go.action) == Action::VerifyPrint)) return true;
  try {
    db::Transaction t(Globals::conn(), {QStringLiteral("RADIOLOGY")});
    if (save) SaveResult();
    if (verify) VerifyResult();
    t.commit();
  } catch (const db::CommitInDoubt& e) {
    // The busy cursor is released before each message, so the message is not shown under a wait
    // cursor.
    busy.release();
    // The doubtful commit is held under this request, so the next attempt goes through mayGoOn
    // before writing again.
    doubt_.hold(e, saved, savedWords(controls(), true, save, verify));
    return false;
  } catch (const db::DbError& e) {
    busy.release();
    ui::msg(QStringLiteral("The result was not saved.\n\n") + e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return false;
  }
  return true;
}

void frmRetrieve::printRecordAndReport(PrintKind kind, Action action, ui::WaitCursor& busy) {
  // Only cmdPriny1 passes Action::Print. Every other caller has just saved, so its message says
  // the result was saved.
  const bool afterSave = action != Action::Print;
  const QString notPrinted = afterSave ? QStringLiteral("The result was saved, but it was not printed.")
                                       : QStringLiteral("The result was not printed.");
  const PrintRecord record = printRecord();
  try {
    // The print record is written before the report; when it fails, no report is shown.
    Globals::conn().execute(printStatement(kind, record));
  } catch (const db::CommitInDoubt& e) {
    // The print record alone is in doubt: the report, which shows it, is not printed.
    busy.release();
    doubt_.tellStep(e, notPrinted, QStringLiteral("the print record of ") + resultWords(controls()), int(action));
    return;
  } catch (const db::DbError& e) {
    busy.release();
    ui::msg(notPrinted + QStringLiteral("\n\n") + e.message(), QMessageBox::Ok, ui::Icon::Critical);
    return;
  }
  PrintResult(record.patientName, afterSave);
}

void frmRetrieve::cmdSave_Click() {
  if (!resultDateHolds(ui->dtpResultDate) || !radiologistAnswered()) return;
  ui::WaitCursor busy;
  if (!saveTogether(Action::Save, busy)) return;
  busy.release();
  // The window closes only after a committed save; a failed or doubtful save keeps it open with
  // what was typed.
  unload();
}

void frmRetrieve::cmdPrint_Click() {
  if (!resultDateHolds(ui->dtpResultDate) || !radiologistAnswered()) return;
  ui::WaitCursor busy;
  if (!saveTogether(Action::SavePrint, busy)) return;
  // Save/Print prints only after saveTogether succeeds, and the window stays open afterwards.
  printRecordAndReport(PrintKind::SavePrint, Action::SavePrint, busy);
}

void frmRetrieve::cmdPriny1_Click() {
  // Print on a verified result neither saves nor checks the result date; it asks only about the
  // radiologist.
  if (!radiologistAnswered()) return;
  ui::WaitCursor busy;
  printRecordAndReport(PrintKind::VerifyPrint, Action::Print, busy);
}

void frmRetrieve::cmdVerifyPrint_Click() {
  // Only a user who holds the verification right verifies.
  if (!mayVerify() || !resultDateHolds(ui->dtpResultDate) || !radiologistAnswered()) return;
  ui::WaitCursor busy;
  if (!saveTogether(Action::VerifyPrint, busy)) return;
  unload();
  // What is printed is the result as now stored, verifier included: the window is loaded
  // again, out of sight, for the same request. A second search that ends without a request
  // prints nothing.
  try {
    // load runs the request search again with RequestNum, and resets and refills every control
    // before the print.
    if (!load()) return;
  } catch (const db::DbError& e) {
    busy.release();
    ui::msg(QStringLiteral("The result was saved, but it was not printed.\n\n") + e.message(), QMessageBox::Ok,
            ui::Icon::Critical);
    return;
  }
  printRecordAndReport(PrintKind::VerifyPrint, Action::VerifyPrint, busy);
}
