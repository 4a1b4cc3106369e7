-- The twin, Doppler and anomaly result forms: the formats of the fetal anomaly scan and of two
-- variants of existing examinations (WC08A of the twin scan, WC01A of the OB scan) beside the
-- twin and congenital anomaly ones, four patients of their own, requests waiting for their
-- results (result entry: pick the request, then its format), and one saved result of each form
-- (result inquiry opens the form of its stored form type), the Doppler result verified.
-- Requests are numbered from 50001.

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WC08A', 'WC', 'FIRST TRIMESTER ULTRASOUND (MULTIPLE GESTATION)', 'Y', 2000, 2300, 2200, 2100, 2000, 1900, 2400, 1800),
  ('WC01A', 'WC', 'OB ULTRASOUND WITH FETO-PLACENTAL DOPPLER', 'Y', 3200, 3600, 3400, 3300, 3200, 3000, 3700, 2900);

INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) VALUES
  ('WC', 'WC08A', '9'),
  ('WC', 'WC01A', '11'),
  ('WC', 'WC011', 'F');

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('500001', 'QUIAMBAO', 'ISABEL', 'MENDOZA', '1994-08-17', 'F', '2', '21 Quezon St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('500002', 'URBANO', 'CLARISSA', 'LEON', '1991-02-23', 'F', '2', '9 Burgos St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('500003', 'VILLAREAL', 'JOCELYN', 'ABAD', '1989-11-30', 'F', '2', '56 Aguinaldo St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('500004', 'YSMAEL', 'KATRINA', 'ONG', '1997-05-04', 'F', '1', '3 Mabini St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, RoomID, AttendingDr, AccountNum, BillingDate, OkeyOB, AdmissionTypeID) VALUES
  ('2605001', '500002', '2026-12-10 07:30:00', '302', 'D005', '', NULL, 1, ''),
  ('2605002', '500003', '2026-12-08 22:15:00', 'WARD1', 'D003', 'A100', NULL, 1, '');
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES
  ('2605001', 'G1P0, PREGNANCY UTERINE 36 WEEKS, TWIN GESTATION, IN PRETERM LABOR'),
  ('2605002', 'G3P2, PREGNANCY UTERINE 31 WEEKS, GESTATIONAL HYPERTENSION');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, DoctorID) VALUES
  ('O2605001', '500001', '2026-12-12 10:00:00', '', '', 'D005'),
  ('O2605002', '500004', '2026-12-11 08:00:00', '', '', 'D001');

-- Waiting for their results.
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, RequestDocID, RoomID, UserID, Status, FormType) VALUES
  (50001, '500002', '2605001', 'C960W', 'WC', 'WC008', 'TWIN PREGNANCY ULTRASOUND', 1, 2500, '2026-12-12 11:00:00', 'D005', '302', '1002', 'P', NULL),
  (50002, '500001', 'O2605001', 'C961W', 'WC', 'WC08A', 'FIRST TRIMESTER ULTRASOUND (MULTIPLE GESTATION)', 1, 2000, '2026-12-12 10:20:00', 'D005', '', '1002', 'P', NULL),
  (50003, '500003', '2605002', 'C962W', 'WC', 'WC01A', 'OB ULTRASOUND WITH FETO-PLACENTAL DOPPLER', 1, 3200, '2026-12-12 13:10:00', 'D003', 'WARD1', '1002', 'P', NULL),
  (50004, '500004', 'O2605002', 'C963W', 'WC', 'WC007', 'CONGENITAL ANOMALY SCAN', 1, 3500, '2026-12-12 09:15:00', 'D001', '', '1002', 'P', NULL),
  (50005, '500003', '2605002', 'C964W', 'WC', 'WC011', 'FETAL ANOMALY SCAN', 1, 3800, '2026-12-12 13:40:00', 'D003', 'WARD1', '1002', 'P', NULL);

-- With their saved results.
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, RequestDocID, RoomID, UserID, Status, FormType) VALUES
  (50011, '500002', '2605001', 'C965W', 'WC', 'WC008', 'TWIN PREGNANCY ULTRASOUND', 1, 2500, '2026-12-10 16:00:00', 'D005', '302', '1002', 'R', '8'),
  (50012, '500001', 'O2605001', 'C966W', 'WC', 'WC08A', 'FIRST TRIMESTER ULTRASOUND (MULTIPLE GESTATION)', 1, 2000, '2026-12-12 10:05:00', 'D005', '', '1002', 'R', '9'),
  (50013, '500003', '2605002', 'C967W', 'WC', 'WC01A', 'OB ULTRASOUND WITH FETO-PLACENTAL DOPPLER', 1, 3200, '2026-12-09 14:00:00', 'D003', 'WARD1', '1002', 'R', '11'),
  (50014, '500004', 'O2605002', 'C968W', 'WC', 'WC007', 'CONGENITAL ANOMALY SCAN', 1, 3500, '2026-12-11 08:45:00', 'D001', '', '1002', 'R', '3'),
  (50015, '500003', '2605002', 'C969W', 'WC', 'WC011', 'FETAL ANOMALY SCAN', 1, 3800, '2026-12-10 09:20:00', 'D003', 'WARD1', '1002', 'R', 'F');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018,
   R019, R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031)
VALUES
  (50011, '500002', '2605001', '8',
   'TWIN LIVE INTRAUTERINE PREGNANCY, DICHORIONIC DIAMNIOTIC, ABOUT 36 WEEKS AGE OF GESTATION BY BIOMETRY. CONCORDANT GROWTH.',
   'D001', 'ELENA R. SANTIAGO', '', '', '2026-12-10 16:40:00', '1003', NULL, NULL, 'OB', 'T', 'WC008', 'D005', '2026-12-10 16:40:00', '2026-12-10', '2026-12-10', '', '',
   '03/20/2026', 'G1P0', '36 wks 2 days', 'CEPHALIC', 'BREECH', 'LIVE', 'LIVE', '142 bpm', '138 bpm',
   'ADEQUATE', 'ADEQUATE', 'II', 'II', 'POSTERIOR', 'FUNDAL', '88 mm', '86 mm', '320 mm', '314 mm', '318 mm',
   '309 mm', '68 mm', '67 mm', '8/8', '8/8', '35 wks 6 days', '35 wks 2 days', '2650 grams', '2480 grams',
   '12/25/2026', '12/28/2026');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018,
   R019, R020, R021)
VALUES
  (50012, '500001', 'O2605001', '9',
   'LIVE TWIN INTRAUTERINE PREGNANCY, DICHORIONIC, ABOUT 10 WEEKS AGE OF GESTATION.',
   'D006', 'MIGUEL C. SALVADOR', '', '', '2026-12-12 10:45:00', '1003', NULL, NULL, 'OB', 'T', 'WC08A', 'D005', '2026-12-12 10:45:00', '2026-12-12', '2026-12-12', '', '',
   '10/01/2026', 'G2P1', '10 wks 3 days', '38 mm', '36 mm', '34 mm', '33 mm', 'PRESENT', 'PRESENT',
   '10 wks 2 days', '10 wks 1 day', '07/06/2027', '07/07/2027', '172 bpm', '168 bpm', 'NONE SEEN',
   'CLOSED, 3.4 CM LONG', 'GRAVID, ANTEVERTED', 'NORMAL IN SIZE WITH A CORPUS LUTEUM', 'NORMAL',
   'NO FREE FLUID IN THE CUL-DE-SAC');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018,
   R019, R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036,
   R037, R038, R039, R040, R041, R042, R043, R044, R045, R046, R047, R048, R049, R050, R051, R052, R053, R054,
   R055, R056, R057, R058, R059, R060, R061, R062, R063, R064, R065, R066, R067, R068, R069, R070, R071, R072,
   R073)
VALUES
  (50013, '500003', '2605002', '11',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC, ABOUT 31 WEEKS AGE OF GESTATION. NORMAL FETO-PLACENTAL DOPPLER VELOCIMETRY.',
   'D002', 'CARLOS A. MENDOZA', '', '', '2026-12-09 14:50:00', '1003', '1001', '2026-12-10', 'OB', 'O', 'WC01A', 'D003', '2026-12-09 14:50:00', '2026-12-09', '2026-12-09', '', 'UTERINE ARTERY INDICES WITHIN NORMAL LIMITS FOR THE AGE OF GESTATION.',
   '05/12/2026', '30', '4', 'G2P1 (1001)', 'CEPHALIC', 'SINGLE', 'PRESENT, 144 BPM', 'ANTERIOR', 'II', '7.9',
   '31', '5', '26.8', '30', '6', '5.9', '31', '0', '28.6', '31', '3', '0.4', 'ADEQUATE (AFI 12.4 CM)', '31',
   '1', '22%', '1620', '02/19/2027', '75%', '79%', '1.07', 'NORMAL', 'NORMAL', '4-CHAMBER VIEW SEEN', 'CENTRAL',
   'BOTH SEEN', 'SEEN', 'PRESENT', 'INTACT', 'BOTH SEEN', 'BOTH SEEN', 'SEEN', 'SEEN', 'FEMALE', '', '', '', '',
   '0.52', '0.78', '2.1', 'NO NOTCH', '0.55', '0.84', '2.2', 'NO NOTCH', '', '', '', '', '0.62', '0.98', '2.6',
   'NORMAL', '0.81', '1.82', '5.3', 'NORMAL', '0.78', '1.90', '4.5', 'NORMAL', '02/16/2027');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018,
   R019, R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036,
   R037, R038, R039, R040, R041, R042, R043, R044, R045, R046, R047, R048, R049, R050, R051, R052, R053, R054,
   R055, R056, R057, R058, R059, R060, R061, R062, R063, R064, R065, R066, R067, R068)
VALUES
  (50014, '500004', 'O2605002', '3',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, BREECH, ABOUT 28 WEEKS AGE OF GESTATION. NO MAJOR STRUCTURAL ANOMALY SEEN.',
   'D001', 'ELENA R. SANTIAGO', '', '', '2026-12-11 09:30:00', '1003', NULL, NULL, 'OB', 'O', 'WC007', 'D001', '2026-12-11 09:30:00', '2026-12-11', '2026-12-11', '', 'FACE PARTLY OBSCURED BY THE FETAL POSITION.',
   '06/02/2026', '27', '6', 'G1P0', 'BREECH', 'SINGLE', 'PRESENT, 150 BPM', 'POSTERIOR', 'I', '7.0', '28', '1',
   '23.9', '28', '3', '5.3', '28', '2', '26.0', '28', '2', '', 'ADEQUATE', '28', '2', '1150', '03/11/2027',
   'INTACT', 'NOT DILATED', 'PRESENT', 'NORMAL', 'NORMAL', '3.1 CM', 'INTACT', '0.5 CM', '5.1 CM', '1.7 CM',
   'BOTH SEEN', 'NORMAL', 'NORMAL', 'INTACT UPPER LIP', 'NORMAL', 'NOT ASSESSED', 'NORMAL PROFILE', '0.3 CM',
   'INTACT', 'NORMAL', 'BOTH SEEN', 'NORMAL 4-CHAMBER VIEW', 'INTACT', 'SEEN, LEFT-SIDED', 'NORMAL',
   '3 VESSELS', 'NORMAL', 'NORMAL', 'NORMAL', 'SEEN', 'BOTH SEEN', 'BOTH SEEN', 'BOTH SEEN', 'OPEN', 'OPEN',
   'BOTH SEEN', 'BOTH SEEN', 'BOTH SEEN', 'NORMAL', 'NORMAL', '03/09/2027');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018,
   R019, R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036,
   R037, R038, R039, R040, R041, R042, R043, R044, R045, R046, R047, R048)
VALUES
  (50015, '500003', '2605002', 'F',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, ABOUT 31 WEEKS AGE OF GESTATION. NO GROSS FETAL ANOMALY SEEN ON THIS SCAN.',
   'D002', 'CARLOS A. MENDOZA', '', '', '2026-12-10 10:10:00', '1003', NULL, NULL, 'RADIO', 'O', 'WC011', 'D003', '2026-12-10 10:10:00', '2026-12-10', '2026-12-10', '', '',
   '05/12/2026', '30 wks 4 days', 'CONSISTENT WITH 31 WEEKS', '7.9 CM', '5.9 CM', '7.8 CM', '8.1 CM', '26.8 CM',
   '3.8 CM', '0.4 CM', '144 BPM', '12.4 CM', 'DONE', 'INTACT, OVAL', '0.3', '3.8 CM', '5.0 CM', '1.6 CM',
   '1.7 CM', '1.7 CM', 'BOTH SEEN', 'NORMAL', 'DONE', 'NORMAL', 'INTACT', 'INTACT', '4-CHAMBER VIEW NORMAL',
   '22.1 CM', '0.82', 'INTACT', 'LEFT-SIDED', 'NORMAL', 'NORMAL', 'SEEN', 'BOTH SEEN', 'BOTH SEEN', 'BOTH SEEN',
   'BOTH SEEN', 'BOTH SEEN', 'BOTH SEEN', 'FIVE EACH HAND', 'FIVE EACH FOOT', 'FEMALE', '3 VESSELS', '31', '1',
   '1620', '+/- 240');

