-- The file numbers issued, for the register of file numbers. Mode '0': latest issue first;
-- '1': by file number; '2': the numbers that begin with the search text; '3': the numbers
-- of patients whose last name begins with the search text. A form type, when given, keeps
-- the patients with a request of that form type.
-- @FormType
-- @Mode
-- @SearchText
-- The latest issues (mode 0) are read in the order shown from the index by issue date, and
-- the numbers by last name (mode 3) from the index by name letter case aside, in the order
-- shown: the name letter case aside, then as stored ("SANTOS" before "Santos"), then the
-- number. The range on that index only narrows the read; the LIKE decides. So a long
-- register shows its first rows before the last are found. The other modes are read whole
-- and sorted. Only the part of the mode asked for gives rows.
SELECT "File #", "Hospital #", "Patient Name", "Date Issued", Department, "Control #"
  FROM (SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
               trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
               CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                 AS "Date Issued",
               f.RevenueID AS Department, f.ControlNum AS "Control #"
          FROM RADIOLOGY..tbOBFileNum f
         WHERE @Mode = '0'
           AND (ifnull(@FormType, '') = ''
                OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                            WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
         ORDER BY ifnull(f.IssuedDate, '') DESC, f.FileNum, f.ControlNum)
UNION ALL
SELECT "File #", "Hospital #", "Patient Name", "Date Issued", Department, "Control #"
  FROM (SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
               trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
               CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                 AS "Date Issued",
               f.RevenueID AS Department, f.ControlNum AS "Control #"
          FROM RADIOLOGY..tbOBFileNum f
         WHERE @Mode = '3'
           AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
           AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
           AND f.LastName LIKE ifnull(@SearchText, '') || '%'
           AND (ifnull(@FormType, '') = ''
                OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                            WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
         ORDER BY (f.LastName || ' ' || f.FirstName) COLLATE NOCASE, f.LastName || ' ' || f.FirstName, f.FileNum, f.ControlNum)
UNION ALL
SELECT "File #", "Hospital #", "Patient Name", "Date Issued", Department, "Control #"
  FROM (SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
               trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
               CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
                 AS "Date Issued",
               f.RevenueID AS Department, f.ControlNum AS "Control #"
          FROM RADIOLOGY..tbOBFileNum f
         WHERE (@Mode = '1' OR (@Mode = '2' AND f.FileNum LIKE ifnull(@SearchText, '') || '%'))
           AND (ifnull(@FormType, '') = ''
                OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                            WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
         ORDER BY f.FileNum, f.ControlNum);
