-- Cancels a request paid at the cashier (its charge-slip number is the O.R. number): the
-- request is marked cancelled and its paid assessment line can be requested again.
-- @SectionCode   "4"
-- @RequestNum
-- @IDNum
-- @ItemID
-- @Amount
-- @RefNum        the O.R. number
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, ifnull(@IDNum, ''), r.ItemID, ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), 'C',
       ifnull(@SectionCode, ''), '', getdate()
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C';
UPDATE BILLING..tbCashAssessment
   SET RequestFlag = ''
 WHERE trim(ORNumber) = trim(@RefNum) AND ItemID = @ItemID
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C');
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE Status <> 'C' AND RequestNum = @RequestNum AND ItemID = @ItemID;
