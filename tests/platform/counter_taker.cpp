// Takes charge-slip numbers from a database folder and prints them, one per line:
//   counter_taker DATA_DIR COUNT
// Used by the tests to take numbers from several processes at once.
#include <QCoreApplication>
#include <cstdio>

#include "platform/db/DatabaseSetup.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  try {
    db::SqliteConnection conn(dir, db::catalogueFor());
    conn.setCommandTimeout(120);
    conn.skipDiskSyncs();  // throw-away data
    for (int i = 0; i < count; ++i) {
      db::Transaction t(conn);
      const qint64 n = conn.takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip"));
      t.commit();
      std::printf("%lld\n", static_cast<long long>(n));
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
