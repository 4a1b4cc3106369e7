-- Walk-in patients by the start of their last name (mode "0") or of their hospital number
-- (mode "1"); the text is matched as given.
-- @SearchBy      "0" last name, "1" hospital number
-- @SearchText
-- Each way of searching is a branch of its own, read from its own index: every walk-in in the
-- order shown (an empty name), or those whose name or number begins with the text (the range,
-- letter case aside as LIKE compares, only narrows the index read; the LIKE decides).
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN 0 ELSE 1 END = 1 AND ifnull(@SearchText, '') = ''
UNION ALL
SELECT Hospnum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN 0 ELSE 1 END = 1 AND ifnull(@SearchText, '') <> ''
   AND LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
UNION ALL
SELECT Hospnum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE @SearchBy = '1'
   AND Hospnum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(ifnull(@SearchText, ''))
   AND Hospnum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(ifnull(@SearchText, '')), x'FF')
   AND Hospnum LIKE replace(replace(replace(ifnull(@SearchText, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 ORDER BY LastName, FirstName, MiddleName, HospNum;
