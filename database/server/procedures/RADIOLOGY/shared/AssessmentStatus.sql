-- The server's text of the assessment status lists: the rows and order of the embedded text
-- (procedures/RADIOLOGY/shared/AssessmentStatus.sql says what they hold), in one query that
-- the server streams. The server plans each branch of a UNION ALL for its whole read even under
-- a cursor, so the embedded text's branch of a common name, read there in day order, sorted
-- every match here before the first row. Here the planner itself chooses by the name's lines
-- in the name index's statistics: a common name, or none, is read from the department's lines
-- by day, latest first (the name tested in that index before a line is read), and a rare one
-- from the name index and sorted.
-- - An assessment is met at its latest line when none of its lines with the name comes before
--   it (by date, a line without one last, then by line); its last line is read by its number.
-- - The lines of one assessment are read by its number: their name is tested as
--   `PatientName || ''`, which no index reads, since the planner counts a narrow range of the
--   name index as almost no lines and would read every line of the name for each assessment.
-- - The last line is read for each row in turn (OFFSET 0 keeps it so): joined otherwise, the
--   planner would read every line of the department to look the last lines up.
-- @RevenueID
-- @LastName
SELECT r.HospNum, r.PatientName AS Patient, r.IDNum AS [Adm. #], r.DoctorName AS [Requesting Doctor],
       t.RefNum AS [Assessment #],
       (SELECT printf('%.2f', sum(a.Amount)) FROM BILLING..tbCashAssessment a
         WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
           AND (ifnull(@LastName, '') = ''
                OR a.PatientName || '' LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                   ESCAPE '\')) AS Amount,
       strftime('%m/%d/%Y', r.TransDate) AS [Date], t.RevenueID,
       (SELECT max(trim(ifnull(a.ORNumber, ''))) FROM BILLING..tbCashAssessment a
         WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
           AND (ifnull(@LastName, '') = ''
                OR a.PatientName || '' LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                   ESCAPE '\')) AS ORNumber
  FROM BILLING..tbCashAssessment t
 CROSS JOIN LATERAL (SELECT l.HospNum, l.PatientName, l.IDNum, l.DoctorName, l.TransDate, l.LineID
                       FROM BILLING..tbCashAssessment l
                      WHERE l.LineID = (SELECT max(a.LineID) FROM BILLING..tbCashAssessment a
                                         WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                                           AND (ifnull(@LastName, '') = ''
                                                OR a.PatientName || '' LIKE replace(replace(replace(@LastName, '\', '\\'),
                                                                                            '%', '\%'), '_', '\_')
                                                   || '%' ESCAPE '\'))
                     OFFSET 0) r
 WHERE t.RevenueID = @RevenueID
   AND (ifnull(@LastName, '') = ''
        OR t.PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
   AND NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment a
                    WHERE a.RevenueID = t.RevenueID AND a.RefNum = t.RefNum
                      AND (ifnull(@LastName, '') = ''
                           OR a.PatientName || '' LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_')
                              || '%' ESCAPE '\')
                      AND (a.TransDate > t.TransDate
                           OR (a.TransDate IS NOT NULL AND t.TransDate IS NULL)
                           OR (a.TransDate IS t.TransDate AND a.LineID > t.LineID)))
 ORDER BY ifnull(date(t.TransDate), '') DESC, r.LineID DESC;
