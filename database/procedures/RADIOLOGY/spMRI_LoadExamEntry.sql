-- One examination of the master file with its rates A to E and its status.
-- @ExamID
SELECT OtherRevenueID AS ExamID, OtherRevenue AS Exam, RateA, RateB, RateC, RateD, RateE, Status
  FROM BUILD_FILE..tbCoOtherRevenue
 WHERE OtherRevenueID = @ExamID;
