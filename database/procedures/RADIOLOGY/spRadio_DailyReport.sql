-- The daily report of one day's request lines of in-patients (DailyReport.rpt) or of
-- out-patients, cash and walk-in patients among them (DailyReportOut.rpt); cancelled lines are
-- left out. A line is an in-patient's when its number is an admission's. The lines come
-- grouped by the line's own department (the department's examinations first, then the
-- doctors' fees and supplies charged with them), each group in the order of the requests;
-- every line carries its group's count and amount, GroupFirst on the group's first line and
-- GroupLast on its last, so that the report can head and total each group.
-- @ReportDate    the day
-- @PatientType   "I" in-patients, "O" the others
WITH lines AS (
  SELECT r.*,
         CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 a WHERE a.IDNum = r.IDNum) THEN 'I' ELSE 'O' END AS Kind,
         CASE WHEN r.RevenueID = r.RequestDept OR r.RequestDept = '' THEN 0 ELSE 1 END AS GroupOrder
    FROM RADIOLOGY..tbOBULRequest r
   WHERE r.TransDate >= date(convert(datetime, @ReportDate))
     AND r.TransDate < date(convert(datetime, @ReportDate), '+1 day')
     AND r.Status <> 'C')
SELECT l.RequestNum, l.TransDate, l.HospNum, l.IDNum, l.RoomID, l.RefNum, l.ItemID, l.Description, l.Quantity, l.Amount,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS PatientName,
       CASE WHEN d.DoctorID IS NOT NULL THEN trim(ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, ''), ', ')
            ELSE l.RequestDocName END AS Doctor,
       CASE l.Status WHEN 'R' THEN 'WITH RESULT' ELSE 'PENDING' END AS Status,
       l.RevenueID AS Department, ifnull(nullif(c.ItemName, ''), l.RevenueID) AS DepartmentName,
       CASE WHEN row_number() OVER g = 1 THEN 1 ELSE 0 END AS GroupFirst,
       CASE WHEN row_number() OVER g = count(*) OVER w THEN 1 ELSE 0 END AS GroupLast,
       count(*) OVER w AS GroupCount,
       sum(l.Amount) OVER w AS GroupAmount
  FROM lines l
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = l.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = l.RequestDocID
  LEFT JOIN BUILD_FILE..tbCoRevenueCode c ON c.RevenueID = l.RevenueID
 WHERE l.Kind = CASE WHEN upper(ifnull(@PatientType, '')) = 'I' THEN 'I' ELSE 'O' END
WINDOW w AS (PARTITION BY l.GroupOrder, l.RevenueID),
       g AS (PARTITION BY l.GroupOrder, l.RevenueID ORDER BY l.TransDate, l.RequestNum)
 ORDER BY l.GroupOrder, l.RevenueID, l.TransDate, l.RequestNum;
