-- The examinations of an assessment paid under an official receipt that no request has taken
-- yet, for the cashier's request entry: the department's own lines, in the order assessed,
-- with the requesting doctor of the assessment and the patient it was made for.
-- @Reference     the O.R. number
SELECT a.ItemID AS Code, ifnull(e.OtherRevenue, '') AS Description,
       CASE WHEN a.Quantity <> 0 THEN round(a.Amount / a.Quantity, 2) ELSE a.Amount END AS Price,
       a.Quantity, a.Amount, a.DoctorID AS Requestdocid, a.DoctorName AS reqDoc, a.HospNum, a.PatientName
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
 WHERE trim(ifnull(a.ORNumber, '')) = trim(ifnull(@Reference, '')) AND trim(ifnull(@Reference, '')) <> ''
   AND a.RequestFlag <> 'Y' AND a.DeptCode = a.RevenueID
 ORDER BY a.LineID;
