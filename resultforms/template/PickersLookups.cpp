#include "resultforms/template/ResultForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "components/editor/OstrelTextbox.h"
#include "results/clsRequestSearch.h"
#include "results/clsSonologist.h"
#include "results/road/FileNumberCheck.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/Openers.h"
#include "resultforms/template/TemplateParts.h"

// The pickers and look-ups of the header: the request search behind F1 in the last-name box,
// the file-number check and list, the doctor, sonologist and co-sonologist pickers and the
// films-used dialog.
namespace resultforms {

using namespace detail;

// --- Look-ups and pickers -------------------------------------------------------------------

void ResultForm::requestSearch() {
  beforeRequestSearch();
  clsRequestSearch search;
  search.RevenueID = Globals::gstrRevenueID;
  search.CancelMode = false;
  if (!search.Validate(txtSname->text())) return;
  openFoundRequest(search.RequestNum());
}

// The request found is opened as the opening opens one, so that the findings of the request
// shown before can neither stay on the window nor be saved for this one: the result area is
// emptied, the request loaded with its file number, its saved result read back and the save
// buttons set. The window keeps the form type it was opened with.
void ResultForm::openFoundRequest(const QString& requestNum) {
  clearResultArea();
  FilmsUsed.fill(0);
  dtpExamDate->setDateTime(now());
  txtRadioID->setText(profile_.presetSonologist ? Globals::gstrDefaultRadCode : QString());
  txtRadio->setText(profile_.presetSonologist ? Globals::gstrDefaultRadName : QString());
  requestLoaded_ = false;
  OpenRequest(requestNum);
  LoadSavedResult(requestNum);
  if (profile_.firstPageAtLoad) tabResult->setCurrentIndex(0);
}

void ResultForm::clearResultArea() {
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  for (QComboBox* c : cboResult)
    if (c) c->setCurrentIndex(-1);
  for (QCheckBox* c : chkResults)
    if (c) setBoxValue(c, 0);
  rtfDiagnosis->setMainText({});
  if (rtfRemarks) rtfRemarks->setMainText({});
}

void ResultForm::fileNumberCheck() {
  if (txtXrayNo->text().isEmpty()) {
    fileNumberList();
    return;
  }
  const results::FileNumberChoice choice = results::checkFileNumber(txtXrayNo->text(), txtHospNo->text());
  if (!choice.accepted) return;
  if (!choice.controlNum.isNull()) txtControlNum->setText(choice.controlNum);
  focusIfVisible(txtDoctorID);
}

void ResultForm::fileNumberList() {
  if (!Globals::gobjTarnel) return;
  clsTarnel& tarnel = *Globals::gobjTarnel;
  struct Restore {
    clsTarnel& t;
    ~Restore() { t.RevenueID = Globals::gstrRevenueID; }
  } restore{tarnel};
  tarnel.RevenueID = revenueCodeForExam();
  if (tarnel.PatientListing(txtSname->text(), clsTarnel::FileNumbers, true)) {
    txtXrayNo->setText(tarnel.FileNum.FileNum);
    txtXrayNo->setFocus(Qt::OtherFocusReason);
  }
}

void ResultForm::pickDoctor() {
  if (!Globals::gobjQuillon) return;
  clsQuillon& q = *Globals::gobjQuillon;
  if (!q.SearchListing(txtDoctorID->text(), clsQuillon::Doctors)) return;
  txtDoctorID->setText(q.DoctorRecord.ResultCode);
  txtDoctor->setText(nameIn(profile_.doctorName, q.DoctorRecord.FirstName, q.DoctorRecord.MiddleName,
                            q.DoctorRecord.LastName));
  focusIfVisible(txtRadioID);
}

// A reader chosen through the radiologist look-up (always asked with an empty criterion).
bool ResultForm::pickReader(QLineEdit* code, QLineEdit* name, NameFormat format) {
  clsSonologist s;
  if (!s.Validate(QString())) return false;
  code->setText(s.DoctorID);
  name->setText(nameIn(format, s.FirstName, s.MiddleName, s.LastName));
  return true;
}

void ResultForm::pickSonologist() {
  if (pickReader(txtRadioID, txtRadio, profile_.sonologistName)) focusIfVisible(dtpResultDate);
}

void ResultForm::pickCoSonologist() { pickReader(txtRadioID2, txtRadio2, profile_.coSonologistName); }

void ResultForm::filmsUsed() {
  const QVariantMap r =
      shell::open(shell::opener::frmFilmsUsedEntry, {{QStringLiteral("RequestNum"), txtTransNo->text().trimmed()}})
          .toMap();
  if (!r.value(QStringLiteral("Valid")).toBool()) return;
  for (int slot = 1; slot <= 7; ++slot) FilmsUsed[slot - 1] = qint16(r.value(QStringLiteral("Film%1").arg(slot)).toInt());
}

}  // namespace resultforms
