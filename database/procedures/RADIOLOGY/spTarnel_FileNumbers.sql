-- The record search component's file numbers of a department (an empty RevenueID: every
-- department). Mode '1': the holders of the number given, the latest issue first; mode '2':
-- the numbers of patients whose last name begins with the text (empty: all).
-- @RevenueID
-- @Mode
-- @SearchText
-- The numbers that can match are gathered from indexes first (by number; by the start of the
-- last name, letter case aside as LIKE does), then the full test below decides. Numbers alike
-- in the sort come in the order they were issued.
WITH c(id) AS (
  SELECT rowid FROM RADIOLOGY..tbOBFileNum WHERE @Mode = '1' AND FileNum = @SearchText
  UNION ALL
  SELECT rowid FROM RADIOLOGY..tbOBFileNum
   WHERE @Mode = '2' AND LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
     AND LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF'))
SELECT f.FileNum, f.HospNum, f.LastName, f.FirstName, f.MiddleName, f.ControlNum, f.RevenueID
  FROM c
  CROSS JOIN RADIOLOGY..tbOBFileNum f ON f.rowid = c.id
 WHERE (ifnull(@RevenueID, '') = '' OR f.RevenueID = @RevenueID)
   AND ((@Mode = '1' AND f.FileNum = @SearchText)
     OR (@Mode = '2' AND f.LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY CASE WHEN @Mode = '1' THEN -f.ControlNum ELSE 0 END, f.LastName, f.FirstName, f.FileNum, f.rowid;
