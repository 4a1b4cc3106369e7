-- The result road: the result formats offered at result entry, the formats of the
-- examinations, a radiologist beside the default one, and requests with saved results,
-- one verified, the others waiting for verification, one without a stored form type.
-- The requests here all have their results, so none of them counts as pending.

INSERT INTO RADIOLOGY..tbRadioResultFormat (FormType, Description, [Format]) VALUES
  ('O',  'OBSTETRIC ULTRASOUND', 1),
  ('P',  'OBSTETRIC ULTRASOUND WITH DOPPLER', 2),
  ('5',  'FIRST TRIMESTER ULTRASOUND', 3),
  ('13', 'SECOND AND THIRD TRIMESTER ULTRASOUND', 4),
  ('8',  'TWIN PREGNANCY', 5),
  ('9',  'FIRST TRIMESTER TWINS', 6),
  ('11', 'FETO-PLACENTAL DOPPLER VELOCIMETRY', 7),
  ('3',  'CONGENITAL ANOMALY SCAN', 8),
  ('F',  'FETAL ANOMALIES', 9),
  ('B',  'BIOPHYSICAL PROFILE', 10),
  ('10', 'BIOPHYSICAL SCORING', 11),
  ('15', 'BIOPHYSICAL SCORING WITH DOPPLER', 12),
  ('6',  'GYNECOLOGIC ULTRASOUND', 13),
  ('16', 'GYNECOLOGIC ULTRASOUND WITH COLOR FLOW', 14),
  ('7',  'HYSTEROSONOSALPINGOGRAPHY (HSSG)', 15),
  ('T',  'TRANSVAGINAL ULTRASOUND', 16),
  ('1',  'FREE TEXT RESULT', 17);

INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) VALUES
  ('WC', 'WC001', 'O'),
  ('WC', 'WC002', '5'),
  ('WC', 'WC003', 'B'),
  ('WC', 'WC004', '15'),
  ('WC', 'WC005', 'T'),
  ('WC', 'WC006', '6'),
  ('WC', 'WC007', '3'),
  ('WC', 'WC008', '8');

INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialty) VALUES
  ('D006', 'SALVADOR', 'MIGUEL', 'CRUZ', 'M.D., FPCR', 'Radiology');

-- Requests of the result road, numbered from 35001.
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, RequestDocID, RoomID, UserID, Status, FormType, Film1, Film3) VALUES
  (35001, '100001', '2600101', 'C950W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-09 10:15:00', 'D003', '301', '1002', 'R', 'O', 2, 0),
  (35002, '100002', '2600102', 'C951W', 'WC', 'WC008', 'TWIN PREGNANCY ULTRASOUND', 1, 2500, '2026-12-10 15:00:00', 'D005', 'WARD1', '1002', 'R', '8', 1, 1),
  (35003, '100003', 'O2600501', 'C952W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-12-12 08:40:00', 'D001', '', '1002', 'R', NULL, 1, 0),
  (35004, '100004', '2600103', 'C953W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', 1, 1400, '2026-12-11 10:30:00', 'D004', '402', '1002', 'R', '6', 1, 0),
  (35005, '100005', 'O2600502', 'C954W', 'WC', 'WC002', 'FIRST TRIMESTER ULTRASOUND', 1, 1500, '2026-12-12 09:50:00', 'D003', '', '1002', 'R', '5', 1, 0),
  (35006, '100001', '2600101', 'C955W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-11 13:20:00', 'D003', '301', '1002', 'R', 'B', 1, 0);

INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, FormType, Result, RadCode, ResultDate, UserID, VerifyByID, VerifyDate) VALUES
  (35001, '100001', '2600101', 'O',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC,' || char(10) || 'APPROXIMATELY 32 WEEKS AGE OF GESTATION BY BIOMETRY.' || char(10) || 'ADEQUATE AMNIOTIC FLUID.',
   'D002', '2026-12-09 11:05:00', '1003', '1001', '2026-12-09'),
  (35002, '100002', '2600102', '8',
   'TWIN LIVE INTRAUTERINE PREGNANCY, DICHORIONIC DIAMNIOTIC,' || char(10) || 'BOTH CEPHALIC, CONCORDANT GROWTH.',
   'D006', '2026-12-10 16:10:00', '1003', NULL, NULL),
  (35003, '100003', 'O2600501', NULL,
   'NORMAL SIZED ANTEVERTED UTERUS.' || char(10) || 'THIN ENDOMETRIUM. BOTH OVARIES UNREMARKABLE.',
   'D002', '2026-12-12 09:20:00', '1003', NULL, NULL),
  (35004, '100004', '2600103', '6',
   'ENLARGED MYOMATOUS UTERUS WITH AN INTRAMURAL MYOMA' || char(10) || 'MEASURING 4.2 X 3.8 CM AT THE FUNDUS.',
   'D006', '2026-12-11 11:45:00', '1003', NULL, NULL),
  (35005, '100005', 'O2600502', '5',
   'SINGLE LIVE INTRAUTERINE PREGNANCY OF ABOUT 9 WEEKS AGE OF GESTATION' || char(10) || 'BY CROWN-RUMP LENGTH.',
   'D006', '2026-12-12 10:30:00', '1003', NULL, NULL),
  (35006, '100001', '2600101', 'B',
   'BIOPHYSICAL PROFILE SCORE 8/8.',
   'D002', '2026-12-11 14:00:00', '1003', NULL, NULL);

