-- The hospital's identity; one row.
CREATE TABLE IF NOT EXISTS tbHospitalInfo (
  Company    TEXT,
  Address1   TEXT,
  Address2   TEXT,
  Title      TEXT,
  ClientName TEXT,
  Telephone  TEXT
);

-- Patient master records, by hospital number.
CREATE TABLE IF NOT EXISTS tbMaster (
  HospNum     TEXT PRIMARY KEY,
  LastName    TEXT NOT NULL DEFAULT '',
  FirstName   TEXT NOT NULL DEFAULT '',
  MiddleName  TEXT NOT NULL DEFAULT '',
  BirthDate   TEXT,
  Sex         TEXT NOT NULL DEFAULT '',
  CivilStatus TEXT NOT NULL DEFAULT '',
  HouseStreet TEXT NOT NULL DEFAULT '',
  Barangay    TEXT NOT NULL DEFAULT '',
  ZipCode     TEXT NOT NULL DEFAULT '',
  Town        TEXT NOT NULL DEFAULT '',
  Province    TEXT NOT NULL DEFAULT '',
  Company     TEXT NOT NULL DEFAULT '',
  CompanyClassID TEXT NOT NULL DEFAULT '',
  TelNum      TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixMasterName ON tbMaster (LastName, FirstName);
-- Patients in the order of the lists searched by the start of a last name: the name letter
-- case aside, then as stored, first and middle name, number. A search reads one range of it
-- in that order: the patient pickers all of it, the lists of registrations its first three
-- columns; a search that goes on to the patient's admissions, registrations or requests finds
-- the patient's number in it. It replaces the indexes on the names alone, on the name letter
-- case aside with the number (which the server would take for these lists, being smaller, and
-- then sort every match before the first row), and on its first three columns.
DROP INDEX IF EXISTS ixMasterLastNameNoCase;
DROP INDEX IF EXISTS ixMasterNameNoCase;
DROP INDEX IF EXISTS ixMasterNameCaseBlind;
CREATE INDEX IF NOT EXISTS ixMasterNameOrder ON tbMaster (LastName COLLATE NOCASE, LastName, FirstName, MiddleName, HospNum);
-- A patient's name by number, read without the patient's row: a report of thousands of film
-- loans looks its patients up there.
CREATE INDEX IF NOT EXISTS ixMasterNumberName ON tbMaster (HospNum, LastName, FirstName, MiddleName);

-- Admissions (in-patients), by admission number.
CREATE TABLE IF NOT EXISTS tbPatient2 (
  IDNum           TEXT PRIMARY KEY,
  HospNum         TEXT NOT NULL,
  AdmDate         TEXT,
  DischargeDate   TEXT,
  RoomID          TEXT NOT NULL DEFAULT '',
  AttendingDr     TEXT NOT NULL DEFAULT '',
  AccountNum      TEXT NOT NULL DEFAULT '',
  BillingDate     TEXT,
  OkeyOB          INTEGER,          -- 0: cash basis only
  AdmissionTypeID TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixPatient2Hosp ON tbPatient2 (HospNum);
-- The admissions not yet discharged (NULL), for the in-patient look-up.
CREATE INDEX IF NOT EXISTS ixPatient2Discharge ON tbPatient2 (DischargeDate);

-- Out-patient registrations, by registration (ID) number.
CREATE TABLE IF NOT EXISTS tbOutPatient (
  IDNum       TEXT PRIMARY KEY,
  HospNum     TEXT NOT NULL,
  AdmDate     TEXT,
  AccountNum  TEXT NOT NULL DEFAULT '',
  BillingDate TEXT,
  OPDStatus   TEXT NOT NULL DEFAULT '',   -- "R": revoked
  DoctorID    TEXT NOT NULL DEFAULT '',
  DcrDate     TEXT                        -- discharged (registration closed); NULL while current
);
CREATE INDEX IF NOT EXISTS ixOutPatientHosp ON tbOutPatient (HospNum);
-- The open registrations (NULL), and the numbers letter case aside, for the look-ups.
CREATE INDEX IF NOT EXISTS ixOutPatientClosed ON tbOutPatient (DcrDate);
CREATE INDEX IF NOT EXISTS ixOutPatientIDNoCase ON tbOutPatient (IDNum COLLATE NOCASE);

-- Admission history: the admitting diagnosis.
CREATE TABLE IF NOT EXISTS tbPatientHistory (
  IDNum        TEXT PRIMARY KEY,
  AdmDiagnosis TEXT
);

-- Walk-in patients: cash patients without a hospital registration, registered by the
-- department under a walk-in hospital number. Each is also written to tbMaster, so that
-- requests and slips read a walk-in's name like any patient's. ZipCode is the town's
-- address code (BUILD_FILE..tbCoAddress); Age is kept as typed.
CREATE TABLE IF NOT EXISTS tbCashPatient (
  Hospnum        TEXT PRIMARY KEY,
  LastName       TEXT NOT NULL DEFAULT '',
  FirstName      TEXT NOT NULL DEFAULT '',
  MiddleName     TEXT NOT NULL DEFAULT '',
  HouseStreet    TEXT NOT NULL DEFAULT '',
  Barangay       TEXT NOT NULL DEFAULT '',
  ZipCode        TEXT NOT NULL DEFAULT '',
  BirthDate      TEXT,
  CivilStatus    TEXT NOT NULL DEFAULT '',
  Age            TEXT NOT NULL DEFAULT '',
  Sex            TEXT NOT NULL DEFAULT '',
  RegisteredDate TEXT,
  UpdatedDate    TEXT
);
-- The walk-ins in the order the lists show them, with their addresses (it replaces the index
-- on the names alone), and by the start of the last name or of the number, letter case aside, for the searches.
DROP INDEX IF EXISTS ixCashPatientName;
CREATE INDEX IF NOT EXISTS ixCashPatientSort ON tbCashPatient (LastName, FirstName, MiddleName, Hospnum, HouseStreet,
  Barangay, ZipCode);
CREATE INDEX IF NOT EXISTS ixCashPatientNameNoCase ON tbCashPatient (LastName COLLATE NOCASE);
-- The walk-in list in its order: by last name letter case aside, then as stored, first and
-- middle name and number.
CREATE INDEX IF NOT EXISTS ixCashPatientNameOrder
  ON tbCashPatient (LastName COLLATE NOCASE, LastName, FirstName, MiddleName, Hospnum);
CREATE INDEX IF NOT EXISTS ixCashPatientNumNoCase ON tbCashPatient (Hospnum COLLATE NOCASE);

-- The walk-in number counter; one row. lastopd is the last walk-in hospital number given
-- (a letter followed by digits), transnum its digits.
CREATE TABLE IF NOT EXISTS tbLastWalkInNum (
  ID       INTEGER PRIMARY KEY CHECK (ID = 1),
  lastopd  TEXT,
  transnum TEXT
);
INSERT OR IGNORE INTO tbLastWalkInNum (ID, lastopd, transnum) VALUES (1, 'W', '0');
