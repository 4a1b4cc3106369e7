// Saves cash assessments of two lines in a database folder the way the assessment window
// does, and prints the numbers they got, one per line:
//   assessment_taker DATA_DIR COUNT
// Used by the tests to take assessment numbers from several processes at once.
#include <QCoreApplication>
#include <cstdio>

#include "cash/assessment/AssessmentStore.h"
#include "platform/db/DatabaseSetup.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  namespace a = cash::assessment;
  try {
    db::SqliteConnection conn(dir, db::catalogueFor());
    conn.setCommandTimeout(120);
    a::Assessment entry;
    entry.patientName = QStringLiteral("TAKER");
    entry.date = QStringLiteral("12/12/2026");
    entry.userID = QString::number(QCoreApplication::applicationPid());
    entry.revenueID = QStringLiteral("WC");
    entry.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1200.00"),
                    QStringLiteral("1"), QStringLiteral("1200.00")},
                   {QStringLiteral("CS"), QStringLiteral("1001"), QString(), QStringLiteral("85.00"),
                    QStringLiteral("2"), QStringLiteral("170.00")}};
    for (int i = 0; i < count; ++i) {
      std::printf("%s\n", qPrintable(a::save(conn, entry)));
      std::fflush(stdout);
    }
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    return 1;
  } catch (const a::NoFreeNumber& e) {
    std::fprintf(stderr, "no free number after %s\n", qPrintable(e.lastTried));
    return 1;
  }
  return 0;
}
