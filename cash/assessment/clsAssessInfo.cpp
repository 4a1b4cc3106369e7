/*
 * Looks up patients for the assessment windows through one stored procedure, whose arguments are
 * the list option, search mode and search text. PatientInformationFound copies one patient into
 * the shared instance that gAssessInfo creates on first use, and it also sets the global room
 * class. findPatient tries that single look-up first and falls back to the modal patient list.
 * When a patient is chosen there, it reruns the caller's find, which normally ends in the single
 * look-up succeeding.
 */
#include "cash/assessment/clsAssessInfo.h"

#include <QLineEdit>
#include <memory>

#include "cash/assessment/frmPatientList.h"
#include "platform/conv/Conv.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include "shell/Globals.h"

namespace cash::assessment {

namespace {
// The two options travel to the procedure as decimal text.
db::Statement call(int listOption, int searchMode, const QString& searchText) {
  return db::Statement::proc(QStringLiteral("Radiology..spMRI_CashAssessmentInfo"),
                             {QString::number(listOption), QString::number(searchMode), searchText});
}

db::Recordset lookUp(int listOption, int searchMode, const QString& searchText) {
  return Globals::conn().open(call(listOption, searchMode, searchText));
}
}  // namespace

bool clsAssessInfo::PatientInformationFound(int listOption, int searchMode, const QString& searchText) {
  const db::Recordset rs = lookUp(listOption, searchMode, searchText);
  if (rs.isEmpty()) return false;
  IdNumber = rs.text(QStringLiteral("IDNum"));
  HospNumber = rs.text(QStringLiteral("HospNum"));
  FirstName = rs.text(QStringLiteral("FirstName"));
  LastName = rs.text(QStringLiteral("LastName"));
  MiddleName = rs.text(QStringLiteral("MiddleName"));
  // A non-numeric admission number (for example a walk-in's) clears the room class, so rate()
  // falls back to RateA or RateG.
  Globals::gstrRoomClassID = conv::isNumeric(IdNumber) ? rs.text(QStringLiteral("RoomClassID")) : QString();
  return true;
}

db::Recordset clsAssessInfo::PatientList(int listOption, int searchMode, const QString& searchText) {
  return lookUp(listOption, searchMode, searchText);
}

std::shared_ptr<db::RecordsetStream> clsAssessInfo::PatientRows(int listOption, int searchMode, const QString& searchText,
                                                                 int firstRows) {
  // The list streams its rows instead of loading them all at once.
  return Globals::conn().openStream(call(listOption, searchMode, searchText), firstRows);
}

clsAssessInfo& gAssessInfo() {
  // The instance is made once and reset by the callback that registerInstance keeps, so the next
  // call after that reset builds a fresh one.
  static std::unique_ptr<clsAssessInfo> info;
  if (!info) {
    info = std::make_unique<clsAssessInfo>();
    ui::registerInstance([] { info.reset(); });
  }
  return *info;
}

Find findPatient(int listOption, const QString& text, const QString& listText, const FoundPatientBoxes& boxes,
                 QLineEdit* searchBox, const std::function<void()>& again) {
  clsAssessInfo& info = gAssessInfo();
  try {
    // Only a database error is caught here; any other exception passes to the caller.
    if (info.PatientInformationFound(listOption, clsAssessInfo::kSingle, text)) {
      boxes.lastName->setText(info.LastName);
      boxes.firstName->setText(info.FirstName);
      boxes.hospNumber->setText(info.HospNumber);
      boxes.idNumber->setText(info.IdNumber);
      boxes.middleName->setText(info.MiddleName);
      return Find::Found;
    }
  } catch (const db::DbError& e) {
    ui::showError(e.message());
    return Find::Failed;
  }
  frmPatientList& list = frmPatientList::instance();
  list.ListOption = listOption;
  list.SearchString = listText;
  // The modal list blocks until closed, and its IdNumber and isCancel are read after it returns.
  list.showModal();
  // The list's number goes into the search box either way: after a list left without a
  // choice it is that of the last patient taken there, or nothing.
  searchBox->setText(list.IdNumber);
  if (list.isCancel) return Find::Cancelled;
  // frmAssess passes its own cmdFind_Click, so the find re-enters with the chosen number now in
  // the search box.
  again();
  return Find::Chosen;
}

}  // namespace cash::assessment
