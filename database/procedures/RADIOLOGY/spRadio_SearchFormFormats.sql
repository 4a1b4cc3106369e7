-- A department's result form formats whose code begins with, or whose name contains, the
-- search text (empty: all), in list order. Field 2 is the code, field 3 the name.
-- @RevenueID
-- @SearchText
SELECT f.DepartmentID, f.FormType AS Code, f.Form AS Format,
       CASE WHEN f.Active = '1' THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status
  FROM RADIOLOGY..tbRadioFormFormats f
 WHERE f.DepartmentID = @RevenueID
   AND (ifnull(@SearchText, '') = '' OR f.FormType LIKE @SearchText || '%' OR f.Form LIKE '%' || @SearchText || '%')
 ORDER BY f.[Format], f.FormType;
