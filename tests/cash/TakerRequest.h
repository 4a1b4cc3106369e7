#pragma once
#include <QCoreApplication>

#include "cash/cashier/CashRequestStore.h"

namespace testing_support {

// The cash request the takers save, as the cashier's request entry would: walk-in TAKER,
// the examinations WC001 and WC005, entered by the taker's process.
inline cash::cashier::CashRequest takerRequest() {
  cash::cashier::CashRequest r;
  r.idNum = QStringLiteral("CASH");
  r.hospNum = QStringLiteral("TAKER");
  r.roomID = QStringLiteral("OPD");
  r.doctorID = QStringLiteral("D001");
  r.userID = QString::number(QCoreApplication::applicationPid());
  r.revenueID = QStringLiteral("WC");
  // Lines of the department itself: no stock location, inventory code or film counts.
  r.lines = {{QStringLiteral("WC"), QStringLiteral("WC001"), QString(), QStringLiteral("1"), QStringLiteral("1200.00"), {}, {}, {}},
             {QStringLiteral("WC"), QStringLiteral("WC005"), QString(), QStringLiteral("1"), QStringLiteral("1600.00"), {}, {}, {}}};
  return r;
}

}  // namespace testing_support
