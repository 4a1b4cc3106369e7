-- The record search component's file numbers of a department (an empty RevenueID: every
-- department). Mode '1': the holders of the number given, the latest issue first; mode '2':
-- the numbers of patients whose last name begins with the text (empty: all).
-- @RevenueID
-- @Mode
-- @SearchText
SELECT FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum, RevenueID
  FROM RADIOLOGY..tbOBFileNum
 WHERE (ifnull(@RevenueID, '') = '' OR RevenueID = @RevenueID)
   AND ((@Mode = '1' AND FileNum = @SearchText)
     OR (@Mode = '2' AND LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY CASE WHEN @Mode = '1' THEN -ControlNum ELSE 0 END, LastName, FirstName, FileNum;
