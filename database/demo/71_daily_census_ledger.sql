-- The daily reports, the census and the ledger: patients of their own, so that the day
-- 12/12/2026 has films used and wasted (the film, 24-hour and daily reports), a discharged
-- admission that the census leaves out, a room of no station, and an admission whose ledger
-- has examinations of two days, doctors' fees, a supply and a medicine taken back. Their
-- charge slips (C3720W to C3723W) lie below the demo's slip series (50_cashier.sql) and above the
-- period data's.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('710001', 'MORALES', 'LUZVIMINDA', 'REYES', '1990-03-14', 'F', '2', '21 Mabini St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('710002', 'OCAMPO', 'PILAR', 'SISON', '1988-07-02', 'F', '2', '7 Bonifacio St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('710003', 'PASCUAL', 'REGINA', 'TAN', '1996-11-23', 'F', '1', '3 Del Pilar St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('710004', 'QUIAMBAO', 'SOLEDAD', 'UY', '1983-01-30', 'F', '2', '11 Luna St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA');
INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, Station) VALUES ('DR1', 'H', '');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr, AccountNum, OkeyOB) VALUES
  ('2607101', '710001', '2026-12-10 22:40:00', NULL, '502', 'D003', 'A200', 1),
  ('2607102', '710002', '2026-12-12 03:15:00', NULL, 'DR1', 'D005', '', 1),
  ('2607103', '710004', '2026-12-05 10:00:00', '2026-12-09 16:30:00', '501', 'D004', '', 1);
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES
  ('2607101', 'G2P1, PREGNANCY UTERINE 34 WEEKS, PLACENTA PREVIA'),
  ('2607102', 'G1P0, PREGNANCY UTERINE 39 WEEKS, IN ACTIVE LABOR'),
  ('2607103', 'MYOMA UTERI');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, DoctorID, DcrDate) VALUES
  ('O2607101', '710003', '2026-12-12 07:50:00', '', '', 'D004', '2026-12-12 12:00:00');

INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID, RoomID,
   UserID, Status, RequestDept, PatientType, Film1, Film2, Film3, Film5, FilmWaste1, FilmWaste2) VALUES
  (71001, '710001', '2607101', 'C3720W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-11 09:30:00', 'D003', '502',
   '1002', 'R', 'WC', 'I', 1, 0, 0, 0, 0, 0),
  (71002, '710001', '2607101', 'C3721W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-12 08:20:00', 'D003', '502',
   '1002', 'R', 'WC', 'I', 2, 0, 0, 1, 1, 0),
  (71003, '710001', '2607101', 'C3721W', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500, '2026-12-12 08:20:00', 'D003',
   '502', '1002', 'R', 'WC', 'I', 0, 0, 0, 0, 0, 0),
  (71004, '710002', '2607102', 'C3722W', 'WC', 'WC004', 'BPS WITH DOPPLER', 1, 2800, '2026-12-12 10:10:00', 'D005', 'DR1',
   '1002', 'P', 'WC', 'I', 0, 2, 0, 0, 0, 1),
  (71005, '710003', 'O2607101', 'C3723W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-12-12 08:30:00', 'D004',
   'OPD', '1002', 'R', 'WC', 'O', 0, 0, 1, 0, 0, 0),
  (71006, '710003', 'O2607101', 'C3723W', 'CS', '1002', 'PROBE COVER, STERILE', 1, 35, '2026-12-12 08:30:00', 'D004', 'OPD',
   '1002', 'R', 'WC', 'O', 0, 0, 0, 0, 0, 0),
  (71007, '710001', '2607101', 'C3720W', 'SN', 'D001', 'READERS FEE: DR. SANTIAGO, ELENA', 1, 500, '2026-12-11 09:30:00',
   'D003', '502', '1002', 'R', 'WC', 'I', 0, 0, 0, 0, 0, 0);
-- The supply of slip C3723W left the central supply on the stock card; the central supply
-- charged the admission's probe covers on its own issue slip.
INSERT INTO BUILD_FILE..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, RoomID, StockType, Extra)
VALUES ('710003', 'O2607101', '1002', '2026-12-12 08:30:00', 'C3723W', 1, 35, '1002', '188', 'OPD', 'CS', 'O');
UPDATE BUILD_FILE..tbInvItem SET OnHand = OnHand - 1 WHERE ItemID = '1002' AND LocationID = '188';
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID) VALUES
  ('710001', '2607101', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, 'C3720W', '2026-12-11 09:30:00', '1002', 'I', 'WC', 'D003'),
  ('710001', '2607101', 'SN', 'D001', 'READERS FEE: DR. SANTIAGO, ELENA', 1, 500, 'C3720W', '2026-12-11 09:30:00', '1002', 'I', '', 'D001'),
  ('710001', '2607101', 'CS', '1002', 'PROBE COVER, STERILE', 2, 70, 'CS0911', '2026-12-11 09:30:00', '2001', 'I', 'CS', 'D003'),
  ('710001', '2607101', 'PH', 'PH077', 'OXYTOCIN 10 IU AMPULE', 1, 250, 'PH0912', '2026-12-11 11:00:00', '2001', 'I', 'PH', 'D003'),
  ('710001', '2607101', 'PH', 'PH077', 'OXYTOCIN 10 IU AMPULE', -1, -250, 'PH0912', '2026-12-11 14:20:00', '2001', 'I', 'PH', 'D003'),
  ('710001', '2607101', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, 'C3721W', '2026-12-12 08:20:00', '1002', 'I', 'WC', 'D003'),
  ('710001', '2607101', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500, 'C3721W', '2026-12-12 08:20:00', '1002', 'I', '', 'D002'),
  ('710002', '2607102', 'WC', 'WC004', 'BPS WITH DOPPLER', 1, 2800, 'C3722W', '2026-12-12 10:10:00', '1002', 'I', 'WC', 'D005'),
  ('710003', 'O2607101', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, 'C3723W', '2026-12-12 08:30:00', '1002', 'O', 'WC', 'D004');
