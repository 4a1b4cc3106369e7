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
SELECT IDNum, HospNum, LastName, FirstName, MiddleName, RoomClassID, Address
  FROM (SELECT 'CASH' AS IDNum, c.Hospnum AS HospNum, c.LastName, c.FirstName, c.MiddleName, '' AS RoomClassID,
               trim(c.HouseStreet || ' ' || c.Barangay || ' ' || ifnull(a.Town, ''), ' ') AS Address,
               1 AS ListOption
          FROM PATIENT_DATA..tbCashPatient c
          LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = c.ZipCode
        UNION ALL
        SELECT p.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, ifnull(r.RoomClassID, ''),
               trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' '), 3
          FROM PATIENT_DATA..tbPatient2 p
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
          LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
         WHERE p.DischargeDate IS NULL
        UNION ALL
        SELECT o.IDNum, m.HospNum, m.LastName, m.FirstName, m.MiddleName, '',
               trim(m.HouseStreet || ' ' || m.Barangay || ' ' || m.Town, ' '), 4
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
         WHERE o.DcrDate IS NULL AND o.OPDStatus <> 'R')
 WHERE ListOption = CAST(@ListOption AS INTEGER)
   AND CASE WHEN CAST(@SearchMode AS INTEGER) = 2
            THEN trim(ifnull(@SearchText, '')) <> ''
                 AND (HospNum = trim(@SearchText) OR (IDNum = trim(@SearchText) AND IDNum <> 'CASH'))
            ELSE ifnull(@SearchText, '') = ''
                 OR LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR HospNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                 OR IDNum <> 'CASH' AND IDNum LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       END
 ORDER BY LastName, FirstName, MiddleName, HospNum;
