-- The cashier's road: assessments paid at the cashier and waiting for their requests (a
-- walk-in's and an admitted patient's, beside the out-patients' of the assessment data), a
-- request form printed this morning beside the ones still to print, and a charge slip with
-- an examination, a reader's fee and a supply to reprint, verify and cancel.

-- Paid assessments: WC42 of the walk-in W1003, WC43 of the admission 2600101.
INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, UserID, IDNum, HospNum, DoctorID, DoctorName, RevenueID, ORNumber) VALUES
  ('WC42', 'PASCUAL, RUBY LIM', '2026-12-12', 'WC', 'WC006', 1, 1400, '1002', 'CASH', 'W1003', 'D003', 'DR. GONZALES,TERESA LIM', 'WC', 'OR104560'),
  ('WC42', 'PASCUAL, RUBY LIM', '2026-12-12', 'WC', 'WC005', 1, 1600, '1002', 'CASH', 'W1003', 'D003', 'DR. GONZALES,TERESA LIM', 'WC', 'OR104560'),
  ('WC43', 'AQUINO, LORNA DIAZ', '2026-12-12', 'WC', 'WC004', 1, 2800, '1002', '2600101', '100001', 'D003', 'DR. GONZALES,TERESA LIM', 'WC', 'OR104561');

-- The request form of the first request was printed this morning.
UPDATE RADIOLOGY..tbOBULRequest SET Printed = 'Y' WHERE RefNum = 'C1000W';

-- Charge slip C1006W of the out-patient O2600502: an examination and a reader's fee charged
-- to her registration, and a supply issued from the central supply on its stock card. The series goes on above every slip issued.
INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, RequestDept, PatientType) VALUES
  (26010, '100005', 'O2600502', 'C1006W', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, '2026-12-12 11:30:00',
   'D003', 'OPD', '1002', 'P', 'WC', 'O'),
  (26011, '100005', 'O2600502', 'C1006W', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500,
   '2026-12-12 11:30:00', 'D003', 'OPD', '1002', 'P', 'WC', 'O'),
  (26012, '100005', 'O2600502', 'C1006W', 'CS', '1002', 'PROBE COVER, STERILE', 2, 70, '2026-12-12 11:30:00',
   'D003', 'OPD', '1002', 'P', 'WC', 'O');
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept, DoctorID) VALUES
  ('100005', 'O2600502', 'WC', 'WC005', 'TRANSVAGINAL ULTRASOUND', 1, 1600, 'C1006W', '2026-12-12 11:30:00', '1002', 'O', 'WC', 'D003'),
  ('100005', 'O2600502', 'SN', 'D002', 'READERS FEE: DR. MENDOZA, CARLOS', 1, 500, 'C1006W', '2026-12-12 11:30:00', '1002', 'O', '', 'D002');
INSERT INTO BUILD_FILE..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, RoomID, StockType, Extra)
VALUES ('100005', 'O2600502', '1002', '2026-12-12 11:30:00', 'C1006W', 2, 70, '1002', '188', 'OPD', 'CS', 'O');
UPDATE BUILD_FILE..tbInvItem SET OnHand = OnHand - 2 WHERE ItemID = '1002' AND LocationID = '188';
UPDATE RADIOLOGY..tbOBULOPD
   SET CSlip = max(CSlip, 1 + ifnull((SELECT max(CAST(substr(RefNum, 2, length(RefNum) - 2) AS INTEGER))
                                        FROM RADIOLOGY..tbOBULRequest
                                       WHERE RefNum LIKE 'C%W' AND NOT substr(RefNum, 2, length(RefNum) - 2) GLOB '*[^0-9]*'), 0));
