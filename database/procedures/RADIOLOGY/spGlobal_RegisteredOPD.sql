-- Out-patient registrations by last name (search type "0": names that begin with the
-- criteria) or by registration number (type "1": that number first, then the numbers that
-- begin with it). Current flag "1": only registrations neither closed nor revoked. The first
-- five columns are the ones a list shows.
-- @Current
-- @SearchType
-- @Criteria
SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate,
       o.HospNum, o.AccountNum, ifnull(a.Company, m.Company) AS Company, o.DcrDate, o.BillingDate,
       m.Sex, m.BirthDate,
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
       m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
 WHERE (ifnull(@Current, '0') <> '1' OR (o.DcrDate IS NULL AND o.OPDStatus <> 'R'))
   AND (CASE WHEN ifnull(@SearchType, '0') = '1'
             THEN o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%'
             ELSE m.LastName LIKE ifnull(@Criteria, '') || '%' END)
 ORDER BY CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END, m.LastName, m.FirstName, o.AdmDate DESC;
