-- Examination sections, the department's readers and pending requests of several patients.
INSERT OR IGNORE INTO RADIOLOGY..tbRadioExamSection (ExamID, SectionID) VALUES
  ('WC001', 'U'), ('WC002', 'U'), ('WC003', 'U'), ('WC004', 'U'), ('WC005', 'U'), ('WC006', 'U'),
  ('WC007', 'U'), ('WC008', 'U');
INSERT INTO RADIOLOGY..tbULSonologist (DoctorID, Active) VALUES ('D001', 'Y'), ('D002', 'Y'), ('D005', 'Y'), ('D006', 'Y');

INSERT INTO RADIOLOGY..tbOBULRequest
  (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate,
   RequestDocID, RequestDocName, RoomID, UserID, Status, FormType, FileNum) VALUES
  (1, '100001', '2600101', 'C1000W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-10 09:00:00',
   'D003', '', '301', '1002', 'R', 'O', 'OB-0001'),
  (2, '100001', '2600101', 'C1001W', 'WC', 'WC003', 'BIOPHYSICAL PROFILE', 1, 1800, '2026-12-12 08:45:00',
   'D003', '', '301', '1002', 'P', NULL, 'OB-0001'),
  (3, '100002', '2600102', 'C1002W', 'WC', 'WC008', 'TWIN PREGNANCY ULTRASOUND', 1, 2500, '2026-12-12 09:20:00',
   'D005', '', 'WARD1', '1002', 'P', NULL, ''),
  (4, '100003', 'O2600501', 'C1003W', 'WC', 'WC002', 'FIRST TRIMESTER ULTRASOUND', 1, 1500, '2026-12-12 10:05:00',
   'D001', '', '', '1002', 'P', NULL, ''),
  (5, '100005', 'O2600502', 'C1004W', 'WC', 'WC001', 'OB ULTRASOUND (PELVIC)', 1, 1200, '2026-12-12 10:40:00',
   '0', 'LUZ MARASIGAN', '', '1002', 'P', NULL, ''),
  (6, '100004', '2600103', 'C1005W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', 1, 1400, '2026-12-12 11:15:00',
   'D004', '', '402', '1002', 'P', NULL, '');
UPDATE RADIOLOGY..tbOBULOPD SET CSlip = 1006;

