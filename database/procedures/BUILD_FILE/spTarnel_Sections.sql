-- The record search component's section list: sections whose code begins with, or whose
-- name contains, the search text (empty: all).
-- @Criterion
SELECT SectionID, SectionName, RevenueID
  FROM BUILD_FILE..tbCoSection
 WHERE ifnull(@Criterion, '') = '' OR SectionID LIKE @Criterion || '%' OR SectionName LIKE '%' || @Criterion || '%'
 ORDER BY SectionName, SectionID;
