-- The department's cash assessments of the patients whose name begins with a text (empty:
-- all), in the columns of RADIOLOGY..spOB_AssessmentStatus.
-- @RevenueID
-- @LastName
SELECT max(HospNum) AS HospNum, max(PatientName) AS Patient, max(IDNum) AS [Adm. #],
       max(DoctorName) AS [Requesting Doctor], RefNum AS [Assessment #],
       printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', max(TransDate)) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
   AND PatientName LIKE replace(replace(replace(ifnull(@LastName, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
