/*
 * Builds patient, file-number and interpretation records from database rows and runs the record
 * search lists. Each look-up wraps a stored procedure in a fetch, hands it to PickList, and copies
 * the chosen row into the public record fields or the private in- and out-patient records. The
 * connection is asked for at each query through connection_, falling back to a static
 * NullConnection. FileNumFound queries directly without a list, and the patient and file-number
 * lists stream their rows through openStream.
 */
#include "components/search/clsTarnel.h"

#include <QLocale>

#include "components/search/PickList.h"
#include "platform/conv/Conv.h"
#include "platform/db/NullConnection.h"
#include "platform/ui/LazyRows.h"

namespace {

// The time of day of a moment the database holds ("hh:mm AM"); empty for none.
QString timeOfDay(const QString& moment) {
  // QLocale::c keeps AM/PM in English whatever the system locale; a moment whose time is 14:05
  // gives "02:05 PM", and one that does not parse gives an empty string.
  const QDateTime dt = conv::parseDateTime(moment);
  return dt.isValid() ? QLocale::c().toString(dt.time(), QStringLiteral("hh:mm AP")) : QString();
}

}  // namespace

TarnelPatient TarnelPatient::fromRow(const db::Recordset& rs) {
  TarnelPatient p;
  auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
  p.HospitalNumber = t("HospitalNumber");
  p.IdNumber = t("IdNumber");
  p.AccountNum = t("AccountNum");
  p.BillingDate = t("BillingDate");
  p.RoomID = t("RoomID");
  p.RoomClassID = t("RoomClassID");
  p.AdmDate = t("AdmDate");
  p.AttendingDrID = t("AttendingDrID");
  p.AttendingDr = t("AttendingDr");
  p.LastName = t("LastName");
  p.FirstName = t("FirstName");
  p.MiddleName = t("MiddleName");
  p.BirthDate = t("BirthDate");
  p.Age = t("Age");
  p.Sex = t("Sex");
  p.CivilStatus = t("CivilStatus");
  p.HouseStreet = t("HouseStreet");
  p.Barangay = t("Barangay");
  p.Town = t("Town");
  p.Province = t("Province");
  p.Company = t("Company");
  p.CompanyClassID = t("CompanyClassID");
  p.DcrDate = t("DcrDate");
  // Derived after AdmDate and DcrDate are read, so an empty discharge moment gives an empty
  // DcrTime.
  p.AdmTime = timeOfDay(p.AdmDate);
  p.DcrTime = timeOfDay(p.DcrDate);
  return p;
}

TarnelFileNum TarnelFileNum::fromRow(const db::Recordset& rs) {
  TarnelFileNum f;
  auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
  f.FileNum = t("FileNum");
  f.ControlNum = t("ControlNum");
  f.HospNum = t("HospNum");
  f.LastName = t("LastName");
  f.FirstName = t("FirstName");
  f.MiddleName = t("MiddleName");
  return f;
}

TarnelInterpretation TarnelInterpretation::fromRow(const db::Recordset& rs) {
  return {rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description")), rs.text(QStringLiteral("Interpretation"))};
}

db::Connection& clsTarnel::connection() const {
  static db::NullConnection none;
  return connection_ ? connection_() : none;
}

bool clsTarnel::FileNumFound(const QString& fileNum) {
  // Mode "1" with the number as given; only the current row is read, and a false result leaves
  // FileNum as it was.
  db::Recordset rs = connection().open(
      db::Statement::proc(QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"), {RevenueID, QStringLiteral("1"), fileNum}));
  if (rs.eof()) return false;
  FileNum = TarnelFileNum::fromRow(rs);
  return true;
}

// The trailing flag is ignored; the criterion goes to PickList as typed, and each fetch trims it.
bool clsTarnel::PatientListing(const QString& criterion, int listType, bool) {
  if (listType == FileNumbers) {
    // Copied now, so searches typed into the open list keep the RevenueID this call began with.
    const QString revenue = RevenueID;
    // Mode "2" of the same procedure lists by the typed text, streamed through openStream with
    // ui::LazyRows::kFirstRows.
    auto fetch = [this, revenue](const QString& c) {
      return connection().openStream(
          db::Statement::proc(QStringLiteral("RADIOLOGY..spTarnel_FileNumbers"), {revenue, QStringLiteral("2"), c.trimmed()}),
          ui::LazyRows::kFirstRows);
    };
    db::Recordset chosen;
    if (!components::PickList::run(QStringLiteral("File Numbers"),
                                   {QStringLiteral("FileNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                    QStringLiteral("MiddleName"), QStringLiteral("HospNum"), QStringLiteral("ControlNum")},
                                   criterion, fetch, chosen))
      return false;
    FileNum = TarnelFileNum::fromRow(chosen);
    return true;
  }
  // Any listType other than the two patient lists and FileNumbers returns false without opening
  // anything; out-patient lists show AdmDate where in-patient lists show RoomID.
  const bool out = listType == OutPatients;
  if (!out && listType != InPatients) return false;
  const QString proc = out ? QStringLiteral("PATIENT_DATA..spTarnel_OutPatients") : QStringLiteral("PATIENT_DATA..spTarnel_InPatients");
  const QStringList cols = out ? QStringList{QStringLiteral("HospitalNumber"), QStringLiteral("IdNumber"), QStringLiteral("LastName"),
                                             QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("AdmDate")}
                               : QStringList{QStringLiteral("HospitalNumber"), QStringLiteral("IdNumber"), QStringLiteral("LastName"),
                                             QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("RoomID")};
  db::Recordset chosen;
  // A common surname matches thousands of patients: the first screen shows while the rest is read.
  auto fetch = [this, proc](const QString& c) {
    return connection().openStream(db::Statement::proc(proc, {c.trimmed()}), ui::LazyRows::kFirstRows);
  };
  // Only the record of the list shown is replaced; the other patient record keeps its last pick.
  if (!components::PickList::run(out ? QStringLiteral("Out-Patients") : QStringLiteral("In-Patients"), cols, criterion,
                                 fetch, chosen))
    return false;
  (out ? outpatient_ : inpatient_) = TarnelPatient::fromRow(chosen);
  return true;
}

bool clsTarnel::SearchListing(const QString& criterion, int listType, bool) {
  if (listType == CodedInterpretations) {
    // Both are copied at call time, so a change to RevenueID or SectionID while the list is open
    // does not affect its searches.
    const QString revenue = RevenueID, section = SectionID;
    auto fetch = [this, revenue, section](const QString& c) {
      return connection().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spTarnel_Interpretations"),
                                                   {revenue, section, c.trimmed()}));
    };
    db::Recordset chosen;
    if (!components::PickList::run(QStringLiteral("Coded Interpretations"),
                                   {QStringLiteral("Code"), QStringLiteral("Description")}, criterion, fetch, chosen))
      return false;
    Interpretation = TarnelInterpretation::fromRow(chosen);
    return true;
  }
  const bool sections = listType == Sections;
  // Sections and Employees share one path that differs only in procedure, title and shown columns;
  // any other value returns false.
  if (!sections && listType != Employees) return false;
  const QString proc = sections ? QStringLiteral("BUILD_FILE..spTarnel_Sections") : QStringLiteral("PASSWORD..spTarnel_Employees");
  const QStringList cols = sections ? QStringList{QStringLiteral("SectionID"), QStringLiteral("SectionName")}
                                    : QStringList{QStringLiteral("EmployeeID"), QStringLiteral("LastName"),
                                                  QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                                  QStringLiteral("Position")};
  db::Recordset chosen;
  auto fetch = [this, proc](const QString& c) { return connection().open(db::Statement::proc(proc, {c.trimmed()})); };
  if (!components::PickList::run(sections ? QStringLiteral("Sections") : QStringLiteral("Employees"), cols, criterion,
                                 fetch, chosen))
    return false;
  auto t = [&](const char* name) { return chosen.text(QLatin1String(name)); };
  // Position is shown in the employee list but is not kept in Employee.
  if (sections)
    Section = {t("SectionID"), t("SectionName")};
  else
    Employee = {t("EmployeeID"), t("LastName"), t("FirstName"), t("MiddleName")};
  return true;
}
