-- The file number a department issued last.
-- @RevenueID
SELECT FileNum, HospNum, IssuedDate
  FROM RADIOLOGY..tbOBFileNum
 WHERE RevenueID = @RevenueID
 ORDER BY ifnull(IssuedDate, '') DESC, ControlNum DESC, FileNum DESC
 LIMIT 1;
