#pragma once

namespace films {

// Puts the windows of the films and master files into the opener registry: the film
// dialogs, film loans with their request pickers and reports, the examination,
// interpretation, default-radiologist, film-type and result-form-format master files and the
// register of file numbers (see shell/OpenerNames.h for what each takes and hands back).
void registerOpeners();

}  // namespace films
