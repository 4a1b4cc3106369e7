-- Records the verification of a free-text result: who verified it and on which day (sent as
-- mm/dd/yyyy, stored as an ISO date).
-- @RequestNum
-- @VerifyByID
-- @VerifyDate
UPDATE RADIOLOGY..tbOBULResult
   SET VerifyByID = @VerifyByID,
       VerifyDate = ifnull(date(convert(datetime, @VerifyDate)), @VerifyDate)
 WHERE RequestNum = @RequestNum;
