#pragma once

namespace results {

// Puts the result road into the opener registry, under the names of "Result entry, look-up and
// verification" in shell/OpenerNames.h (but clsRequestSearch, which results registers). The
// result windows themselves register with their form types (see ResultDispatch.h).
void registerResultRoad();

}  // namespace results
