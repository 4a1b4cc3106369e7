-- Records the verification of a request's result: who verified it and on which day
-- (sent as mm/dd/yyyy, stored as an ISO date).
-- @RequestNum
-- @VerifyByID
-- @VerifyDate
UPDATE RADIOLOGY..tbOBULResult
   SET VerifyByID = @VerifyByID,
       VerifyDate = CASE WHEN @VerifyDate LIKE '__/__/____'
                         THEN substr(@VerifyDate, 7, 4) || '-' || substr(@VerifyDate, 1, 2) || '-' || substr(@VerifyDate, 4, 2)
                         ELSE @VerifyDate END
 WHERE RequestNum = @RequestNum;
