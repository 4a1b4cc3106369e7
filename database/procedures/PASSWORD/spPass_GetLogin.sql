-- The log-in record of an active employee, by user name.
-- @UserName   the name typed in the log-in dialog
-- @DeptCode   when not empty, the employee must belong to this department
SELECT EmployeeID, UserName, PasswordHash, Initial,
       trim(FirstName || ' ' || MiddleName || ' ' || LastName) AS EmployeeName
  FROM PASSWORD..tbPasswordMain
 WHERE UserName = @UserName COLLATE NOCASE
   AND Active = 'Y'
   AND (ifnull(@DeptCode, '') = '' OR DeptCode = @DeptCode
        OR EXISTS (SELECT 1 FROM PASSWORD..tbPasswordRights r
                    WHERE r.EmployeeID = tbPasswordMain.EmployeeID AND r.DeptCode = @DeptCode));
