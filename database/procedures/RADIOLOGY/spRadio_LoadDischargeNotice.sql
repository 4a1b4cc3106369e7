-- The department's discharge notices: those not yet cleared and those cleared today, the
-- open ones first. ClearDate stays NULL while a notice is not cleared.
-- @RevenueID
-- The open notices and the ones cleared today are branches of their own, each read from its
-- own index; today is taken once.
SELECT trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
       ifnull(p.RoomID, '') AS RoomID, n.IDNum,
       trim(ifnull(e.LastName, '') || ', ' || ifnull(e.FirstName, ''), ', ') AS DischargeNurse,
       n.NoticeDate, n.ClearDate
  FROM (SELECT NoticeID, Status, IDNum, NurseID, NoticeDate, NULL AS ClearDate
          FROM RADIOLOGY..tbRadioDischargeNotice
         WHERE RevenueID = @RevenueID AND Status = 'O'
        UNION ALL
        SELECT NoticeID, Status, IDNum, NurseID, NoticeDate, CASE WHEN Status = 'C' THEN ClearedDate END
          FROM RADIOLOGY..tbRadioDischargeNotice
         WHERE RevenueID = @RevenueID AND date(ClearedDate) = (SELECT date(getdate())) AND Status <> 'O') n
  LEFT JOIN PATIENT_DATA..tbPatient2 p ON p.IDNum = n.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = n.NurseID
 ORDER BY n.Status DESC, n.NoticeDate, n.NoticeID;
