// Saves cash assessments of two lines in a database folder the way the assessment window
// does, and prints the numbers they got, one per line:
//   assessment_taker DATA_DIR COUNT
// Used by the tests to take assessment numbers from several processes at once.
#include "cash/assessment/AssessmentStore.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  namespace a = cash::assessment;
  a::Assessment entry;
  entry.patientName = QStringLiteral("TAKER");
  entry.date = QStringLiteral("12/12/2026");
  entry.idNum = QStringLiteral("CASH");
  entry.hospNum = QStringLiteral("TAKER");
  entry.userID = QString::number(QCoreApplication::applicationPid());
  entry.revenueID = QStringLiteral("WC");
  entry.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1200.00"),
                  QStringLiteral("1"), QStringLiteral("1200.00")},
                 {QStringLiteral("CS"), QStringLiteral("1001"), QString(), QStringLiteral("85.00"),
                  QStringLiteral("2"), QStringLiteral("170.00")}};
  return testing_support::runTaker(
      argc, argv,
      [&entry](db::Connection& conn) { return a::save(conn, entry); },
      testing_support::DiskSyncs::Keep);
}
