#pragma once
#include <QString>
#include <QStringList>

namespace testing_support {

// Runs `processes` copies of the test helper `program` (a program of the test binaries'
// folder) at the same time with `args`, and gives every non-empty line they print, trimmed,
// in no particular order. A copy that does not end or ends with an error fails the test at
// the caller's line, with what the copy wrote to its error output.
QStringList runAtOnce(const QString& program, const QStringList& args, int processes);

}  // namespace testing_support
