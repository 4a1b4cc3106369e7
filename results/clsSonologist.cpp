/*
 * Resolves a criteria to one radiologist through one stored procedure used in three modes: "1"
 * looks up by code, "2" counts the matches, and "0" feeds the generic picker.
 */
#include "results/clsSonologist.h"

#include "platform/db/Statement.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/frmSearch.h"

namespace {
const QString kProcedure = QStringLiteral("radiology..spRadio_SearchSonologists");
}

bool clsSonologist::Validate(const QString& Criteria) {
  db::Connection& conn = Globals::conn();
  db::Recordset rs = conn.open(db::Statement::proc(kProcedure, {QStringLiteral("1"), Criteria}));
  // Any answer but exactly one row, whether none or several, goes on to the count and the picker.
  if (rs.recordCount() != 1) {
    const db::Recordset count = conn.open(db::Statement::proc(kProcedure, {QStringLiteral("2"), Criteria}));
    // A count of zero or less ends the search with the warning; otherwise the picker opens even
    // when the look-up by code was empty.
    if (count.field(QStringLiteral("RecCount")).toInt() <= 0) {
      ui::msg(QStringLiteral("Item does not exists."), QMessageBox::Ok, ui::Icon::Exclamation);
      return false;
    }
    // The generic picker chooses among the matches; its code is looked up again.
    frmSearch& picker = frmSearch::instance();
    picker.SearchCaption = QStringLiteral("Radiologists");
    picker.Criteria = Criteria;
    picker.Query = db::Statement::proc(kProcedure, {QStringLiteral("0"), QStringLiteral("##")});
    picker.showModal();
    if (!picker.Valid) return false;
    rs = conn.open(db::Statement::proc(kProcedure, {QStringLiteral("1"), picker.ResultCode}));
    // A radiologist made inactive meanwhile is not taken.
    if (rs.eof()) return false;
  }
  DoctorID = rs.text(QStringLiteral("DoctorID"));
  LastName = rs.text(QStringLiteral("LastName"));
  FirstName = rs.text(QStringLiteral("FirstName"));
  MiddleName = rs.text(QStringLiteral("MiddleName"));
  return true;
}
