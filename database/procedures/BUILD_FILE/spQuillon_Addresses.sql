-- Towns matching a zip code or the start of a town's name (empty: all).
-- @Criterion
SELECT ZipCode AS ResultCode, Town, Province
  FROM BUILD_FILE..tbCoAddress
 WHERE ifnull(@Criterion, '') = '' OR ZipCode = @Criterion OR Town LIKE @Criterion || '%'
 ORDER BY Town;
