-- Active doctors matching a code or the start of a name (empty: all).
-- @Criterion
SELECT DoctorID AS ResultCode, LastName, FirstName, MiddleName, Specialty
  FROM BUILD_FILE..tbCoDoctor
 WHERE Active = 'Y'
   AND (ifnull(@Criterion, '') = '' OR DoctorID = @Criterion OR LastName LIKE @Criterion || '%' OR FirstName LIKE @Criterion || '%')
 ORDER BY LastName, FirstName;
