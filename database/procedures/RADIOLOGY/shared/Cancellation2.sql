-- Cancels a request charged to a patient's account: the request is marked cancelled and its
-- charge is taken back from the account by a charge of the opposite sign. Only what the slip
-- charged the account for the item is taken back: nothing when no charge was posted (or it
-- was taken back already), never more than what stands. A line cancelled already is left as
-- it is. Each procedure fixes the kind of patient.
-- @RequestNum
-- @IDNum         the admission or registration (OPD) number
-- @ItemID
-- @Amount
-- @RefNum        charge-slip number
-- @UserID        employee code of the user who cancels it
-- @DeptCode      the line's department; empty: any
-- @PatientType  I: an admission, O: an out-patient registration
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, ifnull(@IDNum, ''), r.ItemID, ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), @PatientType,
       '', ifnull(@UserID, ''), getdate()
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR r.RevenueID = @DeptCode);
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID, PatientType, RequestDept,
   DoctorID)
SELECT r.HospNum, ifnull(@IDNum, ''), r.RevenueID, r.ItemID, r.Description, -r.Quantity,
       -min(ifnull(CAST(@Amount AS REAL), 0), c.Charged), ifnull(@RefNum, ''), getdate(), ifnull(@UserID, ''),
       @PatientType, r.RequestDept, r.RequestDocID
  FROM RADIOLOGY..tbOBULRequest r
  JOIN (SELECT RevenueID, ItemID, sum(Amount) AS Charged FROM BILLING..tbCharges
         WHERE RefNum = ifnull(@RefNum, '') AND IDNum = ifnull(@IDNum, '') AND ItemID = @ItemID
         GROUP BY RevenueID, ItemID) c ON c.RevenueID = r.RevenueID AND c.ItemID = r.ItemID
 WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR r.RevenueID = @DeptCode) AND c.Charged > 0;
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE RequestNum = @RequestNum AND ItemID = @ItemID AND Status <> 'C'
   AND (ifnull(@DeptCode, '') = '' OR RevenueID = @DeptCode);
