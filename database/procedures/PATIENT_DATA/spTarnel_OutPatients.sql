-- Current out-patient registrations, matching a name or number (empty: all).
-- @Criterion
SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum, o.BillingDate,
       m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END AS Age,
       m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province,
       ifnull(a.Company, m.Company) AS Company, m.CompanyClassID, o.AdmDate
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.OPDStatus <> 'R'
   AND (ifnull(@Criterion, '') = '' OR m.LastName LIKE @Criterion || '%' OR m.HospNum = @Criterion OR o.IDNum = @Criterion)
 ORDER BY m.LastName, m.FirstName, o.AdmDate DESC;
