#pragma once
#include <QString>
#include <memory>

#include "components/deptuser/clsMain.h"
#include "components/search/clsQuillon.h"
#include "components/search/clsTarnel.h"
#include "components/supplies/clsDrug.h"
#include "components/supplies/clsSelvik.h"
#include "components/user/clsCurrentUser.h"

// The application state: process-wide values filled at start-up and read everywhere.
namespace Globals {

inline std::unique_ptr<clsCurrentUser> gobjUser;
inline std::unique_ptr<clsTarnel> gobjTarnel;
inline std::unique_ptr<clsQuillon> gobjQuillon;
inline std::unique_ptr<clsSelvik> gobjSelvik;
inline std::unique_ptr<clsDrug> gobjMorvane;
inline std::unique_ptr<clsMain> gobjBrisko;

inline QString gstrRevenueID;
inline QString gstrCompany;
inline QString gstrAddress;
inline QString gstrTitle;
inline QString gstrClientName;
inline bool gblnIncludeDoctorFee = false;
inline QString gstrDeptCode;
inline QString gstrSectionKind;
inline QString gstrFormType;
inline QString gstrSelectedFormType;
inline QString gstrResultRequestNum;
inline QString gstrSectionID;
inline QString gstrFromNurseRequest;
inline QString gstrIDNum;
inline QString gstrDefaultRadCode;
inline QString gstrDefaultRadName;
inline QString gstrDailyReportType;
inline QString gstrSlipSettingsFromMenu;
// The room class of the patient the cash assessment's look-up found last (it prices a
// confined patient's examinations); empty at start.
inline QString gstrRoomClassID;

// The current user's connection (a closed one when nobody is logged in).
db::Connection& conn();
// The logged-in employee's code, or empty.
QString employeeCode();

// Empties the whole state (tests, and the end of the program).
void reset();

}  // namespace Globals
