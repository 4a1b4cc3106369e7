#pragma once

namespace resultforms {

// Puts the obstetric result form into the opener registry as "frmObstetrics"
// (args: ResultRequestNum).
void registerObstetricOpeners();

}  // namespace resultforms
