#pragma once

namespace requests {

// Puts the request windows into the opener registry, under the names of "Patients and
// examination requests" in shell/OpenerNames.h.
void registerOpeners();

}  // namespace requests
