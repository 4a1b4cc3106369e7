-- An account by its number.
-- @AccountNum
SELECT AccountNum, Company FROM BUILD_FILE..tbCoAccount WHERE AccountNum = @AccountNum;
