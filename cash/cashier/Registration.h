#pragma once

namespace cash::cashier {

// Puts the cashier's windows into the opener registry, under the names of "Cashiering,
// charge slips and period reports" in shell/OpenerNames.h: the cashier's list, the
// request-form print queue, the charge-slip series, reprint, verification and cancellation.
void registerOpeners();

}  // namespace cash::cashier
