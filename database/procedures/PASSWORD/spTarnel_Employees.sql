-- The record search component's employee list: active employees whose code begins with, or
-- whose name begins with, the search text (empty: all).
-- @Criterion
SELECT EmployeeID, LastName, FirstName, MiddleName, Position
  FROM PASSWORD..tbPasswordMain
 WHERE Active = 'Y'
   AND (ifnull(@Criterion, '') = '' OR EmployeeID LIKE @Criterion || '%' OR LastName LIKE @Criterion || '%'
        OR FirstName LIKE @Criterion || '%')
 ORDER BY LastName, FirstName, EmployeeID;
