-- Cancels a doctor's fee of a charge slip: the fee's request line (department "SN") is marked
-- cancelled and the fee is taken back from the patient's account by a charge of the amount
-- given (the fee with its sign reversed), as far as the slip charged the account for that
-- doctor's fees: nothing when no fee was posted. A fee with no line left to cancel is left as
-- it is, so a fee is never taken back twice; of two fees of one doctor on a slip, one goes per
-- call.
-- @Kind          "I" an admission, "O" an out-patient registration
-- @RefNum        charge-slip number
-- @IDNum         admission or registration number
-- @DoctorID      the reading doctor
-- @Amount        the fee, negative
-- @UserID        employee code of the user who cancels it
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, ifnull(@IDNum, ''), r.ItemID, ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''),
       ifnull(@Kind, ''), '', ifnull(@UserID, ''), getdate()
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = (SELECT min(q.RequestNum) FROM RADIOLOGY..tbOBULRequest q
                        WHERE q.RefNum = @RefNum AND q.IDNum = @IDNum AND q.ItemID = @DoctorID AND q.RevenueID = 'SN'
                          AND q.Status <> 'C');
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept,
   DoctorID)
SELECT r.HospNum, ifnull(@IDNum, ''), 'SN', r.ItemID,
       ifnull((SELECT 'READERS FEE: DR. ' || LastName || ', ' || FirstName FROM BUILD_FILE..tbCoDoctor
                WHERE DoctorID = @DoctorID), 'READERS FEE'),
       -1, max(ifnull(CAST(@Amount AS REAL), 0), -c.Charged), ifnull(@RefNum, ''), getdate(), ifnull(@UserID, ''),
       ifnull(@Kind, ''), '', ifnull(@DoctorID, '')
  FROM RADIOLOGY..tbOBULRequest r
  CROSS JOIN (SELECT sum(Amount) AS Charged FROM BILLING..tbCharges
         WHERE RefNum = ifnull(@RefNum, '') AND IDNum = ifnull(@IDNum, '') AND RevenueID = 'SN'
           AND ItemID = ifnull(@DoctorID, '')) c
 WHERE r.RequestNum = (SELECT min(q.RequestNum) FROM RADIOLOGY..tbOBULRequest q
                        WHERE q.RefNum = @RefNum AND q.IDNum = @IDNum AND q.ItemID = @DoctorID AND q.RevenueID = 'SN'
                          AND q.Status <> 'C')
   AND c.Charged > 0;
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE RequestNum = (SELECT min(q.RequestNum) FROM RADIOLOGY..tbOBULRequest q
                      WHERE q.RefNum = @RefNum AND q.IDNum = @IDNum AND q.ItemID = @DoctorID AND q.RevenueID = 'SN'
                        AND q.Status <> 'C');
