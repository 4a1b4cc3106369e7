#include "app/Registration.h"

namespace app {

void registerSubsystems() {}

}  // namespace app
