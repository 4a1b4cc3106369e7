-- Walk-in patients by the start of their last name (mode "0") or of their hospital number
-- (mode "1"); the text is matched as given. Listed by last name letter case aside, then as
-- stored ("SANTOS" before "Santos"), then by first and middle name and number.
-- @SearchBy      "0" last name, "1" hospital number
-- @SearchText
-- Each way of searching is an ordered part of its own, read from its own index, and the last
-- WHERE picks the part the values ask for (the server plans no other): every walk-in (an empty
-- name) and those whose name begins with the text are read in the order shown from the index
-- by name letter case aside, so that a long list shows its first rows before the last are
-- found (LIMIT -1: no limit, but the server then plans that part for its first rows, where it
-- would plan a part of a UNION ALL for its whole read); those whose number begins with the text
-- are read from the index by number and sorted. A range, letter case aside as LIKE compares,
-- only narrows an index read; the LIKE decides.
SELECT HospNum, LastName, FirstName, MiddleName
  FROM (SELECT 1 AS Part, HospNum, LastName, FirstName, MiddleName
          FROM (SELECT c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName, c.MiddleName AS MiddleName
                  FROM PATIENT_DATA..tbCashPatient c
                 ORDER BY c.LastName COLLATE NOCASE, c.LastName, c.FirstName, c.MiddleName, c.Hospnum LIMIT -1)
        UNION ALL
        SELECT 2, HospNum, LastName, FirstName, MiddleName
          FROM (SELECT c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName, c.MiddleName AS MiddleName
                  FROM PATIENT_DATA..tbCashPatient c
                 WHERE c.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND c.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 ORDER BY c.LastName COLLATE NOCASE, c.LastName, c.FirstName, c.MiddleName, c.Hospnum LIMIT -1)
        UNION ALL
        SELECT 3, HospNum, LastName, FirstName, MiddleName
          FROM (SELECT c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName, c.MiddleName AS MiddleName
                  FROM PATIENT_DATA..tbCashPatient c
                 WHERE c.Hospnum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(ifnull(@SearchText, ''))
                   AND c.Hospnum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(ifnull(@SearchText, '')), x'FF')
                   AND c.Hospnum LIKE replace(replace(replace(ifnull(@SearchText, ''), '\', '\\'), '%', '\%'), '_', '\_')
                       || '%' ESCAPE '\'
                 ORDER BY c.LastName COLLATE NOCASE, c.LastName, c.FirstName, c.MiddleName, c.Hospnum))
 WHERE Part = CASE WHEN @SearchBy = '1' THEN 3 WHEN ifnull(@SearchText, '') = '' THEN 1 ELSE 2 END;
