-- The server's text: it groups only what it names, so each column of an assessment is its
-- lines' largest (the date, the latest line's).
-- The department's cash assessments, one row each, newest first. The window reads the
-- columns by position: 1 hospital number, 5 the assessment number, 7 its date, 8 the
-- department (1, 5 and 8 go to RADIOLOGY..spAssess_Revoke); ORNumber is the cashier's
-- official receipt, empty while the assessment is not paid.
-- @RevenueID
-- The department's lines come from their index by assessment and date, one assessment after
-- the other, so that no list of lines is sorted before they are summed.
SELECT max(HospNum) AS HospNum, max(PatientName) AS Patient, max(IDNum) AS [Adm. #], max(DoctorName) AS [Requesting Doctor],
       RefNum AS [Assessment #], printf('%.2f', sum(Amount)) AS Amount, strftime('%m/%d/%Y', max(TransDate)) AS [Date], RevenueID,
       max(trim(ifnull(ORNumber, ''))) AS ORNumber
  FROM BILLING..tbCashAssessment
 WHERE RevenueID = @RevenueID
 GROUP BY RefNum, RevenueID
 ORDER BY date(max(TransDate)) DESC, max(LineID) DESC;
