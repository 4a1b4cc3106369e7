-- The lines of a department's charge slip that can still be cancelled, for the charge-slip
-- cancellation: request number, code, description, quantity, amount, the line's own
-- department, the stock location of a supply line (empty for the department's examinations
-- and doctors' fees), and the status.
-- @RevenueID
-- @RefNum
SELECT r.RequestNum, r.ItemID AS Code, r.Description, r.Quantity, r.Amount, r.RevenueID AS DeptCode,
       CASE WHEN r.RevenueID IN (@RevenueID, 'SN') THEN ''
            ELSE ifnull((SELECT c.LocationID FROM BUILD_FILE..tbCoRevenueCode c WHERE c.RevenueID = r.RevenueID), '') END
         AS LocationID,
       r.Status
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.RefNum = @RefNum AND r.Status <> 'C'
   AND (r.RequestDept = @RevenueID OR (r.RequestDept = '' AND r.RevenueID = @RevenueID))
 ORDER BY r.RequestNum;
