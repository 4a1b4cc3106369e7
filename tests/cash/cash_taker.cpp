// Saves cash requests of two examinations in a database folder the way the cashier's
// request entry does, and prints the charge-slip numbers they got, one per line:
//   cash_taker DATA_DIR COUNT
// Used by the tests to save cash requests from several processes at once.
#include "tests/cash/TakerRequest.h"
#include "tests/support/Taker.h"

int main(int argc, char** argv) {
  return testing_support::runTaker(argc, argv, [](db::Connection& conn) {
    return cash::cashier::save(conn, testing_support::takerRequest());
  });
}
