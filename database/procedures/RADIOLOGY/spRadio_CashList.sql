-- The cashier's list: the lines of the department's own examinations on assessments paid at
-- the cashier and not yet requested, one row per line, by patient name. A line leaves the
-- list when a request is saved under its official receipt (RADIOLOGY..spRadio_CashUpdate).
-- The window reads the columns by position: 1 the O.R. number, 2 the patient's name (surname
-- first), 3 the item, 4 its description, 5 the amount.
-- @Mode          '4': the paid lines not yet requested
-- @Search        the start of the patient's name; empty: every patient
SELECT trim(a.ORNumber) AS [O.R. #], a.PatientName AS Patient, a.ItemID AS [Item ID],
       ifnull(e.OtherRevenue, '') AS Description, printf('%.2f', a.Amount) AS Amount
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
 WHERE @Mode = '4'
   AND trim(ifnull(a.ORNumber, '')) <> '' AND a.RequestFlag = '' AND a.DeptCode = a.RevenueID
   AND a.PatientName LIKE ifnull(@Search, '') || '%'
 ORDER BY upper(a.PatientName), a.ORNumber, a.LineID;
