// Takes charge-slip numbers from a database folder and prints them, one per line:
//   counter_taker DATA_DIR COUNT
// Used by the tests to take numbers from several processes at once.
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  return testing_support::runTaker(argc, argv, [](db::Connection& conn) {
    db::Transaction t(conn);
    const qint64 n = conn.takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip"));
    t.commit();
    return QString::number(n);
  });
}
