-- Out-patient registrations by last name (search type "0": names that begin with the
-- criteria) or by registration number (type "1": that number first, then the numbers that
-- begin with it). Current flag "1": only registrations neither closed nor revoked. The first
-- five columns are the ones a list shows.
-- @Current
-- @SearchType
-- @Criteria
-- Each way of searching is a branch of its own, read from its own index: the open
-- registrations; else by the start of the number, or by the start of the last name and then
-- the patient's registrations (the ranges, letter case aside as LIKE compares, only narrow
-- the index read; the full test decides). Registrations alike in the sort come in the order
-- they were made. Among all registrations, a search by last name whose text is no registration
-- number (so none comes first) reads the names in the order shown: those that begin with the
-- text in capitals from the index by name, then those that match in other letter case, the two
-- merged in that order, so that a long list shows its first rows before the last are found.
-- The other searches are read whole and sorted. Only one of the two parts gives rows.
SELECT IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
       BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
  FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
               o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
               ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
               m.BirthDate AS BirthDate,
               CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                    ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                              - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
               m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
               m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus, o.rowid AS Made,
               CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END AS Hit
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Current, '0') = '1' AND o.DcrDate IS NULL AND o.OPDStatus <> 'R'
           AND (CASE WHEN ifnull(@SearchType, '0') = '1'
                     THEN o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%'
                     ELSE m.LastName LIKE ifnull(@Criteria, '') || '%' END)
        UNION ALL
        SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum,
               ifnull(a.Company, m.Company), o.DcrDate, o.BillingDate, m.Sex, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                    ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                              - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END,
               m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus, o.rowid,
               CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') = '1'
           AND o.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
           AND o.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
           AND (o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%')
        UNION ALL
        SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum,
               ifnull(a.Company, m.Company), o.DcrDate, o.BillingDate, m.Sex, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                    ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                              - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END,
               m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus, o.rowid,
               CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END
          FROM PATIENT_DATA..tbMaster m
          CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') <> '1'
           AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient h WHERE h.IDNum = ifnull(@Criteria, ''))
           AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
           AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
           AND m.LastName LIKE ifnull(@Criteria, '') || '%'
         ORDER BY Hit, LastName, FirstName, AdmDate DESC, Made)
UNION ALL
SELECT IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
       BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
  FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
               o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
               ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
               m.BirthDate AS BirthDate,
               CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                    ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                              - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
               m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
               m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus, o.rowid AS Made
          FROM PATIENT_DATA..tbMaster m
          CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') <> '1'
           AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient h WHERE h.IDNum = ifnull(@Criteria, ''))
           AND m.LastName >= upper(ifnull(@Criteria, '')) AND m.LastName < upper(ifnull(@Criteria, '')) || x'FF'
           AND m.LastName LIKE ifnull(@Criteria, '') || '%'
        UNION ALL
        SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum,
               ifnull(a.Company, m.Company), o.DcrDate, o.BillingDate, m.Sex, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                    ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                              - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END,
               m.HouseStreet, m.Barangay, m.Town, m.Province, m.CivilStatus, o.OPDStatus, o.rowid
          FROM PATIENT_DATA..tbMaster m
          CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Current, '0') <> '1' AND ifnull(@SearchType, '0') <> '1'
           AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient h WHERE h.IDNum = ifnull(@Criteria, ''))
           AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
           AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
           AND m.LastName LIKE ifnull(@Criteria, '') || '%'
           AND NOT (m.LastName >= upper(ifnull(@Criteria, '')) AND m.LastName < upper(ifnull(@Criteria, '')) || x'FF')
         ORDER BY LastName, FirstName, AdmDate DESC, Made);
