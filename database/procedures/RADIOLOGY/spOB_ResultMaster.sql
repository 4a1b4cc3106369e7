-- The patients of a department's requests, for the result inquiry: by the leading part of
-- an admission (or registration) number (mode '0') or of the last name (mode '1').
-- @Mode
-- @RevenueID
-- @SearchText
-- Each mode is a branch of its own, read from its own index: the department's requests by
-- admission number (mode 0), the patients by last name (mode 1). The LIKE of each branch
-- decides; the range before it only narrows the index read to the names (or numbers) that
-- begin with the text's part before its first wildcard, letter case aside as LIKE does.
WITH t AS (SELECT ifnull(@SearchText, '') AS t),
k AS (SELECT lower(substr(t, 1, min(CASE instr(t, '%') WHEN 0 THEN length(t) + 1 ELSE instr(t, '%') END,
                                    CASE instr(t, '_') WHEN 0 THEN length(t) + 1 ELSE instr(t, '_') END) - 1)) AS lo
        FROM t),
b AS (SELECT lo, CASE WHEN lo = '' OR unicode(substr(lo, -1)) >= 1114111 THEN x'FF'
                      ELSE substr(lo, 1, length(lo) - 1) || char(unicode(substr(lo, -1)) + 1) END AS hi
        FROM k)
SELECT m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END AS BirthDate,
       m.Sex AS Sex
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '0' AND r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND r.IDNum COLLATE NOCASE >= (SELECT lo FROM b) AND r.IDNum COLLATE NOCASE < (SELECT hi FROM b)
   AND r.IDNum LIKE ifnull(@SearchText, '') || '%'
UNION
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END,
       m.Sex
  FROM PATIENT_DATA..tbMaster m
 WHERE @Mode = '1'
   AND m.LastName COLLATE NOCASE >= (SELECT lo FROM b) AND m.LastName COLLATE NOCASE < (SELECT hi FROM b)
   AND m.LastName LIKE ifnull(@SearchText, '') || '%'
   AND EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                WHERE r.HospNum = m.HospNum AND r.RevenueID = @RevenueID AND r.Status <> 'C')
 ORDER BY LastName, FirstName, MiddleName, HospNum;
