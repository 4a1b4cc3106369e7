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
-- The admission of a line without a stored type is looked up by its number, line by line: the
-- few lines that need it (the server, counting a month's lines, would otherwise read every
-- admission into a table first).
-- @RevenueID     the department
-- @StartDate     the first day of the period ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @EndDate       the last day of the period
-- @GroupBy       DAY, WEEK (Sunday to Saturday, within the period), MONTH, EXAM, GROUP (report
--                group), DOCTOR (the referring doctor), READER (the sonologist of the result, or
--                the doctor whose fee it is), TYPE (I, O, C) or ALL (one group)
-- @DetailBy      the rows within a group, the same names; ALL or empty: one row per group
-- @Lines         EXAM the department's examinations, FEE the doctors' fees ("SN") of its requests,
--                ALL both
-- @Basis         empty: every line; AR charged to an account (I and O); OPD out-patient and cash
--                (O and C); CASH; I; O; QV the lines of sponsored admissions (admission type "QV")
-- @WithCancelled "Y": also the rows whose lines were all cancelled (for reports that count them)
WITH
period AS (
  SELECT date(convert(datetime, @StartDate)) AS FirstDay, date(convert(datetime, @EndDate)) AS LastDay),
-- The lines and their types are read as the keyed lines are made, not copied into lists of
-- their own first.
lines AS NOT MATERIALIZED (
  SELECT r.RequestNum, r.HospNum, r.IDNum, r.RefNum, r.ItemID, r.Description, r.Quantity, r.Amount, r.TransDate,
         r.RequestDocID, r.RequestDocName, r.Status, r.PatientType,
         r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7 AS Films, 'E' AS LineKind
    FROM RADIOLOGY..tbOBULRequest r
   WHERE ifnull(@Lines, 'EXAM') IN ('EXAM', 'ALL') AND r.RevenueID = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
  UNION ALL
  SELECT r.RequestNum, r.HospNum, r.IDNum, r.RefNum, r.ItemID, r.Description, r.Quantity, r.Amount, r.TransDate,
         r.RequestDocID, r.RequestDocName, r.Status, r.PatientType,
         r.Film1 + r.Film2 + r.Film3 + r.Film4 + r.Film5 + r.Film6 + r.Film7, 'F'
    FROM RADIOLOGY..tbOBULRequest r
   WHERE @Lines IN ('FEE', 'ALL') AND r.RevenueID = 'SN' AND r.RequestDept = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')),
typed AS NOT MATERIALIZED (
  SELECT l.*,
         CASE WHEN substr(l.RefNum, 1, 2) = 'OR' OR l.IDNum = 'CASH' THEN 'C'
              WHEN l.PatientType IN ('I', 'O') THEN l.PatientType
              WHEN (SELECT 1 FROM PATIENT_DATA..tbPatient2 a WHERE a.IDNum = l.IDNum LIMIT 1) IS NOT NULL THEN 'I'
              ELSE 'O' END AS PType,
         s.RequestNum IS NOT NULL AS HasResult,
         ifnull(s.VerifyByID, '') <> '' AS IsVerified,
         CASE WHEN l.LineKind = 'F' THEN l.ItemID ELSE ifnull(s.RadCode, '') END AS ReaderID
    FROM lines l
    LEFT JOIN RADIOLOGY..tbOBULResult s ON s.RequestNum = l.RequestNum),
-- Each line with the key of its group and of its detail.
keyed AS MATERIALIZED (
  SELECT t.HospNum, t.Status, t.Quantity, t.Amount, t.Films, t.PType, t.HasResult, t.IsVerified, t.Description,
         CASE @GroupBy WHEN 'DAY' THEN date(t.TransDate) WHEN 'WEEK' THEN date(t.TransDate, '+1 day', 'weekday 0', '-7 days')
           WHEN 'MONTH' THEN substr(t.TransDate, 1, 7) WHEN 'EXAM' THEN t.ItemID
           WHEN 'GROUP' THEN ifnull((SELECT b.ReportGroup FROM RADIOLOGY..tbRadioExamBuild b WHERE b.ExamID = t.ItemID), '')
           WHEN 'DOCTOR' THEN CASE WHEN t.RequestDocID = '0' THEN '0:' || upper(trim(t.RequestDocName)) ELSE t.RequestDocID END
           WHEN 'READER' THEN t.ReaderID WHEN 'TYPE' THEN t.PType ELSE '' END AS GKey,
         CASE @DetailBy WHEN 'DAY' THEN date(t.TransDate) WHEN 'WEEK' THEN date(t.TransDate, '+1 day', 'weekday 0', '-7 days')
           WHEN 'MONTH' THEN substr(t.TransDate, 1, 7) WHEN 'EXAM' THEN t.ItemID
           WHEN 'GROUP' THEN ifnull((SELECT b.ReportGroup FROM RADIOLOGY..tbRadioExamBuild b WHERE b.ExamID = t.ItemID), '')
           WHEN 'DOCTOR' THEN CASE WHEN t.RequestDocID = '0' THEN '0:' || upper(trim(t.RequestDocName)) ELSE t.RequestDocID END
           WHEN 'READER' THEN t.ReaderID WHEN 'TYPE' THEN t.PType ELSE '' END AS DKey
    FROM typed t
   WHERE ifnull(@Basis, '') = ''
      OR (@Basis = 'AR' AND t.PType IN ('I', 'O'))
      OR (@Basis = 'OPD' AND t.PType IN ('O', 'C'))
      OR (@Basis = 'CASH' AND t.PType = 'C')
      OR (@Basis = 'I' AND t.PType = 'I')
      OR (@Basis = 'O' AND t.PType = 'O')
      OR (@Basis = 'QV' AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 a
                                     WHERE a.IDNum = t.IDNum AND a.AdmissionTypeID = 'QV'))),
-- The lines summed by their kind (patient type, cancelled or not, read and verified) within
-- each row, and apart from them the patients of each row.
kinds AS (
  SELECT GKey, DKey, PType, Status = 'C' AS IsCancelled, HasResult, IsVerified, max(Description) AS Description,
         count(*) AS Lines, total(Quantity) AS Quantity, total(Amount) AS Amount, total(Films) AS Films
    FROM keyed
   GROUP BY GKey, DKey, PType, Status = 'C', HasResult, IsVerified),
patients AS MATERIALIZED (
  SELECT DISTINCT GKey, DKey, HospNum FROM keyed WHERE Status <> 'C'),
rowPatients AS (
  SELECT GKey, DKey, count(*) AS Patients FROM patients GROUP BY GKey, DKey),
details AS MATERIALIZED (
  SELECT k.GKey, k.DKey, max(k.Description) AS Description, ifnull(max(rp.Patients), 0) AS Patients,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled), 0) AS Requests,
         total(Quantity) FILTER (WHERE NOT IsCancelled) AS Quantity,
         total(Amount) FILTER (WHERE NOT IsCancelled) AS Amount,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND PType = 'I'), 0) AS InCount,
         total(Amount) FILTER (WHERE NOT IsCancelled AND PType = 'I') AS InAmount,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND PType = 'O'), 0) AS OutCount,
         total(Amount) FILTER (WHERE NOT IsCancelled AND PType = 'O') AS OutAmount,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND PType = 'C'), 0) AS CashCount,
         total(Amount) FILTER (WHERE NOT IsCancelled AND PType = 'C') AS CashAmount,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND HasResult), 0) AS WithResult,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND IsVerified), 0) AS Verified,
         ifnull(sum(Lines) FILTER (WHERE NOT IsCancelled AND NOT HasResult), 0) AS Unread,
         ifnull(sum(Lines) FILTER (WHERE IsCancelled), 0) AS Cancelled,
         total(Amount) FILTER (WHERE IsCancelled) AS CancelledAmount,
         CAST(total(Films) FILTER (WHERE NOT IsCancelled) AS INTEGER) AS Films
    FROM kinds k
    LEFT JOIN rowPatients rp ON rp.GKey = k.GKey AND rp.DKey = k.DKey
   GROUP BY k.GKey, k.DKey),
-- With one row to a group the group's patients are the row's.
groupPatients AS (
  SELECT GKey, Patients AS GroupPatients FROM rowPatients WHERE ifnull(@DetailBy, '') IN ('', 'ALL')
  UNION ALL
  SELECT GKey, count(DISTINCT HospNum) FROM patients WHERE ifnull(@DetailBy, '') NOT IN ('', 'ALL') GROUP BY GKey),
-- Counted once, not again for each row it is joined to.
allPatients AS MATERIALIZED (
  SELECT count(DISTINCT HospNum) AS TotalPatients FROM patients),
-- What a report shows of each key: its name, its place in the order and, for the periods,
-- their first and last day within the period.
keys AS (
  SELECT @GroupBy AS Kind, GKey AS KeyValue, max(Description) AS Description FROM details GROUP BY GKey
  UNION
  SELECT @DetailBy, DKey, max(Description) FROM details GROUP BY DKey),
named AS (
  SELECT k.Kind, k.KeyValue,
         CASE k.Kind
           WHEN 'DAY' THEN k.KeyValue
           WHEN 'WEEK' THEN max(k.KeyValue, p.FirstDay)
           WHEN 'MONTH' THEN max(k.KeyValue || '-01', p.FirstDay) END AS FirstDay,
         CASE k.Kind
           WHEN 'DAY' THEN k.KeyValue
           WHEN 'WEEK' THEN min(date(k.KeyValue, '+6 days'), p.LastDay)
           WHEN 'MONTH' THEN min(date(k.KeyValue || '-01', '+1 month', '-1 day'), p.LastDay) END AS LastDay,
         CASE k.Kind
           WHEN 'DAY' THEN strftime('%m/%d/%Y', k.KeyValue)
           WHEN 'WEEK' THEN strftime('%m/%d/%Y', max(k.KeyValue, p.FirstDay)) || ' - ' ||
                            strftime('%m/%d/%Y', min(date(k.KeyValue, '+6 days'), p.LastDay))
           WHEN 'MONTH' THEN CASE substr(k.KeyValue, 6, 2)
               WHEN '01' THEN 'JANUARY' WHEN '02' THEN 'FEBRUARY' WHEN '03' THEN 'MARCH' WHEN '04' THEN 'APRIL'
               WHEN '05' THEN 'MAY' WHEN '06' THEN 'JUNE' WHEN '07' THEN 'JULY' WHEN '08' THEN 'AUGUST'
               WHEN '09' THEN 'SEPTEMBER' WHEN '10' THEN 'OCTOBER' WHEN '11' THEN 'NOVEMBER' ELSE 'DECEMBER'
             END || ' ' || substr(k.KeyValue, 1, 4)
           WHEN 'EXAM' THEN coalesce(nullif(e.OtherRevenue, ''), nullif(k.Description, ''), k.KeyValue)
           WHEN 'GROUP' THEN ifnull(g.ReportGroupName, 'OTHER EXAMINATIONS')
           WHEN 'DOCTOR' THEN CASE WHEN d.DoctorID IS NOT NULL THEN d.Name
                                   WHEN k.KeyValue LIKE '0:%' AND length(k.KeyValue) > 2 THEN substr(k.KeyValue, 3)
                                   WHEN k.KeyValue NOT IN ('', '0', '0:') THEN k.KeyValue
                                   ELSE 'NO REFERRING DOCTOR' END
           WHEN 'READER' THEN CASE WHEN d.DoctorID IS NOT NULL THEN d.Name WHEN k.KeyValue <> '' THEN k.KeyValue
                                   ELSE 'NOT YET READ' END
           WHEN 'TYPE' THEN CASE k.KeyValue WHEN 'I' THEN 'IN-PATIENT' WHEN 'O' THEN 'OUT-PATIENT' ELSE 'CASH' END
           ELSE 'ALL' END AS Name
    FROM keys k
   CROSS JOIN period p
    LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON k.Kind = 'EXAM' AND e.OtherRevenueID = k.KeyValue
    LEFT JOIN RADIOLOGY..tbRadioReportGroup g ON k.Kind = 'GROUP' AND g.RevenueID = @RevenueID AND g.ReportGroup = k.KeyValue
    LEFT JOIN (SELECT DoctorID, LastName || ', ' || FirstName ||
                      CASE WHEN MiddleName <> '' THEN ' ' || substr(MiddleName, 1, 1) || '.' ELSE '' END AS Name
                 FROM BUILD_FILE..tbCoDoctor) d ON k.Kind IN ('DOCTOR', 'READER') AND d.DoctorID = k.KeyValue),
sorted AS (
  SELECT n.*,
         CASE n.Kind
           WHEN 'EXAM' THEN n.Name
           WHEN 'GROUP' THEN CASE WHEN n.KeyValue = '' THEN '~' ELSE printf('%8s', n.KeyValue) END
           WHEN 'DOCTOR' THEN CASE WHEN n.Name = 'NO REFERRING DOCTOR' THEN '~' ELSE n.Name END
           WHEN 'READER' THEN CASE WHEN n.KeyValue = '' THEN '~' ELSE n.Name END
           WHEN 'TYPE' THEN CASE n.KeyValue WHEN 'I' THEN '1' WHEN 'O' THEN '2' ELSE '3' END
           ELSE n.KeyValue END AS SortKey
    FROM named n),
rows AS (
  SELECT d.GKey AS GroupKey, g.Name AS GroupName, g.SortKey AS GroupSort, g.FirstDay AS GroupDate, g.LastDay AS GroupEnd,
         d.DKey AS DetailKey, x.Name AS DetailName, x.SortKey AS DetailSort, x.FirstDay AS DetailDate,
         x.LastDay AS DetailEnd,
         d.Requests, d.Patients, d.Quantity, d.Amount, d.InCount, d.InAmount, d.OutCount, d.OutAmount,
         d.CashCount, d.CashAmount, d.WithResult, d.Verified, d.Unread, d.Cancelled, d.CancelledAmount, d.Films,
         round(d.Amount * 100.0 / nullif(sum(d.Amount) OVER (), 0), 2) AS Share,
         round(d.Requests * 100.0 / nullif(sum(d.Requests) OVER (), 0), 2) AS RequestShare,
         sum(d.Requests) OVER grp AS GroupRequests, ifnull(gp.GroupPatients, 0) AS GroupPatients, sum(d.Quantity) OVER grp AS GroupQuantity,
         sum(d.Amount) OVER grp AS GroupAmount,
         sum(d.InCount) OVER grp AS GroupInCount, sum(d.InAmount) OVER grp AS GroupInAmount,
         sum(d.OutCount) OVER grp AS GroupOutCount, sum(d.OutAmount) OVER grp AS GroupOutAmount,
         sum(d.CashCount) OVER grp AS GroupCashCount, sum(d.CashAmount) OVER grp AS GroupCashAmount,
         sum(d.WithResult) OVER grp AS GroupWithResult, sum(d.Verified) OVER grp AS GroupVerified,
         sum(d.Unread) OVER grp AS GroupUnread, sum(d.Cancelled) OVER grp AS GroupCancelled,
         sum(d.CancelledAmount) OVER grp AS GroupCancelledAmount, sum(d.Films) OVER grp AS GroupFilms,
         round(sum(d.Amount) OVER grp * 100.0 / nullif(sum(d.Amount) OVER (), 0), 2) AS GroupShare,
         round(sum(d.Requests) OVER grp * 100.0 / nullif(sum(d.Requests) OVER (), 0), 2) AS GroupRequestShare,
         row_number() OVER inGroup = 1 AS IsFirst,
         row_number() OVER inGroup = count(*) OVER grp AS IsLast,
         ap.TotalPatients
    FROM details d
    JOIN sorted g ON g.Kind = @GroupBy AND g.KeyValue = d.GKey
    JOIN sorted x ON x.Kind = @DetailBy AND x.KeyValue = d.DKey
    LEFT JOIN groupPatients gp ON gp.GKey = d.GKey
   CROSS JOIN allPatients ap
   WHERE d.Requests > 0 OR @WithCancelled = 'Y'
  WINDOW grp AS (PARTITION BY d.GKey), inGroup AS (PARTITION BY d.GKey ORDER BY x.SortKey, d.DKey))
SELECT * FROM rows ORDER BY GroupSort, GroupKey, DetailSort, DetailKey;
