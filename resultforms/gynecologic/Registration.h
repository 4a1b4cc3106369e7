#pragma once

namespace resultforms {

// Puts the gynecologic result forms into the opener registry under their profiles' class
// names and form types (the older gynecologic form under its name only).
void registerGynecologicOpeners();

}  // namespace resultforms
