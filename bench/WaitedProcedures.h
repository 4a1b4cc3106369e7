/*
 * Declares the table the search benchmark and its checks read. It has four accessors, and each
 * returns a reference to a function-local static list that is built on its first call and shared
 * by every later caller. waitedCalls pairs a label with a procedure name and its arguments.
 * streamedLists and periodReports mark some of those procedures for the goal rules of
 * bench::overGoal, and every name in those two lists also appears as a procedure in waitedCalls.
 * notWaited holds further procedure names, each with a reason. A WaitedCall's "$name" arguments
 * get their values through resolveCalls in bench/TenYears.h, which yields bench::Call entries
 * ready to run.
 */
#pragma once
// Every stored procedure of database/procedures in one of two lists: the calls a window (or a
// report it prints) waits on, which bench_search times on a department's ten years, and the
// procedures no one waits on for rows (saves, cancellations, print records), each with why.
// tests/database/test_search_procedures.cpp fails when a procedure file is in neither list, so
// a new search, list, poll or look-up cannot be left out of the benchmark.
//
// A value "$name" stands for a number or name taken from the benchmark's data (see
// bench_search.cpp); an invalid QVariant is NULL.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace bench {

// One timed call as written in the table, before its placeholders are filled. All three fields
// come from the brace-initialised entries of waitedCalls, so both pointers point at string
// literals, which last for the whole program; the struct owns only its argument list.
struct WaitedCall {
  // Tells apart entries that share a procedure and differ only in their arguments. For example,
  // the three modes of spOB_SearchRequest carry 0, 1 or 2 as their first argument, and the label
  // repeats that number.
  const char* label;
  // The database name and the procedure name joined by two dots, e.g.
  // RADIOLOGY..spOB_SearchRequest. streamedLists, periodReports and notWaited use the same
  // spelling, and those lists refer to procedures only by this text.
  const char* procedure;
  // One value per argument; an empty brace list passes none. A string starting with '$' is filled
  // by resolveCalls from the map that callValues reads, so {"$admission"} becomes an admission
  // number taken from the data. The string "" stays an empty text, which is not the NULL an
  // invalid QVariant gives. Any other string, such as "WC" or "SANTOS", is passed as written.
  QVariantList args;
};

// The procedures whose long lists a window shows as they are read (db::Connection::openStream):
// the user waits for their first screen, the rest is read on while the window answers.
inline const QStringList& streamedLists() {
  // Built once on the first call (local static initialisation is thread-safe since C++11); later
  // calls return the same list. The list marks procedures, not entries, so every waitedCalls entry
  // naming one of these is judged by its first screen when that is timed. Example: a 5,000-row
  // list whose first 200 rows (kFirstScreen) arrive in 12 ms and whose whole read takes 300 ms
  // gives overGoal(300, 5000, 12). That waits 12 ms against the 50 ms list goal and passes; timed
  // whole, it would fail.
  static const QStringList names = {
      "RADIOLOGY..spOB_AssessmentStatus",     "RADIOLOGY..spMRI_AssessmentStatus",
      "RADIOLOGY..spMRI_AssessmentStatus_Search", "RADIOLOGY..spMRI_CashAssessmentInfo",
      "RADIOLOGY..spRadio_CashPatient",       "PATIENT_DATA..spTarnel_OutPatients",
      "PATIENT_DATA..spTarnel_InPatients",    "RADIOLOGY..spTarnel_FileNumbers",
      "RADIOLOGY..spRadio_ListFileNum",       "RADIOLOGY..spGlobal_RegisteredOPD",
      "PATIENT_DATA..spGlobal_ListWalkIn",    "RADIOLOGY..spRadio_RequestMaster",
      "RADIOLOGY..spOB_ResultMaster",
  };
  // A reference to the one static list, valid until the program exits, so callers share it without
  // copying.
  return names;
}

// The procedures that sum the lines of a day or a period for a printed report: each reads every
// line of its period, however few rows it gives (bench/TenYears.h overGoal).
inline const QStringList& periodReports() {
  // Example: a month's statistics call that gives 3 rows in 20 ms passes as a period report,
  // because overGoal(20, 3, -1, true) compares 20 with the 50 ms list goal. Judged as a screenful
  // it would fail, since 3 rows is within kScreenful and 20 ms exceeds 5 ms. No name here is also
  // in streamedLists, and overGoal ignores a first-screen time for period reports anyway.
  static const QStringList names = {
      "RADIOLOGY..spRadio_DailyReport",         "RADIOLOGY..spRadio_InOutDailyRep",
      "RADIOLOGY..spRadio_InOutDailyRep_Waste", "RADIOLOGY..spRadio_DIPSReport",
      "RADIOLOGY..spRadio_FilmReport24Hours",   "RADIOLOGY..spRadio_PeriodSlips",
      "RADIOLOGY..spRadio_PeriodCancellations", "RADIOLOGY..spRadio_PeriodStatistics",
      "RADIOLOGY..spMRI_ScheduleReport",
  };
  // The same shared static pattern as streamedLists. Most procedures in waitedCalls are in neither
  // list and are judged by rows and whole time alone.
  return names;
}

// Every timed call, grouped under comments by the window or task that issues it. A procedure may
// appear in several entries with different arguments, and each entry is a separate call under its
// own label.
inline const std::vector<WaitedCall>& waitedCalls() {
  // Initialised once on the first call. Entries whose arguments differ only in their search text
  // are separate calls, each timed under its own label; that text may be a fixed surname, a
  // "$rareName" value, a short start such as "S" or "MALU", or an empty text. Numbers such as
  // "1001", or modes such as "2", are written as text like every other argument.
  static const std::vector<WaitedCall> calls = {
      // The main window's polls.
      {"poll: pending count", "RADIOLOGY..spRadio_CheckPending", {"WC"}},
      {"poll: prepaid requests", "RADIOLOGY..spRadio_CheckPrepaidRequest", {"WC"}},
      {"poll: discharge notices", "RADIOLOGY..spRadio_LoadDischargeNoticeCount", {"WC"}},
      // Log-in, rights and the shell's look-ups.
      {"log-in record", "PASSWORD..spPass_GetLogin", {"clerk", "WC"}},
      {"employee name", "PASSWORD..spPass_GetUserName", {"$employee"}},
      {"administrator right", "PASSWORD..spPass_HasRight", {"1001", "00", "1"}},
      {"user rights: employees", "RADIOLOGY..OB_SearcOBUsers", {"WC", ""}},
      {"user rights: name", "RADIOLOGY..OB_SearcOBUsers", {"WC", "CRUZ"}},
      {"hospital heading", "RADIOLOGY..spRadio_HospitalInfo", {}},
      {"account", "RADIOLOGY..spRadio_SearchAccount", {"A100"}},
      {"current charges of item", "REPORTS..sp_Check_CurrentCharges", {"$admission", "WC", "WC001"}},
      {"special HMO rate", "RADIOLOGY..Radio_SpecialHMORates", {"WC001", "WC", "H1"}},
      {"HMO registration", "RADIOLOGY..Radiology_CheckIfHMO", {"$registration"}},
      {"section of exam", "RADIOLOGY..spRadio_CheckSectionID", {"WC001"}},
      // The search components' pickers.
      {"doctors: all", "BUILD_FILE..spQuillon_Doctors", {""}},
      {"doctors: name", "BUILD_FILE..spQuillon_Doctors", {"SAN"}},
      {"items of department", "BUILD_FILE..spQuillon_Items", {"WC", ""}},
      {"addresses: all", "BUILD_FILE..spQuillon_Addresses", {""}},
      {"addresses: town", "BUILD_FILE..spQuillon_Addresses", {"SAN"}},
      {"supplies of location", "BUILD_FILE..spSelvik_Items", {"188", ""}},
      {"supply", "BUILD_FILE..spMorvane_LoadItem", {"1001", "188"}},
      {"sections", "BUILD_FILE..spTarnel_Sections", {""}},
      {"employees: all", "PASSWORD..spTarnel_Employees", {""}},
      {"employees: name", "PASSWORD..spTarnel_Employees", {"CRUZ"}},
      {"in-patients: all", "PATIENT_DATA..spTarnel_InPatients", {""}},
      {"in-patients: last name", "PATIENT_DATA..spTarnel_InPatients", {"SANTOS"}},
      {"in-patients: admission", "PATIENT_DATA..spTarnel_InPatients", {"$admission"}},
      {"out-patients: last name", "PATIENT_DATA..spTarnel_OutPatients", {"SANTOS"}},
      {"out-patients: rare name", "PATIENT_DATA..spTarnel_OutPatients", {"$rareName"}},
      {"out-patients: registration", "PATIENT_DATA..spTarnel_OutPatients", {"$registration"}},
      {"out-patients: hospital number", "PATIENT_DATA..spTarnel_OutPatients", {"$patient"}},
      {"file numbers: last name", "RADIOLOGY..spTarnel_FileNumbers", {"WC", "2", "SANTOS"}},
      {"file numbers: number", "RADIOLOGY..spTarnel_FileNumbers", {"WC", "1", "$fileNum"}},
      {"interpretations of section", "RADIOLOGY..spTarnel_Interpretations", {"WC", "US", ""}},
      // Requests: patients, registrations, examinations, queues.
      {"patient of admission", "RADIOLOGY..spRadio_GetHospitalNumber", {"$admission"}},
      {"patient record", "RADIOLOGY..spRadio_PatientInfo", {"$patient"}},
      {"file number of patient", "RADIOLOGY..spOB_SearchFileNum", {"WC", "2", "$patient"}},
      {"patient of file number", "RADIOLOGY..spOB_SearchFileNum", {"WC", "1", "$fileNum"}},
      {"registered OPD: current", "RADIOLOGY..spGlobal_RegisteredOPD", {"1", "0", ""}},
      {"registered OPD: last name", "RADIOLOGY..spGlobal_RegisteredOPD", {"1", "0", "SANTOS"}},
      {"registered OPD: number", "RADIOLOGY..spGlobal_RegisteredOPD", {"1", "1", "$registration"}},
      {"registered OPD: any, last name", "RADIOLOGY..spGlobal_RegisteredOPD", {"0", "0", "SANTOS"}},
      {"registered OPD: any, number", "RADIOLOGY..spGlobal_RegisteredOPD", {"0", "1", "$oldRegistration"}},
      {"examination", "RADIOLOGY..spMRI_LoadExamEntry", {"WC001"}},
      {"revenue codes: code", "RADIOLOGY..spRadio_SearchRevenueCodes", {"WC", "1", "CS"}},
      {"revenue codes: list", "RADIOLOGY..spRadio_SearchRevenueCodes", {"WC", "0", ""}},
      {"revenue codes: count", "RADIOLOGY..spRadio_SearchRevenueCodes", {"WC", "2", "C"}},
      {"cashier's revenue code", "RADIOLOGY..spCash_SearchRevenueCodes", {"WC", "1", "CS"}},
      {"queue: nursing stations", "RADIOLOGY..spOB_NurseRequest", {}},
      {"nursing lines of admission", "RADIOLOGY..spOB_NurseRequestByIdNum", {"$nurseAdmission"}},
      {"queue: prepaid requests", "RADIOLOGY..spRadio_SearchPrepaidRequest", {"WC"}},
      {"prepaid: requesting doctor", "RADIOLOGY..spRadio_GetRequestingDoctor", {"$prepaidRef", "WC"}},
      {"prepaid: package", "RADIOLOGY..spRadio_GetPackageName", {"$prepaidRef"}},
      {"walk-ins: last name", "PATIENT_DATA..spGlobal_ListWalkIn", {"0", "SANTOS"}},
      {"walk-ins: all", "PATIENT_DATA..spGlobal_ListWalkIn", {"0", ""}},
      {"walk-ins: number", "PATIENT_DATA..spGlobal_ListWalkIn", {"1", "$walkIn"}},
      {"walk-in record", "PATIENT_DATA..spGlobal_LoadWalkIn", {"$walkIn"}},
      {"walk-in number used", "PATIENT_DATA..spGlobal_WalkInNumberUsed", {"$walkIn"}},
      // Results: the pending search, the result road, inquiry and verification.
      {"pending search 0: pending number", "RADIOLOGY..spOB_SearchRequest", {"0", "WC", "$pendingRequest"}},
      {"pending search 0: read number", "RADIOLOGY..spOB_SearchRequest", {"0", "WC", "$readRequest"}},
      {"pending search 0: a name", "RADIOLOGY..spOB_SearchRequest", {"0", "WC", "SANTOS"}},
      {"pending search 1: last name", "RADIOLOGY..spOB_SearchRequest", {"1", "WC", "SANTOS"}},
      {"pending search 1: every pending", "RADIOLOGY..spOB_SearchRequest", {"1", "WC", ""}},
      {"pending search 2: slip", "RADIOLOGY..spOB_SearchRequest", {"2", "WC", "$pendingSlip"}},
      {"pending search 2: every pending", "RADIOLOGY..spOB_SearchRequest", {"2", "WC", ""}},
      {"cancel search 0: number", "RADIOLOGY..spOB_SearchRequestCancel", {"0", "WC", "$pendingRequest"}},
      {"cancel search 1: last name", "RADIOLOGY..spOB_SearchRequestCancel", {"1", "WC", "SANTOS"}},
      {"cancel search 2: slip", "RADIOLOGY..spOB_SearchRequestCancel", {"2", "WC", "$pendingSlip"}},
      {"load request", "RADIOLOGY..spOB_LoadRequest", {"$pendingRequest"}},
      {"load request (forms)", "RADIOLOGY..spRadio_LoadRequest", {"O", "$radioRequest"}},
      {"load request (wastage)", "RADIOLOGY..spRadio_LoadRequest_Waste", {"", "$readRequest"}},
      {"result format of request", "RADIOLOGY..spRadio_GetResultFormat", {"US", "$pendingRequest"}},
      {"result with form (OB)", "RADIOLOGY..spOB_CheckIfWithResult", {"$obRequest", "O"}},
      {"result with form (RADIO)", "RADIOLOGY..spRadio_CheckIfWithResult", {"$radioRequest", "O"}},
      {"saved result (OB)", "RADIOLOGY..spOB_GetResultWomen", {"$obRequest"}},
      {"saved result (OB _OB)", "RADIOLOGY..spOB_GetResultWomen_OB", {"$obRequest"}},
      {"saved result (RADIO)", "RADIOLOGY..spRadio_GetResultWomen", {"$radioRequest"}},
      {"saved result (RADIO _OB)", "RADIOLOGY..spRadio_GetResultWomen_OB", {"$radioRequest"}},
      {"saved result (RADIO _BIO)", "RADIOLOGY..spRadio_GetResultWomen_BIO", {"$radioRequest"}},
      {"code list", "RADIOLOGY..spRadio_InitCodes", {"2"}},
      {"mammogram number", "RADIOLOGY..spRadio_GetMammoGram", {"$patient"}},
      {"sonologists: all", "RADIOLOGY..spRadio_SearchSonologists", {"0", ""}},
      {"sonologists: code", "RADIOLOGY..spRadio_SearchSonologists", {"1", "D002"}},
      {"sonologists: count", "RADIOLOGY..spRadio_SearchSonologists", {"2", "M"}},
      {"stored interpretation", "RADIOLOGY..spOBUL_InquiryInterpret", {"$readRequest"}},
      {"stored result", "RADIOLOGY..spOB_InquiryResult", {"$readRequest"}},
      {"verification list: all", "RADIOLOGY..spMRI_VerificationList", {""}},
      {"verification list: last name", "RADIOLOGY..spMRI_VerificationList", {"SANTOS"}},
      {"inquiry patients 0: admission", "RADIOLOGY..spOB_ResultMaster", {"0", "WC", "$admission"}},
      {"inquiry patients 0: registration", "RADIOLOGY..spOB_ResultMaster", {"0", "WC", "$registration"}},
      {"inquiry patients 1: last name", "RADIOLOGY..spOB_ResultMaster", {"1", "WC", "SANTOS"}},
      {"inquiry patients 1: rare name", "RADIOLOGY..spOB_ResultMaster", {"1", "WC", "$rareName"}},
      {"inquiry patients 1: name start", "RADIOLOGY..spOB_ResultMaster", {"1", "WC", "MALU"}},
      {"inquiry results of patient", "RADIOLOGY..spOB_ResultFile", {"$patient", "WC"}},
      {"print record of user", "RADIOLOGY..spOB_GetResultPrint", {"1002"}},
      {"result report", "RADIOLOGY..spRadio_PrintResultWomens", {"$readRequest"}},
      {"result report (OB)", "RADIOLOGY..spRadio_PrintResultWomens_OB", {"$radioRequest"}},
      {"result report (biophysical)", "RADIOLOGY..spRadio_PrintResultBiophysical", {"$radioRequest"}},
      {"result report (gynecologic)", "RADIOLOGY..spRadio_PrintGynecologicFindings", {"$radioRequest"}},
      {"consultation report", "RADIOLOGY..spRadio_PrintConsultation", {"$nurseRequest", "WC"}},
      // Cash assessments, scheduling and discharge clearance.
      {"assessment patients 1: all walk-ins", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "1", ""}},
      {"assessment patients 1: walk-ins S", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "1", "S"}},
      {"assessment patients 1: walk-ins SANTOS", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "1", "SANTOS"}},
      {"assessment patients 1: walk-in rare", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "1", "$rareName"}},
      {"assessment patient 1: walk-in number", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "2", "$walkIn"}},
      {"assessment patient 1: a name", "RADIOLOGY..spMRI_CashAssessmentInfo", {"1", "2", "SANTOS"}},
      {"assessment patients 3: all confined", "RADIOLOGY..spMRI_CashAssessmentInfo", {"3", "1", ""}},
      {"assessment patient 3: admission", "RADIOLOGY..spMRI_CashAssessmentInfo", {"3", "2", "$admission"}},
      {"assessment patients 4: all out-patients", "RADIOLOGY..spMRI_CashAssessmentInfo", {"4", "1", ""}},
      {"assessment patients 4: SANTOS", "RADIOLOGY..spMRI_CashAssessmentInfo", {"4", "1", "SANTOS"}},
      {"assessment patient 4: registration", "RADIOLOGY..spMRI_CashAssessmentInfo", {"4", "2", "$registration"}},
      {"assessment status: all", "RADIOLOGY..spOB_AssessmentStatus", {"WC"}},
      {"assessment status: after revoke", "RADIOLOGY..spMRI_AssessmentStatus", {"WC"}},
      {"assessment status: SANTOS", "RADIOLOGY..spMRI_AssessmentStatus_Search", {"WC", "SANTOS"}},
      {"assessment status: S", "RADIOLOGY..spMRI_AssessmentStatus_Search", {"WC", "S"}},
      {"assessment status: empty text", "RADIOLOGY..spMRI_AssessmentStatus_Search", {"WC", ""}},
      {"assessment status: rare name", "RADIOLOGY..spMRI_AssessmentStatus_Search", {"WC", "$rareName"}},
      {"assessment reprint", "RADIOLOGY..spMRI_AssessmentReprint", {"$assessment"}},
      {"schedules of day", "RADIOLOGY..spMRI_GetSchedule", {"WC", "$today"}},
      {"schedule report: month", "RADIOLOGY..spMRI_ScheduleReport", {"WC", "$monthAgo", "$today"}},
      {"discharge notices", "RADIOLOGY..spRadio_LoadDischargeNotice", {"WC"}},
      {"discharge notice of admission", "RADIOLOGY..spRadio_LoadDischargeNoticePatient", {"$noticeAdmission", "WC"}},
      // Cashiering, charge slips and reports.
      {"cashier's list: all", "RADIOLOGY..spRadio_CashList", {"4", ""}},
      {"cashier's list: name", "RADIOLOGY..spRadio_CashList", {"4", "SANTOS"}},
      {"cash patient: number", "RADIOLOGY..spRadio_CashPatient", {"$walkIn"}},
      {"cash patient: SANTOS", "RADIOLOGY..spRadio_CashPatient", {"SANTOS"}},
      {"cash patient: rare name", "RADIOLOGY..spRadio_CashPatient", {"$rareName"}},
      {"cash exams of receipt", "RADIOLOGY..spRadio_ListOutExams", {"$orWaiting", "0"}},
      {"cash exams of receipt (MRI)", "RADIOLOGY..spMRI_ListOutExams", {"$orWaiting"}},
      {"queue: request forms", "RADIOLOGY..spOB_RequestTransaction", {"WC"}},
      {"request form", "RADIOLOGY..spOB_PrintRequestForm", {"WC", "$slipPatient", "$chargeSlip"}},
      {"charge slip print", "RADIOLOGY..spOB_PrintChargeSlip", {"$chargeSlip", "", "WC", ""}},
      {"charge slip print (reports)", "REPORTS..spOB_PrintChargeSlip", {"$chargeSlip", "", "WC", ""}},
      {"charge slip to cancel", "RADIOLOGY..spOBUL_LoadChargeSlip", {"WC", "$chargeSlip"}},
      {"charge slip to verify", "RADIOLOGY..spOBUL_VerifySlip", {"$chargeSlip"}},
      {"charge slip anywhere", "LABORATORY..Verifiy_Chargeslip", {"$chargeSlip"}},
      {"charge-slip series: last issued", "RADIOLOGY..spOB_ChargeslipProfile", {""}},
      {"charges of admission", "RADIOLOGY..spOB_ChargesbyPatient", {"WC", "$admission"}},
      {"census: alphabetical", "RADIOLOGY..spRadio_InPatientCensus", {"A"}},
      {"census: by station", "RADIOLOGY..spRadio_InPatientCensus", {"S"}},
      {"ledger: hospital bill", "BILLING..spBilling_LedgerHospitalBill", {"$admission"}},
      {"ledger: doctors' fees", "BILLING..spBilling_LedgerMedicalFee", {"$admission"}},
      {"ledger: summary", "BILLING..spBilling_LedgerSummary", {"$admission", "WC"}},
      {"daily report: in-patients", "RADIOLOGY..spRadio_DailyReport", {"$today", "I"}},
      {"daily report: out-patients", "RADIOLOGY..spRadio_DailyReport", {"$today", "O"}},
      {"daily films used", "RADIOLOGY..spRadio_InOutDailyRep", {"$today", "1002"}},
      {"daily films wasted", "RADIOLOGY..spRadio_InOutDailyRep_Waste", {"$today", "1002"}},
      {"DIPS report: month", "RADIOLOGY..spRadio_DIPSReport", {"$monthAgo", "$today", "WC"}},
      {"24-hour film report", "RADIOLOGY..spRadio_FilmReport24Hours", {"$today", "$today"}},
      {"period slips: month", "RADIOLOGY..spRadio_PeriodSlips", {"WC", "$monthAgo", "$today"}},
      {"period cancellations: month", "RADIOLOGY..spRadio_PeriodCancellations", {"WC", "$monthAgo", "$today"}},
      {"period statistics: month by day", "RADIOLOGY..spRadio_PeriodStatistics",
       {"WC", "$monthAgo", "$today", "DAY", "ALL", "EXAM", "", ""}},
      // Films and master files.
      {"films on loan of request", "RADIOLOGY..spRadio_LoadBorrowedFilm", {"WC", "$loanRequest"}},
      {"borrowed films report", "RADIOLOGY..spRadio_PrintBorrowedFilms", {"WC", "A"}},
      {"returned films report", "RADIOLOGY..spRadio_PrintReturnedFilms", {"WC", "A"}},
      {"film patients 0: admission", "RADIOLOGY..spRadio_RequestMaster", {"0", "WC", "$admission"}},
      {"film patients 1: last name", "RADIOLOGY..spRadio_RequestMaster", {"1", "WC", "SANTOS"}},
      {"film patients 1: rare name", "RADIOLOGY..spRadio_RequestMaster", {"1", "WC", "$rareName"}},
      {"film requests of patient", "RADIOLOGY..spRadio_RequestFile", {"$patient", "WC"}},
      {"file numbers issued: latest", "RADIOLOGY..spRadio_ListFileNum", {"", "0", ""}},
      {"file numbers issued: number", "RADIOLOGY..spRadio_ListFileNum", {"", "2", "OB-2000"}},
      {"file numbers issued: last name", "RADIOLOGY..spRadio_ListFileNum", {"", "3", "SANTOS"}},
      {"file number issued last", "RADIOLOGY..spRadio_LastFileNum", {"WC"}},
      {"examinations", "RADIOLOGY..spRadio_ViewExams", {"WC", "A", ""}},
      {"report groups", "RADIOLOGY..spRadio_SearchReportGroup", {"WC", ""}},
      {"form formats", "RADIOLOGY..spRadio_SearchFormFormats", {"WC", ""}},
      {"form format of exam", "RADIOLOGY..spRadio_SearchFormFormats_ByCode", {"WC", "WC001"}},
      {"coded interpretations", "RADIOLOGY..spOB_ViewInterpretation", {"WC", ""}},
  };
  // Callers get the same const vector each time, so the entries keep the order written above.
  return calls;
}

// A procedure outside the benchmark, paired with the reason. Both fields are string literals, so
// the struct holds no storage of its own.
struct NotWaited {
  // The same two-dot spelling as WaitedCall::procedure. It also covers the scalar functions
  // fn_LikeHigh, fn_LikeLow and fn_Radio_CheckIfSpecialHMO, which return no rows at all.
  const char* procedure;
  // Free text for a reader. It starts with the kind of routine (a save, a cancellation, a scalar
  // function) and sometimes says what it writes; nothing in this file reads it.
  const char* why;
};

// The procedures that are not in waitedCalls, each with its reason. These entries carry no
// arguments.
inline const std::vector<NotWaited>& notWaited() {
  // Built once, like the other lists. Entries run in byte order of name, database first
  // (BUILD_FILE, PATIENT_DATA, RADIOLOGY, REPORTS), so upper-case names such as OB_SaveUserRights
  // come before lower-case ones such as fn_LikeHigh.
  static const std::vector<NotWaited> list = {
      {"BUILD_FILE..spBuild_LogUserUpdate", "a save: the activity log"},
      {"BUILD_FILE..spMorvane_AppendStockCard", "a save: one stock-card line"},
      {"PATIENT_DATA..spGlobal_UpdateWalkIn", "a save: one walk-in record"},
      {"RADIOLOGY..OB_GetSavedUserRights", "a save: rebuilds one employee's rights at log-in"},
      {"RADIOLOGY..OB_SaveUserRights", "a save"},
      {"RADIOLOGY..fn_LikeHigh", "a scalar function the searches call"},
      {"RADIOLOGY..fn_LikeLow", "a scalar function the searches call"},
      {"RADIOLOGY..fn_Radio_CheckIfSpecialHMO", "a scalar function"},
      {"RADIOLOGY..spAssess_Revoke", "a save: revokes one assessment"},
      {"RADIOLOGY..spMRI_ResultPrint", "a save: the user's print record"},
      {"RADIOLOGY..spMRI_SaveCashRequest", "a save"},
      {"RADIOLOGY..spMRI_SaveRetrieve2", "a save"},
      {"RADIOLOGY..spMRI_SaveSchedule", "a save"},
      {"RADIOLOGY..spMRI_VerifyResult", "a save"},
      {"RADIOLOGY..spOBUL_DoctorChargeCancel", "a cancellation"},
      {"RADIOLOGY..spOB_DoctorCharge", "a save"},
      {"RADIOLOGY..spOB_InCancellation2", "a cancellation"},
      {"RADIOLOGY..spOB_InsertInterpret", "a save"},
      {"RADIOLOGY..spOB_OutCancellation2", "a cancellation"},
      {"RADIOLOGY..spOB_ResultPrint", "a save: the user's print record"},
      {"RADIOLOGY..spOB_SaveInCharge", "a save"},
      {"RADIOLOGY..spOB_SaveOutCharge", "a save"},
      {"RADIOLOGY..spOB_SaveRequestOnly", "a save"},
      {"RADIOLOGY..spOB_SaveResult", "a save"},
      {"RADIOLOGY..spOB_SaveResultWomens", "a save"},
      {"RADIOLOGY..spOB_SaveResultWomens_OB", "a save"},
      {"RADIOLOGY..spOB_UpdateInterpret", "a save"},
      {"RADIOLOGY..spOB_VerifyResult", "a save"},
      {"RADIOLOGY..spRadio_AddCashPatient", "a save: registers a walk-in"},
      {"RADIOLOGY..spRadio_AssessmentEntry", "a save: one assessment line"},
      {"RADIOLOGY..spRadio_BuildExamFormat", "a save"},
      {"RADIOLOGY..spRadio_CancelRequestOnly", "a cancellation"},
      {"RADIOLOGY..spRadio_CashCancellation", "a cancellation"},
      {"RADIOLOGY..spRadio_CashUpdate", "a save: marks a paid line requested"},
      {"RADIOLOGY..spRadio_ClearPatientForDischarge", "a save"},
      {"RADIOLOGY..spRadio_DeleteSchedule", "a save"},
      {"RADIOLOGY..spRadio_FileNumUpdate", "a save"},
      {"RADIOLOGY..spRadio_InCancellation", "a cancellation"},
      {"RADIOLOGY..spRadio_InNurseUpdate", "a save: marks nursing lines served"},
      {"RADIOLOGY..spRadio_PrepaidRequestPrintStatus_WC", "a save: marks a prepaid request recognized"},
      {"RADIOLOGY..spRadio_RevokeNurseRequest", "a save"},
      {"RADIOLOGY..spRadio_SaveBorrowedFilm", "a save"},
      {"RADIOLOGY..spRadio_SaveComm_AutoPrint", "a save"},
      {"RADIOLOGY..spRadio_SaveExamBuild", "a save"},
      {"RADIOLOGY..spRadio_SaveExamFormFormats", "a save"},
      {"RADIOLOGY..spRadio_SaveResultWomens", "a save"},
      {"RADIOLOGY..spRadio_SaveResultWomens_Bio", "a save"},
      {"RADIOLOGY..spRadio_SaveResultWomens_OB", "a save"},
      {"RADIOLOGY..spRadio_UpdateFileNumber", "a save"},
      {"RADIOLOGY..spRadio_UpdateFilmsUsed", "a save"},
      {"RADIOLOGY..spRadio_UpdateFilmsUsed_Waste", "a save"},
      {"REPORTS..spGlobal_DumpChargeSlip", "a save: one line of the slip buffer"},
  };
  // Returned by reference like the other lists; the vector and the literals it points at outlive
  // every caller.
  return list;
}

}  // namespace bench
