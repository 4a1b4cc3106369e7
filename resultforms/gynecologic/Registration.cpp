/*
 * Registers the five gynecologic result form classes with the opener registry, each keyed by the
 * identity that its own profile function builds.
 */
#include "resultforms/gynecologic/Registration.h"

#include "resultforms/gynecologic/GynecologicForms.h"
#include "resultforms/template/Registration.h"

namespace resultforms {

void registerGynecologicOpeners() {
  registerResultForm<frmTVS>(tvsProfile().identity);
  registerResultForm<frmGynecologicUS>(gynecologicUSProfile().identity);
  registerResultForm<frmGynecologicWithColorFlow>(gynecologicColorFlowProfile().identity);
  registerResultForm<frmHSSG>(hssgProfile().identity);
  // This profile lists no form types, so the class name is its only key.
  registerResultForm<frmGynecologic>(gynecologicProfile().identity);
}

}  // namespace resultforms
