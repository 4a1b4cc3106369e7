-- Current out-patient registrations, matching a name or number (empty: all).
-- @Criterion
-- Each way a registration can match is a branch of its own, read from its own index: every
-- registration (an empty text); by the start of the last name in capitals, read in the order
-- shown from the index by name, so that a long list shows its first rows before the last are
-- found; by the start of the last name in other letter case (letter case aside as LIKE compares:
-- the range only narrows the index read, the LIKE decides); by hospital number; by registration
-- number. A registration found one way is not listed again by the next. Registrations alike in
-- name and date come in the order they were made. The branches are merged in the order shown, each
-- read in that order, and the outer list keeps it.
SELECT HospitalNumber, IdNumber, AccountNum, BillingDate, LastName, FirstName, MiddleName, BirthDate, Age, Sex,
       CivilStatus, HouseStreet, Barangay, Town, Province, Company, CompanyClassID, AdmDate, DcrDate
  FROM (SELECT m.HospNum AS HospitalNumber, o.IDNum AS IdNumber, o.AccountNum AS AccountNum, o.BillingDate AS BillingDate,
               m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.BirthDate AS BirthDate,
               CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END
                 AS Age,
               m.Sex AS Sex, m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
               m.Town AS Town, m.Province AS Province, ifnull(a.Company, m.Company) AS Company,
               m.CompanyClassID AS CompanyClassID, o.AdmDate AS AdmDate, o.DcrDate AS DcrDate, o.rowid AS Made
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Criterion, '') = '' AND o.OPDStatus <> 'R'
        UNION ALL
        SELECT m.HospNum, o.IDNum, o.AccountNum, o.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END,
               m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, ifnull(a.Company, m.Company),
               m.CompanyClassID, o.AdmDate, o.DcrDate, o.rowid
          FROM PATIENT_DATA..tbMaster m
          CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Criterion, '') <> ''
           AND m.LastName >= upper(@Criterion) AND m.LastName < upper(@Criterion) || x'FF'
           AND m.LastName LIKE @Criterion || '%' AND o.OPDStatus <> 'R'
        UNION ALL
        SELECT m.HospNum, o.IDNum, o.AccountNum, o.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END,
               m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, ifnull(a.Company, m.Company),
               m.CompanyClassID, o.AdmDate, o.DcrDate, o.rowid
          FROM PATIENT_DATA..tbMaster m
          CROSS JOIN PATIENT_DATA..tbOutPatient o ON o.HospNum = m.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Criterion, '') <> ''
           AND m.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@Criterion)
           AND m.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@Criterion), x'FF')
           AND m.LastName LIKE @Criterion || '%' AND o.OPDStatus <> 'R'
           AND NOT (m.LastName >= upper(@Criterion) AND m.LastName < upper(@Criterion) || x'FF')
        UNION ALL
        SELECT m.HospNum, o.IDNum, o.AccountNum, o.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END,
               m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, ifnull(a.Company, m.Company),
               m.CompanyClassID, o.AdmDate, o.DcrDate, o.rowid
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Criterion, '') <> '' AND o.HospNum = @Criterion
           AND NOT m.LastName LIKE @Criterion || '%' AND o.OPDStatus <> 'R'
        UNION ALL
        SELECT m.HospNum, o.IDNum, o.AccountNum, o.BillingDate, m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
               CASE WHEN m.BirthDate IS NULL THEN '' ELSE CAST(strftime('%Y', 'now') - strftime('%Y', m.BirthDate) AS TEXT) END,
               m.Sex, m.CivilStatus, m.HouseStreet, m.Barangay, m.Town, m.Province, ifnull(a.Company, m.Company),
               m.CompanyClassID, o.AdmDate, o.DcrDate, o.rowid
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
          LEFT JOIN BUILD_FILE..tbCoAccount a ON a.AccountNum = o.AccountNum AND o.AccountNum <> ''
         WHERE ifnull(@Criterion, '') <> '' AND o.IDNum = @Criterion AND o.HospNum <> @Criterion
           AND NOT m.LastName LIKE @Criterion || '%' AND o.OPDStatus <> 'R'
         ORDER BY LastName, FirstName, AdmDate DESC, Made);
