-- The examinations of an assessment paid under an official receipt that no request has taken
-- yet (walk-in and in-patient cash requests): the department's own lines, in the order
-- assessed, with the patient they were assessed for.
-- @Reference     the O.R. number
-- @Section       the section kind's number ('0': every section; the unit has one)
SELECT a.ItemID AS Code, ifnull(e.OtherRevenue, '') AS Description,
       CASE WHEN a.Quantity <> 0 THEN round(a.Amount / a.Quantity, 2) ELSE a.Amount END AS Price,
       a.Quantity, a.Amount, a.HospNum, a.PatientName
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
 WHERE trim(ifnull(a.ORNumber, '')) = trim(ifnull(@Reference, '')) AND trim(ifnull(@Reference, '')) <> ''
   AND a.RequestFlag <> 'Y' AND a.DeptCode = a.RevenueID
 ORDER BY a.LineID;
