-- The hospital bill of an admission or out-patient registration for its ledger: every charge
-- posted to it but the doctors' fees (department "SN"), grouped by department and in the
-- order they were posted within it. A charge taken back is a line of the opposite sign: it
-- shows as a credit. Each line carries the department's running balance, GroupFirst on the
-- department's first line and GroupLast on its last, and the department's debits, credits
-- and balance, so that the report can head and total each department.
-- @IDNum         admission or registration number
WITH lines AS (
  SELECT c.ChargeID, c.RevenueID, c.DateCharge, c.RefNum, c.ItemID, c.Description, c.Quantity,
         ifnull(c.Amount, 0) AS Amount,
         CASE WHEN ifnull(c.Amount, 0) >= 0 THEN ifnull(c.Amount, 0) ELSE 0 END AS Debit,
         CASE WHEN ifnull(c.Amount, 0) < 0 THEN -c.Amount ELSE 0 END AS Credit
    FROM BILLING..tbCharges c
   WHERE c.IDNum = @IDNum AND c.RevenueID <> 'SN')
SELECT l.RevenueID AS Department, ifnull(nullif(d.ItemName, ''), l.RevenueID) AS DepartmentName,
       l.DateCharge, l.RefNum, l.ItemID, l.Description, l.Quantity, l.Amount, l.Debit, l.Credit,
       sum(l.Amount) OVER (PARTITION BY l.RevenueID ORDER BY l.DateCharge, l.ChargeID
                           ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) AS Balance,
       CASE WHEN row_number() OVER g = 1 THEN 1 ELSE 0 END AS GroupFirst,
       CASE WHEN row_number() OVER g = count(*) OVER w THEN 1 ELSE 0 END AS GroupLast,
       sum(l.Debit) OVER w AS GroupDebit, sum(l.Credit) OVER w AS GroupCredit, sum(l.Amount) OVER w AS GroupBalance
  FROM lines l
  LEFT JOIN BUILD_FILE..tbCoRevenueCode d ON d.RevenueID = l.RevenueID
WINDOW w AS (PARTITION BY l.RevenueID), g AS (PARTITION BY l.RevenueID ORDER BY l.DateCharge, l.ChargeID)
 ORDER BY DepartmentName, l.RevenueID, l.DateCharge, l.ChargeID;
