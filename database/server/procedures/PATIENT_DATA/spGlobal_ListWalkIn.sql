-- The server's text: the server cannot merge branches of a UNION ALL in the order of their
-- indexes, so each way of searching is ordered in a branch of its own; the ways exclude one
-- another, so one branch gives rows and the branches follow one another unsorted. Every
-- walk-in is read from the index by name in the order shown, without a sort, so that the
-- first rows come at once (a branch with no limit is planned for its first rows).
-- Walk-in patients by the start of their last name (mode "0") or of their hospital number
-- (mode "1"); the text is matched as given.
-- @SearchBy      "0" last name, "1" hospital number
-- @SearchText
SELECT * FROM (
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN 0 ELSE 1 END = 1 AND ifnull(@SearchText, '') = ''
 ORDER BY LastName, FirstName, MiddleName, HospNum LIMIT -1)
UNION ALL
SELECT * FROM (
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN 0 ELSE 1 END = 1 AND ifnull(@SearchText, '') <> ''
   AND LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 ORDER BY LastName, FirstName, MiddleName, HospNum LIMIT -1)
UNION ALL
SELECT * FROM (
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE @SearchBy = '1'
   AND Hospnum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(ifnull(@SearchText, ''))
   AND Hospnum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(ifnull(@SearchText, '')), x'FF')
   AND Hospnum LIKE replace(replace(replace(ifnull(@SearchText, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 ORDER BY LastName, FirstName, MiddleName, HospNum);
