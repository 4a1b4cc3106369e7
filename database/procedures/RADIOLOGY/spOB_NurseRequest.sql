-- The nursing stations' requests waiting in the department, one row per request (the lines
-- sent together), oldest first. The columns stand in this order for the queue's grid:
--  1 HospNum  2 IDNum (admission or OPD number)  3 LastName  4 FirstName  5 MiddleName
--  6 PatientName  7 RequestDate  8 Station  9 Examinations  10 HouseStreet  11 Barangay
-- 12 Town (town and province)  13 Sex  14 CivilStatus  15 BirthDate  16 Age  17 AdmDate
-- 18 RoomID  19 DoctorID  20 DoctorName  21 Amount  22 Remarks  23 PatientType ("I"
-- admission, "O" out-patient)  24 RequestNum  25 NurseID
-- (no parameters)
WITH lines AS (
  SELECT ifnull(nullif(n.RequestNum, ''), CAST(n.NurseRequestNum AS TEXT)) AS ReqNum, n.*
    FROM RADIOLOGY..tbOBNurseRequest n
   WHERE n.Status = 'P'),
requests AS (
  SELECT ReqNum, min(NurseRequestNum) AS FirstLine, group_concat(Description, '; ') AS Examinations,
         sum(Amount) AS Amount, min(RequestDate) AS RequestDate
    FROM lines GROUP BY ReqNum)
SELECT l.HospNum, l.IDNum, ifnull(m.LastName, '') AS LastName, ifnull(m.FirstName, '') AS FirstName,
       ifnull(m.MiddleName, '') AS MiddleName,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ')
         AS PatientName,
       q.RequestDate, ifnull(rm.Station, '') AS Station, q.Examinations,
       ifnull(m.HouseStreet, '') AS HouseStreet, ifnull(m.Barangay, '') AS Barangay,
       CASE WHEN ifnull(m.Town, '') = '' THEN ifnull(m.Province, '')
            WHEN ifnull(m.Province, '') = '' THEN m.Town ELSE m.Town || ', ' || m.Province END AS Town,
       ifnull(m.Sex, '') AS Sex, ifnull(m.CivilStatus, '') AS CivilStatus, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN ''
            ELSE CAST((strftime('%Y', getdate()) - strftime('%Y', m.BirthDate))
                      - (strftime('%m-%d', getdate()) < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       a.AdmDate,
       CASE WHEN a.IDNum IS NOT NULL THEN a.RoomID ELSE 'OPD' END AS RoomID,
       CASE WHEN l.DoctorID <> '' THEN l.DoctorID ELSE ifnull(a.AttendingDr, ifnull(o.DoctorID, '')) END AS DoctorID,
       ifnull((SELECT 'DR. ' || d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName FROM BUILD_FILE..tbCoDoctor d
                WHERE d.DoctorID = CASE WHEN l.DoctorID <> '' THEN l.DoctorID
                                        ELSE ifnull(a.AttendingDr, ifnull(o.DoctorID, '')) END), '') AS DoctorName,
       q.Amount, l.Remarks,
       CASE WHEN a.IDNum IS NOT NULL THEN 'I' ELSE 'O' END AS PatientType,
       q.ReqNum AS RequestNum, l.NurseID
  FROM requests q
  JOIN lines l ON l.NurseRequestNum = q.FirstLine
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = l.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = l.IDNum
  LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = l.IDNum
  LEFT JOIN BUILD_FILE..tbCoRoom rm ON rm.RoomID = a.RoomID
 ORDER BY q.RequestDate, q.FirstLine;
