-- Work waiting for the department: a discharge notice from the 4th-floor station and a
-- prepaid package request not yet recognized.
INSERT INTO RADIOLOGY..tbRadioDischargeNotice (IDNum, RevenueID, NoticeDate, NurseID, Status) VALUES
  ('2600103', 'WC', '2026-12-12 07:45:00', '2001', 'O');
INSERT INTO RADIOLOGY..tbRadioPrepaidRequest (RefNum, RevenueID, HospNum, IDNum, PackageName, RequestDocID, TransDate) VALUES
  ('C998W', 'WC', '100005', 'O2600502', 'PRENATAL PACKAGE B', 'D003', '2026-12-12 09:40:00');
