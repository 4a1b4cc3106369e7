-- The print record a user sent last (spOB_ResultPrint, spMRI_ResultPrint), as the result's
-- report shows it, with the verification of the result as now stored: who verified it (last
-- name, first and middle name; the user ID when the employee is unknown) and when.
-- @UserID
SELECT p.*,
       CASE WHEN ifnull(x.VerifyByID, '') = '' THEN ''
            WHEN u.EmployeeID IS NULL THEN x.VerifyByID
            ELSE trim(u.LastName || ', ' || u.FirstName || ' ' || u.MiddleName) END AS VerifiedBy,
       x.VerifyDate
  FROM RADIOLOGY..tbOBULResultPrint p
  LEFT JOIN RADIOLOGY..tbOBULResult x ON x.RequestNum = trim(p.RequestNum)
  LEFT JOIN PASSWORD..tbPasswordMain u ON u.EmployeeID = x.VerifyByID
 WHERE p.UserID = @UserID;
