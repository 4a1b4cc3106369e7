/*
 * Finds one pending request through one of two stored procedures, chosen by CancelMode, and copies
 * its fields into the object. Validate first looks the criteria up as a request number. When that
 * gives no rows, it hands the same procedure, with placeholders, to the request list and looks up
 * the number the user picks there. The opener at the end runs one search per call and returns the
 * fields as a map.
 */
#include "results/clsRequestSearch.h"

#include "platform/conv/Conv.h"
#include "platform/db/Statement.h"
#include "results/frmSearchRequest.h"
#include "shell/Globals.h"
#include "shell/Openers.h"

QString clsRequestSearch::procedure() const {
  return CancelMode ? QStringLiteral("RADIOLOGY..spOB_SearchRequestCancel") : QStringLiteral("RADIOLOGY..spOB_SearchRequest");
}

bool clsRequestSearch::Validate(const QString& Criteria) {
  db::Connection& conn = Globals::conn();
  auto byNumber = [&](const QString& number) {
    // Mode "0" is the look-up by request number; the list below calls the same procedure with its
    // own mode put in for "@A".
    return conn.open(db::Statement::proc(procedure(), {QStringLiteral("0"), RevenueID, number}));
  };

  db::Recordset rs = byNumber(Criteria);
  // Only an empty answer opens the list; with any rows, the fields come from the row the recordset
  // stands on.
  if (rs.recordCount() == 0) {
    frmSearchRequest& list = frmSearchRequest::instance();
    list.FormTitle = CancelMode ? QStringLiteral("Requests for Cancellation") : QStringLiteral("Requests for Result Entry");
    list.Criteria = Criteria;
    list.Query = db::Statement::proc(procedure(), {QStringLiteral("@A"), RevenueID, QStringLiteral("@B")});
    list.showModal();
    if (!list.Valid) return false;
    rs = byNumber(list.ResultCode);
    // The picked number came from the same procedure; should it be gone meanwhile (another
    // workstation cancelled it), nothing is taken.
    if (rs.eof()) return false;
  }

  auto t = [&](const char* name) { return rs.text(QLatin1String(name)); };
  requestNum_ = t("RequestNum");
  refNum_ = t("RefNum");
  hospNum_ = t("HospNum");
  idNum_ = t("IDNum");
  examID_ = t("ExamID");
  exam_ = t("Exam");
  doctorID_ = t("DoctorID");
  status_ = t("Status");
  const db::Field date = rs.field(QStringLiteral("TransDate"));
  // A null or unparseable TransDate gives an invalid time, so both the date and the time strings
  // stay empty; a time of 14:30, for example, shows as "02:30 PM".
  const QDateTime when = date.isNull() ? QDateTime() : conv::parseDateTime(date.text());
  transDate_ = when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : QString();
  transTime_ = when.isValid() ? when.toString(QStringLiteral("hh:mm AP")) : QString();
  // The request's own form type is read and dropped: a found request leaves no form type
  // behind, so the result road asks the user for one.
  Globals::gstrFormType = t("FormType");
  Globals::gstrFormType.clear();
  return true;
}

void registerRequestSearchOpener() {
  shell::registerOpener(shell::opener::clsRequestSearch, [](const QVariantMap& args) -> QVariant {
    clsRequestSearch search;
    search.RevenueID = args.value(QStringLiteral("RevenueID")).toString();
    search.CancelMode = args.value(QStringLiteral("CancelMode")).toBool();
    QVariantMap out{{QStringLiteral("Valid"), search.Validate(args.value(QStringLiteral("Criteria")).toString())}};
    // A failed search returns a map holding only Valid, set to false.
    if (!out.value(QStringLiteral("Valid")).toBool()) return out;
    out.insert(QStringLiteral("RequestNum"), search.RequestNum());
    out.insert(QStringLiteral("RefNum"), search.RefNum());
    out.insert(QStringLiteral("HospNum"), search.HospNum());
    out.insert(QStringLiteral("IDNum"), search.IDNum());
    out.insert(QStringLiteral("ExamID"), search.ExamID());
    out.insert(QStringLiteral("Exam"), search.Exam());
    out.insert(QStringLiteral("SectionID"), search.SectionID());
    out.insert(QStringLiteral("DoctorID"), search.DoctorID());
    out.insert(QStringLiteral("Status"), search.Status());
    out.insert(QStringLiteral("TransDate"), search.TransDate());
    out.insert(QStringLiteral("TransTime"), search.TransTime());
    return out;
  });
}
