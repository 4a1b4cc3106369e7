#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profile of the older obstetric scan form (no form type opens it).
FormProfile obstetricsUSoldProfile();
}  // namespace resultforms

// The older obstetric scan result form: the dating, the general survey and the fetal biometry
// on "Part &1", the biometry continued and the ratios on "Part &2", the fetal anatomy on
// "Part &3", the remarks (Textbox1) and the impression. Nothing on the result road opens it.
class frmObstetricsUSold : public resultforms::ResultForm, public ui::SingleInstance<frmObstetricsUSold> {
  Q_OBJECT
 public:
  frmObstetricsUSold() : ResultForm(resultforms::obstetricsUSoldProfile()) {}
};
