#include "resultforms/obstetric/Registration.h"

#include "resultforms/obstetric/frm1stTriUS.h"
#include "resultforms/obstetric/frm2nd3rdTrimesterUS.h"
#include "resultforms/obstetric/frmObstetrics.h"
#include "resultforms/obstetric/frmObstetricsUS.h"
#include "resultforms/obstetric/frmObstetricsUSold.h"
#include "resultforms/template/Registration.h"

namespace resultforms {

void registerObstetricOpeners() {
  registerResultForm<frmObstetrics>(obstetricProfile().identity);
  registerResultForm<frm2nd3rdTrimesterUS>(secondThirdTrimesterProfile().identity);
  registerResultForm<frm1stTriUS>(firstTrimesterProfile().identity);
  // The two older forms: an opener under their class names, and no form type.
  registerResultForm<frmObstetricsUS>(obstetricsUSProfile().identity);
  registerResultForm<frmObstetricsUSold>(obstetricsUSoldProfile().identity);
}

}  // namespace resultforms
