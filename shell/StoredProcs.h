#pragma once
#include <QString>

#include "platform/db/Statement.h"

namespace db {
class Connection;
}

// Small wrappers of the database calls that several windows share.
namespace StoredProcs {

// The server's date as "mm/dd/yyyy".
QString GetServerDate();
// Copies the default radiologist into gstrDefaultRadCode / gstrDefaultRadName.
void LoadDefaultRadiologist();
// The pending-request count query of the main window's poll (column TotalPending).
db::Statement PendingCountSql();
// Takes the next charge-slip number ("C815W") and advances the counter, in one atomic
// step; inside the caller's transaction, a failed save gives the number back.
QString TakeNextChargeSlipNo();
// The same on `conn` (a save's own connection).
QString TakeNextChargeSlipNo(db::Connection& conn);
// Shows the next number to issue on the main window.
void ShowNextChargeSlipNo();
// The next number to issue, as plain digits (empty when the counter has no row).
QString NextChargeSlipNo();
// Empties the logged-in user's charge-slip print buffer.
void ClearChargeSlipBuffer();
// "AccountNum - Company", empty when no account has that code.
QString GetAccountName(const QString& accountCode);
// Warns when the item was already charged to the patient (advisory only).
void WarnIfAlreadyCharged(const QString& patientNumber, const QString& revenueID, const QString& itemCode,
                          const QString& itemName);
// The patient's special HMO code, empty when none.
QString GetSpecialHmo(const QString& patientNumber);
// The special HMO rate of an item, 0 when none.
double GetSpecialHmoRate(const QString& itemCode, const QString& hmoCode);

}  // namespace StoredProcs
