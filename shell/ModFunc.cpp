/*
 * Shared helpers for the shell: one-row look-ups through Globals::conn(), a key upper-caser,
 * case-insensitive file and template checks, two-window pickers, stock-card posting and the
 * loading of user rights. The look-ups and the rights loader use the logged-in user's connection,
 * while PostStockCard writes on the connection its caller passes. The pickers chain two windows
 * opened through shell::open and read the maps those windows give back.
 */
#include "shell/ModFunc.h"

#include "platform/report/Template.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "platform/db/DbError.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"

using db::Statement;

namespace ModFunc {

bool IsMammographyExam(const QString& examCode) {
  const db::Recordset rs =
      Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spRadio_CheckSectionID"), {examCode}));
  // Only an exact, case-sensitive "H" in the first row counts; no row gives false.
  return !rs.eof() && rs.text(QStringLiteral("SectionID")) == QLatin1String("H");
}

QString GetFileNumber(const QString& hospNum) {
  // The global gstrRevenueID and the fixed "2" are bound ahead of the hospital number; no row
  // gives an empty string.
  const db::Recordset rs = Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spOB_SearchFileNum"),
                                                                {Globals::gstrRevenueID, QStringLiteral("2"), hospNum}));
  return rs.eof() ? QString() : rs.text(QStringLiteral("FileNum"));
}

QString GetDoctorTitle(const QString& doctorID) {
  QString title;
  // A failed look-up falls back to the same default as an unknown doctor or a blank Title.
  try {
    const db::Recordset rs = Globals::conn().open(
        Statement::sql(QStringLiteral("select * from BUILD_FILE..tbCoDoctor where DoctorID = ?"), {doctorID}));
    if (!rs.eof()) title = rs.text(QStringLiteral("Title"));
  } catch (const db::DbError&) {
    return QStringLiteral("M.D.");
  }
  return title.isEmpty() ? QStringLiteral("M.D.") : title;
}

QString GetVerifiedRadCode(const QString& requestNum) {
  // Only a row whose VerifyByID is neither null nor empty counts, so an unverified result gives an
  // empty code like a missing one.
  const db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("Select RadCode From Radiology..tbOBULResult Where Requestnum = ? "
                                    "and isnull(VerifyByID,'') <> ''"),
                     {requestNum}));
  return rs.eof() ? QString() : rs.text(QStringLiteral("RadCode"));
}

int UpperKey(int keyAscii) {
  // Codes outside 0..0xFFFF cannot be one UTF-16 unit and come back unchanged; inside, 97 ('a')
  // becomes 65 ('A') and a digit stays as it is.
  if (keyAscii < 0 || keyAscii > 0xFFFF) return keyAscii;
  const QString upper = QString(QChar(char16_t(keyAscii))).toUpper();
  // A character whose upper case is more than one character (the German sharp s) stays.
  return upper.size() == 1 ? upper.at(0).unicode() : keyAscii;
}

namespace {
// The path with each name matched case-insensitively against what is on disk; empty
// when some part is missing.
QString resolveCaseInsensitive(const QString& path) {
  if (path.isEmpty()) return {};
  if (QFileInfo::exists(path)) return path;
  // Backslashes become slashes and "." and ".." are folded as far as cleanPath can, so each split
  // part is one name to match.
  const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
  QStringList parts = clean.split(QLatin1Char('/'));
  QString current;
  int start = 0;
  // The walk starts at the root for a slash-led path, at the drive for a first part ending in a
  // colon (such as "C:"), otherwise at the current directory.
  if (clean.startsWith(QLatin1Char('/'))) {
    current = QStringLiteral("/");
    start = 1;
  } else if (parts.size() > 1 && parts[0].endsWith(QLatin1Char(':'))) {
    current = parts[0] + QLatin1Char('/');
    start = 1;
  } else {
    current = QDir::currentPath();
  }
  for (int i = start; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part.isEmpty()) continue;
    QDir dir(current);
    // A name present as written is taken; otherwise the first entry (hidden and system ones
    // included) equal to it ignoring case is taken, and no match gives an empty result. For
    // "report/main.rpt" with "Report/Main.RPT" on disk, the disk's spelling is returned.
    if (dir.exists(part)) {
      current = dir.filePath(part);
      continue;
    }
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const QString& e) { return e.compare(part, Qt::CaseInsensitive) == 0; });
    if (it == entries.end()) return {};
    current = dir.filePath(*it);
  }
  return current;
}
}  // namespace

bool FileExists(const QString& path) {
  const QString found = resolveCaseInsensitive(path);
  return !found.isEmpty() && QFileInfo(found).isFile();
}

QString ReportFolder() { return report::templateFolder(); }

bool TemplateExists(const QString& fileName) {
  // Only a bare name reaches the template service: a separator, "." or ".." gives false before it
  // is asked.
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
      fileName == QLatin1String("..") || fileName == QLatin1String("."))
    return false;
  return report::templateExists(fileName);
}

namespace {
// A patient picker and then that patient's list: the chosen row's number, or empty.
QString pickTwoSteps(const QString& patientPicker, const QString& patientList) {
  const QVariantMap patient = shell::open(patientPicker).toMap();
  // Without a true Valid the pick stops here and the second window never opens.
  if (!patient.value(QStringLiteral("Valid")).toBool()) return {};
  // The first window's ResultCode goes to the list as its HospNum and its RecordName as the
  // PatientName.
  const QVariantMap chosen = shell::open(patientList, {{QStringLiteral("HospNum"), patient.value(QStringLiteral("ResultCode"))},
                                                       {QStringLiteral("PatientName"), patient.value(QStringLiteral("RecordName"))}})
                                 .toMap();
  if (!chosen.value(QStringLiteral("Valid")).toBool()) return {};
  return chosen.value(QStringLiteral("ResultCode")).toString();
}
}  // namespace

QString PickResult() { return pickTwoSteps(shell::opener::frmResultMaster, shell::opener::frmResultsFile); }

QString PickRequest() { return pickTwoSteps(shell::opener::frmRequestMaster, shell::opener::frmRequestFile); }

namespace {
// The stock-card line of one supply movement, in the drug component's argument order.
QVariantList stockCardArgs(QString& stockType, const QString& hospNum, const QString& idNum, const QString& itemCode,
                           const QString& refNum, double quantity, double amount, const QString& remarks,
                           const QString& deptCode, const QString& roomNum) {
  stockType = deptCode == QLatin1String("188") ? QStringLiteral("CS") : QStringLiteral("PH");
  // Entries are positional: the posting moment is formatted to the minute, the poster is the
  // logged-in employee, and fixed zeros, texts and nulls fill the other slots.
  return {hospNum,
          idNum,
          itemCode,
          QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm")),
          refNum,
          quantity,
          qint16(0),
          amount,
          Globals::employeeCode(),
          QStringLiteral("PRN"),
          remarks,
          deptCode,
          QString(),
          roomNum,
          qint16(0),
          stockType,
          stockType,
          QString(),
          QVariant(),
          QVariant(),
          QVariant(),
          QStringLiteral("O")};
}

clsDrug::Item& drug() {
  // A missing supplies component surfaces as a db::DbError, so a caller that catches database
  // errors catches this too.
  if (!Globals::gobjMorvane) throw db::DbError(QStringLiteral("The supplies are not connected"));
  return Globals::gobjMorvane->Drug();
}
}  // namespace

void PostStockCard(db::Connection& conn, QString& stockType, const QString& hospNum, const QString& idNum,
                   const QString& itemCode, const QString& refNum, double quantity, double amount,
                   const QString& remarks, const QString& deptCode, const QString& roomNum) {
  const QVariantList args =
      stockCardArgs(stockType, hospNum, idNum, itemCode, refNum, quantity, amount, remarks, deptCode, roomNum);
  drug().AppendStockCard(conn, args);
}

void LoadUserRights(frmMain& m) {
  const QString e = Globals::employeeCode().trimmed();
  // Every guarded command is disabled and the held list emptied before any statement runs, so a
  // statement that throws midway leaves no rights granted.
  for (const QString& name : UserRights::guardedCommands()) UserRights::setEnabled(UserRights::command(m, name), false);
  UserRights::setHeld({});
  db::Connection& conn = Globals::conn();
  conn.execute(Statement::sql(QStringLiteral("delete from RADIOLOGY..tbOBdumpuserrights where EmployeeID = ?"), {e}));
  conn.execute(Statement::proc(QStringLiteral("RADIOLOGY..OB_GetSavedUserRights"), {e}));
  db::Recordset rs =
      conn.open(Statement::sql(QStringLiteral("SELECT * FROM RADIOLOGY..tbOBDumpUserRights WHERE EmployeeID = ?"), {e}));
  QStringList held;
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("RightsID")).trimmed();
    // Blank rights are skipped; a right with no command is still kept in the held list.
    if (id.isEmpty()) continue;
    held << id;
    const QString name = UserRights::commandForRight(id);
    if (!name.isEmpty()) UserRights::setEnabled(UserRights::command(m, name), true);
  }
  UserRights::setHeld(held);
}

void LoadUserRights() { LoadUserRights(frmMain::instance()); }

}  // namespace ModFunc
