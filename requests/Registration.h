#pragma once

namespace requests {

// Puts the request windows into the opener registry:
//   "frmInPatient"          in-patient request entry (the main window's In-Patient Request)
//   "cmdCharge"             charge-patient entry: the registered out-patient pick, its checks
//                           and the out-patient request window
//   "frmWalkIn"             walk-in registration.  args: none
//                           result: NewEntry (bool: a walk-in patient was registered)
//   "frmWalkInUpdate"       walk-in master update.  args: none
//   "frmNursingRequest"     the nursing-station queue.  args: none
//   "frmRequestFormPackage" the prepaid request queue.  args: none
//   "frmCancellation"       request cancellation.  args: RequestNum (text)
void registerOpeners();

}  // namespace requests
