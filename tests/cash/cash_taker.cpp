// Saves cash requests of two examinations in a database folder the way the cashier's
// request entry does, and prints the charge-slip numbers they got, one per line:
//   cash_taker DATA_DIR COUNT
// Used by the tests to save cash requests from several processes at once.
#include <QCoreApplication>
#include <cstdio>

#include "cash/cashier/CashRequestStore.h"
#include "platform/db/DatabaseSetup.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  namespace c = cash::cashier;
  try {
    db::SqliteConnection conn(dir, db::catalogueFor());
    conn.setCommandTimeout(120);
    conn.skipDiskSyncs();  // throw-away data
    c::CashRequest r;
    r.idNum = QStringLiteral("CASH");
    r.hospNum = QStringLiteral("TAKER");
    r.roomID = QStringLiteral("OPD");
    r.doctorID = QStringLiteral("D001");
    r.userID = QString::number(QCoreApplication::applicationPid());
    r.revenueID = QStringLiteral("WC");
    // Lines of the department itself: no stock location, inventory code or film counts.
    r.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1"), QStringLiteral("1200.00"), {}, {}, {}},
               {QStringLiteral("WC"), QStringLiteral("WC005"), QString(), QStringLiteral("1"), QStringLiteral("1600.00"), {}, {}, {}}};
    for (int i = 0; i < count; ++i) {
      std::printf("%s\n", qPrintable(c::save(conn, r)));
      std::fflush(stdout);
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  }
  return 0;
}
