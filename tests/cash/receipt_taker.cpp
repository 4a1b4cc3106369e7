// Saves the paid request of receipt OR7100, the examinations WC001 and WC005, in a database
// folder the way the cashier's request entry does, and prints for each save the number it
// went under, or "refused" when the receipt had no paid line left for one of them:
//   receipt_taker DATA_DIR COUNT
// Used by the tests to save requests under one receipt from several processes at once.
#include "cash/cashier/CashRequestStore.h"
#include "requests/RequestCommon.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  namespace c = cash::cashier;
  c::CashRequest r;
  r.idNum = QStringLiteral("O2600501");
  r.hospNum = QStringLiteral("100003");
  r.roomID = QStringLiteral("OPD");
  r.doctorID = QStringLiteral("D001");
  r.orNumber = QStringLiteral("OR7100");
  r.userID = QString::number(QCoreApplication::applicationPid());
  r.revenueID = QStringLiteral("WC");
  r.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1"), QStringLiteral("1200.00"), {}, {}, {}},
             {QStringLiteral("WC"), QStringLiteral("WC005"), QString(), QStringLiteral("1"), QStringLiteral("1600.00"), {}, {}, {}}};
  return testing_support::runTaker(argc, argv, [&r](db::Connection& conn) {
    try {
      return c::save(conn, r);
    } catch (const requests::ExaminationNotPaid&) {
      return QStringLiteral("refused");
    }
  });
}
