#include "app/Registration.h"

#include "films/Registration.h"

namespace app {

void registerSubsystems() {
  films::registerOpeners();
}

}  // namespace app
