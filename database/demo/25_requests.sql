-- Request entry: company classes, telephone numbers, more admissions and out-patient
-- registrations (a closed bill, a personal account, a revoked and a closed registration, an
-- admission on cash basis by a null flag), requests already saved under earlier charge slips,
-- a nursing station's waiting request and a paid assessment.
UPDATE PATIENT_DATA..tbMaster SET CompanyClassID = 'P' WHERE HospNum IN ('100005', '100006');

UPDATE PATIENT_DATA..tbMaster SET TelNum = '0917-555-0101' WHERE HospNum = '100001';
UPDATE PATIENT_DATA..tbMaster SET TelNum = '0918-555-0102' WHERE HospNum = '100002';
UPDATE PATIENT_DATA..tbMaster SET TelNum = '(02) 555-0103' WHERE HospNum = '100003';

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province, TelNum) VALUES
  ('100007', 'GARCIA', 'ROSALIE', 'PINEDA', '1994-02-11', 'F', '2', '9 Aguinaldo St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA', '0919-555-0107'),
  ('100008', 'HERNANDEZ', 'MILAGROS', 'CRUZ', '1985-10-05', 'F', '3', '14 Quezon Ave.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA', ''),
  ('100009', 'IGNACIO', 'THERESA', 'BAUTISTA', '1991-06-28', 'F', '2', '5 Jacinto St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA', ''),
  ('100010', 'JAVIER', 'ANGELICA', 'TORRES', '1999-12-01', 'F', '1', '30 Burgos St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA', ''),
  ('100011', 'LAUREL', 'CRISTINA', 'VELASCO', '1987-04-19', 'F', '2', '2 Luna St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA', ''),
  ('100012', 'MERCADO', 'DIANA', 'ROXAS', '1993-09-09', 'F', '', '18 Rizal St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA', '');

INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, RoomID, AttendingDr, AccountNum, BillingDate, OkeyOB, AdmissionTypeID) VALUES
  ('2600104', '100007', '2026-12-11 16:20:00', '501', 'D001', 'A300', NULL, 1, ''),
  ('2600105', '100008', '2026-12-12 06:05:00', '302', 'D003', '', NULL, NULL, ''),
  ('2600106', '100009', '2026-12-08 11:00:00', '401', 'D005', 'A100', getdate(), 1, '');
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES
  ('2600104', 'G3P2, PREGNANCY UTERINE 28 WEEKS, GESTATIONAL DIABETES'),
  ('2600105', 'OVARIAN NEW GROWTH, RIGHT'),
  ('2600106', 'G2P1, PREGNANCY UTERINE 38 WEEKS, FOR CS');

INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, BillingDate, OPDStatus, DoctorID, DcrDate) VALUES
  ('O2600401', '100003', '2026-11-20 09:10:00', '', NULL, '', 'D001', '2026-11-20 15:00:00'),
  ('O2600504', '100010', '2026-12-12 07:40:00', '', getdate(), '', 'D003', NULL),
  ('O2600505', '100011', '2026-12-12 08:15:00', '100011', NULL, '', 'D001', NULL),
  ('O2600506', '100012', '2026-12-12 08:50:00', '', NULL, 'R', 'D005', NULL);

-- Requests saved earlier, their results read and verified: an admission's examination with
-- its reader's fee, and an examination with a supply under a closed out-patient registration.
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, FormType, RequestDocName, RequestDept, PatientType) VALUES
  (901, '100007', '2600104', 'C990W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1100, '2026-12-11 17:05:00', 'D001',
   '501', '1002', 'R', 'X', 'SANTIAGO, ELENA', 'WC', 'I'),
  (902, '100007', '2600104', 'C990W', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500, '2026-12-11 17:05:00',
   'D001', '501', '1002', 'R', NULL, '', 'WC', 'I'),
  (903, '100003', 'O2600401', 'C991W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-11-20 09:40:00', 'D001',
   'OPD', '1002', 'R', 'X', 'DR. SANTIAGO,ELENA RAMOS', 'WC', 'O'),
  (904, '100003', 'O2600401', 'C991W', 'CS', '1002', 'PROBE COVER, STERILE', 1, 35, '2026-11-20 09:40:00', 'D001', 'OPD',
   '1002', 'R', NULL, '', 'WC', 'O');
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, UserID, VerifyByID, VerifyDate) VALUES
  (901, '100007', '2600104', 'X', 'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC, ABOUT 28 WEEKS AGE OF GESTATION.',
   'D002', '2026-12-11 17:40:00', '1003', '1003', '2026-12-11 18:00:00'),
  (903, '100003', 'O2600401', 'X', 'NORMAL SIZED UTERUS. BOTH OVARIES ARE UNREMARKABLE.', 'D002',
   '2026-11-20 10:30:00', '1003', '1003', '2026-11-20 11:00:00');
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID) VALUES
  ('100007', '2600104', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1100, 'C990W', '2026-12-11 17:05:00', '1002', 'I', 'WC', 'D001'),
  ('100007', '2600104', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500, 'C990W', '2026-12-11 17:05:00', '1002', 'I', '', 'D002'),
  ('100003', 'O2600401', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, 'C991W', '2026-11-20 09:40:00', '1002', 'O', 'WC', 'D001');
-- The supply of slip C991W left the central supply on the stock card.
INSERT INTO BUILD_FILE..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, RoomID, StockType, Extra)
VALUES ('100003', 'O2600401', '1002', '2026-11-20 09:40:00', 'C991W', 1, 35, '1002', '188', 'OPD', 'CS', 'O');
UPDATE BUILD_FILE..tbInvItem SET OnHand = OnHand - 1 WHERE ItemID = '1002' AND LocationID = '188';
-- A nursing station's waiting request for an admission.
INSERT INTO RADIOLOGY..tbOBNurseRequest (HospNum, IDNum, RevenueID, ItemID, Description, Price, Quantity, Amount, NurseID, Remarks, RequestDate, Status) VALUES
  ('100007', '2600104', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1800, 1, 1800, '2001', 'PLEASE DO TODAY', '2026-12-12 07:30:00', 'P');

-- An assessment paid at the cashier under an official receipt, not yet requested.
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber) VALUES
  ('WC41', 'ESPIRITU, MARIBEL CHUA', '2026-12-12 09:35:00', 'WC', 'WC002', 1, 1500, '1002', 'O2600502', '100005', 'D003', 'DR. GONZALES,TERESA LIM', 'WC', 'OR104522');
