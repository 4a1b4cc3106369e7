-- Every charge line of a department that a patient's admission or registration has, not
-- cancelled, newest first, for the charge-slip reprint.
-- @RevenueID
-- @IDNum         admission or registration number
-- The admission's lines are read first, from their own index; the department is tested on
-- them.
WITH lines AS MATERIALIZED (
  SELECT RequestNum FROM RADIOLOGY..tbOBULRequest WHERE IDNum = trim(ifnull(@IDNum, '')))
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM lines k
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = k.RequestNum
 WHERE r.RequestDept = @RevenueID AND r.Status <> 'C'
UNION ALL
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM lines k
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = k.RequestNum
 WHERE r.RequestDept = '' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
 ORDER BY 2 DESC, 1, 3;
