// Saves the request of two examinations, WC001 and WC005, under receipt OR7100 in a database
// folder the way the cashier's request entry does, and prints for each save the number it
// went under, or "refused" when the receipt had no paid line left for one of them:
//   receipt_taker DATA_DIR COUNT
// Used by the tests to save requests under one receipt from several processes at once.
#include "requests/RequestCommon.h"
#include "tests/cash/TakerRequest.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  return testing_support::runTaker(argc, argv, [](db::Connection& conn) {
    cash::cashier::CashRequest r = testing_support::takerRequest();
    r.orNumber = QStringLiteral("OR7100");
    try {
      return cash::cashier::save(conn, r);
    } catch (const requests::ExaminationNotPaid&) {
      return QStringLiteral("refused");
    }
  });
}
