-- The lines of a request form: the examinations of a paid cash assessment (its official
-- receipt as the reference) or of a request (its charge-slip number), with the patient.
-- @RevenueID
-- @HospNum
-- @RefNum        an O.R. number or a charge-slip number
SELECT a.HospNum, a.IDNum, a.PatientName, a.TransDate, a.ItemID, ifnull(e.OtherRevenue, '') AS Description,
       a.Quantity, a.Amount, a.DoctorName, '' AS RoomID, m.BirthDate, m.Sex
  FROM BILLING..tbCashAssessment a
  LEFT JOIN BUILD_FILE..tbCoOtherRevenue e ON e.OtherRevenueID = a.ItemID
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum
 WHERE substr(ifnull(@RefNum, ''), 1, 2) = 'OR' AND trim(a.ORNumber) = @RefNum AND a.HospNum = @HospNum
   AND a.RevenueID = @RevenueID AND a.DeptCode = a.RevenueID
UNION ALL
SELECT r.HospNum, r.IDNum,
       trim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || ifnull(m.MiddleName, ''), ', '),
       r.TransDate, r.ItemID, r.Description, r.Quantity, r.Amount,
       CASE WHEN r.RequestDocName <> '' THEN r.RequestDocName
            ELSE ifnull('DR. ' || d.LastName || ', ' || d.FirstName, r.RequestDocID) END,
       r.RoomID, m.BirthDate, m.Sex
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RequestDocID
 WHERE substr(ifnull(@RefNum, ''), 1, 2) <> 'OR' AND r.RefNum = @RefNum AND r.HospNum = @HospNum
   AND r.RevenueID = @RevenueID AND r.Status <> 'C';
