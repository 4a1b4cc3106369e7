-- The lines of a charge slip for printing: the slip's request lines (not cancelled) are
-- copied into the charge-slip print buffer, under the user who issued them, and the buffer's
-- rows of the slip come back with the patient, room and requesting doctor of each line.
-- @RefNum        charge-slip or O.R. number
-- @IDNum         admission or registration number; empty: any
-- @RevenueID     the department whose slip it is; empty: any
-- @LogOnUser     the user name the report logged on with; empty: none
--
-- A cash assessment has no request lines: its slip is the lines that the printing user put
-- into the buffer (REPORTS..spGlobal_DumpChargeSlip, numberless until now). They take the
-- slip's number here and the patient, date and doctor of the assessment.
DELETE FROM REPORTS..tbChargeSlip WHERE RefNum = @RefNum AND ifnull(@RefNum, '') <> '';
INSERT INTO REPORTS..tbChargeSlip
  (UserID, RefNum, HospNum, IDNum, PatientName, RevenueID, ItemID, Description, Quantity, Amount, TransDate,
   Price, RoomID, DoctorName)
SELECT r.UserID, r.RefNum, r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', '),
       r.RevenueID, r.ItemID, r.Description, r.Quantity, r.Amount, r.TransDate,
       CASE WHEN r.Quantity <> 0 THEN round(r.Amount / r.Quantity, 2) ELSE r.Amount END,
       r.RoomID,
       CASE WHEN r.RequestDocName <> '' THEN r.RequestDocName
            ELSE ifnull('DR. ' || d.LastName || ', ' || d.FirstName, r.RequestDocID) END
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
 WHERE r.RefNum = @RefNum AND r.Status <> 'C'
   AND (ifnull(@IDNum, '') = '' OR r.IDNum = @IDNum)
   AND (ifnull(@RevenueID, '') = '' OR r.RevenueID = @RevenueID OR r.RequestDept = @RevenueID)
 ORDER BY r.RequestNum;
UPDATE REPORTS..tbChargeSlip
   SET RefNum = @RefNum,
       PatientName = ifnull((SELECT a.PatientName FROM BILLING..tbCashAssessment a WHERE a.RefNum = @RefNum
                              ORDER BY a.LineID LIMIT 1), ''),
       HospNum = ifnull((SELECT a.HospNum FROM BILLING..tbCashAssessment a WHERE a.RefNum = @RefNum
                          ORDER BY a.LineID LIMIT 1), ''),
       IDNum = ifnull((SELECT a.IDNum FROM BILLING..tbCashAssessment a WHERE a.RefNum = @RefNum
                        ORDER BY a.LineID LIMIT 1), ''),
       DoctorName = ifnull((SELECT a.DoctorName FROM BILLING..tbCashAssessment a WHERE a.RefNum = @RefNum
                             ORDER BY a.LineID LIMIT 1), ''),
       TransDate = (SELECT a.TransDate FROM BILLING..tbCashAssessment a WHERE a.RefNum = @RefNum
                     ORDER BY a.LineID LIMIT 1),
       RevenueID = ifnull((SELECT a.DeptCode FROM BILLING..tbCashAssessment a
                            WHERE a.RefNum = @RefNum AND a.ItemID = REPORTS..tbChargeSlip.ItemID
                            ORDER BY a.LineID LIMIT 1), '')
 WHERE RefNum = '' AND ifnull(@RefNum, '') <> ''
   AND UserID IN (SELECT p.EmployeeID FROM PASSWORD..tbPasswordMain p WHERE p.UserName = @LogOnUser)
   AND NOT EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest q WHERE q.RefNum = @RefNum AND q.Status <> 'C');
SELECT RefNum, HospNum, IDNum, PatientName, RevenueID, ItemID, Description, Quantity, Price, Amount, TransDate,
       RoomID, DoctorName, UserID
  FROM REPORTS..tbChargeSlip
 WHERE RefNum = @RefNum
 ORDER BY RowID;
