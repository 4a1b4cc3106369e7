#include "app/Registration.h"

#include "films/Registration.h"
#include "resultforms/obstetric/Registration.h"
#include "results/clsRequestSearch.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
  registerRequestSearchOpener();
  resultforms::registerObstetricOpeners();
}

}  // namespace app
