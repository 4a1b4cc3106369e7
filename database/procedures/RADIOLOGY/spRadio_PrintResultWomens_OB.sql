-- The result of a request as the obstetric report template prints it: the patient, the
-- request, the findings (for the obstetric form's layout the two lists by their items' texts,
-- the boxes R003..R048; for the other forms' layouts every result column R001..R100), the
-- remarks, the interpretation, the sonologist with the title and, once the result is verified,
-- the verifier (the employee's name and position) and the day of the verification.
-- @RequestNum
SELECT x.RequestNum, r.HospNum, r.IDNum, r.RoomID, r.Description AS Exam, r.TransDate,
       m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate,
       trim(m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName) AS PatientName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', ifnull(x.ResultDate, 'now')) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', ifnull(x.ResultDate, 'now')) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       CASE WHEN r.RequestDocID = '0' THEN r.RequestDocName
            ELSE trim(ifnull(d.FirstName, '') || ' ' || ifnull(d.LastName, '')) END AS RequestingDoctor,
       x.ResultDate, x.ExamDate,
       (SELECT c.Resultvalue FROM (SELECT Resultvalue, ROW_NUMBER() OVER (ORDER BY SortOrder) - 1 AS Pos
                                     FROM RADIOLOGY..tbRadioResultCodes WHERE ListNo = '1') c
         WHERE c.Pos = CAST(x.R001 AS INTEGER)) AS Fetuses,
       (SELECT c.Resultvalue FROM (SELECT Resultvalue, ROW_NUMBER() OVER (ORDER BY SortOrder) - 1 AS Pos
                                     FROM RADIOLOGY..tbRadioResultCodes WHERE ListNo = '2') c
         WHERE c.Pos = CAST(x.R002 AS INTEGER)) AS Presentation,
       x.R003, x.R004, x.R005, x.R006, x.R007, x.R008, x.R009, x.R010, x.R011, x.R012, x.R013, x.R014,
       x.R015, x.R016, x.R017, x.R018, x.R019, x.R020, x.R021, x.R022, x.R023, x.R024, x.R025, x.R026,
       x.R027, x.R028, x.R029, x.R030, x.R031, x.R032, x.R033, x.R034, x.R035, x.R036, x.R037, x.R038,
       x.R039, x.R040, x.R041, x.R042, x.R043, x.R044, x.R045, x.R046, x.R047, x.R048,
       x.R001, x.R002, x.R049, x.R050,
       x.R051, x.R052, x.R053, x.R054, x.R055, x.R056, x.R057, x.R058, x.R059, x.R060, x.R061, x.R062,
       x.R063, x.R064, x.R065, x.R066, x.R067, x.R068, x.R069, x.R070, x.R071, x.R072, x.R073, x.R074,
       x.R075, x.R076, x.R077, x.R078, x.R079, x.R080, x.R081, x.R082, x.R083, x.R084, x.R085, x.R086,
       x.R087, x.R088, x.R089, x.R090, x.R091, x.R092, x.R093, x.R094, x.R095, x.R096, x.R097, x.R098,
       x.R099, x.R100, x.Remarks,
       x.Result AS Interpretation, x.RadName AS Sonologist, x.RadName2 AS CoSonologist,
       CASE WHEN ifnull(s.Title, '') = '' THEN 'M.D.' ELSE s.Title END AS SonologistTitle,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN ''
            ELSE ifnull(nullif(trim(ifnull(v.FirstName, '') || ' ' || ifnull(v.LastName, '')), ''), x.VerifyByID) END
         AS Verifier,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN '' ELSE ifnull(v.Position, '') END AS VerifierPosition,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN NULL ELSE x.VerifyDate END AS VerifyDate
  FROM RADIOLOGY..tbOBULResult x
  LEFT JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = x.RadCode
  LEFT JOIN PASSWORD..tbPasswordMain v ON v.EmployeeID = x.VerifyByID
 WHERE x.RequestNum = @RequestNum;
