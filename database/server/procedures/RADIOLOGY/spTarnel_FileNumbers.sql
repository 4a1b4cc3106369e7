-- The server's text: each mode is a branch of its own, read from its own index; the modes
-- exclude one another, so one branch gives rows and each is ordered apart. The numbers of a
-- name are read from the range of the index by name (letter case aside, as LIKE compares)
-- without a second look-up of every number by its row.
-- The record search component's file numbers of a department (an empty RevenueID: every
-- department). Mode '1': the holders of the number given, the latest issue first; mode '2':
-- the numbers of patients whose last name begins with the text (empty: all). Numbers alike
-- in the sort come in the order they were issued.
-- @RevenueID
-- @Mode
-- @SearchText
SELECT * FROM (
SELECT f.FileNum, f.HospNum, f.LastName, f.FirstName, f.MiddleName, f.ControlNum, f.RevenueID
  FROM RADIOLOGY..tbOBFileNum f
 WHERE @Mode = '1' AND f.FileNum = @SearchText
   AND (ifnull(@RevenueID, '') = '' OR f.RevenueID = @RevenueID)
 ORDER BY -f.ControlNum, f.LastName, f.FirstName, f.FileNum, f.rowid)
UNION ALL
SELECT * FROM (
SELECT f.FileNum, f.HospNum, f.LastName, f.FirstName, f.MiddleName, f.ControlNum, f.RevenueID
  FROM RADIOLOGY..tbOBFileNum f
 WHERE @Mode = '2' AND f.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND f.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND f.LastName LIKE ifnull(@SearchText, '') || '%'
   AND (ifnull(@RevenueID, '') = '' OR f.RevenueID = @RevenueID)
 ORDER BY f.LastName, f.FirstName, f.FileNum, f.rowid);
