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

-- Admission history: the admitting diagnosis.
CREATE TABLE IF NOT EXISTS tbPatientHistory (
  IDNum        TEXT PRIMARY KEY,
  AdmDiagnosis TEXT
);
