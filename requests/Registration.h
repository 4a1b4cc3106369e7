#pragma once

namespace requests {

// Puts the request windows into the opener registry:
//   "frmInPatient"   in-patient request entry (the main window's In-Patient Request)
//   "cmdCharge"      charge-patient entry: the registered out-patient pick, its checks and
//                    the out-patient request window
void registerOpeners();

}  // namespace requests
