-- The doctors' fees (department "SN") of an admission or out-patient registration for its
-- ledger, by doctor and in the order they were posted. A fee taken back is a line of the
-- opposite sign: it shows as a credit.
-- @IDNum         admission or registration number
SELECT c.DateCharge, c.RefNum, c.DoctorID,
       CASE WHEN d.DoctorID IS NULL THEN c.Description
            ELSE trim('DR. ' || trim(ifnull(d.LastName, '') || ', ' || ifnull(d.FirstName, '') || ' ' || ifnull(d.MiddleName, ''), ', '))
       END AS Doctor,
       c.Description, ifnull(c.Amount, 0) AS Amount,
       CASE WHEN ifnull(c.Amount, 0) >= 0 THEN ifnull(c.Amount, 0) ELSE 0 END AS Debit,
       CASE WHEN ifnull(c.Amount, 0) < 0 THEN -c.Amount ELSE 0 END AS Credit
  FROM BILLING..tbCharges c
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = c.DoctorID
 WHERE c.IDNum = @IDNum AND c.RevenueID = 'SN'
 ORDER BY Doctor, c.DoctorID, c.DateCharge, c.ChargeID;
