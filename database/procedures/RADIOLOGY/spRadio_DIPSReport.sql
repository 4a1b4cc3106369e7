-- The DIPS report: a department's examinations from one day to another (both whole days;
-- cancelled lines left out), one row per examination, with the number of requests and their
-- amount for in-patients, for the other patients (out-patients, cash and walk-in) and for
-- both. A line is an in-patient's when its number is an admission's (looked up once a line,
-- however many sums use it).
-- @StartDate
-- @EndDate
-- @RevenueID
WITH lines AS (
  SELECT r.ItemID, r.Description, r.Amount, CASE WHEN a.IDNum IS NULL THEN 0 ELSE 1 END AS InPatient
    FROM RADIOLOGY..tbOBULRequest r
    LEFT JOIN PATIENT_DATA..tbPatient2 a ON a.IDNum = r.IDNum
   WHERE r.RevenueID = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
     AND r.Status <> 'C')
SELECT l.ItemID, ifnull(nullif(max(e.OtherRevenue), ''), max(l.Description)) AS Examination,
       sum(l.InPatient) AS InCount, sum(CASE WHEN l.InPatient = 1 THEN l.Amount ELSE 0 END) AS InAmount,
       sum(1 - l.InPatient) AS OutCount, sum(CASE WHEN l.InPatient = 0 THEN l.Amount ELSE 0 END) AS OutAmount,
       count(*) AS TotalCount, sum(l.Amount) AS TotalAmount
  FROM lines l
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = l.ItemID
 GROUP BY l.ItemID
 ORDER BY Examination, l.ItemID;
