-- One examination request with its patient, admission or registration, and requesting
-- doctor. Film1..Film7 are the films used, FilmWaste1..FilmWaste7 the films wasted. The
-- structured result forms of the spOB sets read the same columns as spRadio_LoadRequest
-- gives: the age, the doctor's name typed on the request, the section and the file number's
-- control number. Amount is the line's charge, BillingDate the day the admission's or
-- registration's bill was closed (empty while open).
-- @RequestNum
SELECT r.RequestNum, r.HospNum, r.IDNum, r.RefNum, r.RevenueID,
       r.ItemID AS Code, r.Description,
       m.LastName, m.FirstName, m.MiddleName, m.Sex, m.CivilStatus, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', 'now') - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       m.HouseStreet, m.Barangay, m.Town, m.Province, nullif(m.TelNum, '') AS TelNum,
       COALESCE(a.AdmDate, o.AdmDate) AS AdmDate, r.RoomID, r.TransDate, r.FileNum, r.FormType, r.Status,
       ifnull(f.ControlNum, 0) AS ControlNum,
       r.RequestDocID AS DoctorID, r.RequestDocName AS DoctorName,
       d.FirstName AS DrFirstName, d.MiddleName AS DrMiddleName, d.LastName AS DrLastName,
       s.SectionID,
       r.Film1, r.Film2, r.Film3, r.Film4, r.Film5, r.Film6, r.Film7,
       r.FilmWaste1, r.FilmWaste2, r.FilmWaste3, r.FilmWaste4, r.FilmWaste5, r.FilmWaste6, r.FilmWaste7,
       r.Amount, COALESCE(a.BillingDate, o.BillingDate) AS BillingDate
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = r.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = r.IDNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN RADIOLOGY..tbRadioExamSection s ON s.ExamID = r.ItemID
  LEFT JOIN RADIOLOGY..tbOBFileNum f ON f.RevenueID = r.RevenueID AND f.HospNum = r.HospNum
 WHERE r.RequestNum = @RequestNum;
