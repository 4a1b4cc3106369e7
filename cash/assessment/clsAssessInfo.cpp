#include "cash/assessment/clsAssessInfo.h"

#include <memory>

#include "platform/conv/Conv.h"
#include "platform/ui/Form.h"
#include "shell/Globals.h"

namespace cash::assessment {

namespace {
db::Recordset lookUp(int listOption, int searchMode, const QString& searchText) {
  return Globals::conn().open(db::Statement::proc(QStringLiteral("Radiology..spMRI_CashAssessmentInfo"),
                                                  {QString::number(listOption), QString::number(searchMode), searchText}));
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
  Globals::gstrRoomClassID = conv::isNumeric(IdNumber) ? rs.text(QStringLiteral("RoomClassID")) : QString();
  return true;
}

db::Recordset clsAssessInfo::PatientList(int listOption, int searchMode, const QString& searchText) {
  return lookUp(listOption, searchMode, searchText);
}

clsAssessInfo& gAssessInfo() {
  static std::unique_ptr<clsAssessInfo> info;
  if (!info) {
    info = std::make_unique<clsAssessInfo>();
    ui::registerInstance([] { info.reset(); });
  }
  return *info;
}

}  // namespace cash::assessment
