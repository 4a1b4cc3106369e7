-- The audit of a period's charge slips and official receipts, day by day (by request date, the
-- last day included): every line the department's requests posted (its examinations, the
-- doctors' fees and supplies of its requests) under a charge slip ("C" number "W") or an
-- official receipt ("OR"). First and last slip are the lowest and highest slip numbers of the
-- day; Gross counts every line, Net the lines not cancelled.
-- @RevenueID     the department
-- @StartDate     the first day of the period ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @EndDate       the last day of the period
WITH
lines AS (
  SELECT r.RefNum, r.Amount, r.Status, r.TransDate
    FROM RADIOLOGY..tbOBULRequest r
   WHERE r.RevenueID = @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')
  UNION ALL
  SELECT r.RefNum, r.Amount, r.Status, r.TransDate
    FROM RADIOLOGY..tbOBULRequest r
   WHERE r.RequestDept = @RevenueID AND r.RevenueID <> @RevenueID
     AND r.TransDate >= date(convert(datetime, @StartDate))
     AND r.TransDate < date(convert(datetime, @EndDate), '+1 day')),
numbered AS (
  SELECT l.*, date(l.TransDate) AS TransDay,
         CASE WHEN l.RefNum GLOB 'C[0-9]*W' AND NOT substr(l.RefNum, 2, length(l.RefNum) - 2) GLOB '*[^0-9]*'
              THEN CAST(substr(l.RefNum, 2, length(l.RefNum) - 2) AS INTEGER) END AS SlipNo,
         substr(l.RefNum, 1, 2) = 'OR' AS IsReceipt
    FROM lines l)
SELECT TransDay,
       count(DISTINCT RefNum) FILTER (WHERE SlipNo IS NOT NULL) AS Slips,
       'C' || min(SlipNo) || 'W' AS FirstSlip,
       'C' || max(SlipNo) || 'W' AS LastSlip,
       count(DISTINCT RefNum) FILTER (WHERE IsReceipt) AS Receipts,
       count(*) AS Lines,
       total(Amount) AS Gross,
       count(*) FILTER (WHERE Status = 'C') AS Cancelled,
       total(Amount) FILTER (WHERE Status = 'C') AS CancelledAmount,
       total(Amount) FILTER (WHERE Status <> 'C') AS Net,
       total(Amount) FILTER (WHERE Status <> 'C' AND IsReceipt) AS CashNet
  FROM numbered
 GROUP BY TransDay
 ORDER BY TransDay;
