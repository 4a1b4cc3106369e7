-- The department's master files and film loans: sections, report groups, the examinations'
-- classification and report group, coded interpretations, film types, a few more file
-- numbers issued, and film loans (one still out, one back).

INSERT INTO BUILD_FILE..tbCoSection (SectionID, SectionName, RevenueID) VALUES
  ('U', 'ULTRASOUND', 'WC'),
  ('H', 'MAMMOGRAPHY', 'XM'),
  ('X', 'GENERAL RADIOGRAPHY', 'XR'),
  ('C', 'CT SCAN', 'CT');

INSERT INTO RADIOLOGY..tbRadioReportGroup (RevenueID, ReportGroup, ReportGroupName) VALUES
  ('WC', '1', 'OBSTETRIC ULTRASOUND'),
  ('WC', '2', 'GYNECOLOGIC ULTRASOUND'),
  ('WC', '3', 'DOPPLER STUDIES'),
  ('WC', '4', 'SPECIAL PROCEDURES');

INSERT OR IGNORE INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES
  ('WC009', 'U'), ('WC010', 'U'), ('WC011', 'U');
INSERT INTO RADIOLOGY..tbRadioExamBuild (ExamID, Classification, ReportGroup)
SELECT OtherRevenueID, 'A',
       CASE OtherRevenueID WHEN 'WC005' THEN '2' WHEN 'WC006' THEN '2' WHEN 'WC004' THEN '3' WHEN 'WC009' THEN '3'
                           WHEN 'WC010' THEN '4' ELSE '1' END
  FROM BUILD_FILE..tbCoOtherRevenue WHERE RevenueID = 'WC';

INSERT INTO RADIOLOGY..tbOBInterpretation (Code, RevenueID, Description, SectionID, Interpretation) VALUES
  ('WC0001', 'WC', 'NORMAL PELVIC ULTRASOUND', 'U',
   'NORMAL SIZED ANTEVERTED UTERUS WITH HOMOGENEOUS MYOMETRIUM.' || char(10) ||
   'THE ENDOMETRIUM IS THIN. BOTH OVARIES ARE UNREMARKABLE.' || char(10) || 'NO ADNEXAL MASS. NO FREE FLUID.'),
  ('WC0002', 'WC', 'SINGLE LIVE INTRAUTERINE PREGNANCY', 'U',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC PRESENTATION.' || char(10) ||
   'ADEQUATE AMNIOTIC FLUID. PLACENTA ANTERIOR, GRADE I.'),
  ('WC0003', 'WC', 'MYOMA UTERI', 'U',
   'ENLARGED UTERUS WITH AN INTRAMURAL MYOMA.' || char(10) || 'BOTH OVARIES ARE UNREMARKABLE.'),
  ('WC0004', 'WC', 'POLYCYSTIC OVARIES', 'U',
   'BOTH OVARIES ARE ENLARGED WITH MULTIPLE PERIPHERAL FOLLICLES (`STRING OF PEARLS`).');

INSERT INTO RADIOLOGY..tbulfilm (Code, Description, Amount) VALUES
  ('TP01', 'THERMAL PRINT PAPER (SMALL)', 25),
  ('TP02', 'THERMAL PRINT PAPER (LARGE)', 40),
  ('CD01', 'CD COPY OF IMAGES', 150);
INSERT INTO RADIOLOGY..tbxrfilm (Code, Description, Amount) VALUES
  ('810', 'FILM 8X10', 60), ('1012', 'FILM 10X12', 75), ('1417', 'FILM 14X17', 110);

INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate) VALUES
  ('WC', '100004', 'OB-0002', 'DOMINGO', 'PATRICIA', 'SY', 1, '2026-12-11 12:00:00'),
  ('WC', '100005', 'OB-0003', 'ESPIRITU', 'MARIBEL', 'CHUA', 1, '2026-12-12 10:35:00');

-- The films of the twin pregnancy scan are out with the attending perinatologist; those of
-- the first obstetric scan were borrowed and came back.
INSERT INTO RADIOLOGY..tbRadioBorrowedFilm
  (RevenueID, RequestNum, BorrowedBy, Location, BorrowedDate, BorrowUserID, ReturnedBy, ReturnedDate, ReturnUserID) VALUES
  ('WC', 35002, 'NAVARRO, CECILIA UY', 'PERINATOLOGY CLINIC', '2026-12-11 09:30:00', '1002', NULL, NULL, NULL),
  ('WC', 35001, 'GONZALES, TERESA LIM', 'OB WARD, 3F', '2026-12-10 08:15:00', '1002',
   'CRUZ, ANA LOPEZ', '2026-12-10 16:40:00', '1002');
