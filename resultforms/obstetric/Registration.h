#pragma once

namespace resultforms {

// Puts the obstetric result form into the opener registry under its profile's class name
// and form types.
void registerObstetricOpeners();

}  // namespace resultforms
