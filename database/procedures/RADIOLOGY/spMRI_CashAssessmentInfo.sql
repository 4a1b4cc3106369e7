-- The patients of the cash assessment and the scheduling windows, by kind:
--   list option 1 walk-in patients (no admission: "CASH" in IDNum, known by HospNum),
--               3 confined patients (admissions not yet discharged),
--               4 out-patients (current registrations);
--   search mode 2 one patient, by exact hospital or admission number (a name finds none, so
--               the caller opens the list); 1 the list, by the start of the last name or of a
--               number (empty: all).
-- The first five columns are the patient's numbers and names; RoomClassID prices a
-- confined patient's examinations.
-- @ListOption
-- @SearchMode
-- @SearchText
-- Each kind of patient and each search is a branch of its own, read from its own index: the
-- walk-ins whole in the order shown; those whose last name begins with the text in capitals,
-- also in the order shown, from the same index, so that a list shows its first rows before the
-- last are found; those whose last name begins with it in other letter case (the range before
-- the LIKE only narrows the index read, letter case aside as LIKE compares); those whose number
-- but not name begins with it; the one of a number; the admissions not yet discharged; the
-- registrations still open.
SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName,
       c.MiddleName AS MiddleName, '' AS RoomClassID,
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND ifnull(CAST(@SearchMode AS INTEGER), 0) <> 2
   AND ifnull(@SearchText, '') = ''
UNION ALL
SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND ifnull(CAST(@SearchMode AS INTEGER), 0) <> 2
   AND ifnull(@SearchText, '') <> ''
   AND c.LastName >= upper(@SearchText) AND c.LastName < upper(@SearchText) || x'FF'
   AND c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
UNION ALL
SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND ifnull(CAST(@SearchMode AS INTEGER), 0) <> 2
   AND ifnull(@SearchText, '') <> ''
   AND c.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND c.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
   AND NOT (c.LastName >= upper(@SearchText) AND c.LastName < upper(@SearchText) || x'FF')
UNION ALL
SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND ifnull(CAST(@SearchMode AS INTEGER), 0) <> 2
   AND ifnull(@SearchText, '') <> ''
   AND c.Hospnum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
   AND c.Hospnum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
   AND c.Hospnum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
   AND NOT c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
UNION ALL
SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND CAST(@SearchMode AS INTEGER) = 2
   AND trim(ifnull(@SearchText, '')) <> '' AND c.Hospnum = trim(@SearchText)
UNION ALL
SELECT p.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, ifnull(r.RoomClassID, ''),
       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ')
  FROM PATIENT_DATA..tbPatient2 p
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
 WHERE CAST(@ListOption AS INTEGER) = 3 AND p.DischargeDate IS NULL
   AND CASE WHEN CAST(@SearchMode AS INTEGER) = 2
            THEN trim(ifnull(@SearchText, '')) <> ''
                 AND (m.HospNum = trim(@SearchText) OR (p.IDNum = trim(@SearchText) AND p.IDNum <> 'CASH'))
            ELSE ifnull(@SearchText, '') = ''
                 OR m.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR m.HospNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR p.IDNum <> 'CASH' AND p.IDNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       END
UNION ALL
SELECT o.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, '',
       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ')
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
 WHERE CAST(@ListOption AS INTEGER) = 4 AND o.DcrDate IS NULL AND o.OPDStatus <> 'R'
   AND CASE WHEN CAST(@SearchMode AS INTEGER) = 2
            THEN trim(ifnull(@SearchText, '')) <> ''
                 AND (m.HospNum = trim(@SearchText) OR (o.IDNum = trim(@SearchText) AND o.IDNum <> 'CASH'))
            ELSE ifnull(@SearchText, '') = ''
                 OR m.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR m.HospNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR o.IDNum <> 'CASH' AND o.IDNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       END
 ORDER BY LastName, FirstName, MiddleName, HospNum;
