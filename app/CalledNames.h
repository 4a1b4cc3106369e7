#pragma once
#include <QStringList>

namespace app {

// The procedures, functions and tables the program calls by name ("RADIOLOGY..spX"), as the
// build read them from its sources and report templates.
const QStringList& calledNames();

}  // namespace app
