#pragma once

class frmMain;

namespace UserRights {

// Disables the guarded controls of the main window and enables those that the logged-in
// user's rights grant.
void load(frmMain& m);

}  // namespace UserRights
