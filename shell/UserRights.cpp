#include "shell/UserRights.h"

#include "shell/frmMain.h"

namespace UserRights {

void load(frmMain&) {}

}  // namespace UserRights
