-- A department's result form formats whose code begins with, or whose name contains, the
-- search text (empty: all), in list order. Field 2 is the code, field 3 the name.
-- @RevenueID
-- @SearchText
SELECT DepartmentID, FormType AS Code, Form AS Format,
       CASE WHEN Active = '1' THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status
  FROM RADIOLOGY..tbRadioFormFormats
 WHERE DepartmentID = @RevenueID
   AND (ifnull(@SearchText, '') = '' OR FormType LIKE @SearchText || '%' OR Form LIKE '%' || @SearchText || '%')
 ORDER BY [Format], FormType;
