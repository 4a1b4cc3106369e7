#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profile of the obstetric result form (form types "O" and "P").
FormProfile obstetricProfile();
}  // namespace resultforms

// The obstetric result form: dating, biometry, placenta and liquor on "Part &1", the fetal
// anatomic survey and the first-trimester scan on "Part &2", the interpretation on
// "&Diagmosis". Its two drop-down lists come from the code lists 1 and 2.
class frmObstetrics : public resultforms::ResultForm, public ui::SingleInstance<frmObstetrics> {
  Q_OBJECT
 public:
  frmObstetrics() : ResultForm(resultforms::obstetricProfile()) {}
};
