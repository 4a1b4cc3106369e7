-- Free-text results: two requests typed on the free-text result window (form type "1"), one
-- verified, the other waiting for its verification; and the coded interpretations the
-- window's "Coded" list offers (each ends with a line break, so the next one appended starts
-- on a line of its own).
INSERT INTO RADIOLOGY..tbOBULRequest (RequestNum, HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, RequestDocID, RoomID, UserID, Status, FormType, FileNum) VALUES
  (35101, '100003', 'O2600501', 'C956W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', 1, 1400, '2026-12-08 09:10:00',
   'D001', '', '1002', 'R', '1', 'GY-0101'),
  (35102, '100004', '2600103', 'C957W', 'WC', 'WC006', 'GYNECOLOGIC ULTRASOUND', 1, 1400, '2026-12-11 16:30:00',
   'D004', '402', '1002', 'R', '1', '');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, ExamCode, TransDate, ResultDate, DoctorID, RadCode, RadName, Result, RoomID, UserID,
   FileNum, ControlNum, Examination, RadCode2, RadName2, Remarks, DateSaved, DateUpdated, VerifyByID, VerifyDate) VALUES
  (35101, '100003', 'O2600501', 'WC006', '2026-12-08', '2026-12-08', 'D001', 'D002', 'CARLOS AQUINO MENDOZA',
   'UTERUS    : ANTEVERTED, 7.2 X 4.1 X 3.8 CM, HOMOGENEOUS.' || char(10) ||
   'ENDOMETRIUM: 6 MM, TRILAMINAR.' || char(10) ||
   'OVARIES  : BOTH NORMAL IN SIZE; RIGHT OVARY WITH A 1.8 CM SIMPLE CYST.' || char(10) || char(10) ||
   'IMPRESSION: RIGHT OVARIAN SIMPLE CYST, LIKELY FOLLICULAR.',
   '', '1003', 'GY-0101', '0000000001', 'GYNECOLOGIC ULTRASOUND', '', '', 'FOLLOW-UP SCAN AFTER THE NEXT MENSES.',
   '2026-12-08', '2026-12-08', '1001', '2026-12-08'),
  (35102, '100004', '2600103', 'WC006', '2026-12-11', '2026-12-11', 'D004', 'D002', 'CARLOS AQUINO MENDOZA',
   'ENLARGED UTERUS WITH A FUNDAL INTRAMURAL MYOMA OF 3.4 X 3.1 CM.' || char(10) ||
   'NO ADNEXAL MASS. NO FREE FLUID.',
   '402', '1003', '', '', 'GYNECOLOGIC ULTRASOUND', 'D006', 'MIGUEL CRUZ SALVADOR', '',
   '2026-12-11', '2026-12-11', NULL, NULL);

INSERT OR IGNORE INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate)
VALUES ('WC', '100003', 'GY-0101', 'CASTILLO', 'JOANNA', 'REYES', 1, '2026-12-08 09:40:00');

INSERT OR IGNORE INTO RADIOLOGY..tbOBInterpretation (Code, RevenueID, Description, SectionID, Interpretation) VALUES
  ('NUT', 'XR', 'NORMAL UTERUS', 'IXM',
   'THE UTERUS IS NORMAL IN SIZE AND ECHOPATTERN.' || char(10) || 'THE ENDOMETRIUM IS THIN AND REGULAR.' || char(10)),
  ('NOV', 'XR', 'NORMAL OVARIES', 'IXM',
   'BOTH OVARIES ARE NORMAL IN SIZE AND ECHOPATTERN.' || char(10) || 'NO ADNEXAL MASS IS SEEN.' || char(10)),
  ('NFF', 'XR', 'NO FREE FLUID', 'IXM', 'THERE IS NO FREE FLUID IN THE CUL-DE-SAC.' || char(10));

