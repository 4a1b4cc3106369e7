#include "resultforms/obstetric/Registration.h"

#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/template/Registration.h"

namespace resultforms {

void registerObstetricOpeners() { registerResultForm<frmObstetrics>(QStringLiteral("frmObstetrics")); }

}  // namespace resultforms
