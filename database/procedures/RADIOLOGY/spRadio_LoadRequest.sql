-- One examination request as the structured result forms show it: the patient, the
-- admission or registration, the requesting doctor, the examination's section and the
-- patient's file number with its control number. The request number alone finds the row;
-- the form type is taken for the caller's sake and does not narrow the search.
-- @FormType
-- @RequestNum
SELECT r.RequestNum, r.HospNum, r.IDNum, r.RefNum, r.RevenueID,
       r.ItemID AS Code, r.Description, r.Status, r.FormType,
       m.LastName, m.FirstName, m.MiddleName, m.Sex, m.CivilStatus, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', 'now') - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       m.HouseStreet, m.Barangay, m.Town, m.Province, nullif(m.TelNum, '') AS TelNum,
       COALESCE(a.AdmDate, o.AdmDate) AS AdmDate, r.RoomID, r.TransDate,
       r.FileNum, ifnull(f.ControlNum, 0) AS ControlNum,
       r.RequestDocID AS DoctorID, r.RequestDocName AS DoctorName,
       d.FirstName AS DrFirstName, d.MiddleName AS DrMiddleName, d.LastName AS DrLastName,
       s.SectionID
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = r.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN RADIOLOGY..tbRadioExamSection s ON s.ExamID = r.ItemID
  LEFT JOIN RADIOLOGY..tbOBFileNum f ON f.RevenueID = r.RevenueID AND f.HospNum = r.HospNum
 WHERE r.RequestNum = @RequestNum;
