-- The patients of a department's requests, for the film road's request pickers: by the
-- leading part of an admission (or registration) number (mode '0') or of the last name
-- (mode '1'). One row per patient: hospital number, last, first and middle name, and the
-- number of the patient's latest request.
-- @Mode
-- @RevenueID
-- @SearchText
SELECT m.HospNum AS Code, m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       MAX(r.RequestNum) AS "Request Number"
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND ((@Mode = '0' AND r.IDNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '1' AND m.LastName LIKE ifnull(@SearchText, '') || '%'))
 GROUP BY m.HospNum, m.LastName, m.FirstName, m.MiddleName
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum;
