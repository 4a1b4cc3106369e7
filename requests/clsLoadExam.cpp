/*
 * Fills the examination record from one stored-procedure row and answers whether an item is
 * charged at a fixed rate, with gLoadExam handing out the shared instance. Each query runs on
 * whatever connection Globals::conn() returns at the moment of the call.
 */
#include "requests/clsLoadExam.h"

#include "platform/ui/Form.h"
#include "shell/Globals.h"

namespace requests {

using Globals::conn;

void clsLoadExam::LoadExam(const QString& examID) {
  const db::Recordset rs =
      conn().open(db::Statement::proc(QStringLiteral("RADIOLOGY..spMRI_LoadExamEntry"), {examID}));
  // An empty result only clears the found flag, so the fields from an earlier load stay readable.
  if (rs.eof()) {
    found_ = false;
    return;
  }
  found_ = true;
  examID_ = rs.text(QStringLiteral("ExamID"));
  exam_ = rs.text(QStringLiteral("Exam"));
  status_ = rs.text(QStringLiteral("Status"));
  sectionID_ = rs.text(QStringLiteral("SectionID"));
  section_ = rs.text(QStringLiteral("Section"));
  reportGroup_ = rs.text(QStringLiteral("ReportGroup"));
  reportGroupName_ = rs.text(QStringLiteral("ReportGroupName"));
  classification_ = rs.text(QStringLiteral("Classification"));
  const char* names[] = {"RateA", "RateB", "RateC", "RateD", "RateE"};
  for (int i = 0; i < 5; ++i) rates_[i] = rs.field(QLatin1String(names[i])).toDouble();
}

bool clsLoadExam::ISExamFixRate(const QString& strExamRevenueID, const QString& strExamItemID) {
  if (strExamRevenueID != QLatin1String("WC")) return true;
  const db::Recordset rs = conn().open(db::Statement::sql(
      QStringLiteral("select isnull(Fixrate,'') [FixRate] from Build_File..tbcootherrevenue where OtherRevenueID = ?"),
      {strExamItemID}));
  if (rs.eof()) return true;
  // isnull in the query turns a NULL Fixrate into an empty string, which is not "N", so such an
  // item counts as fixed.
  return rs.text(QStringLiteral("FixRate")) != QLatin1String("N");
}

clsLoadExam& gLoadExam() { return ui::SingleInstance<clsLoadExam>::instance(); }

}  // namespace requests
