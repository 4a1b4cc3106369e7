-- Out-patient registrations by last name (search type "0": names that begin with the
-- criteria) or by registration number (type "1": that number first, then the numbers that
-- begin with it). Current flag "1": only registrations neither closed nor revoked. The first
-- five columns are the ones a list shows.
-- @Current
-- @SearchType
-- @Criteria
-- Listed by last name letter case aside ("SANTOS" before "Santos", alike letter case aside),
-- then first name, the latest registration first; registrations alike in all of it in the
-- order they were made; a registration whose number is the criteria comes first. Each way of
-- searching is a part of its own, read from its own index, and the last WHERE picks the part
-- the flags ask for (the server plans no other): the open registrations; by the start of the
-- number; by the start of the last name (the ranges, letter case aside as LIKE compares, only
-- narrow the index read; the full test decides): the registration whose number is the
-- criteria, if its name matches, then the others, read in the order shown from the index by
-- name so that a long list shows its first rows before the last are found (LIMIT -1: no limit,
-- but the server then plans that part for its first rows, where it would plan a part of a
-- UNION ALL for its whole read).
SELECT IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
       BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
  FROM (SELECT 1 AS Part, IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate,
               Sex, BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
          FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
                       o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
                       ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
                       m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
                       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
                       m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus,
                       CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END AS Hit
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE o.DcrDate IS NULL AND o.OPDStatus <> 'R'
                   AND (CASE WHEN ifnull(@SearchType, '0') = '1'
                             THEN o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%'
                             ELSE m.LastName LIKE ifnull(@Criteria, '') || '%' END)
                 ORDER BY Hit, m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid)
        UNION ALL
        SELECT 2, IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
               BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
          FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
                       o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
                       ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
                       m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
                       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
                       m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus,
                       CASE WHEN o.IDNum = ifnull(@Criteria, '') THEN 0 ELSE 1 END AS Hit
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE o.IDNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
                   AND o.IDNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
                   AND (o.IDNum = ifnull(@Criteria, '') OR o.IDNum LIKE ifnull(@Criteria, '') || '%')
                 ORDER BY Hit, m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid)
        UNION ALL
        SELECT 3, IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
               BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
          FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
                       o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
                       ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
                       m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
                       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
                       m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE o.IDNum = ifnull(@Criteria, '') AND m.LastName LIKE ifnull(@Criteria, '') || '%')
        UNION ALL
        SELECT 3, IDNum, LastName, FirstName, MiddleName, AdmDate, HospNum, AccountNum, Company, DcrDate, BillingDate, Sex,
               BirthDate, Age, HouseStreet, Barangay, Town, Province, CivilStatus, OPDStatus
          FROM (SELECT o.IDNum AS IDNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
                       o.AdmDate AS AdmDate, o.HospNum AS HospNum, o.AccountNum AS AccountNum,
                       ifnull(a.Company, m.Company) AS Company, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex,
                       m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN NULL
                            ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate)
                                      - (strftime('%m-%d', 'now') < strftime('%m-%d', m.BirthDate)) AS TEXT) END AS Age,
                       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.Town AS Town, m.Province AS Province,
                       m.CivilStatus AS CivilStatus, o.OPDStatus AS OPDStatus
                  FROM PATIENT_DATA..tbMaster m
                  CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criteria)
                   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criteria), x'FF')
                   AND m.LastName LIKE ifnull(@Criteria, '') || '%' AND o.IDNum IS NOT ifnull(@Criteria, '')
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid LIMIT -1))
 WHERE Part = CASE WHEN ifnull(@Current, '0') = '1' THEN 1 WHEN ifnull(@SearchType, '0') = '1' THEN 2 ELSE 3 END;
