-- Cancels a request line whose charge was posted elsewhere (a supply, which the caller has
-- returned to stock): the line is marked cancelled. A line cancelled already is left as it is.
-- @RevenueID     the department whose request it is
-- @RequestNum
INSERT INTO RADIOLOGY..tbOBULCancellation (RequestNum, IDNum, ItemID, Amount, RefNum, Kind, SectionCode, UserID, CancelDate)
SELECT r.RequestNum, r.IDNum, r.ItemID, r.Amount, r.RefNum, 'S', '', '', getdate()
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RequestNum = @RequestNum AND r.Status <> 'C' AND (r.RequestDept = @RevenueID OR r.RevenueID = @RevenueID);
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = 'C'
 WHERE RequestNum = @RequestNum AND Status <> 'C' AND (RequestDept = @RevenueID OR RevenueID = @RevenueID);
