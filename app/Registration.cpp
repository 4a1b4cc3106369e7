/*
 * Runs the registration function of each of ten subsystem libraries in a fixed order, so that the
 * windows each library offers go into the opener registry. main calls registerSubsystems before
 * the database's called names are set and before the main window starts up.
 */
#include "app/Registration.h"

#include "cash/assessment/Registration.h"
#include "cash/cashier/Registration.h"
#include "films/Registration.h"
#include "resultforms/biophysical/Registration.h"
#include "resultforms/gynecologic/Registration.h"
#include "resultforms/obstetric/Registration.h"
#include "resultforms/twin_doppler_anomaly/Registration.h"
#include "results/clsRequestSearch.h"
#include "results/road/Registration.h"
#include "requests/Registration.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
  results::registerResultRoad();
  registerRequestSearchOpener();
  resultforms::registerObstetricOpeners();
  resultforms::registerBiophysicalOpeners();
  resultforms::registerTwinDopplerAnomalyOpeners();
  resultforms::registerGynecologicOpeners();
  requests::registerOpeners();
  cash::assessment::registerOpeners();
  cash::cashier::registerOpeners();
}

}  // namespace app
