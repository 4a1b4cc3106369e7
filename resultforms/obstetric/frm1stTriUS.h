#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profile of the first-trimester result form (form type "5").
FormProfile firstTrimesterProfile();
}  // namespace resultforms

// The first-trimester result form: dates and the age of gestation by the last period, the
// general survey and the first-trimester scan on "Part &1"; the amniotic fluid, the weight and
// the dates by ultrasound with the remarks under them on "Part &2 && Remarks"; the impression.
class frm1stTriUS : public resultforms::ResultForm, public ui::SingleInstance<frm1stTriUS> {
  Q_OBJECT
 public:
  frm1stTriUS() : ResultForm(resultforms::firstTrimesterProfile()) {}
};
