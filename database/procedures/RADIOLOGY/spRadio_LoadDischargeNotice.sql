-- The department's discharge notices: those not yet cleared and those cleared today, the
-- open ones first. ClearDate stays NULL while a notice is not cleared.
-- @RevenueID
SELECT trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
       ifnull(p.RoomID, '') AS RoomID, n.IDNum,
       trim(ifnull(e.LastName, '') || ', ' || ifnull(e.FirstName, ''), ', ') AS DischargeNurse,
       n.NoticeDate, CASE WHEN n.Status = 'C' THEN n.ClearedDate END AS ClearDate
  FROM RADIOLOGY..tbRadioDischargeNotice n
  LEFT JOIN PATIENT_DATA..tbPatient2 p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = n.NurseID
 WHERE n.RevenueID = @RevenueID
   AND (n.Status = 'O' OR date(n.ClearedDate) = date(getdate()))
 ORDER BY n.Status DESC, n.NoticeDate, n.NoticeID;
