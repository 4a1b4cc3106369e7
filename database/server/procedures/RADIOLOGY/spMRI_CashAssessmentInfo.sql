-- The server's text: the server cannot merge branches of a UNION ALL in the order of their
-- indexes, so what can come in the order of an index is ordered in a branch of its own: every
-- walk-in (read from the index by name in the order shown, without a sort, so that the first
-- rows come at once), the walk-ins found by a text (sorted together), the confined patients and
-- the out-patients. The branches exclude one another, so one gives rows, and they follow one
-- another unsorted.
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
SELECT * FROM (
SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName,
       c.MiddleName AS MiddleName, '' AS RoomClassID,
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address
  FROM PATIENT_DATA..tbCashPatient c
  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
 WHERE CAST(@ListOption AS INTEGER) = 1 AND ifnull(CAST(@SearchMode AS INTEGER), 0) <> 2
   AND ifnull(@SearchText, '') = ''
 ORDER BY LastName, FirstName, MiddleName, HospNum)
UNION ALL
SELECT * FROM (
SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName,
       c.MiddleName AS MiddleName, '' AS RoomClassID,
       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address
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
 ORDER BY LastName, FirstName, MiddleName, HospNum)
UNION ALL
SELECT * FROM (
SELECT p.IDNum AS IDNum, m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName,
       m.MiddleName AS MiddleName, ifnull(r.RoomClassID, '') AS RoomClassID,
       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ') AS Address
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
 ORDER BY LastName, FirstName, MiddleName, HospNum)
UNION ALL
SELECT * FROM (
SELECT o.IDNum AS IDNum, m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName,
       m.MiddleName AS MiddleName, '' AS RoomClassID,
       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ') AS Address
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
 ORDER BY LastName, FirstName, MiddleName, HospNum);
