-- An employee's name and initials by employee ID; no row for an unknown ID.
-- @UserID
SELECT EmployeeID, LastName, FirstName, MiddleName, Initial
  FROM PASSWORD..tbPasswordMain
 WHERE EmployeeID = @UserID;
