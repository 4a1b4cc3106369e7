#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profile of the obstetric scan form with its Doppler page (no form type opens it).
FormProfile obstetricsUSProfile();
}  // namespace resultforms

// The obstetric scan result form with a Doppler page: the dating, the general survey and the
// biometric ratios on "Part &1", the fetal biometry on "Part &2", the Doppler velocimetry of
// the maternal and fetal vessels on "Part &3", the fetal anatomy on "Part &4", the remarks
// (Textbox1) and the impression. Nothing on the result road opens it.
class frmObstetricsUS : public resultforms::ResultForm, public ui::SingleInstance<frmObstetricsUS> {
  Q_OBJECT
 public:
  frmObstetricsUS() : ResultForm(resultforms::obstetricsUSProfile()) {}
};
