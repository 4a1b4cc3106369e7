-- Department options by revenue ID.
CREATE TABLE IF NOT EXISTS tbRadioOptions (
  RevenueID        TEXT PRIMARY KEY,
  IncludeDoctorFee INTEGER NOT NULL DEFAULT 0
);

-- The charge-slip counter: one row; CSlip is the next number to issue. Switch "1" shows the
-- next number on the main window (the charge-slip series window sets it).
CREATE TABLE IF NOT EXISTS tbOBULOPD (
  ID     INTEGER PRIMARY KEY CHECK (ID = 1),
  CSlip  INTEGER NOT NULL DEFAULT 1,
  Switch TEXT NOT NULL DEFAULT ''
);
INSERT OR IGNORE INTO tbOBULOPD (ID, CSlip) VALUES (1, 1);

-- The default radiologist of the ultrasound section; one row.
CREATE TABLE IF NOT EXISTS tbULDefaultRadiologist (
  Code       TEXT,
  LastName   TEXT,
  FirstName  TEXT,
  MiddleName TEXT
);

-- The default radiologist shown when the default-radiologist window opens; one row.
CREATE TABLE IF NOT EXISTS tbMRIDefaultRadiologist (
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
  RequestDocName TEXT NOT NULL DEFAULT '',  -- the doctor's name when RequestDocID is '0' (not in the master file)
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
  FilmWaste7 INTEGER NOT NULL DEFAULT 0,
  -- Written by the request saves:
  RequestDept  TEXT NOT NULL DEFAULT '',    -- the department whose request it is (RevenueID is the line's own)
  PatientType  TEXT NOT NULL DEFAULT '',    -- "I" admission, "O" out-patient registration
  Markup       REAL NOT NULL DEFAULT 0,     -- surcharge percentage picked for the request
  NurseAmount  REAL                         -- the amount the nursing station asked for
);
-- A patient's requests by department (it replaces the index on HospNum alone); the
-- department's requests by admission number, letter case aside, for searches by its start.
DROP INDEX IF EXISTS ixRequestHosp;
CREATE INDEX IF NOT EXISTS ixRequestHospDept ON tbOBULRequest (HospNum, RevenueID, Status);
CREATE INDEX IF NOT EXISTS ixRequestRef ON tbOBULRequest (RefNum);
CREATE INDEX IF NOT EXISTS ixRequestStatus ON tbOBULRequest (RevenueID, Status);
CREATE INDEX IF NOT EXISTS ixRequestDept ON tbOBULRequest (RequestDept, IDNum);
CREATE INDEX IF NOT EXISTS ixRequestDeptID ON tbOBULRequest (RevenueID, IDNum COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS ixRequestFileNum ON tbOBULRequest (FileNum, RevenueID);
-- A request's patient, admission and examination by its number, read without its row: a
-- report of thousands of film loans looks its requests up there.
CREATE INDEX IF NOT EXISTS ixRequestNumberExam ON tbOBULRequest (RequestNum, HospNum, IDNum, Description);
-- An admission's or registration's requests with their slips (the census counts the slips
-- of each admission in the wards).
CREATE INDEX IF NOT EXISTS ixRequestIDNum ON tbOBULRequest (IDNum, RefNum, Status);
-- A department's requests by date (the request-form print queue reads the last days').
CREATE INDEX IF NOT EXISTS ixRequestDeptDate ON tbOBULRequest (RevenueID, TransDate);
-- The charge slips' numbers ("C" digits "W"), the highest last: where the charge-slip series
-- may continue from. The search repeats these terms word for word, or the index is not read.
CREATE INDEX IF NOT EXISTS ixRequestSlipNumber ON tbOBULRequest (CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER))
 WHERE substr(RefNum, 1, 1) = 'C' AND RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*';

-- File numbers issued by a department (RevenueID; "XM" holds the mammogram numbers), one per
-- patient. ControlNum counts the patients a number was issued to, in order.
CREATE TABLE IF NOT EXISTS tbOBFileNum (
  RevenueID  TEXT NOT NULL,
  HospNum    TEXT NOT NULL,
  FileNum    TEXT NOT NULL,
  LastName   TEXT NOT NULL DEFAULT '',
  FirstName  TEXT NOT NULL DEFAULT '',
  MiddleName TEXT NOT NULL DEFAULT '',
  ControlNum INTEGER NOT NULL DEFAULT 1,
  IssuedDate TEXT,
  PRIMARY KEY (RevenueID, HospNum)
);
CREATE INDEX IF NOT EXISTS ixFileNum ON tbOBFileNum (RevenueID, FileNum);
-- A department's numbers in the order they were issued (the number issued last).
CREATE INDEX IF NOT EXISTS ixFileNumIssued ON tbOBFileNum (RevenueID, ifnull(IssuedDate, ''), ControlNum, FileNum);
-- The numbers by number alone, for the record search, and letter case aside, for the register's
-- numbers that begin with a text.
CREATE INDEX IF NOT EXISTS ixFileNumNumber ON tbOBFileNum (FileNum);
CREATE INDEX IF NOT EXISTS ixFileNumNumberNoCase ON tbOBFileNum (FileNum COLLATE NOCASE);
DROP INDEX IF EXISTS ixFileNumNameNoCase;
-- The register of numbers issued and the record search's numbers in the orders they show: the
-- latest issue first, and by name letter case aside (it replaces the index by name in capitals
-- first and the one by last name alone).
CREATE INDEX IF NOT EXISTS ixFileNumLatest ON tbOBFileNum (ifnull(IssuedDate, '') DESC, FileNum, ControlNum);
DROP INDEX IF EXISTS ixFileNumSortName;
CREATE INDEX IF NOT EXISTS ixFileNumSortNameNoCase
  ON tbOBFileNum ((LastName || ' ' || FirstName) COLLATE NOCASE, (LastName || ' ' || FirstName), FileNum, ControlNum);

-- The code lists of the structured result forms' drop-down boxes (list 1: number of fetuses,
-- list 2: presentation, ...), each item with its place in the list.
CREATE TABLE IF NOT EXISTS tbRadioResultCodes (
  ListNo      TEXT NOT NULL,
  SortOrder   INTEGER NOT NULL,
  Resultvalue TEXT NOT NULL,
  PRIMARY KEY (ListNo, SortOrder)
);
INSERT OR IGNORE INTO tbRadioResultCodes (ListNo, SortOrder, Resultvalue) VALUES
  ('1', 1, 'SINGLE'), ('1', 2, 'TWINS'), ('1', 3, 'TRIPLETS'), ('1', 4, 'QUADRUPLETS'),
  ('2', 1, 'CEPHALIC'), ('2', 2, 'BREECH'), ('2', 3, 'TRANSVERSE'), ('2', 4, 'OBLIQUE'), ('2', 5, 'VARIABLE');

-- The radiologists and sonologists who read the department's examinations.
CREATE TABLE IF NOT EXISTS tbULSonologist (
  DoctorID TEXT PRIMARY KEY,
  Active   TEXT NOT NULL DEFAULT 'Y'
);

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
  ClearRemarks TEXT NOT NULL DEFAULT '',
  OrderedDate  TEXT,                         -- when the doctor ordered the discharge
  Remarks      TEXT NOT NULL DEFAULT ''      -- the notice's own remarks
);
CREATE INDEX IF NOT EXISTS ixDischargeNoticeDept ON tbRadioDischargeNotice (RevenueID, Status);
-- A department's notices by the day they were cleared (the notices cleared today), and an
-- admission's notices.
CREATE INDEX IF NOT EXISTS ixDischargeNoticeCleared ON tbRadioDischargeNotice (RevenueID, date(ClearedDate));
CREATE INDEX IF NOT EXISTS ixDischargeNoticeID ON tbRadioDischargeNotice (IDNum, RevenueID, Status);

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
  PrintDate     TEXT,                        -- when the department recognized it
  PRIMARY KEY (RefNum, RevenueID)
);
-- The requests a department has still to recognize (its queue and the main window's poll).
CREATE INDEX IF NOT EXISTS ixPrepaidWaiting ON tbRadioPrepaidRequest (RevenueID) WHERE PrintStatus <> 'Y';

-- Results of the requests: the reading radiologist and, once verified, who verified it.
-- Result is the interpretation (the whole text of a free-typed result). A structured result
-- form also stores its values positionally in R001..R100 (its first result value in R001),
-- with the store that wrote them (Family: 'RADIO' for the spRadio set, 'OB' for the spOB
-- sets; Kind: the set's kind letter), the co-sonologist (RadCode2, RadName2; RadName is the
-- sonologist's name), the exam date and the remarks.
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
  VerifyDate TEXT,
  Family      TEXT NOT NULL DEFAULT '',     -- 'RADIO' (spRadio set) or 'OB' (spOB sets)
  Kind        TEXT NOT NULL DEFAULT '',     -- the kind letter of the form's set
  ExamCode    TEXT NOT NULL DEFAULT '',
  DoctorID    TEXT NOT NULL DEFAULT '',
  RadName     TEXT NOT NULL DEFAULT '',
  RadCode2    TEXT NOT NULL DEFAULT '',
  RadName2    TEXT NOT NULL DEFAULT '',
  ExamDate    TEXT,
  DateSaved   TEXT,                         -- first save
  DateUpdated TEXT,                         -- latest save
  TailText    TEXT NOT NULL DEFAULT '',     -- the first tail value ("Diagnosis" on labelled forms)
  Remarks     TEXT NOT NULL DEFAULT '',
  R001 TEXT, R002 TEXT, R003 TEXT, R004 TEXT, R005 TEXT, R006 TEXT, R007 TEXT, R008 TEXT, R009 TEXT, R010 TEXT,
  R011 TEXT, R012 TEXT, R013 TEXT, R014 TEXT, R015 TEXT, R016 TEXT, R017 TEXT, R018 TEXT, R019 TEXT, R020 TEXT,
  R021 TEXT, R022 TEXT, R023 TEXT, R024 TEXT, R025 TEXT, R026 TEXT, R027 TEXT, R028 TEXT, R029 TEXT, R030 TEXT,
  R031 TEXT, R032 TEXT, R033 TEXT, R034 TEXT, R035 TEXT, R036 TEXT, R037 TEXT, R038 TEXT, R039 TEXT, R040 TEXT,
  R041 TEXT, R042 TEXT, R043 TEXT, R044 TEXT, R045 TEXT, R046 TEXT, R047 TEXT, R048 TEXT, R049 TEXT, R050 TEXT,
  R051 TEXT, R052 TEXT, R053 TEXT, R054 TEXT, R055 TEXT, R056 TEXT, R057 TEXT, R058 TEXT, R059 TEXT, R060 TEXT,
  R061 TEXT, R062 TEXT, R063 TEXT, R064 TEXT, R065 TEXT, R066 TEXT, R067 TEXT, R068 TEXT, R069 TEXT, R070 TEXT,
  R071 TEXT, R072 TEXT, R073 TEXT, R074 TEXT, R075 TEXT, R076 TEXT, R077 TEXT, R078 TEXT, R079 TEXT, R080 TEXT,
  R081 TEXT, R082 TEXT, R083 TEXT, R084 TEXT, R085 TEXT, R086 TEXT, R087 TEXT, R088 TEXT, R089 TEXT, R090 TEXT,
  R091 TEXT, R092 TEXT, R093 TEXT, R094 TEXT, R095 TEXT, R096 TEXT, R097 TEXT, R098 TEXT, R099 TEXT, R100 TEXT,
  -- Written by the free-text result save: the request as the result window showed it.
  RoomID      TEXT NOT NULL DEFAULT '',
  TransDate   TEXT,                         -- the request's date
  FileNum     TEXT NOT NULL DEFAULT '',
  ControlNum  TEXT NOT NULL DEFAULT '',
  Examination TEXT NOT NULL DEFAULT ''      -- the examination's text ("Test Taken")
);
-- The results awaiting verification, and only they (the verification list reads them).
CREATE INDEX IF NOT EXISTS ixResultToVerify ON tbOBULResult (RequestNum) WHERE ifnull(VerifyByID, '') = '';
-- Each result's date by its request, read without the result's wide row: a report of
-- thousands of film loans looks them up there.
CREATE INDEX IF NOT EXISTS ixResultDate ON tbOBULResult (RequestNum, ResultDate);

-- The section of each examination ("H" is mammography).
CREATE TABLE IF NOT EXISTS tbRadioExamSection (
  ExamID    TEXT PRIMARY KEY,
  SectionID TEXT
);

-- What the examination master keeps of an examination beside its code, name, rates and
-- status (which stay with the chargeable items) and its section (above): its classification
-- ("A" examination, "B" professional fee, "C" other charges) and its report group.
CREATE TABLE IF NOT EXISTS tbRadioExamBuild (
  ExamID         TEXT PRIMARY KEY,
  Classification TEXT,
  ReportGroup    TEXT
);

-- The result formats offered when a result is entered: the form-type code, the name shown
-- in the list, and the place of the format in the list.
CREATE TABLE IF NOT EXISTS tbRadioResultFormat (
  FormType    TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT '',
  [Format]    INTEGER NOT NULL DEFAULT 0
);

-- The department of each result format and whether it is active ("1") or not ("0"); a format
-- without a row here is an active format of the women's care unit ("WC"). The result form
-- formats master file sees the formats per department as tbRadioFormFormats, so the formats
-- it keeps are the ones offered at result entry.
CREATE TABLE IF NOT EXISTS tbRadioFormFormatDept (
  FormType     TEXT PRIMARY KEY,
  DepartmentID TEXT NOT NULL DEFAULT 'WC',
  Active       TEXT NOT NULL DEFAULT '1'
);
CREATE VIEW IF NOT EXISTS tbRadioFormFormats AS
  SELECT f.FormType, f.Description AS Form, ifnull(d.DepartmentID, 'WC') AS DepartmentID,
         ifnull(d.Active, '1') AS Active, f.[Format]
    FROM tbRadioResultFormat f LEFT JOIN tbRadioFormFormatDept d ON d.FormType = f.FormType;

-- The result form format assigned to each examination of a department: the format that a
-- request for the examination is looked up with when its result carries no form type.
CREATE TABLE IF NOT EXISTS tbRadioExamFormFormats (
  DepartmentID TEXT NOT NULL,
  ExamID       TEXT NOT NULL,
  FormType     TEXT,
  PRIMARY KEY (DepartmentID, ExamID)
);

-- Examination requests sent by the nursing stations: Status 'P' waiting, 'S' served by a
-- saved request, 'R' revoked.
CREATE TABLE IF NOT EXISTS tbOBNurseRequest (
  NurseRequestNum INTEGER PRIMARY KEY AUTOINCREMENT,
  HospNum     TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL DEFAULT '',
  RevenueID   TEXT NOT NULL DEFAULT '',
  ItemID      TEXT NOT NULL DEFAULT '',
  Description TEXT NOT NULL DEFAULT '',
  Price       REAL NOT NULL DEFAULT 0,
  Quantity    REAL NOT NULL DEFAULT 1,
  Amount      REAL NOT NULL DEFAULT 0,
  NurseID     TEXT NOT NULL DEFAULT '',
  Remarks     TEXT NOT NULL DEFAULT '',
  RequestDate TEXT,
  Status      TEXT NOT NULL DEFAULT 'P',
  ServedDate  TEXT,
  -- The station's request the line belongs to (lines sent together share it; a line
  -- without one is a request of its own), its requesting doctor, and who revoked it.
  RequestNum  TEXT,
  DoctorID    TEXT NOT NULL DEFAULT '',
  RevokedBy   TEXT NOT NULL DEFAULT '',
  RevokedDate TEXT
);
CREATE INDEX IF NOT EXISTS ixNurseRequestID ON tbOBNurseRequest (IDNum, Status);
CREATE INDEX IF NOT EXISTS ixNurseRequestStatus ON tbOBNurseRequest (Status);
-- The lines of a station's request (its consultation form).
CREATE INDEX IF NOT EXISTS ixNurseRequestNum ON tbOBNurseRequest (RequestNum);

-- Requests cancelled through the request and charge-slip cancellation windows: which
-- procedure cancelled them (Kind 'C' cash, 'I' admission, 'O' out-patient registration, 'S' a
-- supply returned to stock), the charge taken back and who did it.
CREATE TABLE IF NOT EXISTS tbOBULCancellation (
  CancelID    INTEGER PRIMARY KEY AUTOINCREMENT,
  RequestNum  INTEGER NOT NULL,
  IDNum       TEXT NOT NULL DEFAULT '',
  ItemID      TEXT NOT NULL DEFAULT '',
  Amount      REAL NOT NULL DEFAULT 0,
  RefNum      TEXT NOT NULL DEFAULT '',
  Kind        TEXT NOT NULL,
  SectionCode TEXT NOT NULL DEFAULT '',
  UserID      TEXT NOT NULL DEFAULT '',
  CancelDate  TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS ixCancellationRequest ON tbOBULCancellation (RequestNum);

-- Examinations booked for a date and time, numbered by SequenceNum. SchedDate is a date,
-- SchedTime a time of day ("HH:MM:SS").
CREATE TABLE IF NOT EXISTS tbRadioSchedule (
  SequenceNum INTEGER PRIMARY KEY AUTOINCREMENT,
  RevenueID   TEXT NOT NULL,
  SchedDate   TEXT,
  SchedTime   TEXT,
  HospNum     TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL DEFAULT '',
  RefNum      TEXT NOT NULL DEFAULT '',
  ItemID      TEXT NOT NULL DEFAULT '',
  UserID      TEXT NOT NULL DEFAULT '',
  EntryDate   TEXT
);
CREATE INDEX IF NOT EXISTS ixScheduleDate ON tbRadioSchedule (RevenueID, SchedDate);

-- The last result each user sent to the printer, as the free-text result windows build it:
-- the report of the result reads the row of the user who prints it. Kind 'S' Save/Print,
-- 'V' Verify/Print (and the stored-result window's Print).
CREATE TABLE IF NOT EXISTS tbOBULResultPrint (
  UserID        TEXT PRIMARY KEY,
  Kind          TEXT NOT NULL DEFAULT '',
  PrintedOn     TEXT,
  PatientName   TEXT NOT NULL DEFAULT '',
  HospNum       TEXT NOT NULL DEFAULT '',
  Doctor        TEXT NOT NULL DEFAULT '',
  Exam          TEXT NOT NULL DEFAULT '',
  CivilStatus   TEXT NOT NULL DEFAULT '',
  Age           TEXT NOT NULL DEFAULT '',
  Sex           TEXT NOT NULL DEFAULT '',
  IDNum         TEXT NOT NULL DEFAULT '',
  RequestNum    TEXT NOT NULL DEFAULT '',
  RoomID        TEXT NOT NULL DEFAULT '',
  ResultDate    TEXT NOT NULL DEFAULT '',   -- as the window showed it (mm/dd/yyyy)
  Interpretation TEXT NOT NULL DEFAULT '',
  Radiologist   TEXT NOT NULL DEFAULT '',   -- name and title
  Address       TEXT NOT NULL DEFAULT '',
  TelNum        TEXT NOT NULL DEFAULT '',
  FileNum       TEXT NOT NULL DEFAULT '',
  ControlNum    TEXT NOT NULL DEFAULT '',
  CoRadiologist TEXT NOT NULL DEFAULT '',   -- name and title, empty without one
  Remarks       TEXT NOT NULL DEFAULT ''
);

-- Results saved for the wards' automatic printing, one row per request; Printed 'N' until the
-- ward has printed it.
CREATE TABLE IF NOT EXISTS tbRadioCommAutoPrint (
  RequestNum TEXT PRIMARY KEY,
  IDNum      TEXT NOT NULL DEFAULT '',
  HospNum    TEXT NOT NULL DEFAULT '',
  RoomID     TEXT NOT NULL DEFAULT '',
  ExamCode   TEXT NOT NULL DEFAULT '',
  RevenueID  TEXT NOT NULL DEFAULT '',
  UserID     TEXT NOT NULL DEFAULT '',
  Printed    TEXT NOT NULL DEFAULT 'N',
  DateSaved  TEXT
);

-- Film loans: the films of one request lent out (who borrowed them, where they went, when,
-- and who recorded it) and, once they are back, who returned them, when and who recorded
-- that. A request has at most one loan not yet returned.
CREATE TABLE IF NOT EXISTS tbRadioBorrowedFilm (
  LoanID       INTEGER PRIMARY KEY AUTOINCREMENT,
  RevenueID    TEXT NOT NULL,
  RequestNum   INTEGER NOT NULL,
  BorrowedBy   TEXT NOT NULL DEFAULT '',
  Location     TEXT NOT NULL DEFAULT '',
  BorrowedDate TEXT NOT NULL,
  BorrowUserID TEXT NOT NULL DEFAULT '',
  ReturnedBy   TEXT,
  ReturnedDate TEXT,
  ReturnUserID TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS ixBorrowedFilmOpen ON tbRadioBorrowedFilm (RevenueID, RequestNum)
  WHERE ReturnedDate IS NULL;

-- Coded interpretations: ready-made result texts by department and section, by code.
CREATE TABLE IF NOT EXISTS tbOBInterpretation (
  Code           TEXT PRIMARY KEY,
  RevenueID      TEXT NOT NULL DEFAULT '',
  Description    TEXT NOT NULL DEFAULT '',
  SectionID      TEXT NOT NULL DEFAULT '',
  Interpretation TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS ixInterpretationDept ON tbOBInterpretation (RevenueID, SectionID);
CREATE INDEX IF NOT EXISTS ixInterpretationName ON tbOBInterpretation (RevenueID, Description);

-- The film types of the CT scan, X-ray and ultrasound sections.
CREATE TABLE IF NOT EXISTS tbctfilm (
  Code        TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT '',
  Amount      REAL NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tbxrfilm (
  Code        TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT '',
  Amount      REAL NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tbulfilm (
  Code        TEXT PRIMARY KEY,
  Description TEXT NOT NULL DEFAULT '',
  Amount      REAL NOT NULL DEFAULT 0
);

-- The report groups under which a department's examinations are counted in its reports.
CREATE TABLE IF NOT EXISTS tbRadioReportGroup (
  RevenueID       TEXT NOT NULL,
  ReportGroup     TEXT NOT NULL,
  ReportGroupName TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (RevenueID, ReportGroup)
);

-- The period reports: the lines other departments post under the department's requests (fees,
-- supplies) by date, and the cancellations by date.
CREATE INDEX IF NOT EXISTS ixRequestReqDeptDate ON tbOBULRequest (RequestDept, TransDate);
CREATE INDEX IF NOT EXISTS ixCancellationDate ON tbOBULCancellation (CancelDate);
-- The daily film reports: spRadio_InOutDailyRep (films used) and spRadio_InOutDailyRep_Waste
-- (films wasted) put here, for the user who runs them, the requests of one day that used or
-- wasted films; RadioDaily.rpt prints that user's rows. Kind 'U' used, 'W' wasted.
CREATE TABLE IF NOT EXISTS tbRadioDailyFilmRep (
  RowID       INTEGER PRIMARY KEY AUTOINCREMENT,
  UserID      TEXT NOT NULL,
  Kind        TEXT NOT NULL,
  ReportDate  TEXT,
  RequestNum  INTEGER,
  TransDate   TEXT,
  HospNum     TEXT NOT NULL DEFAULT '',
  IDNum       TEXT NOT NULL DEFAULT '',
  PatientName TEXT NOT NULL DEFAULT '',
  RoomID      TEXT NOT NULL DEFAULT '',
  ItemID      TEXT NOT NULL DEFAULT '',
  Examination TEXT NOT NULL DEFAULT '',
  Film1 INTEGER NOT NULL DEFAULT 0, Film2 INTEGER NOT NULL DEFAULT 0, Film3 INTEGER NOT NULL DEFAULT 0,
  Film4 INTEGER NOT NULL DEFAULT 0, Film5 INTEGER NOT NULL DEFAULT 0, Film6 INTEGER NOT NULL DEFAULT 0,
  Film7 INTEGER NOT NULL DEFAULT 0,
  Total       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ixDailyFilmRepUser ON tbRadioDailyFilmRep (UserID);
-- The requests of a day whatever their department (the daily reports read one day's lines).
CREATE INDEX IF NOT EXISTS ixRequestDate ON tbOBULRequest (TransDate);
