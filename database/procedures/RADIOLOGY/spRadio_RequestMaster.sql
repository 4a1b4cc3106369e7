-- The patients of a department's requests, for the film road's request pickers: by the
-- leading part of an admission (or registration) number (mode '0') or of the last name
-- (mode '1'). One row per patient: hospital number, last, first and middle name, and the
-- number of the patient's latest request.
-- @Mode
-- @RevenueID
-- @SearchText
-- Each mode is a branch of its own, read from its own index: the department's requests by
-- admission number (mode 0), the patients by last name and then their requests (mode 1). The
-- LIKE of each branch decides; the range before it only narrows the index read to the
-- numbers (or names) that begin with the text's part before its first wildcard, letter case
-- aside as LIKE does.
SELECT m.HospNum AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       MAX(r.RequestNum) AS "Request Number"
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '0' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND r.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND r.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND r.IDNum LIKE ifnull(@SearchText, '') || '%'
 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
UNION ALL
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, MAX(r.RequestNum)
  FROM PATIENT_DATA..tbMaster m
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.HospNum = m.HospNum
 WHERE @Mode = '1' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
 ORDER BY 2, 3, 4, 1;
