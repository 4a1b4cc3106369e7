-- A patient's saved results in a department, latest first. Field 1 is the request number,
-- field 9 the form type stamped on the request (empty when it has none).
-- @HospNum
-- @RevenueID
SELECT r.RequestNum,
       CASE WHEN s.ResultDate IS NULL OR s.ResultDate = '' THEN '' ELSE strftime('%m/%d/%Y', s.ResultDate) END AS "Result Date",
       r.RefNum AS "Slip #",
       r.Description AS Examination,
       trim(ifnull(d.FirstName, '') || ' ' || ifnull(d.LastName, '')) AS Radiologist,
       CASE WHEN ifnull(s.VerifyByID, '') <> '' THEN 'VERIFIED' ELSE '' END AS Verified,
       r.IDNum AS "Adm #",
       r.ItemID AS Code,
       ifnull(r.FormType, '') AS FormType
  FROM RADIOLOGY..tbOBULResult s
  JOIN RADIOLOGY..tbOBULRequest r ON r.RequestNum = s.RequestNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = s.RadCode
 WHERE r.HospNum = @HospNum AND r.RevenueID = @RevenueID
 ORDER BY s.ResultDate DESC, r.RequestNum DESC;
