#pragma once

namespace films {

// Puts the film dialogs into the opener registry: shell::opener::frmFilms,
// frmFilmsUsedEntry and frmFilmsWasteEntry (see shell/OpenerNames.h for what each takes and
// hands back).
void registerOpeners();

}  // namespace films
