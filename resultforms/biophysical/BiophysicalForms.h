#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profiles of the biophysical forms.
FormProfile biophysicalProfile();                 // frmBiophysical, form type "B"
FormProfile biophysicalScoringProfile();          // frmBiophysicalScoring, form type "10"
FormProfile bpsDopplerProfile();                  // frmBPSDoppler, form type "15"
FormProfile biophysicalProfileScoringProfile();   // frmBiophysicalProfileScoring, no form type
}  // namespace resultforms

// The biophysical profile: measurements, placenta, the four profile items under the fixed
// heading "BIOPHYSICAL PROFILE SCORING : 8/8" and the fetal survey on "Part &1", the
// interpretation on "&Impression".
class frmBiophysical : public resultforms::ResultForm, public ui::SingleInstance<frmBiophysical> {
  Q_OBJECT
 public:
  frmBiophysical() : ResultForm(resultforms::biophysicalProfile()) {}
};

// Biophysical scoring: dating, general survey and biometry, then fluid, ratios and the
// scoring with its typed total, then the fetal anatomy; remarks and impression.
class frmBiophysicalScoring : public resultforms::ResultForm, public ui::SingleInstance<frmBiophysicalScoring> {
  Q_OBJECT
 public:
  frmBiophysicalScoring() : ResultForm(resultforms::biophysicalScoringProfile()) {}
};

// Biophysical scoring with Doppler velocimetry: the scoring form's findings and the Doppler
// grid of the maternal and fetal vessels; remarks and impression.
class frmBPSDoppler : public resultforms::ResultForm, public ui::SingleInstance<frmBPSDoppler> {
  Q_OBJECT
 public:
  frmBPSDoppler() : ResultForm(resultforms::bpsDopplerProfile()) {}
};

// The older biophysical profile scoring form: one page of findings and the diagnosis. No form
// type opens it. Its F1 in the last-name box first offers the result inquiry's patient list.
class frmBiophysicalProfileScoring : public resultforms::ResultForm,
                                     public ui::SingleInstance<frmBiophysicalProfileScoring> {
  Q_OBJECT
 public:
  frmBiophysicalProfileScoring() : ResultForm(resultforms::biophysicalProfileScoringProfile()) {}

 protected:
  void beforeRequestSearch() override;
};
