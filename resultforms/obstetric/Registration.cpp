#include "resultforms/obstetric/Registration.h"

#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/template/Registration.h"

namespace resultforms {

void registerObstetricOpeners() { registerResultForm<frmObstetrics>(obstetricProfile().identity); }

}  // namespace resultforms
