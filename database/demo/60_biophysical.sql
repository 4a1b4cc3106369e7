-- The biophysical forms on the result road: an examination of its own for the scoring form
-- with its format, and requests whose examinations carry the formats "B", "10" and "15", so
-- each form opens from the result entry (the pending ones) and from the inquiry (the one with
-- a saved and verified Doppler result). Requests are numbered from 60001.

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WCBPS', 'WC', 'BIOPHYSICAL SCORING', 'Y', 2000, 2300, 2200, 2100, 2000, 1900, 2400, 1800);
INSERT OR IGNORE INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES ('WCBPS', 'U');
INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) VALUES ('WC', 'WCBPS', '10');

INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate,
   RequestDocID, RequestDocName, RoomID, UserID, Status, FormType, FileNum) VALUES
  (60001, '100002', '2600102', 'C980W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-12 11:30:00',
   'D005', '', 'WARD1', '1002', 'P', NULL, ''),
  (60002, '100002', '2600102', 'C981W', 'WC', 'WCBPS', 'BIOPHYSICAL SCORING', 1, 2000, '2026-12-12 11:40:00',
   'D003', '', 'WARD1', '1002', 'P', NULL, ''),
  (60003, '100005', 'O2600502', 'C982W', 'WC', 'WC004', 'BPS WITH DOPPLER', 1, 2800, '2026-12-12 11:50:00',
   '0', 'LUZ MARASIGAN', '', '1002', 'P', NULL, ''),
  (60004, '100004', '2600103', 'C983W', 'WC', 'WC004', 'BPS WITH DOPPLER', 1, 2800, '2026-12-11 15:00:00',
   'D004', '', '402', '1002', 'R', '15', '');

-- The saved Doppler result: boxes 0 to 77 in R001..R078 (the extremities, boxes 39 to 41, empty).
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018, R019, R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036, R037, R038, R039, R040, R041, R042, R043, R044, R045, R046, R047, R048, R049, R050, R051, R052, R053, R054, R055, R056, R057, R058, R059, R060, R061, R062, R063, R064, R065, R066, R067, R068, R069, R070, R071, R072, R073, R074, R075, R076, R077, R078)
VALUES
  (60004, '100004', '2600103', '15',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC, 30 WEEKS BY BIOMETRY.' || char(10) ||
   'BIOPHYSICAL PROFILE SCORE 8/8. NORMAL UTERINE AND UMBILICAL ARTERY DOPPLER INDICES.',
   'D001', 'ELENA R. SANTIAGO', '', '', '2026-12-11 16:10:00', '1003', '1001', '2026-12-11',
   'OB', 'O', 'WC004', 'D004', '2026-12-11 15:20:00', '2026-12-11', '2026-12-11', '',
   'REPEAT DOPPLER STUDY IN TWO WEEKS.',
   '05/20/2026', '29', '3', 'G2P1 (1001)', 'CEPHALIC', 'SINGLE', 'PRESENT, 146 BPM', 'ANTERIOR', 'II', '7.6', '30', '4', '26.1', '30', '1', '5.7', '29', '6', '28.0', '30', '5', '0.6', 'ADEQUATE', '30', '2', '21.8%', '1560', '02/17/2027', '75%', '80%', '1.07', 'NORMAL', 'NORMAL', 'NORMAL', 'CENTRAL', 'NORMAL', 'SEEN', 'PRESENT', 'INTACT', '', '', '', 'SEEN', 'FEMALE', '', '', '', '', '0.52', '0.78', '2.1', 'NORMAL', '0.55', '0.81', '2.2', 'NORMAL', '', '', '', '', '0.62', '0.95', '2.6', 'NORMAL', '0.80', '1.85', '5.0', 'NORMAL', '0.74', '1.60', '3.8', 'NORMAL', '8/8', '2', '2', '2', '2', '02/24/2027');

