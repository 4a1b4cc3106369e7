-- Records the file number a result form gave a patient in a department (RevenueID; "XM" for
-- mammogram numbers). A patient keeps one number per department: giving another one replaces
-- it. A number new to the patient takes the next control number of that file number (1 for a
-- number nobody had). The patient's requests of the department carry the number from now on.
-- An empty file number records nothing.
-- @RevenueID
-- @FileNum
-- @HospNum
-- @LastName
-- @FirstName
-- @MiddleName
UPDATE RADIOLOGY..tbOBFileNum
   SET LastName = ifnull(@LastName, ''), FirstName = ifnull(@FirstName, ''), MiddleName = ifnull(@MiddleName, '')
 WHERE RevenueID = @RevenueID AND HospNum = @HospNum AND FileNum = @FileNum;
INSERT OR REPLACE INTO RADIOLOGY..tbOBFileNum
  (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate)
SELECT @RevenueID, @HospNum, @FileNum, ifnull(@LastName, ''), ifnull(@FirstName, ''), ifnull(@MiddleName, ''),
       ifnull((SELECT MAX(ControlNum) FROM RADIOLOGY..tbOBFileNum WHERE RevenueID = @RevenueID AND FileNum = @FileNum), 0) + 1,
       getdate()
 WHERE ifnull(@FileNum, '') <> '' AND ifnull(@HospNum, '') <> ''
   AND NOT EXISTS (SELECT 1 FROM RADIOLOGY..tbOBFileNum
                    WHERE RevenueID = @RevenueID AND HospNum = @HospNum AND FileNum = @FileNum);
UPDATE RADIOLOGY..tbOBULRequest SET FileNum = @FileNum
 WHERE RevenueID = @RevenueID AND HospNum = @HospNum AND ifnull(@FileNum, '') <> '' AND FileNum <> @FileNum;
