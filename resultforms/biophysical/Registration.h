#pragma once

namespace resultforms {

// Puts the biophysical result forms into the opener registry under their profiles' class
// names and form types ("B", "10", "15"; the older form under its name only).
void registerBiophysicalOpeners();

}  // namespace resultforms
