-- The server's text: the embedded text, but for the hospital number of the branch by number
-- given as varchar. PostgreSQL 15 turns a UNION ALL whose members give the same types into
-- one append of each member's cheapest whole read, which sorts the whole list before its first
-- row; with the types apart the members stay a set operation, each planned for the first rows
-- a cursor asks, so the list by name comes in the order of its index at once.
-- The patients of a department's requests, for the film road's request pickers: by the
-- leading part of an admission (or registration) number (mode '0') or of the last name
-- (mode '1'). One row per patient: hospital number, last, first and middle name, and the
-- number of the patient's latest request. Names are listed letter case aside ("Santos" among
-- the "SANTOS"), the stored name breaking ties.
-- @Mode
-- @RevenueID
-- @SearchText
-- Each way of searching is a branch of its own, read from its own index and ordered apart:
-- the department's requests by admission number (mode 0); the patients by last name (mode 1),
-- each with the latest of its requests, read in the order shown from the index by name letter
-- case aside, so that a long list shows its first rows before the last are found. The range
-- on the number (or name) only narrows the index read to the texts that begin with the text's
-- part before its first wildcard, letter case aside as LIKE compares; the LIKE decides. The
-- modes exclude one another, so one branch gives rows.
SELECT * FROM (
SELECT m.HospNum::varchar AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       MAX(r.RequestNum) AS "Request Number"
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '0' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND r.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND r.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND r.IDNum LIKE ifnull(@SearchText, '') || '%'
 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum)
UNION ALL
SELECT * FROM (
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       (SELECT MAX(r.RequestNum) FROM RADIOLOGY..tbOBULRequest r
         WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
  FROM PATIENT_DATA..tbMaster m
 WHERE @Mode = '1'
   AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum);
