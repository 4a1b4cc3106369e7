-- Whether an employee holds a right in a department.
-- @EmployeeID
-- @DeptCode
-- @RightCode
SELECT COUNT(*) AS HasRight
  FROM PASSWORD..tbPasswordRights
 WHERE EmployeeID = @EmployeeID AND DeptCode = @DeptCode AND RightCode = @RightCode;
