-- The record search component's coded interpretations of a department's section whose code
-- or description begins with the text (empty: all), by description.
-- @RevenueID
-- @SectionID
-- @SearchText
SELECT Code, Description, Interpretation, SectionID, RevenueID
  FROM RADIOLOGY..tbOBInterpretation
 WHERE RevenueID = ifnull(@RevenueID, '') AND SectionID = ifnull(@SectionID, '')
   AND (Code LIKE ifnull(@SearchText, '') || '%' OR Description LIKE ifnull(@SearchText, '') || '%')
 ORDER BY Description, Code;
