#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// Windows of later subsystems are opened by name through this registry, which their
// libraries fill at start-up: an earlier window never includes a later one. An opener
// takes its hand-over values by name and gives back what the window hands back (a
// QVariantMap of the members the caller reads, or nothing). Every opener shows its window
// modally and returns when it has closed. A name that no library has registered opens
// nothing: the command that uses it has no effect, and a caller reading results sees an
// empty map (so `Valid` reads False).
//
// The names the shell opens, with the values it passes (args) and reads back (result).
// Registrants use exactly these names and keys.
//
// Result entry, look-up and verification
//   "mnuResultFormatted"     the "Formatted Results" command and the Result Entry button:
//                            the pending-request search, the result-format list and the
//                            chosen result form.                     args: none
//   "RetrieveResult"         the Inquiry / Retrieve button: the result pickers, then the
//                            result form of the chosen result.       args: none
//   "mnuResultFree"          "Free Typing Result ": the free-text result window.  args: none
//   "OpenResultForm"         frmMain::OpenResultForm: the window of gstrFormType, or the
//                            result-format list when it is empty.    args: RequestNum
//   "OpenResultByFormat"     frmMain::OpenResultByFormat: the window of the format the
//                            database gives for the request.         args: RequestNum
//   "clsRequestSearch"       the pending-request search: one new search per call, in cancel
//                            mode (request cancellation) or result mode (result entry).
//                            args: RevenueID (text), CancelMode (bool: true cancel mode, false
//                            result mode), Criteria (text, "" from both roads)
//                            result: Valid (bool: a request was found or picked), RequestNum,
//                            HospNum, IDNum, RefNum, TransDate ("MM/dd/yyyy") (texts); a
//                            search that finds a request also empties gstrFormType
//   "frmVerificationList"    the verification list (and the verification window a choice
//                            opens).                                 args: none
//   "frmResultMaster"        the result-inquiry patient picker.     args: none
//                            result: Valid (bool), ResultCode (hospital number), RecordName
//   "frmResultsFile"         one patient's results.   args: HospNum, PatientName (texts)
//                            result: Valid (bool), ResultCode (request number), FormType
//                            (also stored in gstrSelectedFormType by the window)
//   Result windows, by class name: the structured windows ("frmCongenitalAnomaly",
//   "frm1stTriUS", "frmGynecologicUS", "frmHSSG", "frmTwin", "frmTwinFirstTri",
//   "frmBiophysicalScoring", "frmFetoPlacentalDopplerVelocimetry", "frm2nd3rdTrimesterUS",
//   "frmBPSDoppler", "frmGynecologicWithColorFlow", "frmTVS", "frmObstetrics",
//   "frmFetalAnomalies", "frmBiophysical")  args: ResultRequestNum (text)
//   "frmEntry"               the free-text result window.  args: RequestNum (text; absent from
//                            "Free Typing Result ")
//   Which code opens which window is results/road/ResultDispatch.h's form-type table.
//
// Patients and examination requests
//   "frmInPatient"           in-patient request entry.                args: none
//   "cmdCharge"              charge-patient entry: the registered out-patient pick, its
//                            checks and the out-patient request window. The main window has
//                            already closed the Out-Patient Options panel. args: none
//   "frmWalkInUpdate"        walk-in master update.                   args: none
//   "frmRequestFormPackage"  the prepaid request queue (Prepaid button). args: none
//   "frmNursingRequest"      the nursing-station queue (double-click on the pending picture).
//                            args: none
//
// Cash assessments, scheduling and discharge clearance
//   "frmAssess", "frmAssessStatus", "frmScheduling"                    args: none
//   "frmDischargeNotice"     args: none.  result: Valid (bool), IDNum (admission number)
//                            The window pauses the notices while it is open (see
//                            shell/NoticeService.h).
//   "frmClearPatient"        args: IDNum (admission number to clear)
//
// Cashiering, charge slips and period reports
//   "frmDateRange"           args: ReportCode (text, as the menu gives it: "MONTH", "audit",
//                            "stat", "wc_audit", "wc_monthly", "wc_stat", "wc_weekly",
//                            "wc_sonace", "wc_pf_all", "wc_pf_ar", "ACOMP_INCOME",
//                            "ACCOMPLISHMENT", "ANNUALSUMMARY", "ANNUALDETAILED", and from
//                            menus that are off "incomeipd", "incomeopd", "statgrouped",
//                            "statgroupedexams", "statdoc", "statquorvel", "DocContribution")
//   "frmDaily"               args: none; reads gstrDailyReportType ("IN", "OUT", "24HOURS",
//                            "DIPS-REPORT", "XRAY-WASTE", "XRAY-FILM")
//   "frmCashList", "frmReprint", "frmVerifySlip", "frmLedger", "frmCensus", "frmTransaction"
//                            args: none
//   "frmCancelChargeSlip"    args: HospNum, IDNum, RefNum, TransDate, RoomID (texts; RoomID "")
//   "frmChargeslipsetting"   args: none; reads gstrSlipSettingsFromMenu
//
// Films and master files
//   "frmFilmsUsedEntry", "frmFilmsWasteEntry"
//                            args: RequestNum.  result: Valid (bool), Film1 .. Film7 (integers)
//   "frmBorrow"              args: RequestNum
//   "frmRequestMaster"       the request-inquiry patient picker.     args: none
//                            result: Valid (bool), ResultCode (hospital number), RecordName
//   "frmRequestFile"         one patient's requests.  args: HospNum, PatientName
//                            result: Valid (bool), ResultCode (request number)
//   "frmBuildFilms", "frmExamBuild", "frmInterpretBuild", "frmDefaultRadio", "frmFileNumbers",
//   "frmBorrowReport", "frmReturnReport", "frmBuildFormFormats"     args: none
namespace shell {

using Opener = std::function<QVariant(const QVariantMap& args)>;

void registerOpener(const QString& name, Opener opener);
void unregisterOpener(const QString& name);
bool hasOpener(const QString& name);
// Runs the opener of `name`; without one, nothing happens and an invalid QVariant comes back.
QVariant open(const QString& name, const QVariantMap& args = {});
// Every registered name (for tests).
QStringList openerNames();

}  // namespace shell
