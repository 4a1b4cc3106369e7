-- Walk-in patients registered earlier (with the counter after the last of them), the nursing
-- stations' waiting requests, the lines of the waiting prepaid request and a second one, and
-- requests of each kind that the request cancellation can take back.

-- Walk-ins W1001 to W1003; the next one gets W1004.
UPDATE PATIENT_DATA..tbLastWalkInNum SET lastopd = 'W1003', transnum = '1003';
INSERT INTO PATIENT_DATA..tbCashPatient
  (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex,
   RegisteredDate) VALUES
  ('W1001', 'NAVARRO', 'LIZA', 'PEREZ', '21 MABINI ST.', 'SAN JOSE', '1100', '1995-08-17', '2', '31', 'F',
   '2026-12-01 09:00:00'),
  ('W1002', 'OCAMPO', 'GRACE', 'SANTOS', '4 LUNA ST.', 'POBLACION', '1200', '2003-02-25', '1', '23', 'F',
   '2026-12-05 10:15:00'),
  ('W1003', 'PASCUAL', 'RUBY', 'LIM', '', 'HALANG', '4000', NULL, '', '', 'F', '2026-12-10 14:30:00');
INSERT INTO PATIENT_DATA..tbMaster
  (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('W1001', 'NAVARRO', 'LIZA', 'PEREZ', '1995-08-17', 'F', '2', '21 MABINI ST.', 'SAN JOSE', '1100', 'DALVORO CITY',
   'METRO MANILA'),
  ('W1002', 'OCAMPO', 'GRACE', 'SANTOS', '2003-02-25', 'F', '1', '4 LUNA ST.', 'POBLACION', '1200', 'SAN ROQUE',
   'METRO MANILA'),
  ('W1003', 'PASCUAL', 'RUBY', 'LIM', NULL, 'F', '', '', 'HALANG', '4000', 'CALAMBA', 'LAGUNA');

-- The nursing stations' requests: the 5th-floor station's request for an admission (one
-- line, sent earlier), and an out-patient clinic's request of two lines.
UPDATE RADIOLOGY..tbOBNurseRequest SET RequestNum = 'NR1001', DoctorID = 'D001'
 WHERE IDNum = '2600104' AND ItemID = 'WC003' AND Status = 'P';
INSERT INTO RADIOLOGY..tbOBNurseRequest
  (HospNum, IDNum, RevenueID, ItemID, Description, Price, Quantity, Amount, NurseID, Remarks, RequestDate, Status,
   RequestNum, DoctorID) VALUES
  ('100003', 'O2600501', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1600, 1, 1600, '2001',
   'SPOTTING SINCE YESTERDAY; PLEASE ACCOMMODATE', '2026-12-12 08:20:00', 'P', 'NR1002', 'D001'),
  ('100003', 'O2600501', 'CS', '1002', 'PROBE COVER, STERILE', 35, 1, 35, '2001',
   'SPOTTING SINCE YESTERDAY; PLEASE ACCOMMODATE', '2026-12-12 08:20:00', 'P', 'NR1002', 'D001');

-- The prepaid package request waiting for recognition carries its slip's lines; a second
-- package request of an admission.
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, RequestDept, PatientType) VALUES
  (26001, '100005', 'O2600502', 'C998W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-12 09:40:00',
   'D003', 'OPD', '1002', 'P', 'WC', 'O'),
  (26002, '100005', 'O2600502', 'C998W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-12 09:40:00',
   'D003', 'OPD', '1002', 'P', 'WC', 'O'),
  (26003, '100009', '2600106', 'C997W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-12 09:55:00',
   'D005', '401', '1002', 'P', 'WC', 'I');
INSERT INTO RADIOLOGY..tbRadioPrepaidRequest (RefNum, RevenueID, HospNum, IDNum, PackageName, RequestDocID, TransDate)
VALUES ('C997W', 'WC', '100009', '2600106', 'EXECUTIVE CHECK-UP PACKAGE', 'D005', '2026-12-12 09:55:00');

-- A request paid at the cashier under an official receipt (cancelled through the cash
-- procedure), beside the demo's charged admissions and registrations.
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, RequestDept, PatientType) VALUES
  (26004, 'W1001', 'CASH', 'OR104530', 'WC', 'WC002', 'FIRST TRIMESTER ULTRASOUND', 1, 1500, '2026-12-12 09:10:00',
   'D003', 'OPD', '1004', 'P', 'WC', 'O');

