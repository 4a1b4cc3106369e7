#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/db/Statement.h"

namespace db {
class Connection;
}
namespace requests {
struct ChargedPatient;
}

// Where the cashier's requests are stored: one request row per examination line of the
// department (RADIOLOGY..spMRI_SaveCashRequest) under one reference number, the paid
// assessment's lines marked requested (RADIOLOGY..spRadio_CashUpdate), and the doctors' fees
// and supplies of the request posted as the request windows post them.
namespace cash::cashier {

// One grid line as the grid shows it.
struct CashLine {
  QString department;  // the line's department ("WC", "SN", a supplying department)
  QString code;
  QString name;
  QString quantity;
  QString amount;
  QString location;       // the supplying department's stock location
  QString inventoryCode;  // its inventory code
  QStringList films;      // the seven film counts (sent where the department counts films)
};

// A cash request: the patient, the requesting doctor, the O.R. or assessment number as its
// box holds it, and the lines.
struct CashRequest {
  QString idNum;      // the registration (OPD) number
  QString hospNum;
  QString roomID;
  QString doctorID;
  QString orNumber;   // as the box holds it: "OR..." when paid at the cashier
  QString userID;     // the employee who saves
  QString revenueID;  // the department
  QVector<CashLine> lines;

  // Paid at the cashier: the box begins with the capitals "OR".
  bool paid() const;
  // The patient the request charges: its hospital and registration numbers.
  requests::ChargedPatient patient() const;
  // The lines that post something: the department's examinations and, unless the request
  // was paid at the cashier, doctors' fees ("SN") and supplies of a department with a stock
  // location. Lines without a code post nothing.
  bool posts(const CashLine& line) const;
  // The databases a save writes.
  QStringList writes() const;
};

// The reference number of a save, taken inside the caller's transaction: the trimmed O.R.
// number of a paid request, otherwise the next charge-slip number ("C815W").
QString referenceNumber(db::Connection& conn, const CashRequest& r);

// The request line of one examination line of the department.
db::Statement saveCall(const CashRequest& r, const CashLine& line, const QString& reference);

// Posts every line of the request under `reference` on `conn`, inside the caller's
// transaction: the examinations, the doctors' fees and the supplies alike. Each examination
// of a paid request first takes a paid line of its receipt paid for the line's code, quantity
// and amount (requests::takePaidLine), and throws requests::ExaminationNotPaid when none is
// left for it.
void postLines(db::Connection& conn, const CashRequest& r, const QString& reference);

// Saves a request as one transaction: the reference number and every line; gives the
// number. A request for a patient without both numbers throws requests::PatientMissing
// before anything is written or taken. On a database error, or an examination its receipt
// did not pay (requests::ExaminationNotPaid), nothing stays and no number is spent.
QString save(db::Connection& conn, const CashRequest& r);

}  // namespace cash::cashier
