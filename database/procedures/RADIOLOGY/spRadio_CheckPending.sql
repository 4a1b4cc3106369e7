-- The number of requests of a section still waiting for their result.
-- @RevenueID
SELECT COUNT(*) AS TotalPending
  FROM RADIOLOGY..tbOBULRequest
 WHERE RevenueID = @RevenueID AND Status = 'P';
