/*
 * Looks up a doctor, item or address code. The list type picks the list's title, its shown columns
 * and a fetch that runs that list's stored procedure on the current connection. A code that
 * exactly matches one row is taken without showing anything; otherwise PickList lets the user
 * choose. The chosen row is then copied into the matching record field.
 */
#include "components/search/clsQuillon.h"

#include "components/search/PickList.h"
#include "platform/db/NullConnection.h"

// Asks connection_ again on every call; while none was set, one static NullConnection is returned,
// so callers always get a reference.
db::Connection& clsQuillon::connection() const {
  static db::NullConnection none;
  return connection_ ? connection_() : none;
}

bool clsQuillon::SearchListing(const QString& criterion, int listType) {
  QString proc, title;
  QStringList cols;
  std::function<db::Recordset(const QString&)> fetch;
  switch (listType) {
    case Doctors:
      title = QStringLiteral("Doctors");
      cols = {QStringLiteral("ResultCode"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
              QStringLiteral("MiddleName"), QStringLiteral("Specialty")};
      fetch = [this](const QString& c) {
        return connection().open(db::Statement::proc(QStringLiteral("BUILD_FILE..spQuillon_Doctors"), {c.trimmed()}));
      };
      break;
    case Items:
      title = QStringLiteral("Items");
      cols = {QStringLiteral("ResultCode"), QStringLiteral("OtherRevenue"), QStringLiteral("RateA")};
      // Reads OtherSectionID through this when the fetch runs, so each search made in the open
      // list uses its current value.
      fetch = [this](const QString& c) {
        return connection().open(
            db::Statement::proc(QStringLiteral("BUILD_FILE..spQuillon_Items"), {OtherSectionID, c.trimmed()}));
      };
      break;
    case Addresses:
      title = QStringLiteral("Addresses");
      cols = {QStringLiteral("ResultCode"), QStringLiteral("Town"), QStringLiteral("Province")};
      fetch = [this](const QString& c) {
        return connection().open(db::Statement::proc(QStringLiteral("BUILD_FILE..spQuillon_Addresses"), {c.trimmed()}));
      };
      break;
    default:
      return false;
  }

  db::Recordset chosen;
  bool found = false;
  if (!criterion.trimmed().isEmpty()) {
    db::Recordset rs = fetch(criterion);
    int exact = -1, count = 0;
    for (int r = 0; r < rs.recordCount(); ++r) {
      // Compares ResultCode case-insensitively with the trimmed criterion: for " d01 " a row coded
      // D01 matches and D010 does not. count must be exactly 1, so two D01 rows open the list
      // instead.
      if (db::Field(rs.at(r, rs.indexOf(QStringLiteral("ResultCode")))).text().compare(criterion.trimmed(), Qt::CaseInsensitive) == 0) {
        exact = r;
        ++count;
      }
    }
    if (count == 1) {
      chosen = rs;
      chosen.move(exact);
      found = true;
    }
  }
  // A blank criterion, no match or several matches all end in the list; false when the user gives
  // up there.
  if (!found && !components::PickList::run(title, cols, criterion.trimmed(), fetch, chosen)) return false;

  auto t = [&](const char* n) { return chosen.text(QLatin1String(n)); };
  auto d = [&](const char* n) { return chosen.field(QLatin1String(n)).toDouble(); };
  switch (listType) {
    case Doctors:
      DoctorRecord = {t("ResultCode"), t("LastName"), t("FirstName"), t("MiddleName")};
      break;
    case Items:
      // The row holds more columns than the list shows, so Fixrate and RateB to RateH are read
      // here too; RateF is also copied into CTExamRecord.
      OtherRevenueRecord = {t("ResultCode"), t("OtherRevenue"), t("Fixrate"), d("RateA"), d("RateB"), d("RateC"),
                            d("RateD"),      d("RateE"),        d("RateF"),   d("RateG"), d("RateH")};
      CTExamRecord = {d("RateF")};
      break;
    case Addresses:
      AddressRecord = {t("ResultCode"), t("Town"), t("Province")};
      break;
  }
  return true;
}
