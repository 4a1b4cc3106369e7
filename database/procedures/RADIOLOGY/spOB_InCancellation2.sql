-- Cancels a line of a department's charge slip charged to an admission: the request is
-- marked cancelled and its charge is taken back from the admission's account by a charge of
-- the opposite sign. A line cancelled already is left as it is.
-- @RequestNum
-- @IDNum         admission number
-- @ItemID
-- @Amount
-- @RefNum        charge-slip number
-- @UserID        employee code of the user who cancels it
-- @DeptCode      the line's department; empty: any
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, ifnull(@IDNum, ''), r.ItemID, ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), 'I',
       '', ifnull(@UserID, ''), getdate()
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR r.RevenueID = @DeptCode);
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept,
   DoctorID)
SELECT r.HospNum, ifnull(@IDNum, ''), r.RevenueID, r.ItemID, r.Description, -r.Quantity, -ifnull(CAST(@Amount AS REAL), 0),
       ifnull(@RefNum, ''), getdate(), ifnull(@UserID, ''), 'I', r.RequestDept, r.RequestDocID
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR r.RevenueID = @DeptCode);
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE RequestNum = @RequestNum AND ItemID = @ItemID AND Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR RevenueID = @DeptCode);
