#pragma once

namespace app {

// Lets every subsystem library put its windows into the opener registry.
void registerSubsystems();

}  // namespace app
