/*
 * Registers the six forms of the family with the result-form opener, each under the identity its
 * profile gives.
 */
#include "resultforms/twin_doppler_anomaly/Registration.h"

#include "resultforms/template/Registration.h"
#include "resultforms/twin_doppler_anomaly/Forms.h"

namespace resultforms {

void registerTwinDopplerAnomalyOpeners() {
  // Each call builds a whole profile only to take its identity; congenitalProfile's identity lists
  // no form type.
  registerResultForm<frmTwin>(twinProfile().identity);
  registerResultForm<frmTwinFirstTri>(twinFirstTriProfile().identity);
  registerResultForm<frmFetoPlacentalDopplerVelocimetry>(fetoPlacentalDopplerProfile().identity);
  registerResultForm<frmCongenitalAnomaly>(congenitalAnomalyProfile().identity);
  registerResultForm<frmFetalAnomalies>(fetalAnomaliesProfile().identity);
  registerResultForm<frmCongenital>(congenitalProfile().identity);
}

}  // namespace resultforms
