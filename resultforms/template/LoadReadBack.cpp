/*
 * Opens the result window and fills it from the database. resetToDesign first returns every box to
 * its empty design state. formLoad then places the window, sets both date pickers from now() and
 * fills each coded list; when a request number was handed in, it calls OpenRequest and then
 * LoadSavedResult. LoadRequest copies the request row into the header and sets requestLoaded_, and
 * OpenRequest uses that flag to enable the save buttons. LoadSavedResult reads a stored result
 * back only after the profile's check procedure finds one, and it runs after the lists are filled
 * so that stored positions find their items.
 */
#include "resultforms/template/ResultForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "components/editor/OstrelTextbox.h"
#include "platform/conv/Conv.h"
#include "platform/ui/StoredValue.h"
#include "platform/ui/Twips.h"
#include "resultforms/template/TemplateParts.h"
#include "shell/Globals.h"
#include "shell/ModFunc.h"

// Opening the window, loading the request and reading a saved result back into the boxes.
namespace resultforms {

using namespace detail;
using Globals::conn;

namespace {

// A function-local static, so the hook exists on first use; it stays empty until setClock gives it
// a function.
std::function<QDateTime()>& clockFn() {
  static std::function<QDateTime()> fn;
  return fn;
}

}  // namespace

// --- Clock ----------------------------------------------------------------------------------

void ResultForm::setClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }
// Every date the window sets comes from here: a clock set through setClock (a fixed moment, say)
// decides the result and exam dates, and without one the system time is used.
QDateTime ResultForm::now() { return clockFn() ? clockFn()() : QDateTime::currentDateTime(); }

// Writes one column of a saved row into the control a save value names. The kinds mirror what
// resultValue produces when saving, so a row read back restores what was saved.
void ResultForm::setResultValue(const ControlRef& ref, const db::Field& value) {
  switch (ref.kind) {
    case ControlKind::Text: setResultText(ref.index, value.text()); break;
    case ControlKind::Combo: {
      // An empty column selects the first item. A position the list does not have (or a
      // column that holds no position) selects none and is kept: a save that leaves the list
      // as it is sends it back as stored.
      QComboBox* c = cboResult[ref.index];
      const QString stored = value.text();
      bool whole = false;
      // The trimmed text must be a whole number: " 3 " gives 3 with `whole` true, while "2.5" or
      // "x" leave `whole` false.
      const qint64 position = stored.trimmed().toLongLong(&whole);
      const bool listed = whole && position >= 0 && position < c->count();
      // Worked cases for a list of 5 items: "3" selects item 3; "" selects item 0; "7" or "x"
      // select nothing (-1) and the text is kept with the list.
      ui::selectStored(c, stored.trimmed().isEmpty() ? 0 : listed ? int(position) : -1, stored);
      break;
    }
    case ControlKind::Check:
      // Values outside 0..2 are clamped: -1 reads as clear and 5 as greyed.
      setBoxValue(chkResults[ref.index], int(std::clamp<qint64>(value.toInt(), 0, 2)));
      break;
    case ControlKind::CheckString: {
      const QString text = value.text();
      // One column holds the states of all check boxes joined by '|', part i belonging to box i:
      // "1|0|2" ticks box 0, clears box 1 and greys box 2.
      const QStringList states = text.split(QLatin1Char('|'));
      // In the clamped reading every box is set. A part that is missing or not a number reads as
      // 0, so boxes beyond the end of the string are cleared.
      if (profile_.save.checkRead == CheckRead::Clamped) {
        for (int i = 0; i < chkResults.size(); ++i)
          if (chkResults[i]) setBoxValue(chkResults[i], qBound(0, states.value(i).toInt(), 2));
        break;
      }
      // Each box takes the number its part begins with, rounded; a part that is not there or
      // holds no state of a check box leaves the box as it is, and a part of the latter kind
      // is kept: a save that leaves the box alone sends it back as stored.
      if (text.isEmpty()) break;
      // The loop stops at the shorter of the boxes and the parts, so boxes without a part keep
      // what they show.
      for (int i = 0; i < chkResults.size() && i < states.size(); ++i) {
        if (!chkResults[i]) continue;
        bool overflow = false;
        // Half-even rounding decides the borderline parts: "1.5" becomes 2 and "2.5" also becomes
        // 2.
        const double state = conv::roundHalfEven(conv::leadingNumber(states[i], &overflow));
        // A number that overflowed, or one such as 3 or -1, is no check-box state.
        if (!overflow && (state == 0 || state == 1 || state == 2)) {
          setBoxValue(chkResults[i], int(state));
          ui::forgetStored(chkResults[i]);
        } else {
          ui::keepStored(chkResults[i], states[i]);
        }
      }
      break;
    }
    // rtfDiagnosis needs no null check: buildPages creates a hidden editor when no page holds the
    // interpretation. The remarks editor exists only when a page holds it.
    case ControlKind::Diagnosis: rtfDiagnosis->setMainText(value.text()); break;
    case ControlKind::Remarks:
      if (rtfRemarks) rtfRemarks->setMainText(value.text());
      break;
    case ControlKind::Named:
    case ControlKind::Rest: break;  // tab stops, not result values
  }
}

// --- Opening --------------------------------------------------------------------------------

void ResultForm::setResultRequestNum(const QString& requestNum) {
  // The number goes where formLoad reads it back: either the global or this window's own member,
  // as the profile chooses.
  if (profile_.requestNumInGlobal) Globals::gstrResultRequestNum = requestNum;
  else ResultRequestNum = requestNum;
}

// The window as designed: every opening starts from it.
void ResultForm::resetToDesign() {
  // Every header box is emptied, the hidden address and telephone boxes included.
  for (QLineEdit* e : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHospNo, txtAdmNo, txtAdmDate, txtRoomNo,
                       txtTransNo, txtTransDate, txtControlNum, txtXrayNo, txtTest, txtDoctorID, txtDoctor, txtRadioID,
                       txtRadio, txtRadioID2, txtRadio2, txtAddress, txtTelNum})
    e->clear();
  // setResultText ignores slots that hold no text box, so every index can be passed.
  for (int i = 0; i < txtResult.size(); ++i) setResultText(i, {});
  for (QComboBox* c : cboResult)
    if (c) {
      // clear() drops the list's items as well as its selection; formLoad refills the items
      // through LoadResultCodes after this reset.
      c->clear();
      ui::forgetStored(c);
    }
  for (QCheckBox* c : chkResults)
    if (c) {
      // Setting 0 also turns the box's three-state mode off (see setBoxValue).
      setBoxValue(c, 0);
      ui::forgetStored(c);
    }
  rtfDiagnosis->setMainText({});
  if (rtfRemarks) rtfRemarks->setMainText({});
  // The design defaults are "Male" and "Single", the first sex option and the second civil option
  // built in buildHeader.
  optSex[0]->setChecked(true);
  optCivil[1]->setChecked(true);
  // The last name becomes editable again; LoadRequest makes it read-only.
  txtSname->setReadOnly(false);
  // The save buttons stay off until OpenRequest finds a request.
  for (QPushButton* b : {cmdSave, cmdSaveVerify, cmdPrint, cmdPrintVerify}) b->setEnabled(false);
  cmdCoded->setEnabled(true);
  cmdFilms->setEnabled(true);
  tabResult->setCurrentIndex(0);
  statusPanel_->clear();
  requestLoaded_ = false;
}

// The window is a single instance reused on each opening, so it is reset before anything loads;
// otherwise the previous patient's entries would still be showing.
void ResultForm::formLoad() {
  resetToDesign();
  const QPoint place = profile_.identity.placeTwips;
  // A negative coordinate means the profile gives no place, and the window stays where it is.
  if (place.x() >= 0 && place.y() >= 0) {
    const QPoint origin = screen() ? screen()->geometry().topLeft() : QPoint();
    // The profile's place in twips is converted to pixels and measured from the top-left of the
    // window's screen.
    move(origin + QPoint(ui::tw(place.x()), ui::tw(place.y())));
  }
  // The form type is captured at opening; later changes to the global do not reach this window.
  openedFormType_ = Globals::gstrFormType;
  dtpResultDate->setDateTime(now());
  dtpExamDate->setDateTime(now());
  if (profile_.presetSonologist) {
    txtRadioID->setText(Globals::gstrDefaultRadCode);
    txtRadio->setText(Globals::gstrDefaultRadName);
  }
  // With the profile's section rule, the films button is off for the "ULTRA" section kind.
  if (profile_.sectionKindRule && Globals::gstrSectionKind == QStringLiteral("ULTRA")) cmdFilms->setEnabled(false);
  // A database error raised here stops the rest of the loading and is shown as a message; the
  // window still opens.
  guarded([this] {
    for (const ResultField& f : profile_.fields)
      if (f.box == BoxKind::Combo && !f.codeList.isEmpty()) LoadResultCodes(QString::number(f.index));
    const QString number = profile_.requestNumInGlobal ? Globals::gstrResultRequestNum : ResultRequestNum;
    // A blank number opens an empty window, ready for a search with F1 in the last name.
    if (!number.trimmed().isEmpty()) {
      OpenRequest(number);
      LoadSavedResult(number);
    }
  });
  if (profile_.firstPageAtLoad) tabResult->setCurrentIndex(0);
}

// The Activated flag makes the focus move only once per opening; queryUnload clears it, so the
// next opening focuses the last name again.
void ResultForm::activateOnce() {
  if (Activated) return;
  if (txtSname->isVisible()) txtSname->setFocus(Qt::ActiveWindowFocusReason);
  Activated = true;
}

// The base class's show handling runs first, so the window is visible when activateOnce checks the
// last-name box.
void ResultForm::showEvent(QShowEvent* e) {
  ui::Dialog::showEvent(e);
  activateOnce();
}

void ResultForm::formActivate() {
  // The opening's first activation is the one of the window on the screen.
  if (isVisible()) activateOnce();
}

// The file number from the request row is replaced: a mammography examination takes its mammogram
// number, and any other takes the number GetFileNumber finds for the trimmed hospital number.
void ResultForm::OpenRequest(const QString& requestNum) {
  LoadRequest(requestNum);
  txtXrayNo->setText(ModFunc::IsMammographyExam(ExamCode) ? GetMammogramNum(txtHospNo->text())
                                                 : ModFunc::GetFileNumber(txtHospNo->text().trimmed()));
  focusIfVisible(txtXrayNo);
  // The save buttons work only for a request that is on the window.
  setSaveButtons(requestLoaded_);
}

// The profile decides whether its load procedure takes the form type before the request number.
bool ResultForm::LoadRequest(const QString& requestNum) {
  const ProcedureSet& ps = profile_.procedures;
  const db::Statement st = ps.loadTakesFormType ? db::Statement::proc(ps.loadRequest, {formType(), requestNum})
                                                : db::Statement::proc(ps.loadRequest, {requestNum});
  db::Recordset rs = conn().open(st);
  // When no row comes back, the header keeps what it showed and requestLoaded_ keeps its value;
  // the admission lookup and the read-only step below still run.
  const bool found = !rs.eof();
  if (found) {
    auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
    ExamCode = t("Code");
    txtSname->setText(t("LastName"));
    txtFname->setText(t("FirstName"));
    txtMname->setText(t("MiddleName"));
    txtHospNo->setText(t("HospNum"));
    txtAdmNo->setText(t("IDNum"));
    txtAdmDate->setText(conv::shownDate(t("AdmDate")));
    txtRoomNo->setText(t("RoomID"));
    txtTransNo->setText(t("RequestNum"));
    const db::Field trans = rs.field(QStringLiteral("TransDate"));
    txtTransDate->setText(conv::shownDate(trans.text()));
    // A null or unreadable transaction date leaves the result date at now().
    const QDateTime when = trans.isNull() ? QDateTime() : conv::parseDateTime(trans.text().trimmed());
    dtpResultDate->setDateTime(when.isValid() ? when : now());
    txtXrayNo->setText(t("FileNum"));
    txtBirth->setText(conv::shownDate(t("BirthDate"), conv::ZeroDate::Empty));
    txtAge->setText(t("Age"));
    txtTest->setText(t("Description"));
    txtDoctorID->setText(t("DoctorID"));
    const QString doctor = txtDoctorID->text().trimmed();
    // A doctor ID of "0" takes the name from the DoctorName column; any other ID is assembled from
    // the three name parts.
    if (doctor.isEmpty()) txtDoctor->clear();
    else if (doctor == QStringLiteral("0")) txtDoctor->setText(t("DoctorName"));
    else txtDoctor->setText(t("DrFirstName") + QLatin1Char(' ') + t("DrMiddleName") + QLatin1Char(' ') + t("DrLastName"));
    const db::Field civil = rs.field(QStringLiteral("CivilStatus"));
    // A null civil status counts as "1" (Single); a code outside "0".."5" leaves the options as
    // they are.
    const QString status = civil.isNull() ? QStringLiteral("1") : civil.text();
    static const QStringList codes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (codes.contains(status)) optCivil[codes.indexOf(status)]->setChecked(true);
    const QString sex = t("Sex");
    if (sex == QStringLiteral("M")) optSex[0]->setChecked(true);
    else if (sex == QStringLiteral("F")) optSex[1]->setChecked(true);
    // A missing control number counts as 0: the next is the first.
    bool ok = false;
    // A control number of "41" gives "0000000042"; a missing or non-numeric one gives
    // "0000000001".
    const qint64 control = t("ControlNum").trimmed().toLongLong(&ok);
    txtControlNum->setText(tenDigits((ok ? control : 0) + 1));
    if (profile_.addressBoxes) {
      QString address;
      // Parts that are empty are skipped: "A", "", "C" with the province "D" give "A, C, D".
      for (const char* part : {"HouseStreet", "Barangay", "Town"})
        if (!t(part).isEmpty()) address += t(part) + QStringLiteral(", ");
      txtAddress->setText(address + t("Province"));
      txtTelNum->setText(t("TelNum"));
    }
    Globals::gstrSectionID = t("SectionID");
    requestLoaded_ = true;
  }

  // The admission diagnosis of an admitted patient (an out-patient's number is not numeric).
  if (profile_.admissionDiagnosis != AdmissionDiagnosis::Nowhere && conv::isNumeric(txtAdmNo->text())) {
    db::Recordset history = conn().open(db::Statement::sql(
        QStringLiteral("select * from PATIENT_DATA..tbPatientHistory where IDNum = ?"), {txtAdmNo->text()}));
    if (!history.eof()) {
      const QString diagnosis = history.text(QStringLiteral("AdmDiagnosis"));
      if (profile_.admissionDiagnosis == AdmissionDiagnosis::MainText) rtfDiagnosis->setMainText(diagnosis);
      else rtfDiagnosis->setSecondText(diagnosis);
    }
  }
  // After any load attempt the last name is locked until a reset or a clear.
  txtSname->setReadOnly(true);
  return found;
}

QString ResultForm::GetMammogramNum(const QString& hospNum) {
  db::Recordset rs = conn().open(db::Statement::proc(QStringLiteral("Radiology..spRadio_GetMammoGram"), {hospNum}));
  // Returns an empty string when the procedure returns no row.
  return rs.recordCount() > 0 ? rs.text(QStringLiteral("MammoNum")) : QString();
}

void ResultForm::LoadResultCodes(const QString& listIndex) {
  // A non-numeric index reads as 0. The method returns without a query when there is no list at
  // that index or the profile has no field for it.
  const int index = listIndex.toInt();
  QComboBox* c = cboResult.value(index, nullptr);
  const ResultField* f = profile_.field(ControlRef::combo(index));
  if (!c || !f) return;
  db::Recordset rs =
      conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spRadio_InitCodes"), {f->codeList}));
  // The item shows the value; its place in the list travels with it, out of sight.
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    c->addItem(rs.text(QStringLiteral("Resultvalue")), rs.text(QStringLiteral("SortOrder")));
  // Leaves the list with no selection until a saved result chooses an item.
  c->setCurrentIndex(-1);
}

void ResultForm::LoadSavedResult(const QString& requestNum) {
  const ProcedureSet& ps = profile_.procedures;
  // The check procedure takes the number and the profile's kind; without a row from it, no result
  // is read.
  if (conn().open(db::Statement::proc(ps.check, {requestNum, ps.kind})).eof()) return;
  db::Recordset rs = conn().open(db::Statement::proc(ps.get, {requestNum}));
  if (rs.eof()) return;
  // A negative readBackCount reads every save value; otherwise at most that many are read, in the
  // profile's order. For example, a count of 10 with 12 values reads the first 10.
  const int count = profile_.save.readBackCount < 0 ? int(profile_.save.values.size())
                                                    : std::min<int>(profile_.save.readBackCount, profile_.save.values.size());
  for (int k = 0; k < count; ++k) setResultValue(profile_.save.values[k], rs.field(ps.readBackColumn(k)));
  // The saved interpretation replaces any admission diagnosis LoadRequest put in the main text.
  rtfDiagnosis->setMainText(rs.text(QStringLiteral("Interpretation")));
  if (rtfRemarks) rtfRemarks->setMainText(rs.text(QStringLiteral("Remarks")));
  // The saved sonologist replaces the default sonologist formLoad may have preset.
  txtRadioID->setText(rs.text(QStringLiteral("SONOLOGISTID")));
  txtRadio->setText(rs.text(QStringLiteral("SONOLOGIST")));
}

}  // namespace resultforms
