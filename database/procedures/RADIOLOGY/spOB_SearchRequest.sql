-- The department's requests for result entry. Mode '0': the request whose number is the
-- search text (any request of the department that is not cancelled); mode '1': the pending
-- requests of patients whose last name begins with the text; mode '2': the pending requests
-- of the charge slip (or O.R. number) given. An empty text in modes 1 and 2 lists every
-- pending request. The first nine columns are what the request list shows.
-- @Mode
-- @RevenueID
-- @SearchText
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RevenueID = @RevenueID
   AND ((@Mode = '0' AND CAST(r.RequestNum AS TEXT) = trim(ifnull(@SearchText, '')) AND r.Status <> 'C')
     OR (@Mode = '1' AND r.Status = 'P' AND ifnull(m.LastName, '') LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '2' AND r.Status = 'P' AND r.RefNum LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY m.LastName, m.FirstName, r.RequestNum;
