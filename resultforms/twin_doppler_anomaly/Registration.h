#pragma once

namespace resultforms {

// Puts the twin, Doppler and anomaly result forms into the opener registry under their
// profiles' class names and form types (the older congenital form under its name only).
void registerTwinDopplerAnomalyOpeners();

}  // namespace resultforms
