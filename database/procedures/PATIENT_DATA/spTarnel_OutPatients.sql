-- Current out-patient registrations, matching a name or number (empty: all).
-- @Criterion
-- The registrations that can match are gathered from indexes first (by the start of the
-- last name, letter case aside as LIKE does; by hospital number; by registration number),
-- then the full test below decides. Registrations alike in name and date come in the order
-- they were made.
WITH c(id) AS (
  SELECT o.rowid FROM PATIENT_DATA..tbOutPatient o WHERE ifnull(@Criterion, '') = ''
  UNION
  SELECT o.rowid FROM PATIENT_DATA..tbMaster m CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
   WHERE m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criterion)
     AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criterion), x'FF')
  UNION
  SELECT o.rowid FROM PATIENT_DATA..tbOutPatient o WHERE o.HospNum = @Criterion
  UNION
  SELECT o.rowid FROM PATIENT_DATA..tbOutPatient o WHERE o.IDNum = @Criterion)
SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum, o.BillingDate,
       m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END AS Age,
       m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province,
       ifnull(a.Company, m.Company) AS Company, m.CompanyClassID, o.AdmDate, o.DcrDate
  FROM c
  CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.rowid = c.id
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.OPDStatus <> 'R'
   AND (ifnull(@Criterion, '') = '' OR m.LastName LIKE @Criterion || '%' OR m.HospNum = @Criterion OR o.IDNum = @Criterion)
 ORDER BY m.LastName, m.FirstName, o.AdmDate DESC, o.rowid;
