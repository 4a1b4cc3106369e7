#include "app/Registration.h"

#include "films/Registration.h"
#include "results/road/Registration.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
  results::registerResultRoad();
}

}  // namespace app
