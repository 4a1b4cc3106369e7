-- The department's cash assessments of the patients whose name begins with a text (empty:
-- all), one row each, newest first: by the day of an assessment's latest line, then by its
-- last line. The window reads the columns by position: 1 hospital number, 5 the assessment
-- number, 7 its date, 8 the department (1, 5 and 8 go to RADIOLOGY..spAssess_Revoke); ORNumber
-- is the cashier's official receipt, empty while the assessment is not paid. Of an assessment
-- only the lines whose name begins with the text count: their sum and receipt, and their last
-- line for the patient, the doctor and the date shown.
-- @RevenueID
-- @LastName
-- No list of lines is grouped or sorted before the first row: each assessment is met at its
-- latest line (by date, a line without one last, then by line), which a probe of the
-- assessment's lines tells apart, and further probes sum its lines, find its receipt and its
-- last line.
-- - All, or a name of many lines: the department's lines come from their index by day, latest
--   first, and only the assessments of one day are sorted by their last line.
-- - A name of few lines (fewer than 1,500 in the name's index range): its lines come from the
--   name index (the range, letter case aside as LIKE compares, only narrows the read; the LIKE
--   decides) and its few assessments are sorted.
-- The lines of the name are counted once, up to 1,500. Each branch reads nothing unless the
-- text calls for it: its department is NULL otherwise (a read of an index stops at once), and
-- the test stands alone too (the server tests it once).
WITH NameLines AS (SELECT count(*) AS Lines
                     FROM (SELECT 1 FROM BILLING..tbCashAssessment n
                            WHERE n.RevenueID = @RevenueID AND ifnull(@LastName, '') <> ''
                              AND n.PatientName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@LastName)
                              AND n.PatientName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@LastName), x'FF')
                            LIMIT 1500))
SELECT HospNum, Patient, [Adm. #], [Requesting Doctor], [Assessment #], Amount, [Date], RevenueID, ORNumber
  FROM (SELECT r.HospNum, r.PatientName AS Patient, r.IDNum AS [Adm. #], r.DoctorName AS [Requesting Doctor],
               t.RefNum AS [Assessment #],
               (SELECT printf('%.2f', sum(a.Amount)) FROM BILLING..tbCashAssessment a
                 WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                   AND (ifnull(@LastName, '') = ''
                        OR a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                           ESCAPE '\')) AS Amount,
               strftime('%m/%d/%Y', r.TransDate) AS [Date], t.RevenueID,
               (SELECT max(trim(ifnull(a.ORNumber, ''))) FROM BILLING..tbCashAssessment a
                 WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                   AND (ifnull(@LastName, '') = ''
                        OR a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                           ESCAPE '\')) AS ORNumber,
               ifnull(date(t.TransDate), '') AS LastDay, r.LineID AS LastLine
          FROM BILLING..tbCashAssessment t
         CROSS JOIN BILLING..tbCashAssessment r
            ON r.LineID = (SELECT max(a.LineID) FROM BILLING..tbCashAssessment a
                            WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                              AND (ifnull(@LastName, '') = ''
                                   OR a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_')
                                      || '%' ESCAPE '\'))
         WHERE t.RevenueID = CASE WHEN ifnull(@LastName, '') = ''
                                    OR (SELECT Lines FROM NameLines) >= 1500
                                  THEN @RevenueID END
           AND (ifnull(@LastName, '') = ''
                OR (SELECT Lines FROM NameLines) >= 1500)
           AND (ifnull(@LastName, '') = ''
                OR t.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
           AND t.LineID = (SELECT a.LineID FROM BILLING..tbCashAssessment a
                            WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                              AND (ifnull(@LastName, '') = ''
                                   OR a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_')
                                      || '%' ESCAPE '\')
                            ORDER BY a.TransDate DESC NULLS LAST, a.LineID DESC LIMIT 1)
         ORDER BY LastDay DESC, LastLine DESC)
UNION ALL
SELECT HospNum, Patient, [Adm. #], [Requesting Doctor], [Assessment #], Amount, [Date], RevenueID, ORNumber
  FROM (SELECT r.HospNum, r.PatientName AS Patient, r.IDNum AS [Adm. #], r.DoctorName AS [Requesting Doctor],
               t.RefNum AS [Assessment #],
               (SELECT printf('%.2f', sum(a.Amount)) FROM BILLING..tbCashAssessment a
                 WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                   AND a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                       ESCAPE '\') AS Amount,
               strftime('%m/%d/%Y', r.TransDate) AS [Date], t.RevenueID,
               (SELECT max(trim(ifnull(a.ORNumber, ''))) FROM BILLING..tbCashAssessment a
                 WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                   AND a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                       ESCAPE '\') AS ORNumber,
               ifnull(date(t.TransDate), '') AS LastDay, r.LineID AS LastLine
          FROM BILLING..tbCashAssessment t
         CROSS JOIN BILLING..tbCashAssessment r
            ON r.LineID = (SELECT max(a.LineID) FROM BILLING..tbCashAssessment a
                            WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                              AND a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_')
                                  || '%' ESCAPE '\')
         WHERE t.RevenueID = CASE WHEN ifnull(@LastName, '') <> ''
                                   AND (SELECT Lines FROM NameLines) < 1500
                                  THEN @RevenueID END
           AND ifnull(@LastName, '') <> ''
           AND (SELECT Lines FROM NameLines) < 1500
           AND t.PatientName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@LastName)
           AND t.PatientName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@LastName), x'FF')
           AND t.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
           AND t.LineID = (SELECT a.LineID FROM BILLING..tbCashAssessment a
                            WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                              AND a.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_')
                                  || '%' ESCAPE '\'
                            ORDER BY a.TransDate DESC NULLS LAST, a.LineID DESC LIMIT 1)
         ORDER BY LastDay DESC, LastLine DESC);
