// Registers walk-in patients in a database folder the way the walk-in window does, and
// prints the hospital numbers they got, one per line:
//   walkin_taker DATA_DIR COUNT
// Used by the tests to take walk-in numbers from several processes at once.
#include "requests/WalkIn.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  return testing_support::runTaker(argc, argv, [](db::Connection& conn) {
    requests::walkin::Patient p;
    p.lastName = QStringLiteral("TAKER");
    p.firstName = QString::number(QCoreApplication::applicationPid());
    p.sex = QStringLiteral("F");
    p.civilStatus = QStringLiteral("1");
    try {
      return requests::walkin::registerPatient(conn, p);
    } catch (const requests::walkin::NoFreeNumber& e) {
      throw db::DbError(QStringLiteral("no free number after %1").arg(e.lastTried));
    }
  });
}
