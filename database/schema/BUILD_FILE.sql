-- Doctors of the hospital.
CREATE TABLE IF NOT EXISTS tbCoDoctor (
  DoctorID   TEXT PRIMARY KEY,
  LastName   TEXT NOT NULL DEFAULT '',
  FirstName  TEXT NOT NULL DEFAULT '',
  MiddleName TEXT NOT NULL DEFAULT '',
  Title      TEXT,
  Specialty  TEXT NOT NULL DEFAULT '',
  Active     TEXT NOT NULL DEFAULT 'Y'
);

-- Rooms and their classes.
CREATE TABLE IF NOT EXISTS tbCoRoom (
  RoomID      TEXT PRIMARY KEY,
  RoomClassID TEXT NOT NULL DEFAULT '',
  Station     TEXT NOT NULL DEFAULT ''
);

-- Revenue codes (the departments that can be charged).
CREATE TABLE IF NOT EXISTS tbCoRevenueCode (
  RevenueID         TEXT PRIMARY KEY,
  ItemName          TEXT NOT NULL DEFAULT '',
  LocationID        TEXT NOT NULL DEFAULT '',
  InvCode           TEXT NOT NULL DEFAULT '',
  WithItems         TEXT NOT NULL DEFAULT '',
  AccountCode       TEXT NOT NULL DEFAULT '',
  GroupCode         TEXT NOT NULL DEFAULT '',
  SearchInventory   INTEGER NOT NULL DEFAULT 0,
  CashCommunication INTEGER NOT NULL DEFAULT 0,
  OBActive          TEXT NOT NULL DEFAULT 'N'
);

-- Chargeable items of every department (the department's examinations among them).
CREATE TABLE IF NOT EXISTS tbCoOtherRevenue (
  OtherRevenueID TEXT PRIMARY KEY,
  RevenueID      TEXT NOT NULL,
  OtherRevenue   TEXT NOT NULL DEFAULT '',
  Fixrate        TEXT,
  RateA REAL, RateB REAL, RateC REAL, RateD REAL, RateE REAL, RateF REAL, RateG REAL, RateH REAL,
  Status         TEXT NOT NULL DEFAULT 'A'
);
CREATE INDEX IF NOT EXISTS ixOtherRevenueDept ON tbCoOtherRevenue (RevenueID, OtherRevenue);

-- Addresses: towns by zip code.
CREATE TABLE IF NOT EXISTS tbCoAddress (
  ZipCode  TEXT PRIMARY KEY,
  Town     TEXT NOT NULL DEFAULT '',
  Province TEXT NOT NULL DEFAULT ''
);

-- Accounts (companies and HMOs that guarantee a patient's bill).
CREATE TABLE IF NOT EXISTS tbCoAccount (
  AccountNum TEXT PRIMARY KEY,
  Company    TEXT NOT NULL DEFAULT ''
);

-- Supplies: stock locations, items and their stock cards.
CREATE TABLE IF NOT EXISTS tbInvLocation (
  LocationID  TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS tbInvItem (
  ItemID         TEXT NOT NULL,
  LocationID     TEXT NOT NULL,
  ItemName       TEXT NOT NULL DEFAULT '',
  SellingPriceIn REAL NOT NULL DEFAULT 0,
  SellingPriceOut REAL,                      -- to patients who are not admitted; none: SellingPriceIn
  OnHand         REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (ItemID, LocationID)
);
CREATE TABLE IF NOT EXISTS tbInvStockCard (
  CardID      INTEGER PRIMARY KEY AUTOINCREMENT,
  HospNum     TEXT, IDNum TEXT, ItemID TEXT, TransDate TEXT, RefNum TEXT,
  Quantity    REAL, Amount REAL, UserID TEXT, LocationID TEXT, RoomID TEXT,
  StockType   TEXT, Extra TEXT
);

-- The user activity log.
CREATE TABLE IF NOT EXISTS tbUserActivityLog (
  LogID      INTEGER PRIMARY KEY AUTOINCREMENT,
  UserID     TEXT NOT NULL DEFAULT '',
  SectionKind TEXT NOT NULL DEFAULT '',
  Activity   TEXT NOT NULL DEFAULT '',
  LogDate    TEXT NOT NULL
);

-- Surcharges of holiday, stat, Sunday and after-hours work. The charge grids read the table
-- whole and by position: the code (not shown), the percentage, then its description.
CREATE TABLE IF NOT EXISTS tbcoMarkup (
  MarkupCode  TEXT PRIMARY KEY,
  Markup      REAL,
  Description TEXT NOT NULL DEFAULT ''
);

-- Sections of the hospital's departments (the record search component's section list).
CREATE TABLE IF NOT EXISTS tbCoSection (
  SectionID   TEXT PRIMARY KEY,
  SectionName TEXT NOT NULL DEFAULT '',
  RevenueID   TEXT NOT NULL DEFAULT ''
);
