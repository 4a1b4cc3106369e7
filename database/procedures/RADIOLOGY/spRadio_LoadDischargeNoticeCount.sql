-- The number of a department's discharge notices not yet cleared.
-- @RevenueID
SELECT COUNT(*) AS RecCount
  FROM RADIOLOGY..tbRadioDischargeNotice
 WHERE RevenueID = @RevenueID AND Status = 'O';
