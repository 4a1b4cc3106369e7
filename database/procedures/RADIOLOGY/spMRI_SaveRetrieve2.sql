-- Saves the corrections made to a stored free-text result: the doctors, the interpretation,
-- the remarks and the result date (mm/dd/yyyy; a text that is no date keeps the stored one).
-- A request without a stored result is left as it is.
-- @RequestNum
-- @RadCode
-- @DoctorID
-- @Interpretation
-- @Remarks
-- @RadCode2
-- @ResultDate
UPDATE RADIOLOGY..tbOBULResult
   SET RadCode = @RadCode,
       RadName = ifnull((SELECT trim(trim(FirstName || ' ' || MiddleName) || ' ' || LastName) FROM BUILD_FILE..tbCoDoctor
                          WHERE DoctorID = @RadCode), ''),
       DoctorID = ifnull(@DoctorID, ''),
       Result = ifnull(@Interpretation, ''),
       Remarks = ifnull(@Remarks, ''),
       RadCode2 = ifnull(@RadCode2, ''),
       RadName2 = ifnull((SELECT trim(trim(FirstName || ' ' || MiddleName) || ' ' || LastName) FROM BUILD_FILE..tbCoDoctor
                          WHERE DoctorID = @RadCode2), ''),
       ResultDate = ifnull(date(convert(datetime, @ResultDate)), ResultDate),
       DateUpdated = date(getdate())
 WHERE RequestNum = @RequestNum;
