// The demo data is what the program itself would have written: every line of a charge slip
// carries what its save posted, a slip is one patient's, and every running number goes on
// above the numbers already given.
#include <gtest/gtest.h>

#include "tests/support/TestDb.h"

namespace {

// Pairs a rule in words with a query that returns the rows breaking it; only each row's first
// column is read, as text, so each query puts a readable key there.
struct Rule {
  // Passed to SCOPED_TRACE, so a failing expectation names the rule it broke.
  const char* what;
  // Gives the rows that break the rule (one text each); none when the data keeps it.
  const char* offending;
};

// A slip line: a request line under a charge-slip number ("C", digits, "W").
#define SLIP_LINE "r.RefNum GLOB 'C[0-9]*W' AND NOT substr(r.RefNum, 2, length(r.RefNum) - 2) GLOB '*[^0-9]*'"

// The first three rules look at slip lines only. Revenue WC and SN are fee lines checked against
// billing charges; any other code is a supply checked against the stock card. In the second rule a
// cancelled line counts as nothing, so a 1,200.00 line with Status 'C' passes only when its
// charges net to 0, such as 1,200.00 and -1,200.00. CSlip and AssessmentNum must be above every
// number used (>=), while lastopd may equal the highest walk-in (>).
const Rule kRules[] = {
    {"an examination or reader's fee of a slip has its charge on the patient's account",
     "SELECT r.RequestNum || ' ' || r.RefNum FROM RADIOLOGY..tbOBULRequest r WHERE " SLIP_LINE
     " AND r.RevenueID IN ('WC', 'SN') AND NOT EXISTS (SELECT 1 FROM BILLING..tbCharges c WHERE c.RefNum = r.RefNum "
     "AND c.IDNum = r.IDNum AND c.RevenueID = r.RevenueID AND c.ItemID = r.ItemID AND c.Amount > 0)"},
    {"what stands charged for a line is its amount, or nothing once the line is cancelled",
     "SELECT r.RequestNum || ' ' || r.RefNum FROM RADIOLOGY..tbOBULRequest r WHERE " SLIP_LINE
     " AND r.RevenueID IN ('WC', 'SN') AND (SELECT ifnull(sum(c.Amount), 0) FROM BILLING..tbCharges c WHERE "
     "c.RefNum = r.RefNum AND c.IDNum = r.IDNum AND c.RevenueID = r.RevenueID AND c.ItemID = r.ItemID) <> "
     "(SELECT sum(CASE WHEN q.Status = 'C' THEN 0 ELSE q.Amount END) FROM RADIOLOGY..tbOBULRequest q WHERE "
     "q.RefNum = r.RefNum AND q.IDNum = r.IDNum AND q.RevenueID = r.RevenueID AND q.ItemID = r.ItemID)"},
    {"a supply of a slip left the stock on the stock card",
     "SELECT r.RequestNum || ' ' || r.RefNum FROM RADIOLOGY..tbOBULRequest r WHERE " SLIP_LINE
     " AND r.RevenueID NOT IN ('WC', 'SN') AND NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbInvStockCard s "
     "WHERE s.RefNum = r.RefNum AND s.ItemID = r.ItemID AND s.HospNum = r.HospNum AND s.Quantity > 0)"},
    {"a charge under a slip number has its slip line",
     "SELECT c.RefNum || ' ' || c.ItemID FROM BILLING..tbCharges c WHERE c.RefNum GLOB 'C[0-9]*W' AND NOT EXISTS "
     "(SELECT 1 FROM RADIOLOGY..tbOBULRequest r WHERE r.RefNum = c.RefNum AND r.IDNum = c.IDNum "
     "AND r.RevenueID = c.RevenueID AND r.ItemID = c.ItemID)"},
    {"a slip or receipt number belongs to one patient",
     "SELECT RefNum FROM (SELECT RefNum, HospNum FROM RADIOLOGY..tbOBULRequest UNION ALL "
     "SELECT RefNum, HospNum FROM BILLING..tbCharges UNION ALL SELECT RefNum, HospNum FROM BUILD_FILE..tbInvStockCard) "
     "WHERE RefNum <> '' GROUP BY RefNum HAVING count(DISTINCT HospNum) > 1"},
    {"an assessment number belongs to one patient, and so does an official receipt",
     "SELECT RefNum FROM BILLING..tbCashAssessment GROUP BY RefNum HAVING count(DISTINCT HospNum) > 1 UNION ALL "
     "SELECT ORNumber FROM BILLING..tbCashAssessment WHERE trim(ifnull(ORNumber, '')) <> '' "
     "GROUP BY ORNumber HAVING count(DISTINCT HospNum) > 1"},
    {"the next charge slip is above every slip issued",
     "SELECT 'C' || n || 'W' FROM (SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER)) n FROM "
     "(SELECT RefNum FROM RADIOLOGY..tbOBULRequest UNION ALL SELECT RefNum FROM BILLING..tbCharges UNION ALL "
     "SELECT RefNum FROM BUILD_FILE..tbInvStockCard) WHERE RefNum GLOB 'C[0-9]*W' "
     "AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*') WHERE n >= (SELECT CSlip FROM RADIOLOGY..tbOBULOPD)"},
    {"the next assessment number is above every assessment given",
     "SELECT RefNum FROM BILLING..tbCashAssessment WHERE RefNum GLOB 'WC[0-9]*' "
     "AND CAST(substr(RefNum, 3) AS INTEGER) >= (SELECT AssessmentNum FROM BILLING..tbAssessmentNum)"},
    {"the next walk-in number is above every walk-in registered",
     "SELECT Hospnum FROM PATIENT_DATA..tbCashPatient WHERE Hospnum GLOB 'W[0-9]*' AND CAST(substr(Hospnum, 2) AS INTEGER) "
     "> (SELECT CAST(substr(lastopd, 2) AS INTEGER) FROM PATIENT_DATA..tbLastWalkInNum)"},
};

TEST(DemoData, IsWhatTheProgramWouldHaveWritten) {
  testing_support::TestDb db;
  db.loadDemo();
  // SLIP_LINE needs both globs because in 'C[0-9]*W' the star matches anything after one digit.
  // C12AW passes the first glob, and the second rejects it by finding the A between the C and the
  // W. More than 600 slip lines must load, so no rule can pass only because the data is empty.
  ASSERT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbOBULRequest r WHERE " SLIP_LINE)).toInt(), 600)
      << "the demo's slips are there";
  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.what);
    QStringList found;
    // Walks the recordset to its end and collects each offending row's first field; an empty list
    // means the rule holds.
    for (db::Recordset rs = db.query(QLatin1String(rule.offending)); !rs.eof(); rs.moveNext()) found << rs.field(0).text();
    // EXPECT rather than ASSERT, so every rule is checked in one run and each failure lists its
    // offending keys.
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
  }
}

}  // namespace
