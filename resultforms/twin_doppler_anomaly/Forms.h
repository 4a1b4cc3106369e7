#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

// The twin, Doppler and anomaly result forms: each is the result form template built from
// its profile.
namespace resultforms {

// The twin pregnancy scan (form type "8").
FormProfile twinProfile();
// The first-trimester scan of a twin pregnancy (form type "9").
FormProfile twinFirstTriProfile();
// The obstetric scan with feto-placental Doppler velocimetry (form type "11").
FormProfile fetoPlacentalDopplerProfile();
// The congenital anomaly scan (form type "3").
FormProfile congenitalAnomalyProfile();
// The fetal anomaly scan (form type "F"), which shares its store with the obstetric form.
FormProfile fetalAnomaliesProfile();
// The older congenital form: no form type opens it.
FormProfile congenitalProfile();

}  // namespace resultforms

// LMP, G/P and AOG, then twin A beside twin B: the fetal survey on "Part &1", the fetal
// biometry on "Part &2", the final impression on "&Final Impression".
class frmTwin : public resultforms::ResultForm, public ui::SingleInstance<frmTwin> {
  Q_OBJECT
 public:
  frmTwin() : ResultForm(resultforms::twinProfile()) {}
};

// LMP, G/P and AOG, then sac, crown-rump length, yolk sac, sonar age, delivery date and heart
// beat of twin A beside twin B on "Part &1", the free-text pelvic findings on "Part &2".
class frmTwinFirstTri : public resultforms::ResultForm, public ui::SingleInstance<frmTwinFirstTri> {
  Q_OBJECT
 public:
  frmTwinFirstTri() : ResultForm(resultforms::twinFirstTriProfile()) {}
};

// Dating, general survey and biometry, the biometric ratios, the Doppler grid of the maternal
// and fetal vessels, the anatomy survey, remarks and impression.
class frmFetoPlacentalDopplerVelocimetry : public resultforms::ResultForm,
                                           public ui::SingleInstance<frmFetoPlacentalDopplerVelocimetry> {
  Q_OBJECT
 public:
  frmFetoPlacentalDopplerVelocimetry() : ResultForm(resultforms::fetoPlacentalDopplerProfile()) {}
};

// Dating, general survey and biometry, then head, face, neck, spine, thorax, abdomen and
// extremities, remarks and impression.
class frmCongenitalAnomaly : public resultforms::ResultForm, public ui::SingleInstance<frmCongenitalAnomaly> {
  Q_OBJECT
 public:
  frmCongenitalAnomaly() : ResultForm(resultforms::congenitalAnomalyProfile()) {}
};

// Dating and biometry on "Part &1", the anatomy survey with age and weight on "Part &2", the
// impression; the admission diagnosis starts the interpretation.
class frmFetalAnomalies : public resultforms::ResultForm, public ui::SingleInstance<frmFetalAnomalies> {
  Q_OBJECT
 public:
  frmFetalAnomalies() : ResultForm(resultforms::fetalAnomaliesProfile()) {}
};

// The older form of the fetal survey, biometry and anatomical survey.
class frmCongenital : public resultforms::ResultForm, public ui::SingleInstance<frmCongenital> {
  Q_OBJECT
 public:
  frmCongenital() : ResultForm(resultforms::congenitalProfile()) {}
};
