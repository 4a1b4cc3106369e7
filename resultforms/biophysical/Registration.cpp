/*
 * Registers each of the four biophysical result form classes with the opener registry, building
 * each form's whole profile only to read its identity.
 */
#include "resultforms/biophysical/Registration.h"

#include "resultforms/biophysical/BiophysicalForms.h"
#include "resultforms/template/Registration.h"

namespace resultforms {

void registerBiophysicalOpeners() {
  registerResultForm<frmBiophysical>(biophysicalProfile().identity);
  registerResultForm<frmBiophysicalScoring>(biophysicalScoringProfile().identity);
  registerResultForm<frmBPSDoppler>(bpsDopplerProfile().identity);
  registerResultForm<frmBiophysicalProfileScoring>(biophysicalProfileScoringProfile().identity);
}

}  // namespace resultforms
