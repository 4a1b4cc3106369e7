-- A department's prepaid requests not yet recognized.
-- @RevenueID
SELECT RefNum, HospNum, IDNum, PackageName, TransDate
  FROM RADIOLOGY..tbRadioPrepaidRequest
 WHERE RevenueID = @RevenueID AND PrintStatus <> 'Y'
 ORDER BY TransDate;
