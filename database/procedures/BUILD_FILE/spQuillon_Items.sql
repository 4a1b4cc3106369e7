-- Chargeable items of a department matching a code or the start of a description.
-- @RevenueID
-- @Criterion
SELECT OtherRevenueID AS ResultCode, OtherRevenue, Fixrate,
       ifnull(RateA, 0) AS RateA, ifnull(RateB, 0) AS RateB, ifnull(RateC, 0) AS RateC, ifnull(RateD, 0) AS RateD,
       ifnull(RateE, 0) AS RateE, ifnull(RateF, 0) AS RateF, ifnull(RateG, 0) AS RateG, ifnull(RateH, 0) AS RateH
  FROM BUILD_FILE..tbCoOtherRevenue
 WHERE RevenueID = @RevenueID AND Status = 'A'
   AND (ifnull(@Criterion, '') = '' OR OtherRevenueID = @Criterion OR OtherRevenue LIKE '%' || @Criterion || '%')
 ORDER BY OtherRevenue;
