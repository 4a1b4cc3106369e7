#pragma once

namespace results {

// Puts the result road into the opener registry:
//   "mnuResultFormatted"   result entry                      args: none
//   "RetrieveResult"       result inquiry                    args: none
//   "OpenResultForm"       args: RequestNum (text)
//   "OpenResultByFormat"   args: RequestNum (text)
//   "mnuResultFree"        the free-text window              args: none
//   "frmResultMaster"      args: none  -> {Valid, ResultCode, RecordName}
//   "frmResultsFile"       args: HospNum, PatientName  -> {Valid, ResultCode, FormType}
//   "frmVerificationList"  args: none
// The result windows themselves register under their class names (see ResultDispatch.h).
void registerResultRoad();

}  // namespace results
