-- The department's discharge notice of one admission, with the patient, the admission and
-- the clearance (UserID, ClearDate and ClearRemarks stay NULL until the patient is cleared).
-- @IDNum
-- @RevenueID
SELECT m.LastName, m.FirstName, m.MiddleName, p.HospNum, n.IDNum, p.AdmDate,
       CASE WHEN d.DoctorID IS NULL THEN p.AttendingDr
            ELSE 'DR. ' || trim(d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName) END AS Doctor,
       p.RoomID, n.NoticeDate, n.OrderedDate,
       trim(ifnull(e.LastName, '') || ', ' || ifnull(e.FirstName, ''), ', ') AS DischargeNurse, n.Remarks,
       CASE WHEN n.Status = 'C' THEN '(' || n.ClearedBy || ') ' || trim(ifnull(c.FirstName, '') || ' ' || ifnull(c.LastName, '')) END AS UserID,
       CASE WHEN n.Status = 'C' THEN n.ClearedDate END AS ClearDate,
       CASE WHEN n.Status = 'C' THEN n.ClearRemarks END AS ClearRemarks
  FROM RADIOLOGY..tbRadioDischargeNotice n
  LEFT JOIN PATIENT_DATA..tbPatient2 p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = n.NurseID
  LEFT JOIN PASSWORD..tbPasswordMain c ON c.EmployeeID = n.ClearedBy
 WHERE n.IDNum = @IDNum AND n.RevenueID = @RevenueID
 ORDER BY n.Status DESC, n.NoticeID DESC;
