-- The department's requests for result entry. Mode '0': the request whose number is the
-- search text (any request of the department that is not cancelled); mode '1': the pending
-- requests of patients whose last name begins with the text; mode '2': the pending requests
-- of the charge slip (or O.R. number) given. An empty text in modes 1 and 2 lists every
-- pending request. The first nine columns are what the request list shows.
-- @Mode
-- @RevenueID
-- @SearchText
-- Each mode is a branch of its own, so that each reads only its own rows: mode 0 the one
-- request by its number, modes 1 and 2 the department's pending requests (RevenueID, Status).
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '0'
   AND r.RequestNum = CAST(trim(ifnull(@SearchText, '')) AS INTEGER)
   AND CAST(r.RequestNum AS TEXT) = trim(ifnull(@SearchText, ''))
   AND r.RevenueID = @RevenueID AND r.Status <> 'C'
UNION ALL
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '1' AND r.RevenueID = @RevenueID AND r.Status = 'P'
   AND ifnull(m.LastName, '') LIKE ifnull(@SearchText, '') || '%'
UNION ALL
SELECT r.RequestNum, r.RefNum, r.IDNum, m.LastName, m.FirstName, m.MiddleName,
       r.ItemID AS ExamID, r.Description AS Exam, r.TransDate,
       r.HospNum, r.RequestDocID AS DoctorID, r.Status, r.FormType
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE @Mode = '2' AND r.RevenueID = @RevenueID AND r.Status = 'P'
   AND r.RefNum LIKE ifnull(@SearchText, '') || '%'
 ORDER BY LastName, FirstName, RequestNum;
