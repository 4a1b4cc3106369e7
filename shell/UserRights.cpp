/*
 * Maps the right IDs the user holds, kept as texts, onto the main window's commands.
 * guardedCommands lists the commands that rights govern, and commandForRight turns an ID into a
 * command name. command, setEnabled and isEnabled find and switch a command, whether it is a
 * submenu, an action or a widget. Until setHeld stores a list, the held list is empty, so
 * holdsRight and mayUse return false.
 */
#include "shell/UserRights.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QWidget>

#include "shell/ModFunc.h"
#include "shell/frmMain.h"

namespace UserRights {

void load(frmMain& m) { ModFunc::LoadUserRights(m); }

// Holds 31 names. Ten of them (btnBorrow, btnDailyCensus, btnOtherReports, btnFilms, btnExam,
// btnInterpretation, btnAdjust, btnWaste, cmdFileNumbers, Image6) have no right ID in
// commandForRight, so mayUse never returns true for them.
const QStringList& guardedCommands() {
  static const QStringList names{
      QStringLiteral("btnAssessment"),   QStringLiteral("btnOutRequest"),     QStringLiteral("btnInRequest"),
      QStringLiteral("btnResultEntry"),  QStringLiteral("btnInquiry"),        QStringLiteral("btnVerify"),
      QStringLiteral("btnBorrow"),       QStringLiteral("btnTransReport"),    QStringLiteral("btnDailyCensus"),
      QStringLiteral("btnOtherReports"), QStringLiteral("btnFilms"),          QStringLiteral("btnExam"),
      QStringLiteral("btnInterpretation"), QStringLiteral("btnDefault"),      QStringLiteral("btnCancellation"),
      QStringLiteral("btnAdjust"),       QStringLiteral("btnWaste"),          QStringLiteral("cmdWalkInUpdate"),
      QStringLiteral("cmdDuplicate"),    QStringLiteral("cmdSlip"),           QStringLiteral("cmdLedger"),
      QStringLiteral("cmdFileNumbers"),  QStringLiteral("cmdCensus"),         QStringLiteral("Image6"),
      QStringLiteral("cmdSchedule"),     QStringLiteral("cmdChargeSlipSettings"), QStringLiteral("mnuReportAssess"),
      QStringLiteral("mnuReportAudit"),  QStringLiteral("mnuReportStat"),     QStringLiteral("mnuFormats"),
      QStringLiteral("mnuWomensUltrasoundReport")};
  return names;
}

QString commandForRight(const QString& id) {
  // IDs 15 and 16 have no entry. IDs are matched as exact text, so "04" does not match "4".
  static const QHash<QString, QString> byRight{
      {QStringLiteral("1"), QStringLiteral("btnAssessment")},      {QStringLiteral("2"), QStringLiteral("btnOutRequest")},
      {QStringLiteral("3"), QStringLiteral("btnInRequest")},       {QStringLiteral("4"), QStringLiteral("btnResultEntry")},
      {QStringLiteral("5"), QStringLiteral("btnInquiry")},         {QStringLiteral("6"), QStringLiteral("btnVerify")},
      {QStringLiteral("7"), QStringLiteral("btnTransReport")},     {QStringLiteral("8"), QStringLiteral("btnDefault")},
      {QStringLiteral("9"), QStringLiteral("btnCancellation")},    {QStringLiteral("10"), QStringLiteral("cmdWalkInUpdate")},
      {QStringLiteral("11"), QStringLiteral("cmdDuplicate")},      {QStringLiteral("12"), QStringLiteral("cmdSlip")},
      {QStringLiteral("13"), QStringLiteral("cmdLedger")},         {QStringLiteral("14"), QStringLiteral("cmdCensus")},
      {QStringLiteral("17"), QStringLiteral("cmdSchedule")},       {QStringLiteral("18"), QStringLiteral("cmdChargeSlipSettings")},
      {QStringLiteral("19"), QStringLiteral("mnuReportAssess")},   {QStringLiteral("20"), QStringLiteral("mnuReportAudit")},
      {QStringLiteral("21"), QStringLiteral("mnuReportStat")},     {QStringLiteral("22"), QStringLiteral("mnuFormats")},
      {QStringLiteral("23"), QStringLiteral("mnuWomensUltrasoundReport")}};
  // An ID with no entry gives an empty string.
  return byRight.value(id);
}

namespace {
QStringList& heldRights() {
  static QStringList ids;
  return ids;
}
}  // namespace

void setHeld(const QStringList& rightIds) { heldRights() = rightIds; }

// Only the asked ID is trimmed; the stored IDs are compared as setHeld received them.
bool holdsRight(const QString& id) { return heldRights().contains(id.trimmed()); }

bool mayUse(const QString& name) {
  // Walks the held IDs and maps each one to its command: with held {"4"}, mayUse("btnResultEntry")
  // is true.
  for (const QString& id : heldRights())
    if (commandForRight(id) == name) return true;
  return false;
}

QObject* command(frmMain& m, const QString& name) {
  // A submenu is enabled through its entry in the parent menu.
  if (auto* menu = m.findChild<QMenu*>(name)) return menu->menuAction();
  if (auto* action = m.findChild<QAction*>(name)) return action;
  // Null when no menu, action or widget has that object name.
  return m.findChild<QWidget*>(name);
}

void setEnabled(QObject* command, bool on) {
  // The action test comes first. A null object, or one that is neither an action nor a widget, is
  // left unchanged.
  if (auto* a = qobject_cast<QAction*>(command)) a->setEnabled(on);
  else if (auto* w = qobject_cast<QWidget*>(command)) w->setEnabled(on);
}

bool isEnabled(const QObject* command) {
  if (auto* a = qobject_cast<const QAction*>(command)) return a->isEnabled();
  if (auto* w = qobject_cast<const QWidget*>(command)) return w->isEnabled();
  // Anything that is neither an action nor a widget, including null, reads as disabled.
  return false;
}

}  // namespace UserRights
