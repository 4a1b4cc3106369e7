-- The obstetric family on the result road: the second-and-third-trimester examination with its
-- result format ("13"; the first-trimester examination WC002 has "5"), a pending request of
-- each, and a saved result of each form that reads back on reopening and prints.
-- Requests here are numbered from 41001.

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WC013', 'WC', 'SECOND AND THIRD TRIMESTER ULTRASOUND', 'Y', 1600, 1800, 1700, 1650, 1600, 1500, 1900, 1400);
INSERT OR IGNORE INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES ('WC013', 'U');
INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) VALUES ('WC', 'WC013', '13');

INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, RequestDocID, RoomID, UserID, Status, FormType, FileNum) VALUES
  (41001, '100003', 'O2600501', 'C4101W', 'WC', 'WC013', 'SECOND AND THIRD TRIMESTER ULTRASOUND', 1, 1600,
   '2026-12-12 11:30:00', 'D001', '', '1002', 'P', NULL, ''),
  (41002, '100002', '2600102', 'C4102W', 'WC', 'WC013', 'SECOND AND THIRD TRIMESTER ULTRASOUND', 1, 1600,
   '2026-12-08 09:10:00', 'D005', 'WARD1', '1002', 'R', '13', ''),
  (41003, '100005', 'O2600502', 'C4103W', 'WC', 'WC002', 'FIRST TRIMESTER ULTRASOUND', 1, 1500,
   '2026-11-20 14:00:00', 'D003', '', '1002', 'R', '5', '');

-- The saved results, as the two forms store them (the first result value in R001).
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018, R019,
   R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036, R037, R038,
   R039, R040, R041, R042)
VALUES
  (41002, '100002', '2600102', '13',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC, 30 WEEKS 2 DAYS BY BIOMETRY.' || char(10) || 'NO GROSS FETAL ANOMALY SEEN.',
   'D002', 'CARLOS A. MENDOZA', '', '', '2026-12-08 09:10:00', '1003',
   'OB', 'O', 'WC013', 'D005', '2026-12-08 09:40:00', '2026-12-08', '2026-12-08', '', 'FOLLOW-UP SCAN AT 36 WEEKS.',
   '05/12/2026', '30', '1', 'G2P1', 'CEPHALIC', 'SINGLE', 'PRESENT', 'ANTERIOR', 'II',
   '7.6', '30', '3', '26.1', '30', '1', '5.8', '30', '2', '28.0', '30', '4', '0.5',
   'ADEQUATE', '30', '2', '22%', '1550', '02/14/2027', '76%', '78%', '1.07',
   'NORMAL', 'NORMAL', 'NORMAL', 'CENTRAL', 'NORMAL', 'NORMAL', 'PRESENT', 'INTACT', 'NORMAL', 'FEMALE', '02/16/2027');
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks, VerifyByID, VerifyDate,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018, R019,
   R020, R021, R022, R023, R024, R025)
VALUES
  (41003, '100005', 'O2600502', '5',
   'SINGLE LIVE INTRAUTERINE PREGNANCY OF ABOUT 9 WEEKS 1 DAY AGE OF GESTATION BY CROWN-RUMP LENGTH.',
   'D006', 'MIGUEL C. SALVADOR', '', '', '2026-11-20 14:00:00', '1003',
   'OB', 'O', 'WC002', 'D003', '2026-11-20 14:20:00', '2026-11-20', '2026-11-20', '', 'REPEAT SCAN AT 12 WEEKS.',
   '1001', '2026-11-21',
   '09/17/2026', '9', '2', 'G1P0', 'VARIABLE', 'PRESENT', 'SINGLE', 'POSTERIOR', '0',
   '3.1', '8', '5', '2.4', '9', '1', '0.4', '', '', 'NONE',
   'ADEQUATE', '', '9', '1', '06/23/2027', '06/24/2027');

