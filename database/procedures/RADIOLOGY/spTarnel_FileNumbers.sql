-- The record search component's file numbers of a department (an empty RevenueID: every
-- department). Mode '1': the holders of the number given, the latest issue first; mode '2':
-- the numbers of patients whose last name begins with the text (empty: all), by name letter
-- case aside, then as stored ("SANTOS" before "Santos"), then by number, as the register of
-- numbers lists them. Numbers alike in the sort come in the order they were issued.
-- @RevenueID
-- @Mode
-- @SearchText
-- Each mode is an ordered part of its own and the last WHERE picks the part the mode asks for
-- (the server plans no other). The holders of one number are few: read by number and sorted.
-- The numbers by name are read in the order shown from the index by name letter case aside, so
-- that a long list shows its first rows before the last are found (LIMIT -1: no limit, but the
-- server then plans the part for its first rows, where it would plan a part of a UNION ALL for
-- its whole read). The range on the name only narrows the index read to the names that begin
-- with the text's part before its first wildcard, letter case aside as LIKE compares; the LIKE
-- decides.
SELECT FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum, RevenueID
  FROM (SELECT 1 AS Part, FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum, RevenueID
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum, f.LastName AS LastName, f.FirstName AS FirstName,
                       f.MiddleName AS MiddleName, f.ControlNum AS ControlNum, f.RevenueID AS RevenueID
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE f.FileNum = @SearchText
                   AND (ifnull(@RevenueID, '') = '' OR f.RevenueID = @RevenueID)
                 ORDER BY -f.ControlNum, f.LastName, f.FirstName, f.FileNum, f.rowid)
        UNION ALL
        SELECT 2, FileNum, HospNum, LastName, FirstName, MiddleName, ControlNum, RevenueID
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum, f.LastName AS LastName, f.FirstName AS FirstName,
                       f.MiddleName AS MiddleName, f.ControlNum AS ControlNum, f.RevenueID AS RevenueID
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE (f.LastName || ' ' || f.FirstName) COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND f.LastName LIKE ifnull(@SearchText, '') || '%'
                   AND (ifnull(@RevenueID, '') = '' OR f.RevenueID = @RevenueID)
                 ORDER BY (f.LastName || ' ' || f.FirstName) COLLATE NOCASE, f.LastName || ' ' || f.FirstName, f.FileNum,
                          f.rowid LIMIT -1))
 WHERE Part = CASE WHEN @Mode = '1' THEN 1 WHEN @Mode = '2' THEN 2 END;
