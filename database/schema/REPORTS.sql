-- Charge-slip print buffer: each user's rows of the slip being printed.
CREATE TABLE IF NOT EXISTS tbChargeSlip (
  RowID       INTEGER PRIMARY KEY AUTOINCREMENT,
  UserID      TEXT NOT NULL,
  RefNum      TEXT NOT NULL DEFAULT '',
  HospNum     TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL DEFAULT '',
  PatientName TEXT NOT NULL DEFAULT '',
  RevenueID   TEXT NOT NULL DEFAULT '',
  ItemID      TEXT NOT NULL DEFAULT '',
  Description TEXT NOT NULL DEFAULT '',
  Quantity    REAL NOT NULL DEFAULT 0,
  Amount      REAL NOT NULL DEFAULT 0,
  TransDate   TEXT,
  Price       REAL NOT NULL DEFAULT 0,
  RoomID      TEXT NOT NULL DEFAULT '',
  DoctorName  TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixChargeSlipUser ON tbChargeSlip (UserID);
