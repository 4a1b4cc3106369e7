-- The file numbers issued, for the register of file numbers. Mode '0': latest issue first;
-- '1': by file number; '2': the numbers that begin with the search text; '3': the numbers
-- of patients whose last name begins with the search text. A form type, when given, keeps
-- the patients with a request of that form type.
-- @FormType
-- @Mode
-- @SearchText
SELECT f.FileNum AS "File #", f.HospNum AS "Hospital #",
       trim(f.LastName || ', ' || f.FirstName || ' ' || f.MiddleName) AS "Patient Name",
       CASE WHEN f.IssuedDate IS NULL OR f.IssuedDate = '' THEN '' ELSE strftime('%m/%d/%Y', f.IssuedDate) END AS "Date Issued",
       f.RevenueID AS Department, f.ControlNum AS "Control #"
  FROM RADIOLOGY..tbOBFileNum f
 WHERE (ifnull(@FormType, '') = ''
        OR EXISTS (SELECT 1 FROM RADIOLOGY..tbOBULRequest r
                    WHERE r.HospNum = f.HospNum AND r.RevenueID = f.RevenueID AND r.FormType = @FormType))
   AND (@Mode IN ('0', '1')
     OR (@Mode = '2' AND f.FileNum LIKE ifnull(@SearchText, '') || '%')
     OR (@Mode = '3' AND f.LastName LIKE ifnull(@SearchText, '') || '%'))
 ORDER BY CASE WHEN @Mode = '0' THEN ifnull(f.IssuedDate, '') END DESC,
          CASE WHEN @Mode = '3' THEN f.LastName || ' ' || f.FirstName END,
          f.FileNum, f.ControlNum;
