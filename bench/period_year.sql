-- A year of a busy women's-care unit for the period report benchmark: 24,000 examinations in
-- 2025, made by the database itself (bench_periodreport.cpp runs it on an empty data folder).
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, RateA)
WITH RECURSIVE e(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM e WHERE n < 11)
SELECT printf('WC%03d', n), 'WC',
       CASE n WHEN 1 THEN 'OB ULTRASOUND (PELVIC)' WHEN 2 THEN 'FIRST TRIMESTER ULTRASOUND'
              WHEN 3 THEN 'BIOPHYSICAL PROFILE' WHEN 4 THEN 'BPS WITH DOPPLER' WHEN 5 THEN 'TRANSVAGINAL ULTRASOUND'
              WHEN 6 THEN 'GYNECOLOGIC ULTRASOUND' WHEN 7 THEN 'CONGENITAL ANOMALY SCAN'
              WHEN 8 THEN 'TWIN PREGNANCY ULTRASOUND' WHEN 9 THEN 'FETO-PLACENTAL DOPPLER VELOCIMETRY'
              WHEN 10 THEN 'HYSTEROSONOSALPINGOGRAPHY' ELSE 'FETAL ANOMALY SCAN' END,
       1000 + 300 * n FROM e;
INSERT INTO RADIOLOGY..tbRadioReportGroup (RevenueID, ReportGroup, ReportGroupName) VALUES
  ('WC', '1', 'OBSTETRIC ULTRASOUND'), ('WC', '2', 'GYNECOLOGIC ULTRASOUND'), ('WC', '3', 'DOPPLER STUDIES'),
  ('WC', '4', 'SPECIAL PROCEDURES');
INSERT INTO RADIOLOGY..tbRadioExamBuild (ExamID, Classification, ReportGroup)
SELECT OtherRevenueID, 'A', CASE OtherRevenueID WHEN 'WC005' THEN '2' WHEN 'WC006' THEN '2' WHEN 'WC004' THEN '3'
                                                WHEN 'WC009' THEN '3' WHEN 'WC010' THEN '4' ELSE '1' END
  FROM BUILD_FILE..tbCoOtherRevenue;
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < 45)
SELECT printf('D%03d', n), 'DOCTOR' || char(64 + 1 + n % 26) || printf('%02d', n), 'GIVEN', 'MIDDLE' FROM d;
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName)
WITH RECURSIVE p(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM p WHERE n < 9000)
SELECT printf('8%05d', n), 'PATIENT' || n, 'GIVEN', '' FROM p;
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, AdmissionTypeID)
WITH RECURSIVE p(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM p WHERE n < 9000)
SELECT printf('A%05d', n), printf('8%05d', n), '2025-01-01', CASE WHEN n % 30 = 1 THEN 'QV' ELSE '' END
  FROM p WHERE n % 3 = 1;
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RequestDocName, Status, RequestDept, PatientType, Film1)
WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 23999),
lines AS (SELECT n, 1 + (n * 7919) % 9000 AS k, printf('WC%03d', 1 + (7 * n) % 11) AS ItemID FROM s)
SELECT 100000 + l.n, printf('8%05d', l.k),
       CASE l.k % 3 WHEN 1 THEN printf('A%05d', l.k) WHEN 2 THEN printf('O%05d', l.k) ELSE 'CASH' END,
       CASE WHEN l.k % 3 = 0 THEN printf('OR%06d', l.n) ELSE 'C' || (10000 + l.n) || 'W' END,
       'WC', l.ItemID, e.OtherRevenue, 1, e.RateA,
       datetime('2025-01-01 07:00:00', '+' || (l.n * 365 / 24000) || ' days', '+' || (l.n % 13) || ' hours'),
       CASE WHEN l.n % 25 = 3 THEN '0' ELSE printf('D%03d', 1 + l.n % 40) END,
       CASE WHEN l.n % 25 = 3 THEN 'DR. OUTSIDE ' || (l.n % 30) ELSE '' END,
       CASE WHEN l.n % 100 = 7 THEN 'C' ELSE 'R' END, 'WC',
       CASE l.k % 3 WHEN 1 THEN 'I' ELSE 'O' END, l.n % 3
  FROM lines l JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = l.ItemID;
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   Status, RequestDept, PatientType)
SELECT RequestNum + 100000, HospNum, IDNum, RefNum, 'SN', printf('D%03d', 41 + RequestNum % 5), 'READERS FEE', 1, 500,
       TransDate, RequestDocID, Status, 'WC', PatientType
  FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = 'WC' AND RequestNum % 2 = 0;
INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Result, RadCode, ResultDate, VerifyByID, VerifyDate)
SELECT RequestNum, HospNum, IDNum, 'NORMAL', printf('D%03d', 41 + RequestNum % 5), TransDate,
       CASE WHEN RequestNum % 9 = 0 THEN NULL ELSE '1001' END, TransDate
  FROM RADIOLOGY..tbOBULRequest WHERE RevenueID = 'WC' AND Status = 'R';
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, UserID, CancelDate)
SELECT RequestNum, IDNum, ItemID, Amount, RefNum, PatientType, '1002', datetime(TransDate, '+1 hour')
  FROM RADIOLOGY..tbOBULRequest WHERE Status = 'C';
ANALYZE;
