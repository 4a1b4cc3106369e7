-- A patient's file number in a department (search type 2: by hospital number), or the
-- patient of a file number (search type 1), from the department's latest request that has one.
-- @RevenueID
-- @SearchType
-- @SearchText
SELECT HospNum, FileNum
  FROM RADIOLOGY..tbOBULRequest
 WHERE RevenueID = @RevenueID AND FileNum <> ''
   AND ((@SearchType = '2' AND HospNum = @SearchText) OR (@SearchType = '1' AND FileNum = @SearchText))
 ORDER BY RequestNum DESC
 LIMIT 1;
