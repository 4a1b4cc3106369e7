-- A patient's file number in a department (search type 2: by hospital number), or the
-- patient of a file number (search type 1), from the department's latest request that has one.
-- @RevenueID
-- @SearchType
-- @SearchText
-- Each search type is a branch of its own, read from its own index.
SELECT HospNum, FileNum
  FROM (SELECT RequestNum, HospNum, FileNum FROM RADIOLOGY..tbOBULRequest
         WHERE @SearchType = '2' AND HospNum = @SearchText AND RevenueID = @RevenueID AND FileNum <> ''
        UNION ALL
        SELECT RequestNum, HospNum, FileNum FROM RADIOLOGY..tbOBULRequest
         WHERE @SearchType = '1' AND FileNum = @SearchText AND RevenueID = @RevenueID AND FileNum <> '')
 ORDER BY RequestNum DESC
 LIMIT 1;
