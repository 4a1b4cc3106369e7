/*
 * Shared behaviour of the two free-text result windows, working on the Controls bundle that each
 * window builds from its own ui. setUpWindow runs once when a window is built, and clearToDesign
 * runs at each showing. The select helpers set option groups from stored codes, and printRecordOf
 * reads the controls as they stand into a PrintRecord. resultWords and savedWords give the phrases
 * that a commit-in-doubt message uses. The verification right is asked of UserRights at each call
 * and is never kept.
 */
#include "results/road/FreeTextWindow.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/DatePicker.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SaveDoubt.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "requests/RequestCommon.h"
#include "shell/Globals.h"
#include "shell/UserRights.h"

namespace results::freetext {

void setUpWindow(const Controls& c, int widthTwips, int heightTwips) {
  QDialog& w = *c.window;
  w.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // ui::tw turns the twips sizes into pixels, and the fixed size keeps the window from being
  // resized.
  w.setFixedSize(ui::tw(widthTwips), ui::tw(heightTwips));
  QFont small = w.font();
  small.setPointSize(8);
  w.setFont(small);
  QFont mono = c.txtInterpret->font();
  mono.setStyleHint(QFont::TypeWriter);
  mono.setFixedPitch(true);
  c.txtInterpret->setFont(mono);
  c.txtAddress->setVisible(false);
  c.txtTelNum->setVisible(false);
  c.cmdVerifyPrint->setShortcut(QKeySequence());
  // findChildren searches recursively, so line edits nested inside other widgets, such as the one
  // inside the date picker, get the apostrophe filter too.
  for (QWidget* box : w.findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) ui::apostropheToBacktick(box);
}

void clearToDesign(const Controls& c) {
  for (QLineEdit* e : c.window->findChildren<QLineEdit*>()) {
    if (e->parent() == c.dtpResultDate) continue;  // the date picker's own editor
    e->clear();
  }
  for (QPlainTextEdit* e : c.window->findChildren<QPlainTextEdit*>()) e->clear();
  c.txtInterpret->setReadOnly(false);
  c.rtfRemarks->setReadOnly(false);
  c.optSex[0]->setChecked(true);
  c.optCivil[1]->setChecked(true);
}

void selectCivilStatus(const Controls& c, const QString& code) {
  // A code's position in this list is its option index, so "3" checks optCivil[3]. The match is
  // exact, so " 3", "" or "6" gives -1 and nothing changes.
  static const QStringList codes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  const int i = codes.indexOf(code);
  if (i >= 0) c.optCivil[i]->setChecked(true);
}

void selectSex(const Controls& c, const QString& code) {
  // The comparison is case-sensitive: "m" or "f" leaves the group as it is.
  if (code == QLatin1String("M")) c.optSex[0]->setChecked(true);
  else if (code == QLatin1String("F")) c.optSex[1]->setChecked(true);
}

QString fullName(const QString& first, const QString& middle, const QString& last) {
  // No part is trimmed or skipped, so an empty middle name still leaves two blanks, as in "JUAN
  // CRUZ".
  return first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last;
}

bool mayVerify() { return UserRights::mayUse(QStringLiteral("btnVerify")); }

void enableVerifyPrint(QPushButton* button, bool enabled) { button->setEnabled(enabled && mayVerify()); }

PrintRecord printRecordOf(const Controls& c) {
  int civil = -1;
  // The first checked option wins. With none checked, civil stays -1 and civilStatusWord gives an
  // empty word.
  for (int i = 0; i < c.optCivil.size() && civil < 0; ++i)
    if (c.optCivil[i]->isChecked()) civil = i;
  PrintRecord p;
  p.patientName = patientName(c.txtSname->text(), c.txtFname->text(), c.txtMname->text());
  p.hospNum = c.txtHospNo->text();
  p.doctor = c.txtDoctor->text().trimmed();
  p.exam = c.txtTest->text();
  p.civilStatus = civilStatusWord(civil);
  p.age = c.txtAge->text();
  // Anything but a checked "Male" prints as FEMALE, also when neither option is checked.
  p.sex = c.optSex[0]->isChecked() ? QStringLiteral("MALE") : QStringLiteral("FEMALE");
  p.admNo = c.txtAdmNo->text();
  p.requestNum = c.txtTransNo->text();
  p.roomNo = c.txtRoomNo->text();
  p.resultDate = c.dtpResultDate->date().toString(QStringLiteral("MM/dd/yyyy"));
  p.interpretation = c.txtInterpret->toPlainText();
  p.radiologist = readerWithTitle(c.txtRadio->text(), c.txtRadioID->text());
  p.address = printedAddress(c.txtAddress->text());
  p.telNum = c.txtTelNum->text().trimmed();
  p.fileNum = c.txtXrayNo->text();
  p.controlNum = c.txtControlNum->text();
  // The user comes from the logged-in employee, not from a field on the window.
  p.userID = Globals::employeeCode();
  p.coRadiologist = coReaderWithTitle(c.txtRadio2->text(), c.txtRadioID2->text());
  p.remarks = c.rtfRemarks->toPlainText();
  return p;
}

QString resultWords(const Controls& c) {
  return ui::forPatient(QStringLiteral("the result of request %1").arg(c.txtTransNo->text().trimmed()),
                        requests::patientName(c.txtSname->text(), c.txtFname->text(), c.txtMname->text()));
}

ui::Stored savedWords(const Controls& c, bool correction, bool save, bool verify) {
  // There are three cases. Without save, only the verification is named. With save and verify, the
  // pair is returned with the flag true. Otherwise the result alone is named.
  const QString result = (correction ? QStringLiteral("the correction of ") : QString()) + resultWords(c);
  if (!save) return QStringLiteral("the verification of ") + result;
  if (verify) return {result + QStringLiteral(" and its verification"), true};
  return result;
}

QString noRadiologistQuestion() {
  return QStringLiteral("Please fill up the entry for the RADIOLOGIST. ") +
         QStringLiteral("Do you want to save the entry without a Radiologist?");
}

bool resultDateHolds(QDateTimeEdit* picker) { return ui::datePickerHolds(picker, QStringLiteral("result date")); }

}  // namespace results::freetext
