-- Every charge line of a department that a patient's admission or registration has, not
-- cancelled, newest first, for the charge-slip reprint.
-- @RevenueID
-- @IDNum         admission or registration number
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.IDNum = trim(ifnull(@IDNum, '')) AND r.RequestDept = @RevenueID AND r.Status <> 'C'
UNION ALL
SELECT r.RefNum, r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID
  FROM RADIOLOGY..tbOBULRequest r
 WHERE r.IDNum = trim(ifnull(@IDNum, '')) AND r.RequestDept = '' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
 ORDER BY 2 DESC, 1, 3;
