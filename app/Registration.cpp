#include "app/Registration.h"

#include "films/Registration.h"
#include "requests/Registration.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
  requests::registerOpeners();
}

}  // namespace app
