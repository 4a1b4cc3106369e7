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
