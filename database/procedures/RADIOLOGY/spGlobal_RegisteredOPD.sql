-- Out-patient registrations by last name (search type "0": names that begin with the
-- criteria) or by registration number (type "1": that number first, then the numbers that
-- begin with it). Current flag "1": only registrations neither closed nor revoked. The first
-- five columns are the ones a list shows.
-- @Current
-- @SearchType
-- @Criteria
-- The registrations that can match are gathered from indexes first (the open ones; else by
-- the start of the number or of the last name, letter case aside as LIKE does), then the
-- full test below decides. Registrations alike in the sort come in the order they were made.
WITH c(id) AS (
  SELECT o.rowid FROM PATIENT_DATA..tbOutPatient o WHERE ifnull(@Current, '0') = '1' AND o.DcrDate IS NULL
  UNION
  SELECT o.rowid FROM PATIENT_DATA..tbOutPatient o
   WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') = '1'
     AND o.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
     AND o.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
  UNION
  SELECT o.rowid FROM PATIENT_DATA..tbMaster m CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
   WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') <> '1'
     AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
     AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF'))
SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate,
       o.HospNum, o.AccountNum, ifnull(a.Company, m.Company) AS Company, o.DcrDate, o.BillingDate,
       m.Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus
  FROM c
  CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.rowid = c.id
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE (ifnull(@Current, '0') <> '1' OR (o.DcrDate IS NULL AND o.OPDStatus <> 'R'))
   AND (CASE WHEN ifnull(@SearchType, '0') = '1'
             THEN o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%'
             ELSE m.LastName LIKE ifnull(@Criteria, '') || '%' END)
 ORDER BY CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid;
