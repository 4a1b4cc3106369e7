#pragma once

namespace cash::assessment {

// Puts the assessment, status, scheduling and discharge windows into the opener registry,
// under the names of "Cash assessments, scheduling and discharge clearance" in
// shell/OpenerNames.h.
void registerOpeners();

}  // namespace cash::assessment
