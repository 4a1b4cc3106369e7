-- The server's text: one statement for every mode, ordered by the keys of the mode asked for.
-- The server plans a statement with its values, so only that mode's terms remain and its list
-- is read in its order from its index; the branches of a UNION ALL would each be planned for
-- the whole read, and the numbers by name sorted whole before their first row came.
-- The file numbers issued, for the register of file numbers. Mode '0': latest issue first;
-- '1': by file number; '2': the numbers that begin with the search text; '3': the numbers
-- of patients whose last name begins with the search text, by name letter case aside, then as
-- stored ("SANTOS" before "Santos"), then by number. A form type, when given, keeps the
-- patients with a request of that form type.
-- @FormType
-- @Mode
-- @SearchText
SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END
         AS "Date Issued",
       f.RevenueID AS Department, f.ControlNum AS "Control #"
  FROM RADIOLOGY..tbOBFileNum f
 WHERE (@Mode = '0' OR @Mode = '1'
     OR (@Mode = '2' AND f.FileNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '3'
         AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@SearchText)
         AND (f.LastName || ' ' || f.FirstName) COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@SearchText), x'FF')
         AND f.LastName LIKE ifnull(@SearchText, '') || '%'))
   AND (ifnull(@FormType, '') = ''
        OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                    WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
 ORDER BY CASE WHEN @Mode = '0' THEN ifnull(f.IssuedDate, '') END DESC,
          CASE WHEN @Mode = '3' THEN (f.LastName || ' ' || f.FirstName) COLLATE NOCASE END,
          CASE WHEN @Mode = '3' THEN f.LastName || ' ' || f.FirstName END,
          f.FileNum, f.ControlNum;
