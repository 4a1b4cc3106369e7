-- The consultation form of a nursing station's request: every line of the request with the
-- patient, the requesting doctor and nurse, the room and the station's remarks.
-- @RequestNum
-- @DepartmentID  the department the request was sent to
-- The lines that can belong to the request are read from indexes first (by the station's
-- request number; a line without one, by its own number), then the full test decides.
WITH lines AS MATERIALIZED (
  SELECT NurseRequestNum FROM RADIOLOGY..tbOBNurseRequest WHERE RequestNum = @RequestNum AND RequestNum <> ''
  UNION ALL
  SELECT NurseRequestNum FROM RADIOLOGY..tbOBNurseRequest
   WHERE NurseRequestNum = CAST(@RequestNum AS INTEGER) AND ifnull(RequestNum, '') = '')
SELECT n.NurseRequestNum, ifnull(nullif(n.RequestNum, ''), CAST(n.NurseRequestNum AS TEXT)) AS RequestNum,
       n.HospNum, n.IDNum, n.RevenueID, n.ItemID, n.Description, n.Quantity, n.Amount, n.Remarks, n.RequestDate,
       n.Status, @DepartmentID AS DepartmentID,
       ifnull((SELECT ItemName FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = @DepartmentID), '') AS Department,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ')
         AS PatientName,
       ifnull(m.Sex, '') AS Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', getdate()) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', getdate()) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       CASE WHEN a.IDNum IS NOT NULL THEN a.RoomID ELSE 'OPD' END AS RoomID,
       CASE WHEN a.IDNum IS NOT NULL THEN 'IN-PATIENT' ELSE 'OUT-PATIENT' END AS PatientType,
       ifnull((SELECT 'DR. ' || d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName FROM BUILD_FILE..tbCoDoctor d
                WHERE d.DoctorID = CASE WHEN n.DoctorID <> '' THEN n.DoctorID
                                        ELSE ifnull(a.AttendingDr, ifnull(o.DoctorID, '')) END), '') AS DoctorName,
       ifnull((SELECT LastName || ', ' || FirstName || ' ' || MiddleName FROM PASSWORD..tbPasswordMain
                WHERE EmployeeID = n.NurseID), n.NurseID) AS NurseName
  FROM lines k
  CROSS JOIN RADIOLOGY..tbOBNurseRequest n ON n.NurseRequestNum = k.NurseRequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = n.IDNum
 WHERE ifnull(nullif(n.RequestNum, ''), CAST(n.NurseRequestNum AS TEXT)) = @RequestNum
 ORDER BY n.NurseRequestNum;
