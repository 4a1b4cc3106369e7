-- The result of a request as the shared women's result template prints it: the patient, the
-- request, every result column R001..R100 in save order, the remarks, the interpretation, the
-- sonologist with the title and, once the result is verified, who verified it. Each form's
-- layout of the template picks the columns it shows.
-- @RequestNum
-- The request's room and date stand before the result row's columns: a column is read by its
-- first name, and the row's own RoomID and TransDate are the free-text result's (empty here).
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
            ELSE ifnull(nullif(trim(ifnull(v.FirstName, '') || ' ' || ifnull(v.LastName, '')), ''), x.VerifyByID) END AS VerifiedBy
  FROM RADIOLOGY..tbOBULResult x
  LEFT JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
  LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = x.RadCode
  LEFT JOIN PASSWORD..tbPasswordMain v ON v.EmployeeID = x.VerifyByID
 WHERE x.RequestNum = @RequestNum;
