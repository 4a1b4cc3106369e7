-- Cancels a request paid at the cashier (its charge-slip number is the O.R. number): the
-- request is marked cancelled and the paid assessment line it took can be requested again
-- (one line: a receipt that paid the item twice keeps the other for its other request).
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
 WHERE LineID = (SELECT max(a.LineID) FROM BILLING..tbCashAssessment a
                  WHERE trim(a.ORNumber) = trim(@RefNum) AND a.ItemID = @ItemID AND a.RequestFlag = 'Y')
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C');
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE Status <> 'C' AND RequestNum = @RequestNum AND ItemID = @ItemID;
