-- Saves the free-text result of a request: one row per request. A second save of the same
-- request changes the typed result and keeps the first save's date, any verification and
-- the values a structured result form stored in the row. The request is marked as having
-- its result and carries the file number; a file number new to the patient is recorded
-- for the request's department (as the structured forms record theirs). Dates come as
-- mm/dd/yyyy text and are stored as ISO dates. Values 12 to 16 and 19 are not kept.
-- @HospNum
-- @IDNum
-- @RequestNum
-- @ExamCode
-- @TransDate      the request's date as the window showed it
-- @ResultDate
-- @DoctorID       the requesting doctor
-- @RadCode        the radiologist
-- @Interpretation
-- @RoomID
-- @UserID         who typed it
-- @Reserved12
-- @Reserved13
-- @Reserved14
-- @Reserved15
-- @Reserved16
-- @FileNum
-- @ControlNum
-- @DoctorID2      the requesting doctor again
-- @Examination    the examination's text
-- @RadCode2       the co-radiologist
-- @Remarks
INSERT INTO RADIOLOGY..tbOBULResult
  (RequestNum, HospNum, IDNum, ExamCode, TransDate, ResultDate, DoctorID, RadCode, RadName, Result, RoomID, UserID,
   FileNum, ControlNum, Examination, RadCode2, RadName2, Remarks, DateSaved, DateUpdated)
VALUES
  (@RequestNum, ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@ExamCode, ''), date(convert(datetime, @TransDate)),
   date(convert(datetime, @ResultDate)), ifnull(@DoctorID, ''), @RadCode,
   ifnull((SELECT trim(trim(FirstName || ' ' || MiddleName) || ' ' || LastName) FROM BUILD_FILE..tbCoDoctor
            WHERE DoctorID = @RadCode), ''),
   ifnull(@Interpretation, ''), ifnull(@RoomID, ''), ifnull(@UserID, ''), ifnull(@FileNum, ''),
   ifnull(@ControlNum, ''), ifnull(@Examination, ''), ifnull(@RadCode2, ''),
   ifnull((SELECT trim(trim(FirstName || ' ' || MiddleName) || ' ' || LastName) FROM BUILD_FILE..tbCoDoctor
            WHERE DoctorID = @RadCode2), ''),
   ifnull(@Remarks, ''), date(getdate()), date(getdate()))
ON CONFLICT (RequestNum) DO UPDATE SET
       HospNum = excluded.HospNum, IDNum = excluded.IDNum, ExamCode = excluded.ExamCode,
       TransDate = excluded.TransDate, ResultDate = excluded.ResultDate, DoctorID = excluded.DoctorID,
       RadCode = excluded.RadCode, RadName = excluded.RadName, Result = excluded.Result, RoomID = excluded.RoomID,
       UserID = excluded.UserID, FileNum = excluded.FileNum, ControlNum = excluded.ControlNum,
       Examination = excluded.Examination, RadCode2 = excluded.RadCode2, RadName2 = excluded.RadName2,
       Remarks = excluded.Remarks, DateUpdated = excluded.DateUpdated;
INSERT OR REPLACE INTO RADIOLOGY..tbOBFileNum
  (RevenueID, HospNum, FileNum, LastName, FirstName, MiddleName, ControlNum, IssuedDate)
SELECT r.RevenueID, r.HospNum, @FileNum, ifnull(m.LastName, ''), ifnull(m.FirstName, ''), ifnull(m.MiddleName, ''),
       ifnull((SELECT MAX(ControlNum) FROM RADIOLOGY..tbOBFileNum WHERE RevenueID = r.RevenueID AND FileNum = @FileNum), 0) + 1,
       getdate()
  FROM RADIOLOGY..tbOBULRequest r
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
 WHERE r.RequestNum = @RequestNum AND ifnull(@FileNum, '') <> '' AND r.HospNum <> ''
   AND NOT EXISTS (SELECT 1 FROM RADIOLOGY..tbOBFileNum f
                    WHERE f.RevenueID = r.RevenueID AND f.HospNum = r.HospNum AND f.FileNum = @FileNum);
UPDATE RADIOLOGY..tbOBULRequest
   SET Status = CASE WHEN Status = 'P' THEN 'R' ELSE Status END,
       FileNum = CASE WHEN ifnull(@FileNum, '') <> '' THEN @FileNum ELSE FileNum END
 WHERE RequestNum = @RequestNum;
