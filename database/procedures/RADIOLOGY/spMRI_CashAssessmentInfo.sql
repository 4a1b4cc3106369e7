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
-- Each kind of patient and each search is an ordered part of its own, and the last WHERE picks
-- the part the values ask for (the server plans no other): every walk-in is read in the order
-- shown from the index by name, so that the list shows its first rows before the last are found
-- (LIMIT -1: no limit, but the server then plans that part for its first rows); the walk-ins a
-- text finds are those whose last name begins with it in capitals (read from the same index),
-- those whose last name begins with it in other letter case (the range before the LIKE only
-- narrows the index read, letter case aside as LIKE compares) and those whose number but not
-- name begins with it, sorted together; then the one walk-in of a number, the admissions not
-- yet discharged and the registrations still open.
SELECT IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
  FROM (SELECT 1 AS Part, IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
          FROM (SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName,
                       c.MiddleName AS MiddleName, '' AS RoomClassID,
                       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address
                  FROM PATIENT_DATA..tbCashPatient c
                  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
                 ORDER BY c.LastName, c.FirstName, c.MiddleName, c.Hospnum LIMIT -1)
        UNION ALL
        SELECT 2, IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
          FROM (SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName AS LastName, c.FirstName AS FirstName,
                       c.MiddleName AS MiddleName, '' AS RoomClassID,
                       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address
                  FROM PATIENT_DATA..tbCashPatient c
                  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
                 WHERE c.LastName >= upper(@SearchText) AND c.LastName < upper(@SearchText) || x'FF'
                   AND c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                UNION ALL
                SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
                       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
                  FROM PATIENT_DATA..tbCashPatient c
                  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
                 WHERE c.LastName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND c.LastName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                   AND NOT (c.LastName >= upper(@SearchText) AND c.LastName < upper(@SearchText) || x'FF')
                UNION ALL
                SELECT 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
                       trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
                  FROM PATIENT_DATA..tbCashPatient c
                  LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
                 WHERE c.Hospnum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND c.Hospnum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND c.Hospnum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                   AND NOT c.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 ORDER BY LastName, FirstName, MiddleName, HospNum)
        UNION ALL
        SELECT 3, 'CASH', c.Hospnum, c.LastName, c.FirstName, c.MiddleName, '',
               trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ')
          FROM PATIENT_DATA..tbCashPatient c
          LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
         WHERE trim(ifnull(@SearchText, '')) <> '' AND c.Hospnum = trim(@SearchText)
        UNION ALL
        SELECT 4, IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
          FROM (SELECT p.IDNum AS IDNum, m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName,
                       m.MiddleName AS MiddleName, ifnull(r.RoomClassID, '') AS RoomClassID,
                       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ') AS Address
                  FROM PATIENT_DATA..tbPatient2 p
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
                  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
                 WHERE p.DischargeDate IS NULL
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
        SELECT 5, IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
          FROM (SELECT o.IDNum AS IDNum, m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName,
                       m.MiddleName AS MiddleName, '' AS RoomClassID,
                       trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' ') AS Address
                  FROM PATIENT_DATA..tbOutPatient o
                  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
                 WHERE o.DcrDate IS NULL AND o.OPDStatus <> 'R'
                   AND CASE WHEN CAST(@SearchMode AS INTEGER) = 2
                            THEN trim(ifnull(@SearchText, '')) <> ''
                                 AND (m.HospNum = trim(@SearchText) OR (o.IDNum = trim(@SearchText) AND o.IDNum <> 'CASH'))
                            ELSE ifnull(@SearchText, '') = ''
                                 OR m.LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                                 OR m.HospNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                                 OR o.IDNum <> 'CASH' AND o.IDNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                       END
                 ORDER BY LastName, FirstName, MiddleName, HospNum))
 WHERE Part = CASE CAST(@ListOption AS INTEGER)
                WHEN 1 THEN CASE WHEN ifnull(CAST(@SearchMode AS INTEGER), 0) = 2 THEN 3
                                 WHEN ifnull(@SearchText, '') = '' THEN 1 ELSE 2 END
                WHEN 3 THEN 4
                WHEN 4 THEN 5
              END;
