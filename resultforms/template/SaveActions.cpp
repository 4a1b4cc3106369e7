#include "resultforms/template/ResultForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

#include "components/editor/OstrelTextbox.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "requests/RequestCommon.h"
#include "resultforms/template/TemplateParts.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"
#include "shell/UserRights.h"

// The save, verify and print actions, the clearing after a save and the closing question.
namespace resultforms {

using namespace detail;
using Globals::conn;

QString ResultForm::resultValue(const ControlRef& ref) const {
  switch (ref.kind) {
    case ControlKind::Text: {
      QString t = resultText(ref.index);
      return profile_.save.backtickResultValues ? ui::apostrophesToBackticks(t) : t;
    }
    case ControlKind::Combo: {
      const QComboBox* c = cboResult[ref.index];
      return ui::storedOr(c, QString::number(c->currentIndex()));
    }
    case ControlKind::Check: return QString::number(boxValue(chkResults[ref.index]));
    case ControlKind::CheckString: {
      QStringList states;
      for (QCheckBox* c : chkResults) states << (c ? ui::storedOr(c, QString::number(boxValue(c))) : QStringLiteral("0"));
      return states.join(QLatin1Char('|'));
    }
    case ControlKind::Diagnosis: return rtfDiagnosis->MainText();
    case ControlKind::Remarks: return rtfRemarks ? rtfRemarks->MainText() : QString();
    case ControlKind::Named:
    case ControlKind::Rest: break;  // tab stops, not result values
  }
  return {};
}

// --- Clearing and closing -------------------------------------------------------------------

void ResultForm::ClearEntry() {
  FilmsUsed.fill(0);
  for (QLineEdit* e : {txtAdmDate, txtAdmNo, txtAge, txtBirth, txtControlNum, txtDoctor, txtDoctorID, txtFname,
                       txtHospNo, txtMname, txtRadio, txtRadioID, txtRoomNo, txtSname, txtTest, txtTransDate,
                       txtTransNo, txtXrayNo})
    e->clear();
  if (profile_.addressBoxes) {
    txtAddress->clear();
    txtTelNum->clear();
  }
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  rtfDiagnosis->setSecondText({});
  for (QPushButton* b : {cmdSave, cmdPrint, cmdPrintVerify, cmdSaveVerify}) b->setEnabled(false);
  requestLoaded_ = false;
  txtSname->setReadOnly(false);
  focusIfVisible(txtSname);
  if (profile_.closeAfterClear) unload();
}

void ResultForm::EnableEntry(bool enabled) {
  // The save buttons come back only for a request that is on the window.
  setSaveButtons(enabled && requestLoaded_);
  txtSname->setReadOnly(enabled);
}

bool ResultForm::queryUnload() {
  bool close = true;
  if (!txtSname->text().trimmed().isEmpty() &&
      ui::msg(kAbandon, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes) {
    close = false;
    if (profile_.enableEntryOnRefusedClose) EnableEntry(true);
  }
  Activated = false;
  return close;
}

// --- Saving ---------------------------------------------------------------------------------

QString ResultForm::revenueCodeForExam() const {
  return ModFunc::IsMammographyExam(ExamCode) ? QStringLiteral("XM") : Globals::gstrRevenueID;
}

db::Statement ResultForm::fileNumUpdateStatement() const {
  return db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_FileNumUpdate"),
                             {revenueCodeForExam(), txtXrayNo->text().trimmed(),
                              txtHospNo->text().trimmed(), txtSname->text().trimmed(), txtFname->text().trimmed(),
                              txtMname->text().trimmed()});
}

ResultRecord ResultForm::resultRecord() const {
  const ProcedureSet& ps = profile_.procedures;
  ResultRecord r;
  r.formType = ps.firstValueIsFormType ? formType() : ps.firstValueLiteral;
  r.hospNum = txtHospNo->text();
  r.admissionNum = txtAdmNo->text();
  r.requestNum = txtTransNo->text();
  r.examCode = ExamCode;
  r.doctorID = txtDoctorID->text();
  r.sonologistID = txtRadioID->text();
  r.coSonologistID = txtRadioID2->text();
  r.sonologistName = txtRadio->text();
  r.coSonologistName = txtRadio2->text();
  // The dates travel as dates: the pickers' moments and today's date.
  r.examDate = dtpExamDate->dateTime();
  r.today = now().date();
  r.resultDate = dtpResultDate->dateTime();
  r.employeeCode = Globals::employeeCode();
  r.tail = profile_.save.tail;
  r.remarks = resultValue(ControlRef::remarks());
  r.interpretation = rtfDiagnosis->MainText();
  for (const ControlRef& ref : profile_.save.values) r.results << resultValue(ref);
  return r;
}

db::Statement ResultForm::saveStatement() const { return saveCall(profile_.procedures.save, resultRecord()); }

db::Statement ResultForm::stampStatement() const {
  if (profile_.stamp == Stamp::None) return {};
  const QString type = profile_.stamp == Stamp::FormType ? formType() : Globals::gstrSelectedFormType;
  return db::Statement::sql(QStringLiteral("Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?"),
                            {type, txtTransNo->text()});
}

db::Statement ResultForm::logStatement(const QString& actionPrefix) const {
  return db::Statement::proc(
      QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
      {Globals::employeeCode(), Globals::gstrSectionKind,
       actionPrefix + txtHospNo->text() + QStringLiteral("; IDNUM:") + txtAdmNo->text()});
}

void ResultForm::SaveResult() {
  db::Connection& c = conn();
  c.execute(fileNumUpdateStatement());
  // The request the result belongs to: gone meanwhile, nothing of the save is kept.
  c.executeKeyed(saveStatement());
  const db::Statement stamp = stampStatement();
  if (!stamp.text().isEmpty()) c.executeKeyed(stamp);
}

QVariantList ResultForm::reportValues(ReportValues layout) const {
  if (layout == ReportValues::One) return {txtTransNo->text()};
  return {txtTransNo->text(), Globals::gstrCompany, Globals::gstrAddress, QStringLiteral("OBSTETRICS & GYNECOLOGY")};
}

bool ResultForm::mayVerify() { return UserRights::mayUse(QStringLiteral("btnVerify")); }

void ResultForm::setSaveButtons(bool on) {
  cmdSave->setEnabled(on);
  cmdPrint->setEnabled(on);
  // Save/Verify and Print/Verify verify the result: only for a user who holds the right to
  // verify results.
  cmdSaveVerify->setEnabled(on && mayVerify());
  cmdPrintVerify->setEnabled(on && mayVerify());
}

void ResultForm::runAction(Action action) {
  const auto verifies = [](Action a) { return a == Action::SaveVerify || a == Action::PrintVerify; };
  const bool verifying = verifies(action);
  if (verifying && !mayVerify()) return;  // whatever reached the button: it verifies nothing
  VerifierCode = verifying ? Globals::employeeCode() : QString();
  if (!dateHolds(dtpResultDate) || !dateHolds(dtpExamDate)) return;
  if (txtRadioID->text().isEmpty() &&
      ui::msg(kNoRadiologist, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes)
    return;
  const QString request = txtTransNo->text().trimmed();
  // A result is its request's, and stores its row and its file number: of the dates, the days
  // the pickers show (the time of a moment is not shown); the sonologists by code. The day
  // and the user the save stamps it with, and the form type stamped on the request, are the
  // save's own. A request has one result: a save once another was kept changes it.
  ResultRecord record = resultRecord();
  record.today = {};
  record.employeeCode.clear();
  record.sonologistName = ui::SaveDoubt::byCode(record.sonologistID, record.sonologistName).value(1).toString();
  record.coSonologistName = ui::SaveDoubt::byCode(record.coSonologistID, record.coSonologistName).value(1).toString();
  const db::Statement stored = saveCall(profile_.procedures.save, record);
  QVariantList values;
  for (const QVariant& v : stored.values())
    values << (v.typeId() == QMetaType::QDateTime ? QVariant(v.toDateTime().date()) : v);
  values << txtXrayNo->text().trimmed();
  const ui::SaveDoubt::Entry saved{request, values, int(action), true};
  const ui::SaveDoubt::Go go = doubt_.mayGoOn(conn(), saved);
  if (go.kind == ui::SaveDoubt::Go::Stop) return;
  // The same result kept by a save that did not verify: the verification, which a structured
  // form records in its activity-log row, is still to be recorded.
  const bool verifyKept = go.kind == ui::SaveDoubt::Go::Kept && verifying && !verifies(Action(go.action));

  static const QString prefixes[] = {QStringLiteral("SAVE RESULT; HOSPNUM:"), QStringLiteral("SAVE VERIFY RESULT; HOSPNUM:"),
                                     QStringLiteral("SAVE/ PRINT RESULT; HOSPNUM:"),
                                     QStringLiteral("PRINT/VERIFY RESULT; HOSPNUM:")};
  // The hourglass stays through the print and goes before the window closes.
  ui::WaitCursor busy;
  const QList<QPushButton*> beforeSave{cmdCoded, cmdPrint, cmdSave, cmdPrintVerify, cmdSaveVerify};
  QList<bool> wasEnabled;
  for (QPushButton* b : beforeSave) wasEnabled << b->isEnabled();
  if (action == Action::SavePrint)
    for (QPushButton* b : beforeSave) b->setEnabled(false);

  // The file number, the result, the form-type stamp and the activity-log row land together,
  // or none of them does and the entry stays on the window.
  try {
    if (go.kind == ui::SaveDoubt::Go::Save) {
      db::Transaction t(conn(), {QStringLiteral("RADIOLOGY"), QStringLiteral("BUILD_FILE")});
      SaveResult();
      conn().execute(logStatement(prefixes[int(action)]));
      t.commit();
    } else if (verifyKept) {
      conn().execute(logStatement(prefixes[int(action)]));
    }
  } catch (const db::DbError& e) {
    busy.release();
    for (int i = 0; i < beforeSave.size(); ++i) beforeSave[i]->setEnabled(wasEnabled[i]);
    // A kept save whose verification alone was to be recorded: that is what is in doubt.
    if (const auto* doubt = dynamic_cast<const db::CommitInDoubt*>(&e))
      doubt_.hold(*doubt, saved,
                  ui::forPatient((verifyKept ? QStringLiteral("the verification of the result of request %1")
                                             : QStringLiteral("the result of request %1"))
                                     .arg(request),
                                 requests::patientName(txtSname->text(), txtFname->text(), txtMname->text())));
    else
      ui::msg(QStringLiteral("The result was not saved.\n\n%1").arg(e.message()), QMessageBox::Ok, ui::Icon::Critical);
    return;
  }

  bool printed = false;
  switch (action) {
    case Action::Save:
    case Action::SaveVerify:
      busy.release();
      ClearEntry();
      if (action == Action::Save && profile_.stateFlagAfterSave) rtfDiagnosis->setStateFlag(false);
      return;
    case Action::SavePrint:
      if (profile_.stateFlagAfterSavePrint) rtfDiagnosis->setStateFlag(false);
      printed = printReport(profile_.savePrint);
      break;
    case Action::PrintVerify:
      for (QPushButton* b : {cmdCoded, cmdPrint, cmdSave}) b->setEnabled(false);
      printed = printReport(profile_.printVerify);
      break;
  }
  busy.release();
  // A print that failed ends the action there: the window stays as the print left it.
  if (printed) unload();
}

bool ResultForm::printReport(const ReportItem& item) {
  const QString path = ModFunc::ReportPath(item.file);
  // The result is saved by now: a template that cannot be opened must not make it look lost.
  try {
    report::Report::open(path);
  } catch (const report::ReportError& e) {
    ui::msg(QStringLiteral("The result was saved, but it cannot be printed.\n\n%1").arg(e.message()), QMessageBox::Ok,
            ui::Icon::Critical);
    return false;
  }
  // A template that several forms print holds a layout for each: this form's own.
  const QString layout = item.layout.isEmpty() ? profile_.identity.className : item.layout;
  if (ModFunc::ShowReport(QStringLiteral("RADIOLOGY"), path, QStringLiteral("RESULT"), false, reportValues(item.values),
                          layout))
    return true;
  ui::msg(QStringLiteral("The result was saved, but it was not printed."), QMessageBox::Ok, ui::Icon::Exclamation);
  return false;
}

}  // namespace resultforms
