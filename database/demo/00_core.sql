-- Hospital identity and department options.
INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1, Address2, Title, ClientName, Telephone)
VALUES ('SAN ISIDRO MEDICAL CENTER', '1200 Rizal Avenue, Dalvoro City', '', 'Department of Radiology - Women''s Care Unit', 'SIMC', '(02) 555-0190');

INSERT INTO RADIOLOGY..tbRadioOptions (RevenueID, IncludeDoctorFee) VALUES ('WC', 1);
UPDATE RADIOLOGY..tbOBULOPD SET CSlip = 1001;

-- Employees. The demo users' password is set from a setting when the demo database is made.
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, UserName, DeptCode, Position) VALUES
  ('1001', 'REYES', 'MARIA', 'SANTOS', 'MSR', 'admin', '00', 'Department Head'),
  ('1002', 'CRUZ', 'ANA', 'LOPEZ', 'ALC', 'clerk', 'WC', 'Clerk'),
  ('1003', 'DELA PAZ', 'JOSEFINA', 'MANALO', 'JMD', 'sonologist', 'WC', 'Sonologist'),
  ('1004', 'VILLANUEVA', 'ROSARIO', 'GARCIA', 'RGV', 'cashier', 'WC', 'Cashier'),
  ('2001', 'BAUTISTA', 'LIZA', 'TAN', 'LTB', NULL, 'NS', 'Nurse');
INSERT INTO PASSWORD..tbPasswordRights (EmployeeID, DeptCode, RightCode) VALUES ('1001', '00', '1');

-- Doctors and the default radiologist.
INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialty) VALUES
  ('D001', 'SANTIAGO', 'ELENA', 'RAMOS', 'M.D., FPOGS', 'OB-GYN Sonology'),
  ('D002', 'MENDOZA', 'CARLOS', 'AQUINO', 'M.D., FPCR', 'Radiology'),
  ('D003', 'GONZALES', 'TERESA', 'LIM', 'M.D.', 'Obstetrics'),
  ('D004', 'FERNANDEZ', 'RICARDO', '', NULL, 'Gynecology'),
  ('D005', 'NAVARRO', 'CECILIA', 'UY', 'M.D., FPOGS', 'Perinatology');
INSERT INTO RADIOLOGY..tbULDefaultRadiologist (Code, LastName, FirstName, MiddleName)
VALUES ('D002', 'MENDOZA', 'CARLOS', 'AQUINO');
INSERT INTO RADIOLOGY..tbMRIDefaultRadiologist (Code, LastName, FirstName, MiddleName)
VALUES ('D002', 'MENDOZA', 'CARLOS', 'AQUINO');

-- Rooms, accounts, addresses.
INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, Station) VALUES
  ('301', 'A', '3F'), ('302', 'B', '3F'), ('401', 'C', '4F'), ('402', 'D', '4F'), ('WARD1', 'E', '2F');
INSERT INTO BUILD_FILE..tbCoAccount (AccountNum, Company) VALUES
  ('A100', 'MABUHAY HEALTH PLAN'), ('A200', 'PHILCARE HMO'), ('A300', 'DALVORO WORKERS COOP');
INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES
  ('1100', 'DALVORO CITY', 'METRO MANILA'), ('1200', 'SAN ROQUE', 'METRO MANILA'), ('4000', 'CALAMBA', 'LAGUNA');

-- Revenue codes: the department, readers' fees and a supply department.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, InvCode, OBActive) VALUES
  ('WC', 'Womens Care Ultrasound', '', '', 'Y'),
  ('SN', 'Readers Fee', '', '', 'Y'),
  ('CS', 'Central Supply', '188', 'CS', 'Y'),
  ('PH', 'Pharmacy', '200', 'PH', 'Y');

-- Examinations of the department with their rates A to H.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WC001', 'WC', 'OB ULTRASOUND (PELVIC)', 'Y', 1200, 1400, 1300, 1250, 1200, 1100, 1500, 1000),
  ('WC002', 'WC', 'FIRST TRIMESTER ULTRASOUND', 'Y', 1500, 1700, 1600, 1550, 1500, 1400, 1800, 1300),
  ('WC003', 'WC', 'BIOPHYSICAL PROFILE', 'Y', 1800, 2000, 1900, 1850, 1800, 1700, 2100, 1600),
  ('WC004', 'WC', 'BPS WITH DOPPLER', 'Y', 2800, 3100, 3000, 2900, 2800, 2600, 3200, 2500),
  ('WC005', 'WC', 'TRANSVAGINAL ULTRASOUND', 'Y', 1600, 1800, 1700, 1650, 1600, 1500, 1900, 1400),
  ('WC006', 'WC', 'GYNECOLOGIC ULTRASOUND', 'N', 1400, 1600, 1500, 1450, 1400, 1300, 1700, 1200),
  ('WC007', 'WC', 'CONGENITAL ANOMALY SCAN', 'Y', 3500, 3900, 3700, 3600, 3500, 3300, 4000, 3200),
  ('WC008', 'WC', 'TWIN PREGNANCY ULTRASOUND', 'Y', 2500, 2800, 2700, 2600, 2500, 2300, 2900, 2200),
  ('SN001', 'SN', 'READERS FEE - ULTRASOUND', 'N', 500, 500, 500, 500, 500, 500, 500, 500);

-- Supplies with their stock locations.
INSERT INTO BUILD_FILE..tbInvLocation (LocationID, Description) VALUES ('188', 'Central Supply'), ('200', 'Pharmacy');
INSERT INTO BUILD_FILE..tbInvItem (ItemID, LocationID, ItemName, SellingPriceIn, OnHand) VALUES
  ('1001', '188', 'ULTRASOUND GEL 250ML', 85, 120),
  ('1002', '188', 'PROBE COVER, STERILE', 35, 400),
  ('1003', '188', 'EXAMINATION GLOVES (PAIR)', 12, 1000),
  ('2001', '200', 'LIDOCAINE JELLY 2%', 145, 60);

-- Patients: admissions and out-patient registrations.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province) VALUES
  ('100001', 'AQUINO', 'LORNA', 'DIAZ', '1992-03-14', 'F', '2', '12 Mabini St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('100002', 'BAUTISTA', 'CARMELA', 'ORTIZ', '1988-11-02', 'F', '2', '45 Luna St.', 'Poblacion', '1200', 'SAN ROQUE', 'METRO MANILA'),
  ('100003', 'CASTILLO', 'JOANNA', 'REYES', '1996-07-21', 'F', '1', '8 Del Pilar St.', 'Bagong Silang', '1100', 'DALVORO CITY', 'METRO MANILA'),
  ('100004', 'DOMINGO', 'PATRICIA', 'SY', '1979-01-30', 'F', '2', '3 Rizal St.', 'Halang', '4000', 'CALAMBA', 'LAGUNA'),
  ('100005', 'ESPIRITU', 'MARIBEL', 'CHUA', '2001-05-09', 'F', '1', '77 Bonifacio St.', 'San Jose', '1100', 'DALVORO CITY', 'METRO MANILA');
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum, AdmDate, RoomID, AttendingDr, AccountNum, BillingDate, OkeyOB, AdmissionTypeID) VALUES
  ('2600101', '100001', '2026-12-09 08:30:00', '301', 'D003', 'A100', NULL, 1, ''),
  ('2600102', '100002', '2026-12-10 14:10:00', 'WARD1', 'D005', '', NULL, 1, 'QV'),
  ('2600103', '100004', '2026-12-11 09:45:00', '402', 'D004', 'A200', NULL, 0, '');
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, AdmDiagnosis) VALUES
  ('2600101', 'G2P1, PREGNANCY UTERINE 32 WEEKS AOG, PRE-ECLAMPSIA'),
  ('2600102', 'G1P0, PREGNANCY UTERINE 36 WEEKS, TWIN GESTATION'),
  ('2600103', 'MYOMA UTERI');
INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, OPDStatus, DoctorID) VALUES
  ('O2600501', '100003', '2026-12-12 08:00:00', '', '', 'D001'),
  ('O2600502', '100005', '2026-12-12 09:30:00', 'A100', '', 'D003');
