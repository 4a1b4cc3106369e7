-- Walk-in patients by the start of their last name (mode "0") or of their hospital number
-- (mode "1"); the text is matched as given.
-- @SearchBy      "0" last name, "1" hospital number
-- @SearchText
SELECT Hospnum AS HospNum, LastName, FirstName, MiddleName
  FROM PATIENT_DATA..tbCashPatient
 WHERE CASE WHEN @SearchBy = '1' THEN Hospnum ELSE LastName END LIKE replace(replace(replace(ifnull(@SearchText, ''),
         '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 ORDER BY LastName, FirstName, MiddleName, Hospnum;
