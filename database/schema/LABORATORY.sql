-- Charge slips verified by the laboratory.
CREATE TABLE IF NOT EXISTS tbVerifiedChargeSlip (
  RefNum     TEXT PRIMARY KEY,
  VerifiedBy TEXT NOT NULL DEFAULT '',
  VerifiedAt TEXT
);
