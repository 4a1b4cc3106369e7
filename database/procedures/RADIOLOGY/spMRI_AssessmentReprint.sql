-- The lines of a cash assessment for its slip, in the order they were assessed: the code,
-- its description (the examination, the doctor's fee or the supply), quantity and amount.
-- @RefNum
SELECT a.ItemID AS Code,
       CASE WHEN a.DeptCode = a.RevenueID THEN e.OtherRevenue
            WHEN a.DeptCode = 'SN' THEN 'PROF. FEE: DR. ' || d.LastName || ', ' || d.FirstName
            ELSE i.ItemName END AS Description,
       a.Quantity, a.Amount
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = a.ItemID
  LEFT JOIN BUILD_FILE..tbCoRevenueCode c ON c.RevenueID = a.DeptCode
  LEFT JOIN BUILD_FILE..tbInvItem i ON i.ItemID = a.ItemID AND i.LocationID = c.LocationID
 WHERE a.RefNum = trim(@RefNum)
 ORDER BY a.LineID;
