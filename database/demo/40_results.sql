-- A saved obstetric result (request 1, form type "O") with the patient's file number.
INSERT INTO RADIOLOGY..tbOBFileNum (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate)
VALUES ('WC', '100001', 'OB-0001', 'AQUINO', 'LORNA', 'DIAZ', 1, '2026-12-10 10:30:00');

INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, FormType, Result, RadCode, RadName, RadCode2, RadName2, ResultDate, UserID,
   Family, Kind, ExamCode, DoctorID, ExamDate, DateSaved, DateUpdated, TailText, Remarks,
   R001, R002, R003, R004, R005, R006, R007, R008, R009, R010, R011, R012, R013, R014, R015, R016, R017, R018, R019,
   R020, R021, R022, R023, R024, R025, R026, R027, R028, R029, R030, R031, R032, R033, R034, R035, R036, R037, R038,
   R039, R040, R041, R042, R043, R044, R045, R046, R047, R048)
VALUES
  (1, '100001', '2600101', 'O',
   'SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC, 31 WEEKS 4 DAYS BY BIOMETRY. ADEQUATE AMNIOTIC FLUID. ANTERIOR PLACENTA, GRADE II.',
   'D002', 'CARLOS A. MENDOZA', '', '', '2026-12-10 09:00:00', '1003',
   'RADIO', 'O', 'WC001', 'D003', '2026-12-10 09:40:00', '2026-12-10', '2026-12-10', '', '',
   '0', '0', '05/12/2026', '30 wks 3 days', '02/16/2027', 'G2P1', '79 mm', '60 mm', '282 mm', '31 wks 4 days',
   '1750 grams', '31 wks 5 days', '31 wks 2 days', '31 wks 4 days', '', '', '38 mm', '142 bpm', '14.2 cm',
   '02/09/2027', 'ANTERIOR', '', 'FEMALE', '5.1 cm', 'II', 'NORMAL', 'NORMAL', 'NORMAL', 'NORMAL', 'NORMAL',
   'NORMAL', 'CENTRAL', 'PRESENT', 'I', 'NEGATIVE', 'NEGATIVE', 'INTACT', '', '', '', '', '', '', '', '', '', '',
   'NO GROSS FETAL ANOMALY SEEN.');
