-- The patients of a department's requests, for the result inquiry: by the leading part of
-- an admission (or registration) number (mode '0') or of the last name (mode '1').
-- @Mode
-- @RevenueID
-- @SearchText
SELECT DISTINCT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END AS BirthDate,
       m.Sex
  FROM RADIOLOGY..tbOBULRequest r
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID AND r.Status <> 'C'
   AND ((@Mode = '0' AND r.IDNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '1' AND m.LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum;
