-- The result of a request as the shared women's result template (and the twin, Doppler and
-- anomaly forms' own templates) print it: the patient, the request, every result column
-- R001..R100 in save order, the remarks, the interpretation, the sonologist with the title and,
-- once the result is verified, the verifier (the employee's name and position) and the day (VerifyDate). Each form's
-- layout of the template picks the columns it shows.
-- @RequestNum
-- The request's room and date come before the result's own columns, which a free-typed result
-- fills with the request as its window showed it (a column is read by its first name).
SELECT r.RoomID, r.Description AS Exam, r.TransDate, x.*,
       m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate,
       trim(m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName) AS PatientName,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', ifnull(x.ResultDate, 'now')) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', ifnull(x.ResultDate, 'now')) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       CASE WHEN r.RequestDocID = '0' THEN r.RequestDocName
            ELSE trim(ifnull(d.FirstName, '') || ' ' || ifnull(d.LastName, '')) END AS RequestingDoctor,
       x.Result AS Interpretation, x.RadName AS Sonologist, x.RadName2 AS CoSonologist,
       CASE WHEN ifnull(s.Title, '') = '' THEN 'M.D.' ELSE s.Title END AS SonologistTitle,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN ''
            ELSE ifnull(nullif(trim(ifnull(v.FirstName, '') || ' ' || ifnull(v.LastName, '')), ''), x.VerifyByID) END
         AS Verifier,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN '' ELSE ifnull(v.Position, '') END AS VerifierPosition
  FROM RADIOLOGY..tbOBULResult x
  LEFT JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = x.RadCode
  LEFT JOIN PASSWORD..tbPasswordMain v ON v.EmployeeID = x.VerifyByID
 WHERE x.RequestNum = @RequestNum;
