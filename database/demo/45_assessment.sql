-- Cash assessments, schedules and discharge notices: the supplies' prices to patients who
-- are not admitted, the examinations that can be scheduled, two earlier assessments (one
-- unpaid, one paid) with the counter after them, the day's schedules and the notices'
-- remarks and order times.

-- Supplies cost a little more to walk-ins and out-patients.
UPDATE BUILD_FILE..tbInvItem SET SellingPriceOut = round(SellingPriceIn * 1.2, 2);

-- The examinations the scheduling window books (section "MS").
INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES
  ('MS001', 'MS', 'OB ULTRASOUND (PELVIC) - SCHEDULED', 'Y', 1200, 1400, 1300, 1250, 1200, 1100, 1500, 1000),
  ('MS002', 'MS', 'CONGENITAL ANOMALY SCAN - SCHEDULED', 'Y', 3500, 3900, 3700, 3600, 3500, 3300, 4000, 3200),
  ('MS003', 'MS', 'TRANSVAGINAL ULTRASOUND - SCHEDULED', 'Y', 1600, 1800, 1700, 1650, 1600, 1500, 1900, 1400);

-- Assessments WC55 (a walk-in's, not paid) and WC56 (an out-patient's, paid); the next is WC57.
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber) VALUES
  ('WC55', 'OCAMPO, GRACE SANTOS', '2026-12-11', 'WC', 'WC001', 1, 1200, '1002', 'CASH', 'W1002', 'D001', 'DR. SANTIAGO,ELENA RAMOS', 'WC', NULL),
  ('WC55', 'OCAMPO, GRACE SANTOS', '2026-12-11', 'CS', '1001', 1, 102, '1002', 'CASH', 'W1002', 'D001', 'DR. SANTIAGO,ELENA RAMOS', 'WC', NULL),
  ('WC56', 'CASTILLO, JOANNA REYES', '2026-12-12', 'WC', 'WC005', 1, 1600, '1002', 'O2600501', '100003', 'D001', 'DR. SANTIAGO,ELENA RAMOS', 'WC', 'OR104540'),
  ('WC56', 'CASTILLO, JOANNA REYES', '2026-12-12', 'SN', 'D002', 1, 500, '1002', 'O2600501', '100003', 'D001', 'DR. SANTIAGO,ELENA RAMOS', 'WC', 'OR104540');
UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 57;

-- The day's schedules and one for the next day.
INSERT INTO RADIOLOGY..tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, EntryDate) VALUES
  ('WC', '2026-12-12', '13:30:00', '100003', 'O2600501', '', 'MS003', '1002', '2026-12-10 09:00:00'),
  ('WC', '2026-12-12', '15:00:00', '100001', '2600101', '', 'MS001', '1002', '2026-12-11 10:00:00'),
  ('WC', '2026-12-13', '09:00:00', '100005', 'O2600502', '', 'MS002', '1002', '2026-12-11 11:30:00');

-- The open notice's order and remarks, and a notice of the morning already cleared.
UPDATE RADIOLOGY..tbRadioDischargeNotice
   SET OrderedDate = '2026-12-12 07:30:00', Remarks = 'MAY GO HOME; FOLLOW-UP AFTER ONE WEEK'
 WHERE IDNum = '2600103' AND RevenueID = 'WC';
INSERT INTO RADIOLOGY..tbRadioDischargeNotice (IDNum, RevenueID, NoticeDate, NurseID, Status, ClearedBy, ClearedDate, ClearRemarks, OrderedDate, Remarks) VALUES
  ('2600102', 'WC', '2026-12-12 06:50:00', '2001', 'C', '1002', '2026-12-12 07:10:00', 'NO PENDING EXAMINATION', '2026-12-12 06:30:00', '');
