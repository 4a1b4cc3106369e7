-- The package of a prepaid request.
-- @RefNum        the charge-slip number
SELECT PackageName AS Package
  FROM RADIOLOGY..tbRadioPrepaidRequest
 WHERE RefNum = @RefNum
 ORDER BY RevenueID LIMIT 1;
