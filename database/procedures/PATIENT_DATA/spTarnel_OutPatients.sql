-- Current out-patient registrations, matching a name or number (empty: all).
-- @Criterion
-- Listed by last name letter case aside ("SANTOS" before "Santos", alike letter case aside),
-- then first name, the latest registration first; registrations alike in all of it in the
-- order they were made. A registration matches by the start of its patient's last name (letter
-- case aside, as LIKE compares), by hospital number or by registration number. Every
-- registration (an empty text) is a part of its own; the last WHERE picks it or the three parts
-- of a search (the server plans no other), which follow one another in the order shown, each
-- read in that order: those found by number whose names come before the names that begin with
-- the text; the names in the range where those begin (letter case aside, from fn_LikeLow to
-- fn_LikeHigh; the LIKE decides), with any found by number among them, read in the order shown
-- from the index by name so that a long list shows its first rows before the last are found;
-- those found by number whose names come after. LIMIT -1 is no limit, but the server then
-- plans that part for its first rows, where it would plan a part of a UNION ALL for its whole
-- read.
SELECT HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age, Sex,
       CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
  FROM (SELECT 1 AS Part, HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age,
               Sex, CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
          FROM (SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum AS AccountNum, o.BillingDate AS BillingDate,
                       m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END
                         AS Age,
                       m.Sex AS Sex, m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
                       m.Town AS Town, m.Province AS Province, ifnull(a.Company, m.Company) AS Company,
                       m.CompanyClassID AS CompanyClassID, o.AdmDate AS AdmDate, o.DcrDate AS DcrDate
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE o.OPDStatus <> 'R'
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid LIMIT -1)
        UNION ALL
        SELECT 2, HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age, Sex,
               CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
          FROM (SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum AS AccountNum, o.BillingDate AS BillingDate,
                       m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END
                         AS Age,
                       m.Sex AS Sex, m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
                       m.Town AS Town, m.Province AS Province, ifnull(a.Company, m.Company) AS Company,
                       m.CompanyClassID AS CompanyClassID, o.AdmDate AS AdmDate, o.DcrDate AS DcrDate
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE (o.HospNum = @Criterion OR o.IDNum = @Criterion) AND o.OPDStatus <> 'R'
                   AND m.LastName COLLATE NOCASE < RADIOLOGY.dbo.fn_LikeLow(@Criterion)
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid)
        UNION ALL
        SELECT 2, HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age, Sex,
               CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
          FROM (SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum AS AccountNum, o.BillingDate AS BillingDate,
                       m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END
                         AS Age,
                       m.Sex AS Sex, m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
                       m.Town AS Town, m.Province AS Province, ifnull(a.Company, m.Company) AS Company,
                       m.CompanyClassID AS CompanyClassID, o.AdmDate AS AdmDate, o.DcrDate AS DcrDate
                  FROM PATIENT_DATA..tbMaster m
                  CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criterion)
                   AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criterion), x'FF')
                   AND (m.LastName LIKE @Criterion || '%' OR o.HospNum = @Criterion OR o.IDNum = @Criterion)
                   AND o.OPDStatus <> 'R'
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid LIMIT -1)
        UNION ALL
        SELECT 2, HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age, Sex,
               CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
          FROM (SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum AS AccountNum, o.BillingDate AS BillingDate,
                       m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.BirthDate AS BirthDate,
                       CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END
                         AS Age,
                       m.Sex AS Sex, m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
                       m.Town AS Town, m.Province AS Province, ifnull(a.Company, m.Company) AS Company,
                       m.CompanyClassID AS CompanyClassID, o.AdmDate AS AdmDate, o.DcrDate AS DcrDate
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                  LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
                 WHERE (o.HospNum = @Criterion OR o.IDNum = @Criterion) AND o.OPDStatus <> 'R'
                   AND m.LastName COLLATE NOCASE >= ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criterion), x'FF')
                 ORDER BY m.LastName COLLATE NOCASE, m.LastName, m.FirstName, o.AdmDate DESC, o.rowid))
 WHERE Part = CASE WHEN ifnull(@Criterion, '') = '' THEN 1 ELSE 2 END;
