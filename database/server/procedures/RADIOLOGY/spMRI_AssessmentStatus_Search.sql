-- The server's text: it groups only what it names, so each column of an assessment is its
-- lines' largest (the date, the latest line's).
-- The department's cash assessments of the patients whose name begins with a text (empty:
-- all), in the columns of RADIOLOGY..spOB_AssessmentStatus.
-- @RevenueID
-- @LastName
-- An empty text lists every assessment as RADIOLOGY..spOB_AssessmentStatus does; a text reads
-- the lines of the names that begin with it from their index (the range, letter case aside as
-- LIKE compares, only narrows the read; the LIKE decides). Each branch sums an assessment's
-- lines in the order of their dates.
SELECT HospNum, Patient, [Adm. #], [Requesting Doctor], [Assessment #], Amount, [Date], RevenueID, ORNumber
  FROM (SELECT max(HospNum) AS HospNum, max(PatientName) AS Patient, max(IDNum) AS [Adm. #], max(DoctorName) AS [Requesting Doctor],
               RefNum AS [Assessment #], printf('%.2f', sum(Amount)) AS Amount,
               strftime('%m/%d/%Y', max(TransDate)) AS [Date], RevenueID, max(trim(ifnull(ORNumber, ''))) AS ORNumber,
               date(max(TransDate)) AS LastDay, max(LineID) AS LastLine
          FROM BILLING..tbCashAssessment
         WHERE RevenueID = @RevenueID AND ifnull(@LastName, '') = ''
         GROUP BY RefNum, RevenueID
        UNION ALL
        SELECT max(HospNum), max(PatientName), max(IDNum), max(DoctorName), RefNum, printf('%.2f', sum(Amount)),
               strftime('%m/%d/%Y', max(TransDate)), RevenueID, max(trim(ifnull(ORNumber, ''))),
               date(max(TransDate)), max(LineID)
          FROM (SELECT * FROM BILLING..tbCashAssessment
                 WHERE RevenueID = @RevenueID AND ifnull(@LastName, '') <> ''
                   AND PatientName COLLATE NOCASE >= RADIOLOGY.dbo.fn_LikeLow(@LastName)
                   AND PatientName COLLATE NOCASE < ifnull(RADIOLOGY.dbo.fn_LikeHigh(@LastName), x'FF')
                   AND PatientName LIKE replace(replace(replace(@LastName, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                       ESCAPE '\'
                 ORDER BY RefNum, TransDate, LineID)
         GROUP BY RefNum, RevenueID)
 ORDER BY LastDay DESC, LastLine DESC;
