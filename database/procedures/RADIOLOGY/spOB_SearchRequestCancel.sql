-- The department's requests that can still be cancelled (pending, no result yet), searched
-- as spOB_SearchRequest searches: mode '0' by request number, '1' by last name, '2' by slip.
-- @Mode
-- @RevenueID
-- @SearchText
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID AND r.Status = 'P'
   AND NOT EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULResult x WHERE x.RequestNum = r.RequestNum)
   AND ((@Mode = '0' AND CAST(r.RequestNum AS TEXT) = trim(ifnull(@SearchText, '')))
     OR (@Mode = '1' AND ifnull(m.LastName, '') LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '2' AND r.RefNum LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY m.LastName, m.FirstName, r.RequestNum;
