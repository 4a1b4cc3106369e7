-- A request's stored result as the result windows show it again: its numbers, dates and
-- doctors (codes with their names, first, middle and last), who typed it and who verified
-- it. A result that did not keep the request's room, date or examination text gives the
-- request's own. No row without a result.
-- @RequestNum
SELECT x.RequestNum, x.ControlNum,
       CASE WHEN ifnull(x.Examination, '') <> '' THEN x.Examination ELSE ifnull(r.Description, '') END AS Examination,
       x.ResultDate,
       x.DoctorID, trim(trim(ifnull(d.FirstName, '') || ' ' || ifnull(d.MiddleName, '')) || ' ' || ifnull(d.LastName, ''))
         AS Doctor,
       x.RadCode AS RadiologistID,
       CASE WHEN rd.DoctorID IS NOT NULL
            THEN trim(trim(ifnull(rd.FirstName, '') || ' ' || ifnull(rd.MiddleName, '')) || ' ' || ifnull(rd.LastName, ''))
            ELSE x.RadName END AS Radiologist,
       x.FileNum,
       CASE WHEN ifnull(x.RoomID, '') <> '' THEN x.RoomID ELSE ifnull(r.RoomID, '') END AS RoomID,
       ifnull(x.TransDate, r.TransDate) AS TransDate,
       x.UserID AS TranscribedByID, x.VerifyByID, x.VerifyDate, x.Remarks,
       x.RadCode2 AS CoRadiologistID,
       CASE WHEN cd.DoctorID IS NOT NULL
            THEN trim(trim(ifnull(cd.FirstName, '') || ' ' || ifnull(cd.MiddleName, '')) || ' ' || ifnull(cd.LastName, ''))
            ELSE x.RadName2 END AS CoRadiologist
  FROM RADIOLOGY..tbOBULResult x
  LEFT JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = x.RequestNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = x.DoctorID
  LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = x.RadCode
  LEFT JOIN BUILD_FILE..tbCoDoctor cd ON cd.DoctorID = x.RadCode2
 WHERE x.RequestNum = @RequestNum;
