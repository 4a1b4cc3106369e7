-- The figures of the period reports: the department's request lines of a period (by request
-- date, the last day included), counted and summed by one grouping and, within each group, by
-- a second. A cancelled line counts only in Cancelled and CancelledAmount. Each row also
-- carries the totals of its group (Group...), whether it is its group's first or last row
-- (IsFirst, IsLast, so that a report can head and total each group), its share of the
-- period's amount and requests in percent, and the period's number of patients. A row whose
-- lines were all cancelled is left out unless @WithCancelled asks for it.
-- Patient types: a line paid at the cashier (an O.R. number as its reference, or a walk-in's
-- "CASH" registration) is cash (C); other lines are in-patient (I) or out-patient (O) lines
-- charged to the admission's or the registration's account.
-- @RevenueID     the department
-- @StartDate     the first day of the period ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @EndDate       the last day of the period
-- @GroupBy       DAY, WEEK (Sunday to Saturday, within the period), MONTH, EXAM, GROUP (report
--                group), DOCTOR (the referring doctor), READER (the sonologist of the result, or the
--                doctor whose fee it is), TYPE (I, O, C) or ALL (one group)
-- @DetailBy      the rows within a group, the same names; ALL or empty: one row per group
-- @Lines         EXAM the department's examinations, FEE the doctors' fees ("SN") of its requests,
--                ALL both
-- @Basis         empty: every line; AR charged to an account (I and O); OPD out-patient and cash
--                (O and C); CASH; I; O; QV the lines of sponsored admissions (admission type "QV")
-- @WithCancelled "Y": also the rows whose lines were all cancelled (for reports that count them)
WITH
lines AS (
  SELECT r.*, 'E' AS LineKind
    FROM RADIOLOGY..tbOBULRequest r
   WHERE ifnull(@Lines, 'EXAM') IN ('EXAM', 'ALL') AND r.RevenueID = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
  UNION ALL
  SELECT r.*, 'F'
    FROM RADIOLOGY..tbOBULRequest r
   WHERE @Lines IN ('FEE', 'ALL') AND r.RevenueID = 'SN' AND r.RequestDept = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')),
typed AS (
  SELECT l.RequestNum, l.HospNum, l.ItemID, l.Description, l.Quantity, l.Amount, l.TransDate, l.RequestDocID,
         l.RequestDocName, l.Status,
         l.Film1 + l.Film2 + l.Film3 + l.Film4 + l.Film5 + l.Film6 + l.Film7 AS Films,
         l.FilmWaste1 + l.FilmWaste2 + l.FilmWaste3 + l.FilmWaste4 + l.FilmWaste5 + l.FilmWaste6 + l.FilmWaste7
           AS FilmsWasted,
         CASE WHEN substr(l.RefNum, 1, 2) = 'OR' OR l.IDNum = 'CASH' THEN 'C'
              WHEN l.PatientType IN ('I', 'O') THEN l.PatientType
              WHEN a.IDNum IS NOT NULL THEN 'I'
              ELSE 'O' END AS PType,
         ifnull(a.AdmissionTypeID, '') AS AdmissionType,
         s.RequestNum IS NOT NULL AS HasResult,
         ifnull(s.VerifyByID, '') <> '' AS IsVerified,
         CASE WHEN l.LineKind = 'F' THEN l.ItemID ELSE ifnull(s.RadCode, '') END AS ReaderID
    FROM lines l
    LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = l.IDNum
    LEFT JOIN RADIOLOGY..tbOBULResult s ON s.RequestNum = l.RequestNum),
chosen AS (
  SELECT * FROM typed
   WHERE CASE ifnull(@Basis, '')
           WHEN '' THEN 1
           WHEN 'AR' THEN PType IN ('I', 'O')
           WHEN 'OPD' THEN PType IN ('O', 'C')
           WHEN 'CASH' THEN PType = 'C'
           WHEN 'I' THEN PType = 'I'
           WHEN 'O' THEN PType = 'O'
           WHEN 'QV' THEN AdmissionType = 'QV'
           ELSE 0 END),
-- Every way of grouping a line: its key, the name a report shows, the order, and for the
-- periods the first and last day.
dims AS (
  SELECT c.*,
         date(c.TransDate) AS DayKey,
         max(date(c.TransDate, '+1 day', 'weekday 0', '-7 days'), date(convert(datetime, @StartDate))) AS WeekFirst,
         min(date(c.TransDate, '+1 day', 'weekday 0', '-1 day'), date(convert(datetime, @EndDate))) AS WeekLast,
         strftime('%Y-%m-01', c.TransDate) AS MonthKey,
         max(strftime('%Y-%m-01', c.TransDate), date(convert(datetime, @StartDate))) AS MonthFirst,
         min(date(c.TransDate, 'start of month', '+1 month', '-1 day'), date(convert(datetime, @EndDate))) AS MonthLast,
         CASE strftime('%m', c.TransDate)
           WHEN '01' THEN 'JANUARY' WHEN '02' THEN 'FEBRUARY' WHEN '03' THEN 'MARCH' WHEN '04' THEN 'APRIL'
           WHEN '05' THEN 'MAY' WHEN '06' THEN 'JUNE' WHEN '07' THEN 'JULY' WHEN '08' THEN 'AUGUST'
           WHEN '09' THEN 'SEPTEMBER' WHEN '10' THEN 'OCTOBER' WHEN '11' THEN 'NOVEMBER' ELSE 'DECEMBER'
         END || ' ' || strftime('%Y', c.TransDate) AS MonthName,
         coalesce(nullif(e.OtherRevenue, ''), nullif(c.Description, ''), c.ItemID) AS ExamName,
         ifnull(g.ReportGroup, '') AS RGroupKey,
         ifnull(g.ReportGroupName, 'OTHER EXAMINATIONS') AS RGroupName,
         CASE WHEN c.RequestDocID = '0' THEN '0:' || upper(trim(c.RequestDocName)) ELSE c.RequestDocID END AS DoctorKey,
         CASE WHEN rd.DoctorID IS NOT NULL
                THEN rd.LastName || ', ' || rd.FirstName ||
                     CASE WHEN rd.MiddleName <> '' THEN ' ' || substr(rd.MiddleName, 1, 1) || '.' ELSE '' END
              WHEN trim(c.RequestDocName) <> '' THEN upper(trim(c.RequestDocName))
              WHEN c.RequestDocID <> '' THEN c.RequestDocID
              ELSE 'NO REFERRING DOCTOR' END AS DoctorName,
         CASE WHEN rr.DoctorID IS NOT NULL
                THEN rr.LastName || ', ' || rr.FirstName ||
                     CASE WHEN rr.MiddleName <> '' THEN ' ' || substr(rr.MiddleName, 1, 1) || '.' ELSE '' END
              WHEN c.ReaderID <> '' THEN c.ReaderID
              ELSE 'NOT YET READ' END AS ReaderName,
         CASE c.PType WHEN 'I' THEN 'IN-PATIENT' WHEN 'O' THEN 'OUT-PATIENT' ELSE 'CASH' END AS TypeName
    FROM chosen c
    LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = c.ItemID
    LEFT JOIN RADIOLOGY..tbRadioExamBuild b ON b.ExamID = c.ItemID
    LEFT JOIN RADIOLOGY..tbRadioReportGroup g ON g.RevenueID = @RevenueID AND g.ReportGroup = b.ReportGroup
    LEFT JOIN BUILD_FILE..tbCoDoctor rd ON rd.DoctorID = c.RequestDocID
    LEFT JOIN BUILD_FILE..tbCoDoctor rr ON rr.DoctorID = c.ReaderID),
picked AS (
  SELECT d.*,
         CASE @GroupBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthKey
           WHEN 'EXAM' THEN ItemID WHEN 'GROUP' THEN RGroupKey WHEN 'DOCTOR' THEN DoctorKey
           WHEN 'READER' THEN ReaderID WHEN 'TYPE' THEN PType ELSE '' END AS GKey,
         CASE @GroupBy WHEN 'DAY' THEN strftime('%m/%d/%Y', DayKey)
           WHEN 'WEEK' THEN strftime('%m/%d/%Y', WeekFirst) || ' - ' || strftime('%m/%d/%Y', WeekLast)
           WHEN 'MONTH' THEN MonthName WHEN 'EXAM' THEN ExamName WHEN 'GROUP' THEN RGroupName
           WHEN 'DOCTOR' THEN DoctorName WHEN 'READER' THEN ReaderName WHEN 'TYPE' THEN TypeName
           ELSE 'ALL' END AS GName,
         CASE @GroupBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthKey
           WHEN 'EXAM' THEN ExamName WHEN 'GROUP' THEN CASE WHEN RGroupKey = '' THEN '~' ELSE printf('%8s', RGroupKey) END
           WHEN 'DOCTOR' THEN CASE WHEN DoctorKey = '' THEN '~' ELSE DoctorName END
           WHEN 'READER' THEN CASE WHEN ReaderID = '' THEN '~' ELSE ReaderName END
           WHEN 'TYPE' THEN CASE PType WHEN 'I' THEN '1' WHEN 'O' THEN '2' ELSE '3' END
           ELSE '' END AS GSort,
         CASE @GroupBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthFirst END AS GFirst,
         CASE @GroupBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekLast WHEN 'MONTH' THEN MonthLast END AS GLast,
         CASE @DetailBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthKey
           WHEN 'EXAM' THEN ItemID WHEN 'GROUP' THEN RGroupKey WHEN 'DOCTOR' THEN DoctorKey
           WHEN 'READER' THEN ReaderID WHEN 'TYPE' THEN PType ELSE '' END AS DKey,
         CASE @DetailBy WHEN 'DAY' THEN strftime('%m/%d/%Y', DayKey)
           WHEN 'WEEK' THEN strftime('%m/%d/%Y', WeekFirst) || ' - ' || strftime('%m/%d/%Y', WeekLast)
           WHEN 'MONTH' THEN MonthName WHEN 'EXAM' THEN ExamName WHEN 'GROUP' THEN RGroupName
           WHEN 'DOCTOR' THEN DoctorName WHEN 'READER' THEN ReaderName WHEN 'TYPE' THEN TypeName
           ELSE 'ALL' END AS DName,
         CASE @DetailBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthKey
           WHEN 'EXAM' THEN ExamName WHEN 'GROUP' THEN CASE WHEN RGroupKey = '' THEN '~' ELSE printf('%8s', RGroupKey) END
           WHEN 'DOCTOR' THEN CASE WHEN DoctorKey = '' THEN '~' ELSE DoctorName END
           WHEN 'READER' THEN CASE WHEN ReaderID = '' THEN '~' ELSE ReaderName END
           WHEN 'TYPE' THEN CASE PType WHEN 'I' THEN '1' WHEN 'O' THEN '2' ELSE '3' END
           ELSE '' END AS DSort,
         CASE @DetailBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekFirst WHEN 'MONTH' THEN MonthFirst END AS DFirst,
         CASE @DetailBy WHEN 'DAY' THEN DayKey WHEN 'WEEK' THEN WeekLast WHEN 'MONTH' THEN MonthLast END AS DLast
    FROM dims d),
details AS (
  SELECT GKey, max(GName) AS GName, max(GSort) AS GSort, min(GFirst) AS GFirst, max(GLast) AS GLast,
         DKey, max(DName) AS DName, max(DSort) AS DSort, min(DFirst) AS DFirst, max(DLast) AS DLast,
         count(*) FILTER (WHERE Status <> 'C') AS Requests,
         count(DISTINCT HospNum) FILTER (WHERE Status <> 'C') AS Patients,
         total(Quantity) FILTER (WHERE Status <> 'C') AS Quantity,
         total(Amount) FILTER (WHERE Status <> 'C') AS Amount,
         count(*) FILTER (WHERE Status <> 'C' AND PType = 'I') AS InCount,
         total(Amount) FILTER (WHERE Status <> 'C' AND PType = 'I') AS InAmount,
         count(*) FILTER (WHERE Status <> 'C' AND PType = 'O') AS OutCount,
         total(Amount) FILTER (WHERE Status <> 'C' AND PType = 'O') AS OutAmount,
         count(*) FILTER (WHERE Status <> 'C' AND PType = 'C') AS CashCount,
         total(Amount) FILTER (WHERE Status <> 'C' AND PType = 'C') AS CashAmount,
         count(*) FILTER (WHERE Status <> 'C' AND HasResult) AS WithResult,
         count(*) FILTER (WHERE Status <> 'C' AND IsVerified) AS Verified,
         count(*) FILTER (WHERE Status <> 'C' AND NOT HasResult) AS Unread,
         count(*) FILTER (WHERE Status = 'C') AS Cancelled,
         total(Amount) FILTER (WHERE Status = 'C') AS CancelledAmount,
         ifnull(sum(Films) FILTER (WHERE Status <> 'C'), 0) AS Films,
         ifnull(sum(FilmsWasted) FILTER (WHERE Status <> 'C'), 0) AS FilmsWasted
    FROM picked
   GROUP BY GKey, DKey),
groupPatients AS (
  SELECT GKey, count(DISTINCT HospNum) FILTER (WHERE Status <> 'C') AS GroupPatients FROM picked GROUP BY GKey),
allPatients AS (
  SELECT count(DISTINCT HospNum) FILTER (WHERE Status <> 'C') AS TotalPatients FROM picked),
rows AS (
  SELECT d.GKey AS GroupKey, max(d.GName) OVER g AS GroupName, max(d.GSort) OVER g AS GroupSort,
         min(d.GFirst) OVER g AS GroupDate, max(d.GLast) OVER g AS GroupEnd,
         d.DKey AS DetailKey, d.DName AS DetailName, d.DSort AS DetailSort, d.DFirst AS DetailDate, d.DLast AS DetailEnd,
         d.Requests, d.Patients, d.Quantity, d.Amount, d.InCount, d.InAmount, d.OutCount, d.OutAmount,
         d.CashCount, d.CashAmount, d.WithResult, d.Verified, d.Unread, d.Cancelled, d.CancelledAmount,
         d.Films, d.FilmsWasted,
         round(d.Amount * 100.0 / nullif(sum(d.Amount) OVER (), 0), 2) AS Share,
         round(d.Requests * 100.0 / nullif(sum(d.Requests) OVER (), 0), 2) AS RequestShare,
         sum(d.Requests) OVER g AS GroupRequests, gp.GroupPatients, sum(d.Quantity) OVER g AS GroupQuantity,
         sum(d.Amount) OVER g AS GroupAmount,
         sum(d.InCount) OVER g AS GroupInCount, sum(d.InAmount) OVER g AS GroupInAmount,
         sum(d.OutCount) OVER g AS GroupOutCount, sum(d.OutAmount) OVER g AS GroupOutAmount,
         sum(d.CashCount) OVER g AS GroupCashCount, sum(d.CashAmount) OVER g AS GroupCashAmount,
         sum(d.WithResult) OVER g AS GroupWithResult, sum(d.Verified) OVER g AS GroupVerified,
         sum(d.Unread) OVER g AS GroupUnread, sum(d.Cancelled) OVER g AS GroupCancelled,
         sum(d.CancelledAmount) OVER g AS GroupCancelledAmount, sum(d.Films) OVER g AS GroupFilms,
         round(sum(d.Amount) OVER g * 100.0 / nullif(sum(d.Amount) OVER (), 0), 2) AS GroupShare,
         round(sum(d.Requests) OVER g * 100.0 / nullif(sum(d.Requests) OVER (), 0), 2) AS GroupRequestShare,
         row_number() OVER w = 1 AS IsFirst,
         row_number() OVER w = count(*) OVER g AS IsLast,
         ap.TotalPatients
    FROM details d
    JOIN groupPatients gp ON gp.GKey = d.GKey
   CROSS JOIN allPatients ap
   WHERE d.Requests > 0 OR @WithCancelled = 'Y'
  WINDOW g AS (PARTITION BY d.GKey), w AS (PARTITION BY d.GKey ORDER BY d.DSort, d.DKey))
SELECT * FROM rows ORDER BY GroupSort, GroupKey, DetailSort, DetailKey;
