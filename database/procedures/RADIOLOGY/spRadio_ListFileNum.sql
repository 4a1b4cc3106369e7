-- The file numbers issued, for the register of file numbers. Mode '0': latest issue first;
-- '1': by file number; '2': the numbers that begin with the search text; '3': the numbers
-- of patients whose last name begins with the search text, by name letter case aside, then as
-- stored ("SANTOS" before "Santos"), then by number. A form type, when given, keeps the
-- patients with a request of that form type.
-- @FormType
-- @Mode
-- @SearchText
-- Each mode is an ordered part of its own, read from its own index, and the last WHERE picks
-- the part the mode asks for (the server plans no other): the latest issues (mode 0) from the
-- index by issue date, every number (mode 1) from the index by number, the numbers by last
-- name (mode 3) from the index by name letter case aside, each in the order shown so that a
-- long register shows its first rows before the last are found (LIMIT -1: no limit, but the
-- server then plans that part for its first rows, where it would plan a part of a UNION ALL
-- for its whole read). The range on the name only narrows the index read to the names that
-- begin with the text's part before its first wildcard, letter case aside as LIKE compares;
-- the LIKE decides. The numbers that begin with the text (mode 2) are few: read from the range
-- of the index by number letter case aside where they begin, and sorted.
SELECT FileNum AS "File #", HospNum AS "Hospital #", PatientName AS "Patient Name", DateIssued AS "Date Issued",
       Department, ControlNum AS "Control #"
  FROM (SELECT 0 AS Part, FileNum, HospNum, PatientName, DateIssued, Department, ControlNum
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum,
                       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS PatientName,
                       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                         AS DateIssued,
                       f.RevenueID AS Department, f.ControlNum AS ControlNum
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE ifnull(@FormType, '') = ''
                    OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                                WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType)
                 ORDER BY ifnull(f.IssuedDate, '') DESC, f.FileNum, f.ControlNum LIMIT -1)
        UNION ALL
        SELECT 1, FileNum, HospNum, PatientName, DateIssued, Department, ControlNum
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum,
                       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS PatientName,
                       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                         AS DateIssued,
                       f.RevenueID AS Department, f.ControlNum AS ControlNum
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE ifnull(@FormType, '') = ''
                    OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                                WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType)
                 ORDER BY f.FileNum, f.ControlNum LIMIT -1)
        UNION ALL
        SELECT 2, FileNum, HospNum, PatientName, DateIssued, Department, ControlNum
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum,
                       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS PatientName,
                       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                         AS DateIssued,
                       f.RevenueID AS Department, f.ControlNum AS ControlNum
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE f.FileNum COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND f.FileNum COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND f.FileNum LIKE ifnull(@SearchText, '') || '%'
                   AND (ifnull(@FormType, '') = ''
                        OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                                    WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
                 ORDER BY f.FileNum, f.ControlNum)
        UNION ALL
        SELECT 3, FileNum, HospNum, PatientName, DateIssued, Department, ControlNum
          FROM (SELECT f.FileNum AS FileNum, f.HospNum AS HospNum,
                       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS PatientName,
                       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                         AS DateIssued,
                       f.RevenueID AS Department, f.ControlNum AS ControlNum
                  FROM RADIOLOGY..tbOBFileNum f
                 WHERE (f.LastName || ' ' || f.FirstName) COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
                   AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
                   AND f.LastName LIKE ifnull(@SearchText, '') || '%'
                   AND (ifnull(@FormType, '') = ''
                        OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                                    WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
                 ORDER BY (f.LastName || ' ' || f.FirstName) COLLATE NOCASE, f.LastName || ' ' || f.FirstName, f.FileNum,
                          f.ControlNum LIMIT -1))
 WHERE Part = CASE WHEN @Mode = '0' THEN 0 WHEN @Mode = '1' THEN 1 WHEN @Mode = '2' THEN 2 WHEN @Mode = '3' THEN 3 END;
