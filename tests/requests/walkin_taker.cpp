// Registers walk-in patients in a database folder the way the walk-in window does, and
// prints the hospital numbers they got, one per line:
//   walkin_taker DATA_DIR COUNT
// Used by the tests to take walk-in numbers from several processes at once.
#include <QCoreApplication>
#include <cstdio>

#include "platform/db/DatabaseSetup.h"
#include "requests/WalkIn.h"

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
      requests::walkin::Patient p;
      p.lastName = QStringLiteral("TAKER");
      p.firstName = QString::number(QCoreApplication::applicationPid());
      p.sex = QStringLiteral("F");
      p.civilStatus = QStringLiteral("1");
      std::printf("%s\n", qPrintable(requests::walkin::registerPatient(conn, p)));
      std::fflush(stdout);
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  } catch (const requests::walkin::NoFreeNumber& e) {
    std::fprintf(stderr, "no free number after %s\n", qPrintable(e.lastTried));
    return 1;
  }
  return 0;
}
