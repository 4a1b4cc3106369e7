-- A department's prepaid package requests not yet recognized, oldest first. The columns
-- stand in this order for the queue's grid: 1 HospNum  2 IDNum  3 PatientName
-- 4 PackageName  5 TransDate  6 DoctorName  7 Company  8 RefNum (the charge-slip number).
-- @RevenueID
SELECT p.HospNum, p.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ')
         AS PatientName,
       p.PackageName, p.TransDate,
       ifnull((SELECT 'DR. ' || d.LastName || ', ' || d.FirstName FROM BUILD_FILE..tbCoDoctor d
                WHERE d.DoctorID = p.RequestDocID), '') AS DoctorName,
       ifnull((SELECT c.Company FROM BUILD_FILE..tbCoAccount c
                WHERE c.AccountNum = ifnull((SELECT AccountNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = p.IDNum),
                                            (SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = p.IDNum))),
              '') AS Company,
       p.RefNum
  FROM RADIOLOGY..tbRadioPrepaidRequest p
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
 WHERE p.RevenueID = @RevenueID AND p.PrintStatus <> 'Y'
 ORDER BY p.TransDate, p.RefNum;
