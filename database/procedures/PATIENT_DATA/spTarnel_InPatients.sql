-- Admitted patients not yet discharged, matching a last name or number (empty: all).
-- @Criterion
-- The admissions not yet discharged are read from their own index; patients of one name
-- come in the order they were registered, their admissions in the order they were made.
SELECT m.HospNum AS HospitalNumber, p.IDNum AS IdNumber, p.AccountNum, p.BillingDate,
       p.RoomID, r.RoomClassID, p.AdmDate, p.AttendingDr AS AttendingDrID,
       trim(ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, ''), ', ') AS AttendingDr,
       m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END AS Age,
       m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province,
       ifnull(a.Company, m.Company) AS Company, p.DischargeDate AS DcrDate
  FROM PATIENT_DATA..tbPatient2 p
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = p.AccountNum AND p.AccountNum <> ''
 WHERE p.DischargeDate IS NULL
   AND (ifnull(@Criterion, '') = '' OR m.LastName LIKE @Criterion || '%' OR m.HospNum = @Criterion OR p.IDNum = @Criterion)
 ORDER BY m.LastName, m.FirstName, m.rowid, p.rowid;
