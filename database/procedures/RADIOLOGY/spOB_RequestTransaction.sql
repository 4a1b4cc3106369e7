-- The request-form print queue of a department: one row per transaction of the last seven
-- days (the server's), newest first, printed or not. A paid cash assessment is one
-- transaction under its official receipt (the requests saved under that receipt are part of
-- it); every other request is one under its charge-slip number. Cancelled lines are left out.
-- The window reads the columns by position: 2 hospital number, 9 the reference (an O.R.
-- number for a paid cash request), 10 the printed flag ("Y").
-- @RevenueID
WITH requests AS (
  SELECT r.* FROM RADIOLOGY..tbOBULRequest r
   WHERE r.RevenueID = @RevenueID AND r.TransDate >= date(getdate(), '-6 days')),
assessed AS (
  SELECT a.* FROM BILLING..tbCashAssessment a
   WHERE a.RevenueID = @RevenueID AND a.DeptCode = a.RevenueID AND trim(ifnull(a.ORNumber, '')) <> ''
     AND a.TransDate >= date(getdate(), '-6 days'))
SELECT PatientType AS [Type], HospNum AS [Hospital #], IDNum AS [Adm./OPD #], PatientName AS Patient,
       strftime('%m/%d/%Y', TransDate) AS [Date], Examinations, RevenueID, printf('%.2f', Amount) AS Amount,
       RefNum AS [Reference], Printed
  FROM (SELECT max(CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 p WHERE p.IDNum = a.IDNum) THEN 'I' ELSE 'O' END)
                 AS PatientType,
               a.HospNum, max(a.IDNum) AS IDNum, max(a.PatientName) AS PatientName, max(a.TransDate) AS TransDate,
               group_concat(ifnull(e.OtherRevenue, a.ItemID), '; ') AS Examinations, max(a.RevenueID) AS RevenueID,
               sum(a.Amount) AS Amount, trim(a.ORNumber) AS RefNum,
               CASE WHEN min(a.Printed) = 'Y' THEN 'Y' ELSE '' END AS Printed
          FROM assessed a
          LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
         GROUP BY a.HospNum, trim(a.ORNumber)
        UNION ALL
        SELECT max(r.PatientType), r.HospNum, max(r.IDNum),
               trim(ifnull(max(m.LastName), '') || ', ' || ifnull(max(m.FirstName), '') || ' ' || ifnull(max(m.MiddleName), ''), ', '),
               max(r.TransDate), group_concat(r.Description, '; '), max(r.RevenueID), sum(r.Amount), r.RefNum,
               CASE WHEN min(r.Printed) = 'Y' THEN 'Y' ELSE '' END
          FROM requests r
          LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
         WHERE r.Status <> 'C' AND r.RefNum <> '' AND substr(r.RefNum, 1, 2) <> 'OR'
         GROUP BY r.HospNum, r.RefNum)
 ORDER BY TransDate DESC, RefNum DESC;
