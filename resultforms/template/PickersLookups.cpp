#include "resultforms/template/ResultForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "components/editor/OstrelTextbox.h"
#include "platform/ui/StoredValue.h"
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

// A request found on the window (by F1, or by a form's own picker) is loaded as the search
// loads one: its patient and request, the file number the request row brings (for a
// mammography examination the mammogram number), the focus in the file number; the save
// buttons stay as they are and the window keeps the form type it was opened with. The result
// area shows the found request's own result: the findings shown before are emptied and a
// result saved for the request is read back, so that one patient's findings are neither shown
// nor saved under another patient's name. The remarks are no findings of one patient: they
// stay for the next request, as they do after a save, unless its saved result has its own.
void ResultForm::openFoundRequest(const QString& requestNum) {
  clearResultArea();
  LoadRequest(requestNum);
  if (ModFunc::IsMammographyExam(ExamCode)) txtXrayNo->setText(GetMammogramNum(txtHospNo->text()));
  focusIfVisible(txtXrayNo);
  LoadSavedResult(requestNum);
}

void ResultForm::clearResultArea() {
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  for (QComboBox* c : cboResult)
    if (c) {
      c->setCurrentIndex(-1);
      ui::forgetStored(c);
    }
  for (QCheckBox* c : chkResults)
    if (c) {
      setBoxValue(c, 0);
      ui::forgetStored(c);
    }
  rtfDiagnosis->setMainText({});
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
