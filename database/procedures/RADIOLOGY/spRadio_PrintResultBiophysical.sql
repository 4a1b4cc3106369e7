-- The result of a request as the biophysical forms' reports print it: the patient, the
-- request, the result values R001..R078 in save order (a form prints the ones it has), the
-- remarks, the interpretation, the sonologist with the title and, once the result is
-- verified, who verified it and when.
-- @RequestNum
SELECT x.RequestNum, r.HospNum, r.IDNum, r.RoomID, r.Description AS Exam, r.TransDate,
       trim(m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName) AS PatientName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', ifnull(x.ResultDate, 'now')) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', ifnull(x.ResultDate, 'now')) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       CASE m.Sex WHEN 'F' THEN 'Female' WHEN 'M' THEN 'Male' ELSE ifnull(m.Sex, '') END AS Sex,
       CASE WHEN r.RequestDocID = '0' THEN r.RequestDocName
            ELSE trim(ifnull(d.FirstName, '') || ' ' || ifnull(d.LastName, '')) END AS RequestingDoctor,
       x.ResultDate, x.ExamDate,
       x.R001, x.R002, x.R003, x.R004, x.R005, x.R006, x.R007, x.R008, x.R009, x.R010, x.R011, x.R012,
       x.R013, x.R014, x.R015, x.R016, x.R017, x.R018, x.R019, x.R020, x.R021, x.R022, x.R023, x.R024,
       x.R025, x.R026, x.R027, x.R028, x.R029, x.R030, x.R031, x.R032, x.R033, x.R034, x.R035, x.R036,
       x.R037, x.R038, x.R039, x.R040, x.R041, x.R042, x.R043, x.R044, x.R045, x.R046, x.R047, x.R048,
       x.R049, x.R050, x.R051, x.R052, x.R053, x.R054, x.R055, x.R056, x.R057, x.R058, x.R059, x.R060,
       x.R061, x.R062, x.R063, x.R064, x.R065, x.R066, x.R067, x.R068, x.R069, x.R070, x.R071, x.R072,
       x.R073, x.R074, x.R075, x.R076, x.R077, x.R078,
       x.Remarks, x.Result AS Interpretation, x.RadName AS Sonologist, x.RadName2 AS CoSonologist,
       CASE WHEN ifnull(s.Title, '') = '' THEN 'M.D.' ELSE s.Title END AS SonologistTitle,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN ''
            ELSE ifnull(nullif(trim(ifnull(v.FirstName, '') || ' ' || ifnull(v.LastName, '')), ''), x.VerifyByID) END AS VerifiedBy,
       x.VerifyDate
  FROM RADIOLOGY..tbOBULResult x
  LEFT JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = x.RadCode
  LEFT JOIN PASSWORD..tbPasswordMain v ON v.EmployeeID = x.VerifyByID
 WHERE x.RequestNum = @RequestNum;
