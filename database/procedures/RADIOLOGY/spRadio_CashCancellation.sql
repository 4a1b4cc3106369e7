-- Cancels a request paid at the cashier (its charge-slip number is the O.R. number): the
-- request is marked cancelled and the paid assessment line it took can be requested again
-- (one line: a receipt that paid the item twice keeps the other for its other request). The
-- line given back is one paid for the request's own figures (its quantity, its amount to the
-- cent), the last such; a request saved before lines were taken by their figures, which none
-- matches, gives back the item's last line taken. A request already cancelled gives back none.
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
 WHERE LineID = (SELECT a.LineID FROM BILLING..tbCashAssessment a, RADIOLOGY..tbOBULRequest r
                  WHERE r.RequestNum = @RequestNum AND r.ItemID = @ItemID AND r.Status <> 'C'
                    AND trim(a.ORNumber) = trim(@RefNum) AND a.ItemID = @ItemID AND a.RequestFlag = 'Y'
                  ORDER BY CASE WHEN a.Quantity = r.Quantity
                                 AND CAST(round(a.Amount * 100) AS INTEGER) = CAST(round(r.Amount * 100) AS INTEGER)
                                THEN 0 ELSE 1 END,
                           a.LineID DESC
                  LIMIT 1);
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE Status <> 'C' AND RequestNum = @RequestNum AND ItemID = @ItemID;
