-- Active employees whose code begins with, or whose name contains, the search text.
-- @DeptCode    when not empty, only employees of this department
-- @SearchText
SELECT EmployeeID,
       LastName || ', ' || FirstName || CASE WHEN MiddleName <> '' THEN ' ' || MiddleName ELSE '' END AS EmployeeName,
       Position
  FROM PASSWORD..tbPasswordMain
 WHERE Active = 'Y'
   AND (ifnull(@DeptCode, '') = '' OR DeptCode = @DeptCode)
   AND (ifnull(@SearchText, '') = ''
        OR EmployeeID LIKE @SearchText || '%'
        OR LastName LIKE '%' || @SearchText || '%'
        OR FirstName LIKE '%' || @SearchText || '%')
 ORDER BY LastName, FirstName;
