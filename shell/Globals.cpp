/*
 * Derives the two values most callers need from the logged-in user, each with a fallback for when
 * nobody is logged in, and empties every global of the state in one place.
 */
#include "shell/Globals.h"

#include "platform/db/NullConnection.h"
#include "shell/ModFuncReport.h"

namespace Globals {

db::Connection& conn() {
  // One function-local instance, made on first use, answers whenever gobjUser is empty, so conn()
  // always gives a reference.
  static db::NullConnection none;
  return gobjUser ? gobjUser->SQLConnection() : none;
}

QString employeeCode() { return gobjUser ? gobjUser->employeecode() : QString(); }

void reset() {
  gobjUser.reset();
  gobjTarnel.reset();
  gobjQuillon.reset();
  gobjSelvik.reset();
  gobjMorvane.reset();
  gobjBrisko.reset();
  gobjReport.reset();
  for (QString* s : {&gstrRevenueID, &gstrCompany, &gstrAddress, &gstrTitle, &gstrClientName, &gstrDeptCode,
                     &gstrSectionKind, &gstrFormType, &gstrSelectedFormType, &gstrResultRequestNum, &gstrSectionID,
                     &gstrFromNurseRequest, &gstrIDNum, &gstrDefaultRadCode, &gstrDefaultRadName, &gstrDailyReportType,
                     &gstrSlipSettingsFromMenu, &gstrRoomClassID})
    s->clear();
  gblnIncludeDoctorFee = false;
}

}  // namespace Globals
