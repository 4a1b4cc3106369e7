#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <functional>

#include "tests/support/OpenLocation.h"

namespace testing_support {

// The main of a test helper that takes numbers from a database in a process of its own, so
// that the tests can run several at once (runAtOnce):
//   PROGRAM LOCATION COUNT
// Opens the data folder or server database (TestDb::dir()), runs `takeOne` COUNT times and
// prints what each gave, one per line. A database error ends it with the message on the
// error output and exit code 1; wrong arguments end it with 2. Embedded data is thrown away
// afterwards, so its writes skip the disk syncs unless `syncs` keeps them.
enum class DiskSyncs { Skip, Keep };
inline int runTaker(int argc, char** argv, const std::function<QString(db::Connection&)>& takeOne,
                    DiskSyncs syncs = DiskSyncs::Skip) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString location = QString::fromLocal8Bit(argv[1]);
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  try {
    std::shared_ptr<db::Connection> conn = openLocation(location, syncs == DiskSyncs::Keep);
    conn->setCommandTimeout(120);
    for (int i = 0; i < count; ++i) {
      std::printf("%s\n", qPrintable(takeOne(*conn)));
      std::fflush(stdout);
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}

}  // namespace testing_support
