// Saves cash requests of two examinations in a database folder the way the cashier's
// request entry does, and prints the charge-slip numbers they got, one per line:
//   cash_taker DATA_DIR COUNT
// Used by the tests to save cash requests from several processes at once.
#include "cash/cashier/CashRequestStore.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  namespace c = cash::cashier;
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
  return testing_support::runTaker(argc, argv, [&r](db::Connection& conn) { return c::save(conn, r); });
}
