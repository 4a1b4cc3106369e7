-- A department's report groups for a picker: the name the user reads, then the group
-- number. With a number, the group of that number comes first, then the groups whose number
-- begins with it or whose name contains it; without one, every group.
-- @RevenueID
-- @ReportGroup
SELECT ReportGroupName, ReportGroup
  FROM RADIOLOGY..tbRadioReportGroup
 WHERE RevenueID = @RevenueID
   AND (ifnull(@ReportGroup, '') = '' OR ReportGroup LIKE @ReportGroup || '%'
        OR ReportGroupName LIKE '%' || @ReportGroup || '%')
 ORDER BY CASE WHEN ReportGroup = ifnull(@ReportGroup, '') THEN 0 ELSE 1 END, ReportGroup;
