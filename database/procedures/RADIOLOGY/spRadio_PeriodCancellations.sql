-- The lines of the department's requests cancelled in a period (by the day of the
-- cancellation, the last day included), in the order they were cancelled: the reference, the
-- patient, the item, the amount taken back, how it was cancelled and by whom.
-- @RevenueID     the department
-- @StartDate     the first day of the period ("mm/dd/yyyy" or "yyyy-mm-dd")
-- @EndDate       the last day of the period
SELECT c.CancelDate, c.RequestNum, ifnull(nullif(c.RefNum, ''), r.RefNum) AS RefNum, r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', ') AS Patient,
       r.ItemID, r.Description, c.Amount,
       CASE c.Kind WHEN 'C' THEN 'CASH' WHEN 'I' THEN 'IN-PATIENT' WHEN 'O' THEN 'OUT-PATIENT'
                   WHEN 'S' THEN 'SUPPLY RETURNED' ELSE c.Kind END AS CancelKind,
       ifnull(nullif(trim(ifnull(e.FirstName, '') || ' ' || ifnull(e.LastName, '')), ''), c.UserID) AS CancelledBy
  -- The period's cancellations first (by their date), then their requests.
  FROM RADIOLOGY..tbOBULCancellation c
  CROSS JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = c.RequestNum
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN PASSWORD..tbPasswordMain e ON e.EmployeeID = c.UserID
 WHERE (r.RevenueID = @RevenueID OR r.RequestDept = @RevenueID)
   AND c.CancelDate >= date(convert(datetime, @StartDate))
   AND c.CancelDate < date(convert(datetime, @EndDate), '+1 day')
 ORDER BY c.CancelDate, c.CancelID;
