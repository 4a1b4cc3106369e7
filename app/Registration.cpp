#include "app/Registration.h"

#include "cash/assessment/Registration.h"
#include "films/Registration.h"
#include "resultforms/gynecologic/Registration.h"
#include "resultforms/obstetric/Registration.h"
#include "results/clsRequestSearch.h"
#include "results/road/Registration.h"
#include "requests/Registration.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
  results::registerResultRoad();
  registerRequestSearchOpener();
  resultforms::registerObstetricOpeners();
  resultforms::registerGynecologicOpeners();
  requests::registerOpeners();
  cash::assessment::registerOpeners();
}

}  // namespace app
