#pragma once

namespace films {

// Puts the film dialogs into the opener registry, by their class names:
//   "frmFilms"            args Film1..Film7 (whole numbers)   -> {Film1..Film7}
//   "frmFilmsUsedEntry"   args RequestNum                     -> {Valid, Film1..Film7}
//   "frmFilmsWasteEntry"  args RequestNum                     -> {Valid, Film1..Film7}
// Film counts come back as ints in the 16-bit range; they mean something only when
// Valid is true (frmFilms always hands its counts back).
void registerOpeners();

}  // namespace films
