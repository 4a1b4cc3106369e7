/*
 * Turns a cash request into database writes. save checks the patient, opens one transaction over
 * the databases that writes() lists, takes the reference number inside it, posts the lines through
 * postLines and commits. posts() decides which lines go in at all. postLines sends a department
 * examination to the save procedure, first claiming its paid receipt line when the request is
 * paid. A "SN" line goes to the doctor's-fee posting and any other line to the stock card, and
 * each of these two kinds is also posted as a request-only line.
 */
#include "cash/cashier/CashRequestStore.h"

#include "platform/conv/Conv.h"
#include "platform/db/Connection.h"
#include "requests/RequestCommon.h"
#include "shell/StoredProcs.h"

namespace cash::cashier {

using db::Statement;

bool CashRequest::paid() const { return requests::paidAtCashier(orNumber); }

requests::ChargedPatient CashRequest::patient() const {
  return {hospNum, idNum, QStringLiteral("registration number")};
}

bool CashRequest::posts(const CashLine& line) const {
  if (line.code.isEmpty()) return false;
  // The department's own examinations post whether the request is paid or not.
  if (line.department == revenueID) return true;
  // What was paid at the cashier is the assessment's examinations: a fee or a supply added
  // to it was not paid, and is not posted under the receipt.
  if (paid()) return false;
  // On an unpaid request a doctor's fee always posts, but a supplying department's line with an
  // empty location posts nothing.
  return line.department == QLatin1String("SN") || !line.location.isEmpty();
}

QStringList CashRequest::writes() const {
  QStringList dbs{QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")};
  // BUILD_FILE is added once, at the first posting line bound for the stock card; a request of
  // examinations and fees alone leaves it out.
  for (const CashLine& l : lines)
    if (posts(l) && l.department != revenueID && l.department != QLatin1String("SN")) {
      dbs << QStringLiteral("BUILD_FILE");  // the stock card
      break;
    }
  return dbs;
}

QString referenceNumber(db::Connection& conn, const CashRequest& r) {
  // A paid request reuses its trimmed receipt number and takes no charge-slip number.
  return r.paid() ? r.orNumber.trimmed() : StoredProcs::TakeNextChargeSlipNo(conn);
}

Statement saveCall(const CashRequest& r, const CashLine& line, const QString& reference) {
  // The order is fixed by the procedure: nine request values, seven film slots, one empty value
  // and the department, 18 values in all.
  QVariantList v{r.idNum, line.code, line.quantity, line.amount, r.hospNum, r.doctorID, r.userID, reference, r.roomID};
  // Film counts travel only for a department that counts films.
  const bool films = r.revenueID == QLatin1String("XR");
  // value(i) gives an empty string past the list's end, so a line with fewer than seven counts
  // still sends seven.
  for (int i = 0; i < 7; ++i) v << (films ? line.films.value(i) : QString());
  v << QString() << line.department;
  return Statement::proc(QStringLiteral("RADIOLOGY..spMRI_SaveCashRequest"), v);
}

void postLines(db::Connection& conn, const CashRequest& r, const QString& reference) {
  for (int i = 0; i < r.lines.size(); ++i) {
    const CashLine& line = r.lines[i];
    if (!r.posts(line)) continue;
    if (line.department == r.revenueID) {
      if (r.paid())
        requests::takePaidLine(conn, r.orNumber, r.revenueID, i + 1, line.code, line.name, line.quantity, line.amount);
      conn.execute(saveCall(r, line, reference));
    } else {
      const requests::RequestOnlyLine request{.hospNum = r.hospNum,
                                              .idNum = r.idNum,
                                              .itemCode = line.code,
                                              .doctorID = r.doctorID,
                                              .quantity = line.quantity,
                                              .amount = line.amount,
                                              .roomNum = r.roomID,
                                              .slip = reference,
                                              .deptCode = line.department};
      if (line.department == QLatin1String("SN"))
        requests::postDoctorFee(conn, QStringLiteral("O"), reference, r.idNum, line.code, line.amount);
      else
        requests::postStockCard(conn, {.inventoryCode = line.inventoryCode,
                                       .hospNum = r.hospNum,
                                       .idNum = r.idNum,
                                       .itemCode = line.code,
                                       .slip = reference,
                                       .quantity = conv::leadingNumber(line.quantity),
                                       .amount = conv::leadingNumber(line.amount),
                                       .location = line.location,
                                       .roomNum = r.roomID});
      // Fees and supplies alike also get a request-only row under the same reference.
      requests::postRequestOnly(conn, request);
    }
  }
}

QString save(db::Connection& conn, const CashRequest& r) {
  requests::requirePatient(r.patient());
  // The transaction opens before the reference is taken, so the number is drawn inside it.
  db::Transaction t(conn, r.writes());
  const QString reference = referenceNumber(conn, r);
  postLines(conn, r, reference);
  t.commit(reference);
  return reference;
}

}  // namespace cash::cashier
