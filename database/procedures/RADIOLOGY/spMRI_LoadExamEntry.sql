-- One examination of the master file with its rates A to E, its status, and its section,
-- report group and classification (with the names of the section and the report group).
-- @ExamID
SELECT o.OtherRevenueID AS ExamID, o.OtherRevenue AS Exam, o.RateA, o.RateB, o.RateC, o.RateD, o.RateE, o.Status,
       s.SectionID, c.SectionName AS Section, b.ReportGroup, g.ReportGroupName, b.Classification
  FROM BUILD_FILE..tbCoOtherRevenue o
  LEFT JOIN RADIOLOGY..tbRadioExamSection s ON s.ExamID = o.OtherRevenueID
  LEFT JOIN RADIOLOGY..tbRadioExamBuild b ON b.ExamID = o.OtherRevenueID
  LEFT JOIN BUILD_FILE..tbCoSection c ON c.SectionID = s.SectionID
  LEFT JOIN RADIOLOGY..tbRadioReportGroup g ON g.RevenueID = o.RevenueID AND g.ReportGroup = b.ReportGroup
 WHERE o.OtherRevenueID = @ExamID;
