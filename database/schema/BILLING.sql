-- Charges posted to patients' accounts.
CREATE TABLE IF NOT EXISTS tbCharges (
  ChargeID    INTEGER PRIMARY KEY AUTOINCREMENT,
  HospNum     TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL,
  RevenueID   TEXT NOT NULL,
  ItemID      TEXT NOT NULL,
  Description TEXT NOT NULL DEFAULT '',
  Quantity    REAL NOT NULL DEFAULT 1,
  Amount      REAL,
  RefNum      TEXT NOT NULL DEFAULT '',
  DateCharge  TEXT NOT NULL,
  UserID      TEXT NOT NULL DEFAULT '',
  PatientType TEXT NOT NULL DEFAULT '',   -- "I" admission, "O" out-patient registration
  RequestDept TEXT NOT NULL DEFAULT '',   -- the department whose request posted the line
  DoctorID    TEXT NOT NULL DEFAULT ''    -- the requesting doctor (a reader's fee: the reader)
);
CREATE INDEX IF NOT EXISTS ixChargesItem ON tbCharges (IDNum, RevenueID, ItemID);
-- The charges of a slip (whether a slip number was used).
CREATE INDEX IF NOT EXISTS ixChargesRef ON tbCharges (RefNum);
-- The charge slips' numbers ("C" digits "W", letter case aside), the highest last.
CREATE INDEX IF NOT EXISTS ixChargesSlipNumber ON tbCharges (CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER))
 WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*';

-- Cash assessments: one row per assessed line, all lines of one assessment under its number
-- in RefNum. The cashier writes the official-receipt number into ORNumber when the patient
-- pays; a request saved under that O.R. number marks its lines as requested.
CREATE TABLE IF NOT EXISTS tbCashAssessment (
  LineID      INTEGER PRIMARY KEY AUTOINCREMENT,
  RefNum      TEXT NOT NULL,               -- the assessment number ("WC57")
  PatientName TEXT NOT NULL DEFAULT '',
  TransDate   TEXT,
  DeptCode    TEXT NOT NULL DEFAULT '',    -- the line's department
  ItemID      TEXT NOT NULL DEFAULT '',
  Quantity    REAL NOT NULL DEFAULT 0,
  Amount      REAL NOT NULL DEFAULT 0,
  UserID      TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL DEFAULT '',
  HospNum     TEXT NOT NULL DEFAULT '',
  DoctorID    TEXT NOT NULL DEFAULT '',
  DoctorName  TEXT NOT NULL DEFAULT '',
  RevenueID   TEXT NOT NULL DEFAULT '',    -- the department that assessed it
  ORNumber    TEXT,                        -- blank or NULL until paid
  Printed     TEXT NOT NULL DEFAULT '',
  RequestFlag TEXT NOT NULL DEFAULT ''     -- "Y" once a request was saved for the paid line
);
CREATE INDEX IF NOT EXISTS ixCashAssessmentRef ON tbCashAssessment (RefNum);
CREATE INDEX IF NOT EXISTS ixCashAssessmentOR ON tbCashAssessment (ORNumber);
-- The lines of an official receipt as the cashier types it (blanks around it aside).
CREATE INDEX IF NOT EXISTS ixCashAssessmentORTrim ON tbCashAssessment (trim(ifnull(ORNumber, '')));
-- The paid lines no request has taken yet (the cashier's list), and a department's lines by
-- date (the request-form print queue).
CREATE INDEX IF NOT EXISTS ixCashAssessmentToRequest ON tbCashAssessment (PatientName)
  WHERE RequestFlag = '' AND trim(ifnull(ORNumber, '')) <> '';
CREATE INDEX IF NOT EXISTS ixCashAssessmentDate ON tbCashAssessment (RevenueID, TransDate);
-- A department's assessments one after the other, each assessment's lines by date (the
-- assessment status list sums them in that order), and by the patient's name letter case
-- aside (its search by the start of the name).
CREATE INDEX IF NOT EXISTS ixCashAssessmentDeptRef ON tbCashAssessment (RevenueID, RefNum, TransDate);
CREATE INDEX IF NOT EXISTS ixCashAssessmentNameNoCase ON tbCashAssessment (RevenueID, PatientName COLLATE NOCASE);
-- A department's lines by day, latest last, a line without a date first, with the patient's
-- name letter case aside (the assessment status list reads them backwards, latest first, and
-- tests the start of a name in the index before it reads a line).
DROP INDEX IF EXISTS ixCashAssessmentDeptDay;
CREATE INDEX IF NOT EXISTS ixCashAssessmentDeptDayName
  ON tbCashAssessment (RevenueID, ifnull(date(TransDate), ''), PatientName COLLATE NOCASE);

-- The assessment number counter: one row; AssessmentNum is the next number to give (the
-- assessment number is the department's revenue ID followed by it).
CREATE TABLE IF NOT EXISTS tbAssessmentNum (
  ID            INTEGER PRIMARY KEY CHECK (ID = 1),
  AssessmentNum INTEGER NOT NULL DEFAULT 1
);
INSERT OR IGNORE INTO tbAssessmentNum (ID, AssessmentNum) VALUES (1, 1);
