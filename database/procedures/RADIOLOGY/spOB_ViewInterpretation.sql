-- A department's coded interpretations whose code begins with, or whose description
-- contains, the search text (empty: all). Field 1 is the code, field 2 the description.
-- @RevenueID
-- @SearchText
SELECT i.Code, i.Description, i.SectionID AS Section
  FROM RADIOLOGY..tbOBInterpretation i
 WHERE i.RevenueID = @RevenueID
   AND (ifnull(@SearchText, '') = '' OR i.Code LIKE @SearchText || '%' OR i.Description LIKE '%' || @SearchText || '%')
 ORDER BY i.Description, i.Code;
