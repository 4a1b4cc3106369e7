#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profile of the second-and-third-trimester result form (form type "13").
FormProfile secondThirdTrimesterProfile();
}  // namespace resultforms

// The second-and-third-trimester result form: dates and the age of gestation by the last
// period, the general survey and the fetal biometry on "Part &1", the biometry continued and
// the biometric ratios on "Part &2", the fetal anatomy on "Part &3", then the remarks and the
// impression.
class frm2nd3rdTrimesterUS : public resultforms::ResultForm, public ui::SingleInstance<frm2nd3rdTrimesterUS> {
  Q_OBJECT
 public:
  frm2nd3rdTrimesterUS() : ResultForm(resultforms::secondThirdTrimesterProfile()) {}
};
