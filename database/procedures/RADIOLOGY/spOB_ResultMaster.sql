-- The patients of a department's requests, for the result inquiry: by the leading part of
-- an admission (or registration) number (mode '0') or of the last name (mode '1').
-- @Mode
-- @RevenueID
-- @SearchText
-- Each way of searching is a branch of its own, read from its own index: the department's
-- requests by admission number (mode 0); the patients by last name (mode 1), first those whose
-- name begins with the text in capitals, read in the order shown from the index by name so
-- that a long list shows its first rows before the last are found, then those that match in
-- other letter case. The LIKE of each branch decides; the ranges before it only narrow the
-- index read to the names (or numbers) that begin with the text's part before its first
-- wildcard, letter case aside as LIKE does. A patient found one way is not listed again by the
-- next. The branches are merged in the order shown, each read in that order.
SELECT DISTINCT m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END AS BirthDate,
       m.Sex AS Sex
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '0' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND r.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND r.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND r.IDNum LIKE ifnull(@SearchText, '') || '%'
UNION ALL
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END,
       m.Sex
  FROM PATIENT_DATA..tbMaster m
 WHERE @Mode = '1'
   AND m.LastName >= upper(ifnull(@SearchText, '')) AND m.LastName < upper(ifnull(@SearchText, '')) || x'FF'
   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
UNION ALL
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END,
       m.Sex
  FROM PATIENT_DATA..tbMaster m
 WHERE @Mode = '1'
   AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
   AND NOT (m.LastName >= upper(ifnull(@SearchText, '')) AND m.LastName < upper(ifnull(@SearchText, '')) || x'FF')
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
 ORDER BY LastName, FirstName, MiddleName, HospNum;
