-- The gynecologic forms on the result road: examinations of their own for the colour-flow
-- and the hysterosonosalpingography forms with their formats, and requests whose
-- examinations carry the formats "T", "6", "16" and "7", so each form opens from the result
-- entry (the pending ones) and from the inquiry (the saved and verified colour-flow result,
-- with its finding boxes). Requests are numbered from 70001.

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('WC071', 'WC', 'GYNECOLOGIC ULTRASOUND WITH COLOR FLOW', 'Y', 2200, 2500, 2400, 2300, 2200, 2000, 2600, 1900),
  ('WC072', 'WC', 'HYSTEROSONOSALPINGOGRAPHY (HSSG)', 'Y', 3500, 3900, 3700, 3600, 3500, 3300, 4000, 3200);
INSERT OR IGNORE INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES ('WC071', 'U'), ('WC072', 'U');
INSERT INTO RADIOLOGY..tbRadioExamFormFormats (DepartmentID, ExamID, FormType) VALUES
  ('WC', 'WC071', '16'),
  ('WC', 'WC072', '7');

INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate,
   RequestDocID, RequestDocName, RoomID, UserID, Status, FormType, FileNum) VALUES
  (70001, '100003', 'O2600501', 'C970W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-12-12 13:10:00',
   'D001', '', '', '1002', 'P', NULL, ''),
  (70002, '100004', '2600103', 'C971W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', 1, 1400, '2026-12-12 13:20:00',
   'D004', '', '402', '1002', 'P', NULL, ''),
  (70003, '100005', 'O2600502', 'C972W', 'WC', 'WC071', 'GYNECOLOGIC ULTRASOUND WITH COLOR FLOW', 1, 2200,
   '2026-12-12 13:30:00', '0', 'LUZ MARASIGAN', '', '1002', 'P', NULL, ''),
  (70004, '100003', 'O2600501', 'C973W', 'WC', 'WC072', 'HYSTEROSONOSALPINGOGRAPHY (HSSG)', 1, 3500,
   '2026-12-12 13:40:00', 'D001', '', '', '1002', 'P', NULL, ''),
  (70005, '100004', '2600103', 'C974W', 'WC', 'WC071', 'GYNECOLOGIC ULTRASOUND WITH COLOR FLOW', 1, 2200,
   '2026-12-11 15:30:00', 'D004', '', '402', '1002', 'R', '16', '');

-- The saved colour-flow result: boxes 0 to 21 in R001..R022 (the covered dimensions empty),
-- the finding boxes in R023 (transvaginal, anteverted, heterogenous, secretory), box 22 in R024
-- and the vessels in R025..R039.
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   VerifyByID, VerifyDate, Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018, R019,
   R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036, R037, R038,
   R039)
VALUES
  (70005, '100004', '2600103', '16',
   'ENLARGED MYOMATOUS UTERUS WITH AN INTRAMURAL MYOMA AT THE FUNDUS.' || char(10) ||
   'INCREASED PERIPHERAL VASCULARITY OF THE MYOMA.',
   'D001', 'ELENA R. SANTIAGO', '', '', '2026-12-11 16:20:00', '1003', '1001', '2026-12-11',
   'OB', 'O', 'WC071', 'D004', '2026-12-11 15:40:00', '2026-12-11', '2026-12-11', 'Diagnosis', 'Remarks',
   '11/20/2026', '21', '10.2 x 6.8 x 7.1', 'INTRAMURAL MYOMA, FUNDAL, 4.2 X 3.8 CM', '3.1 x 2.4 x 2.9', '', '',
   'NO CERVICAL MASS', '0.9', '3.0 x 1.9 x 2.2', '', '', 'NO ADNEXAL MASS', '2.8 x 1.8 x 2.0', '', '', 'UNREMARKABLE',
   'SMALL AMOUNT OF FREE FLUID IN THE CUL-DE-SAC', '2 (0.8 CM)', '3 (0.9 CM)', '', '',
   '1|0|0|0|1|0|1|0|0|0|0|0|0|0|1|0|0|0', 'NO ENDOMETRIAL POLYP',
   'RIGHT UTERINE ARTERY', '0.82', '1.90', '5.6', 'NORMAL',
   'LEFT UTERINE ARTERY', '0.80', '1.85', '5.0', 'NORMAL',
   'MYOMA (PERIPHERAL)', '0.58', '0.92', '2.4', 'LOW RESISTANCE FLOW');

