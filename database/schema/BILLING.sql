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
  UserID      TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixChargesItem ON tbCharges (IDNum, RevenueID, ItemID);
