-- A department's examinations with a status ('A' active, 'I' inactive) whose code begins
-- with, or whose name contains, the search text (empty: all). Field 1 is the code, field 2
-- the name.
-- @RevenueID
-- @Status
-- @SearchText
SELECT o.OtherRevenueID AS Code, o.OtherRevenue AS Examination,
       ifnull(o.RateA, 0) AS "Rate A", ifnull(o.RateB, 0) AS "Rate B", ifnull(o.RateC, 0) AS "Rate C",
       ifnull(o.RateD, 0) AS "Rate D", ifnull(o.RateE, 0) AS "Rate E",
       ifnull(s.SectionID, '') AS Section, o.Status
  FROM BUILD_FILE..tbCoOtherRevenue o
  LEFT JOIN RADIOLOGY..tbRadioExamSection s ON s.ExamID = o.OtherRevenueID
 WHERE o.RevenueID = @RevenueID
   AND (CASE WHEN o.Status = 'A' THEN 'A' ELSE 'I' END) = CASE WHEN @Status = 'A' THEN 'A' ELSE 'I' END
   AND (ifnull(@SearchText, '') = '' OR o.OtherRevenueID LIKE @SearchText || '%'
        OR o.OtherRevenue LIKE '%' || @SearchText || '%')
 ORDER BY o.OtherRevenue, o.OtherRevenueID;
