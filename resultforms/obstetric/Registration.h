#pragma once

namespace resultforms {

// Puts the obstetric family's result forms into the opener registry under their class names:
// the obstetric, second-and-third-trimester and first-trimester forms with their form types,
// the two older obstetric scan forms with none.
void registerObstetricOpeners();

}  // namespace resultforms
