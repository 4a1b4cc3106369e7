-- The stored interpretation and remarks of a request's result; no row without a result.
-- @RequestNum
SELECT Result AS Interpretation, Remarks
  FROM RADIOLOGY..tbOBULResult
 WHERE RequestNum = @RequestNum;
