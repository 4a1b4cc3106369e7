-- Department options by revenue ID.
CREATE TABLE IF NOT EXISTS tbRadioOptions (
  RevenueID        TEXT PRIMARY KEY,
  IncludeDoctorFee INTEGER NOT NULL DEFAULT 0
);

-- The charge-slip counter: one row; CSlip is the next number to issue.
CREATE TABLE IF NOT EXISTS tbOBULOPD (
  ID    INTEGER PRIMARY KEY CHECK (ID = 1),
  CSlip INTEGER NOT NULL DEFAULT 1
);
INSERT OR IGNORE INTO tbOBULOPD (ID, CSlip) VALUES (1, 1);

-- The default radiologist of the ultrasound section; one row.
CREATE TABLE IF NOT EXISTS tbULDefaultRadiologist (
  Code       TEXT,
  LastName   TEXT,
  FirstName  TEXT,
  MiddleName TEXT
);

-- Examination requests: one row per charged line, numbered by RequestNum.
CREATE TABLE IF NOT EXISTS tbOBULRequest (
  RequestNum   INTEGER PRIMARY KEY AUTOINCREMENT,
  HospNum      TEXT NOT NULL DEFAULT '',
  IDNum        TEXT NOT NULL DEFAULT '',
  RefNum       TEXT NOT NULL DEFAULT '',     -- charge-slip or O.R. number
  RevenueID    TEXT NOT NULL DEFAULT '',
  ItemID       TEXT NOT NULL DEFAULT '',
  Description  TEXT NOT NULL DEFAULT '',
  Quantity     REAL NOT NULL DEFAULT 1,
  Amount       REAL NOT NULL DEFAULT 0,
  TransDate    TEXT,
  RequestDocID TEXT NOT NULL DEFAULT '',
  RoomID       TEXT NOT NULL DEFAULT '',
  UserID       TEXT NOT NULL DEFAULT '',
  Status       TEXT NOT NULL DEFAULT 'P',    -- P pending, R with result, C cancelled
  FormType     TEXT,
  FileNum      TEXT NOT NULL DEFAULT '',
  Printed      TEXT NOT NULL DEFAULT '',
  Film1 INTEGER NOT NULL DEFAULT 0, Film2 INTEGER NOT NULL DEFAULT 0, Film3 INTEGER NOT NULL DEFAULT 0,
  Film4 INTEGER NOT NULL DEFAULT 0, Film5 INTEGER NOT NULL DEFAULT 0, Film6 INTEGER NOT NULL DEFAULT 0,
  Film7 INTEGER NOT NULL DEFAULT 0,
  FilmWaste1 INTEGER NOT NULL DEFAULT 0, FilmWaste2 INTEGER NOT NULL DEFAULT 0, FilmWaste3 INTEGER NOT NULL DEFAULT 0,
  FilmWaste4 INTEGER NOT NULL DEFAULT 0, FilmWaste5 INTEGER NOT NULL DEFAULT 0, FilmWaste6 INTEGER NOT NULL DEFAULT 0,
  FilmWaste7 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ixRequestHosp ON tbOBULRequest (HospNum);
CREATE INDEX IF NOT EXISTS ixRequestRef ON tbOBULRequest (RefNum);
CREATE INDEX IF NOT EXISTS ixRequestStatus ON tbOBULRequest (RevenueID, Status);

-- Special HMO accounts and their rates.
CREATE TABLE IF NOT EXISTS tbRadioSpecialHMO (
  AccountNum TEXT PRIMARY KEY,
  HMOCode    TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS tbRadioSpecialHMORates (
  ItemID    TEXT NOT NULL,
  RevenueID TEXT NOT NULL,
  HMOCode   TEXT NOT NULL,
  Rate      REAL,
  PRIMARY KEY (ItemID, RevenueID, HMOCode)
);

-- User rights: the catalogue of rights (only Status 'A' is offered), each employee's rights
-- as one text ("|1|2|5|19"), and the same rights one row per ID, rebuilt at every log-in.
CREATE TABLE IF NOT EXISTS tbOBUserSettings (
  ItemID      TEXT PRIMARY KEY,            -- a whole number of one or two digits
  Description TEXT NOT NULL DEFAULT '',
  Status      TEXT NOT NULL DEFAULT 'A'
);
INSERT OR IGNORE INTO tbOBUserSettings (ItemID, Description, Status) VALUES
  ('1', 'Assessment', 'A'),
  ('2', 'Out-Patient Request', 'A'),
  ('3', 'In-Patient Request', 'A'),
  ('4', 'Result Entry', 'A'),
  ('5', 'Result Inquiry / Retrieve', 'A'),
  ('6', 'Result Verification', 'A'),
  ('7', 'Monthly Transaction Report', 'A'),
  ('8', 'Default Radiologist', 'A'),
  ('9', 'Request Cancellation', 'A'),
  ('10', 'Walk-in Master File Update', 'A'),
  ('11', 'Charge Slip Duplicate', 'A'),
  ('12', 'Charge Slip Verification', 'A'),
  ('13', 'Patient''s Ledger', 'A'),
  ('14', 'Inpatient Census', 'A'),
  ('15', 'Reserved', 'I'),
  ('16', 'Reserved', 'I'),
  ('17', 'Scheduling', 'A'),
  ('18', 'Charge Slip Settings', 'A'),
  ('19', 'Assessment Status', 'A'),
  ('20', 'Audit Report', 'A'),
  ('21', 'Statistical Report', 'A'),
  ('22', 'Form Formats', 'A'),
  ('23', 'Womens Ultrasound Reports', 'A');
CREATE TABLE IF NOT EXISTS tbOBUserRights (
  EmployeeID     TEXT PRIMARY KEY,
  EmployeeRights TEXT NOT NULL DEFAULT '',
  UpdatedBy      TEXT NOT NULL DEFAULT '',
  UpdatedOn      TEXT
);
CREATE TABLE IF NOT EXISTS tbOBDumpUserRights (
  EmployeeID TEXT NOT NULL,
  RightsID   TEXT
);
CREATE INDEX IF NOT EXISTS ixDumpUserRights ON tbOBDumpUserRights (EmployeeID);

-- Discharge notices issued by the nursing stations to a department; Status 'O' open,
-- 'C' cleared by the department.
CREATE TABLE IF NOT EXISTS tbRadioDischargeNotice (
  NoticeID     INTEGER PRIMARY KEY AUTOINCREMENT,
  IDNum        TEXT NOT NULL,
  RevenueID    TEXT NOT NULL,
  NoticeDate   TEXT,
  NurseID      TEXT NOT NULL DEFAULT '',
  Status       TEXT NOT NULL DEFAULT 'O',
  ClearedBy    TEXT NOT NULL DEFAULT '',
  ClearedDate  TEXT,
  ClearRemarks TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixDischargeNoticeDept ON tbRadioDischargeNotice (RevenueID, Status);

-- Prepaid-package requests that arrive with their charge slips made; PrintStatus is 'Y'
-- once the department has recognized the request.
CREATE TABLE IF NOT EXISTS tbRadioPrepaidRequest (
  RefNum        TEXT NOT NULL,               -- the charge-slip number
  RevenueID     TEXT NOT NULL,
  HospNum       TEXT NOT NULL DEFAULT '',
  IDNum         TEXT NOT NULL DEFAULT '',
  PackageName   TEXT NOT NULL DEFAULT '',
  RequestDocID  TEXT NOT NULL DEFAULT '',
  TransDate     TEXT,
  PrintStatus   TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (RefNum, RevenueID)
);

-- Results of the requests: the reading radiologist and, once verified, who verified it.
CREATE TABLE IF NOT EXISTS tbOBULResult (
  RequestNum INTEGER PRIMARY KEY,
  HospNum    TEXT NOT NULL DEFAULT '',
  IDNum      TEXT NOT NULL DEFAULT '',
  FormType   TEXT,
  Result     TEXT NOT NULL DEFAULT '',
  RadCode    TEXT,
  ResultDate TEXT,
  UserID     TEXT NOT NULL DEFAULT '',
  VerifyByID TEXT,
  VerifyDate TEXT
);

-- The section of each examination ("H" is mammography).
CREATE TABLE IF NOT EXISTS tbRadioExamSection (
  ExamID    TEXT PRIMARY KEY,
  SectionID TEXT
);

-- The result formats offered when a result is entered: the form-type code, the name shown
-- in the list, and the place of the format in the list.
CREATE TABLE IF NOT EXISTS tbRadioResultFormat (
  FormType    TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT '',
  [Format]    INTEGER NOT NULL DEFAULT 0
);

-- The result form format assigned to each examination of a department: the format that a
-- request for the examination is looked up with when its result carries no form type.
CREATE TABLE IF NOT EXISTS tbRadioExamFormFormats (
  DepartmentID TEXT NOT NULL,
  ExamID       TEXT NOT NULL,
  FormType     TEXT,
  PRIMARY KEY (DepartmentID, ExamID)
);
