-- The patients of a department's requests, for the film road's request pickers: by the
-- leading part of an admission (or registration) number (mode '0') or of the last name
-- (mode '1'). One row per patient: hospital number, last, first and middle name, and the
-- number of the patient's latest request. Names are listed letter case aside ("Santos" among
-- the "SANTOS"), the stored name breaking ties.
-- @Mode
-- @RevenueID
-- @SearchText
-- Each way of searching is an ordered part of its own, read from its own index, and the last
-- WHERE picks the part the mode asks for (the server plans no other): the department's
-- requests by admission number (mode 0); the patients by last name (mode 1), each with the
-- latest of its requests, read in the order shown from the index by name letter case aside,
-- so that a long list shows its first rows before the last are found (LIMIT -1: no limit, but
-- the server then plans that part for its first rows, where it would plan a part of a UNION
-- ALL for its whole read). The range on the number (or name) only narrows the index read to
-- the texts that begin with the text's part before its first wildcard, letter case aside as
-- LIKE compares; the LIKE decides.
SELECT Code, "Last Name", "First Name", "Middle Name", "Request Number"
  FROM (SELECT 0 AS Part, Code, "Last Name", "First Name", "Middle Name", "Request Number"
          FROM (SELECT m.HospNum AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name",
                       m.MiddleName AS "Middle Name", MAX(r.RequestNum) AS "Request Number"
                  FROM RADIOLOGY..tbOBULRequest r
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
                 WHERE r.RevenueID = @RevenueID AND r.Status <> 'C'
                   AND r.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND r.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND r.IDNum LIKE ifnull(@SearchText, '') || '%'
                 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum)
        UNION ALL
        SELECT 1, Code, "Last Name", "First Name", "Middle Name", "Request Number"
          FROM (SELECT m.HospNum AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name",
                       m.MiddleName AS "Middle Name",
                       (SELECT MAX(r.RequestNum) FROM RADIOLOGY..tbOBULRequest r
                         WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
                         AS "Request Number"
                  FROM PATIENT_DATA..tbMaster m
                 WHERE m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
                   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                                WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, m.MiddleName, m.HospNum LIMIT -1))
 WHERE Part = CASE WHEN @Mode = '0' THEN 0 WHEN @Mode = '1' THEN 1 END;
