-- Five months of the unit's work for the period reports, 1 July to 5 December 2026: 620
-- examinations of 24 patients (admissions, out-patients charged to their registrations and
-- out-patients who paid at the cashier under an official receipt), sent by the hospital's
-- doctors and, now and then, by a doctor from outside, each read and verified by one of the
-- sonologists; a reader's fee with every other examination, the thermal prints used, the
-- charges posted to the accounts, and one examination in 37 cancelled. Two admissions are
-- sponsored (admission type "QV"). Every admission and registration is closed, every result
-- verified, and the slips (C3100W on) lie below the series, so nothing here waits for work.

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('700001', 'OCAMPO', 'ADELAIDA', 'RIVERA', '1990-04-11', 'F', '2', '4 Sampaguita St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700002', 'PANGANIBAN', 'BEATRIZ', 'LOPEZ', '1986-09-23', 'F', '2', '11 Ilang-Ilang St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700003', 'QUIAMBAO', 'CORAZON', 'DELA ROSA', '1995-01-30', 'F', '1', '27 Kamagong St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700004', 'RAMIREZ', 'DOLORES', 'SISON', '1983-06-05', 'F', '2', '9 Narra St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700005', 'SALAZAR', 'ESTRELLA', 'MANALO', '1998-12-14', 'F', '2', '18 Molave St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700006', 'TOLENTINO', 'FELICIDAD', 'YAP', '1979-03-02', 'F', '3', '3 Acacia St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700007', 'UMALI', 'GLORIA', 'CABRERA', '1992-08-19', 'F', '2', '40 Mabolo St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700008', 'VALDEZ', 'HERMINIA', 'PASCUA', '1988-10-27', 'F', '2', '6 Yakal St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700009', 'YULO', 'IMELDA', 'FAJARDO', '2000-02-08', 'F', '1', '15 Dao St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700010', 'ZAMORA', 'JOSEFA', 'BELTRAN', '1985-05-17', 'F', '2', '22 Banaba St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700011', 'ABELLA', 'KATRINA', 'SORIANO', '1997-07-03', 'F', '2', '31 Tindalo St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700012', 'BALTAZAR', 'LEONORA', 'VILLAR', '1981-11-29', 'F', '4', '8 Lauan St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700013', 'CORPUZ', 'MARICAR', 'ABAD', '1993-03-21', 'F', '2', '12 Apitong St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700014', 'DIZON', 'NORMA', 'GALANG', '1989-01-09', 'F', '2', '50 Tanguile St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700015', 'ESTRADA', 'OFELIA', 'LACSON', '1996-06-25', 'F', '1', '2 Bayabas St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700016', 'FAUSTINO', 'PERLA', 'MEDINA', '1984-09-13', 'F', '2', '19 Santol St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700017', 'GATCHALIAN', 'QUEENIE', 'RAMOS', '1999-04-04', 'F', '1', '7 Atis St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700018', 'HIZON', 'ROWENA', 'TAN', '1987-12-01', 'F', '2', '33 Chico St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700019', 'ILAGAN', 'SOLEDAD', 'VERGARA', '1991-08-08', 'F', '2', '5 Duhat St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700020', 'JIMENEZ', 'TERESITA', 'ONG', '1982-02-16', 'F', '3', '28 Kasoy St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700021', 'LAZARO', 'URSULA', 'PADILLA', '1994-10-10', 'F', '2', '16 Lanzones St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('700022', 'MACARAEG', 'VIOLETA', 'QUIZON', '1980-05-31', 'F', '2', '1 Mangga St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('700023', 'NEPOMUCENO', 'WILMA', 'REGALADO', '1997-01-18', 'F', '1', '44 Niyog St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('700024', 'ORTEGA', 'XENIA', 'SALVADOR', '1988-07-07', 'F', '2', '10 Papaya St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA');

-- Patient k (1 to 24): k mod 3 = 1 is admitted (2607k), the others hold an out-patient
-- registration (O2607k); those with k mod 3 = 0 pay at the cashier. All were closed by 6 December.
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr, AccountNum, BillingDate, OkeyOB, AdmissionTypeID)
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 24)
SELECT printf('2607%03d', n), printf('7000%02d', n), '2026-06-30 08:00:00', '2026-12-06 10:00:00',
       CASE n % 4 WHEN 0 THEN '301' WHEN 1 THEN '302' WHEN 2 THEN '401' ELSE 'WARD1' END,
       printf('D%03d', 1 + n % 5), CASE WHEN n % 2 = 0 THEN 'A100' ELSE '' END, '2026-12-06 09:00:00', 1,
       CASE WHEN n IN (4, 13) THEN 'QV' ELSE '' END
  FROM k WHERE n % 3 = 1;
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, BillingDate, OPDStatus, DoctorID, DcrDate)
WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 24)
SELECT printf('O2607%03d', n), printf('7000%02d', n), '2026-06-30 08:00:00', '', '2026-12-06 09:00:00', '',
       printf('D%03d', 1 + n % 5), '2026-12-06 10:00:00'
  FROM k WHERE n % 3 <> 1;

-- The examinations, spread evenly over the 158 days: request n (0 to 619) of patient
-- 1 + n mod 24, examination 1 + 7n mod 11 at its rate A, from 8 in the morning on.
CREATE TEMP TABLE PeriodDemo AS
WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < 619),
lines AS (
  SELECT n, 1 + n % 24 AS k, printf('WC%03d', 1 + (7 * n) % 11) AS ItemID,
         datetime('2026-07-01 08:00:00', '+' || (n * 158 / 620) || ' days', '+' || (n % 9) || ' hours',
                  '+' || ((n * 13) % 60) || ' minutes') AS TransDate
    FROM s)
SELECT 10001 + l.n AS RequestNum, l.n, printf('7000%02d', l.k) AS HospNum,
       CASE WHEN l.k % 3 = 1 THEN printf('2607%03d', l.k) ELSE printf('O2607%03d', l.k) END AS IDNum,
       CASE WHEN l.k % 3 = 1 THEN 'I' ELSE 'O' END AS PatientType,
       CASE WHEN l.k % 3 = 0 THEN printf('OR3%05d', l.n) ELSE 'C' || (3100 + l.n) || 'W' END AS RefNum,
       l.ItemID, e.OtherRevenue AS Description, e.RateA AS Amount, l.TransDate,
       CASE WHEN l.n % 13 = 6 THEN '0' ELSE printf('D%03d', 1 + l.n % 5) END AS RequestDocID,
       CASE WHEN l.n % 13 = 6 THEN 'DR. LUZ MARASIGAN' ELSE '' END AS RequestDocName,
       CASE l.k % 4 WHEN 0 THEN '301' WHEN 1 THEN '302' WHEN 2 THEN '401' ELSE 'WARD1' END AS RoomID,
       CASE WHEN l.n % 37 = 5 THEN 'C' ELSE 'R' END AS Status,
       CASE l.n % 3 WHEN 0 THEN 'D001' WHEN 1 THEN 'D002' ELSE 'D005' END AS Reader,
       l.n % 3 AS Film1
  FROM lines l JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = l.ItemID;

INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RequestDocName, RoomID, UserID, Status, FormType, Film1, RequestDept, PatientType)
SELECT RequestNum, HospNum, IDNum, RefNum, 'WC', ItemID, Description, 1, Amount, TransDate, RequestDocID,
       RequestDocName, CASE WHEN PatientType = 'I' THEN RoomID ELSE 'OPD' END, '1002', Status,
       CASE WHEN Status = 'R' THEN 'X' END, Film1, 'WC', PatientType
  FROM temp.PeriodDemo;
-- A reader's fee with every other examination, under the same reference.
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, RequestDept, PatientType)
SELECT RequestNum + 1000, p.HospNum, p.IDNum, p.RefNum, 'SN', p.Reader,
       'READERS FEE: DR. ' || d.LastName || ', ' || d.FirstName, 1, 500, p.TransDate, p.RequestDocID,
       CASE WHEN p.PatientType = 'I' THEN p.RoomID ELSE 'OPD' END, '1002', p.Status, 'WC', p.PatientType
  FROM temp.PeriodDemo p JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.Reader
 WHERE p.n % 2 = 0;

-- What the charged lines posted to the accounts (a line paid at the cashier posts nothing).
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID)
SELECT r.HospNum, r.IDNum, r.RevenueID, r.ItemID, r.Description, 1, r.Amount, r.RefNum, r.TransDate, '1002',
       r.PatientType, CASE WHEN r.RevenueID = 'WC' THEN 'WC' ELSE '' END,
       CASE WHEN r.RevenueID = 'SN' THEN r.ItemID ELSE r.RequestDocID END
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum BETWEEN 10001 AND 11620 AND substr(r.RefNum, 1, 2) <> 'OR';

-- The cancelled lines' charges were taken back with them, two hours after the request.
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID)
SELECT r.HospNum, r.IDNum, r.RevenueID, r.ItemID, r.Description, -1, -r.Amount, r.RefNum, datetime(r.TransDate, '+2 hours'),
       '1002', r.PatientType, CASE WHEN r.RevenueID = 'WC' THEN 'WC' ELSE '' END,
       CASE WHEN r.RevenueID = 'SN' THEN r.ItemID ELSE r.RequestDocID END
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum BETWEEN 10001 AND 11620 AND r.Status = 'C' AND substr(r.RefNum, 1, 2) <> 'OR';

-- The results, each read on the day and verified by the department head.
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, UserID, VerifyByID, VerifyDate, ExamCode,
   DoctorID, TransDate, Examination, DateSaved, DateUpdated)
SELECT p.RequestNum, p.HospNum, p.IDNum, 'X',
       CASE WHEN p.ItemID IN ('WC005', 'WC006', 'WC010') THEN 'NORMAL SIZED UTERUS. BOTH OVARIES ARE UNREMARKABLE.'
            ELSE 'SINGLE LIVE INTRAUTERINE PREGNANCY. ADEQUATE AMNIOTIC FLUID.' END,
       p.Reader, datetime(p.TransDate, '+1 hour'), '1003', '1001', datetime(p.TransDate, '+3 hours'), p.ItemID,
       p.RequestDocID, date(p.TransDate), p.Description, date(p.TransDate), date(p.TransDate)
  FROM temp.PeriodDemo p
 WHERE p.Status = 'R';

-- The cancelled examinations (and their fees) were taken back two hours after the request.
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, r.IDNum, r.ItemID, r.Amount, r.RefNum,
       CASE WHEN substr(r.RefNum, 1, 2) = 'OR' THEN 'C' ELSE r.PatientType END, '', '1002', datetime(r.TransDate, '+2 hours')
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum BETWEEN 10001 AND 11620 AND r.Status = 'C';

DROP TABLE temp.PeriodDemo;
