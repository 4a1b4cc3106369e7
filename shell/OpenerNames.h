#pragma once

// The names of the opener registry (shell/Openers.h), each written here once: the library
// that registers a window and every caller that opens it use these constants, so a misspelt
// name fails the build instead of opening nothing. Each name is the window's class name (or
// the command's own name), with the values it is opened with (args) and what it hands back
// (result). A name that no library has registered yet opens nothing.
//
// The structured result forms are not listed: each registers under its profile's class
// name together with the form types that open it (shell::registerResultWindow), and the
// result road finds it by form type (results/road/ResultDispatch.h).
#define SONAVEL_OPENER(name) inline constexpr char name[] = #name

namespace shell::opener {

// --- Result entry, look-up and verification (results/road) ---------------------------------
// The "Formatted Results" command and the Result Entry button: the pending-request search, the
// result-format list and the chosen result form.  args: none
SONAVEL_OPENER(mnuResultFormatted);
// The Inquiry / Retrieve button: the result pickers, then the result form of the chosen
// result.  args: none
SONAVEL_OPENER(RetrieveResult);
// "Free Typing Result ": the free-text result window.  args: none
SONAVEL_OPENER(mnuResultFree);
// frmMain::OpenResultForm: the window of gstrFormType, or the result-format list when it is
// empty.  args: RequestNum
SONAVEL_OPENER(OpenResultForm);
// frmMain::OpenResultByFormat: the window of the format the database gives for the request.
// args: RequestNum
SONAVEL_OPENER(OpenResultByFormat);
// The pending-request search (results): one new search per call, in cancel mode (request
// cancellation) or result mode (result entry).
// args: RevenueID (text), CancelMode (bool: true cancel mode, false result mode), Criteria
// (text, "" from both roads).  result: Valid (bool: a request was found or picked),
// RequestNum, HospNum, IDNum, RefNum, TransDate ("MM/dd/yyyy") (texts); a search that finds a
// request also empties gstrFormType
SONAVEL_OPENER(clsRequestSearch);
// The verification list (and the verification window a choice opens).  args: none
SONAVEL_OPENER(frmVerificationList);
// The result-inquiry patient picker.  args: none
// result: Valid (bool), ResultCode (hospital number), RecordName
SONAVEL_OPENER(frmResultMaster);
// One patient's results.  args: HospNum, PatientName (texts)
// result: Valid (bool), ResultCode (request number), FormType (also stored in
// gstrSelectedFormType by the window)
SONAVEL_OPENER(frmResultsFile);
// The free-text result window: every form type no structured form takes.  args: RequestNum
// (text; absent from "Free Typing Result ", which opens the window empty)
SONAVEL_OPENER(frmEntry);
// The stored free-text result of a request, to correct, verify or print again.  args:
// RequestNum (text)
SONAVEL_OPENER(frmRetrieve);

// --- Patients and examination requests (requests) ------------------------------------------
// In-patient request entry.  args: none
SONAVEL_OPENER(frmInPatient);
// Charge-patient entry: the registered out-patient pick, its checks and the out-patient
// request window. The main window has already closed the Out-Patient Options panel.
// args: none
SONAVEL_OPENER(cmdCharge);
// Walk-in registration.  args: none.  result: NewEntry (bool: a walk-in patient was registered)
SONAVEL_OPENER(frmWalkIn);
// Walk-in master update.  args: none
SONAVEL_OPENER(frmWalkInUpdate);
// The prepaid request queue (Prepaid button).  args: none
SONAVEL_OPENER(frmRequestFormPackage);
// The nursing-station queue (double-click on the pending picture).  args: none
SONAVEL_OPENER(frmNursingRequest);
// Request cancellation.  args: RequestNum (text)
SONAVEL_OPENER(frmCancellation);

// --- Cash assessments, scheduling and discharge clearance ----------------------------------
// args: none
SONAVEL_OPENER(frmAssess);
SONAVEL_OPENER(frmAssessStatus);
SONAVEL_OPENER(frmScheduling);
// args: none.  result: Valid (bool), IDNum (admission number). The window pauses the notices
// while it is open (see shell/NoticeService.h).
SONAVEL_OPENER(frmDischargeNotice);
// args: IDNum (admission number to clear)
SONAVEL_OPENER(frmClearPatient);

// --- Cashiering, charge slips and period reports -------------------------------------------
// args: ReportCode (text, as the menu gives it: "MONTH", "audit", "stat", "wc_audit",
// "wc_monthly", "wc_stat", "wc_weekly", "wc_sonace", "wc_pf_all", "wc_pf_ar", "ACOMP_INCOME",
// "ACCOMPLISHMENT", "ANNUALSUMMARY", "ANNUALDETAILED", and from menus that are off
// "incomeipd", "incomeopd", "statgrouped", "statgroupedexams", "statdoc", "statquorvel",
// "DocContribution")
SONAVEL_OPENER(frmDateRange);
// args: none; reads gstrDailyReportType ("IN", "OUT", "24HOURS", "DIPS-REPORT", "XRAY-WASTE",
// "XRAY-FILM")
SONAVEL_OPENER(frmDaily);
// args: none
SONAVEL_OPENER(frmCashList);
SONAVEL_OPENER(frmReprint);
SONAVEL_OPENER(frmVerifySlip);
SONAVEL_OPENER(frmLedger);
SONAVEL_OPENER(frmCensus);
SONAVEL_OPENER(frmTransaction);
// args: HospNum, IDNum, RefNum, TransDate, RoomID (texts; RoomID "")
SONAVEL_OPENER(frmCancelChargeSlip);
// args: none; reads gstrSlipSettingsFromMenu
SONAVEL_OPENER(frmChargeslipsetting);

// --- Films and master files (films and later) ----------------------------------------------
// The film counts of a request being entered.  args: Film1 .. Film7 (whole numbers)
// result: Film1 .. Film7 (integers in the 16-bit range; always handed back)
SONAVEL_OPENER(frmFilms);
// args: RequestNum.  result: Valid (bool), Film1 .. Film7 (integers; they mean something only
// when Valid is true)
SONAVEL_OPENER(frmFilmsUsedEntry);
SONAVEL_OPENER(frmFilmsWasteEntry);
// args: RequestNum
SONAVEL_OPENER(frmBorrow);
// The request-inquiry patient picker.  args: none
// result: Valid (bool), ResultCode (hospital number), RecordName
SONAVEL_OPENER(frmRequestMaster);
// One patient's requests.  args: HospNum, PatientName.  result: Valid (bool), ResultCode
// (request number)
SONAVEL_OPENER(frmRequestFile);
// args: none
SONAVEL_OPENER(frmBuildFilms);
SONAVEL_OPENER(frmExamBuild);
SONAVEL_OPENER(frmInterpretBuild);
SONAVEL_OPENER(frmDefaultRadio);
SONAVEL_OPENER(frmFileNumbers);
SONAVEL_OPENER(frmBorrowReport);
SONAVEL_OPENER(frmReturnReport);
SONAVEL_OPENER(frmBuildFormFormats);

}  // namespace shell::opener

#undef SONAVEL_OPENER
