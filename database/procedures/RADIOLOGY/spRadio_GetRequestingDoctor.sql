-- The requesting doctor of a department's prepaid request.
-- @RefNum        the charge-slip number
-- @RevenueID
SELECT 'DR. ' || d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName AS DoctorName
  FROM RADIOLOGY..tbRadioPrepaidRequest p
  JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.RequestDocID
 WHERE p.RefNum = @RefNum AND p.RevenueID = @RevenueID;
