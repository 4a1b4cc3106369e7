/*
 * Each wrapper runs one statement on the user's connection from Globals::conn(), except one
 * overload that takes the caller's connection. It turns the first row into a text, a number,
 * globals or a message box. Where the code tests eof, a missing row gives empty text or 0.
 */
#include "shell/StoredProcs.h"

#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/frmMain.h"

using db::Statement;

namespace StoredProcs {

QString GetServerDate() {
  db::Recordset rs = Globals::conn().open(Statement::sql(QStringLiteral("Select convert(varchar(10),getdate(),101) as DateToday")));
  return rs.text(QStringLiteral("DateToday"));
}

void LoadDefaultRadiologist() {
  db::Recordset rs = Globals::conn().open(Statement::sql(QStringLiteral("SELECT * FROM RADIOLOGY..tbULDefaultRadiologist")));
  Globals::gstrDefaultRadCode = rs.text(QStringLiteral("Code"));
  // Parts are joined with single spaces, so an empty middle name leaves two: FirstName "A",
  // MiddleName "", LastName "C" gives "A  C".
  Globals::gstrDefaultRadName = rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("MiddleName")) +
                                QLatin1Char(' ') + rs.text(QStringLiteral("LastName"));
}

// Only builds the statement. The caller picks the connection that runs it, so it can run on a
// connection other than the user's.
Statement PendingCountSql() {
  // The section is fixed here, not taken from gstrRevenueID.
  return Statement::proc(QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {QStringLiteral("WC")});
}

// The same step on the user's connection.
QString TakeNextChargeSlipNo() { return TakeNextChargeSlipNo(Globals::conn()); }

QString TakeNextChargeSlipNo(db::Connection& conn) {
  const qint64 n = conn.takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip"));
  // The counter value goes between the letters C and W: 815 becomes "C815W".
  return QStringLiteral("C%1W").arg(n);
}

QString NextChargeSlipNo() {
  // Reads the counter row's CSlip as stored, without the C and W that TakeNextChargeSlipNo adds,
  // and advances nothing.
  db::Recordset rs = Globals::conn().open(Statement::sql(QStringLiteral("select * from Radiology..tbOBULOPD ")));
  return rs.eof() ? QString() : rs.text(QStringLiteral("CSlip"));
}

void ShowNextChargeSlipNo() {
  const QString next = NextChargeSlipNo();
  // An empty result (no counter row) leaves the main window's display as it was.
  if (!next.isEmpty()) frmMain::instance().setNextChargeSlip(next);
}

void ClearChargeSlipBuffer() {
  // Deletes every buffer row of the logged-in employee's code, not only the last slip's rows.
  Globals::conn().execute(Statement::sql(QStringLiteral("DELETE REPORTS..tbChargeSlip WHERE UserID = ?"),
                                         {Globals::employeeCode()}));
}

QString GetAccountName(const QString& accountCode) {
  db::Recordset rs = Globals::conn().open(Statement::proc(QStringLiteral("Radiology..spRadio_SearchAccount"), {accountCode}));
  if (rs.eof()) return {};
  return rs.text(QStringLiteral("AccountNum")) + QStringLiteral(" - ") + rs.text(QStringLiteral("Company"));
}

void WarnIfAlreadyCharged(const QString& patientNumber, const QString& revenueID, const QString& itemCode,
                          const QString& itemName) {
  db::Recordset rs = Globals::conn().open(
      Statement::proc(QStringLiteral("Reports..sp_Check_CurrentCharges"), {patientNumber, revenueID, itemCode}));
  if (rs.eof()) return;
  const db::Field amount = rs.field(QStringLiteral("Amount"));
  // A null amount, or one of zero or less, counts as not charged. Only a positive amount shows the
  // warning, with the row's DateCharge.
  if (amount.isNull() || amount.toDouble() <= 0) return;
  ui::msg(QStringLiteral("Patient was already charged with (") + itemCode + QStringLiteral(") ") + itemName +
              QStringLiteral(" at ") + rs.text(QStringLiteral("DateCharge")),
          QMessageBox::Ok, ui::Icon::Information, QStringLiteral("WARNING!"));
}

QString GetSpecialHmo(const QString& patientNumber) {
  db::Recordset rs = Globals::conn().open(
      Statement::sql(QStringLiteral("select Radiology.dbo.fn_Radio_CheckIfSpecialHMO (?) as HMO"), {patientNumber.trimmed()}));
  return rs.eof() ? QString() : rs.text(QStringLiteral("HMO"));
}

double GetSpecialHmoRate(const QString& itemCode, const QString& hmoCode) {
  db::Recordset rs = Globals::conn().open(Statement::proc(QStringLiteral("Radiology..Radio_SpecialHMORates"),
                                                          {itemCode, Globals::gstrRevenueID, hmoCode}));
  // With no row the rate is 0.0, which the caller cannot tell apart from a stored rate of zero.
  return rs.eof() ? 0.0 : rs.field(QStringLiteral("Rate")).toDouble();
}

}  // namespace StoredProcs
