-- The print record of a free-text result: the report of the result shows the row of the user
-- who prints it, so each user's new record replaces the last one. Each procedure fixes the
-- kind of record.
-- @PatientName  the patient: last name, first and middle name
-- @HospNum
-- @Doctor  the requesting doctor
-- @Exam  the examination's text
-- @CivilStatus  the civil status in words
-- @Age
-- @Sex  MALE or FEMALE
-- @IDNum  the admission or registration number
-- @RequestNum
-- @RoomID
-- @ResultDate  as shown (mm/dd/yyyy)
-- @Interpretation
-- @Radiologist  name and title
-- @Address  the patient's address
-- @TelNum
-- @FileNum
-- @ControlNum
-- @UserID  who prints it
-- @CoRadiologist  name and title, empty without one
-- @Remarks
-- @Kind  S: saved and printed, V: verified and printed
INSERT OR REPLACE INTO RADIOLOGY..tbOBULResultPrint
  (UserID, Kind, PrintedOn, PatientName, HospNum, Doctor, Exam, CivilStatus, Age, Sex, IDNum, RequestNum, RoomID,
   ResultDate, Interpretation, Radiologist, Address, TelNum, FileNum, ControlNum, CoRadiologist, Remarks)
VALUES (ifnull(@UserID, ''), @Kind, getdate(),
        ifnull(@PatientName, ''), ifnull(@HospNum, ''), ifnull(@Doctor, ''), ifnull(@Exam, ''),
        ifnull(@CivilStatus, ''), ifnull(@Age, ''), ifnull(@Sex, ''), ifnull(@IDNum, ''), ifnull(@RequestNum, ''),
        ifnull(@RoomID, ''), ifnull(@ResultDate, ''), ifnull(@Interpretation, ''), ifnull(@Radiologist, ''),
        ifnull(@Address, ''), ifnull(@TelNum, ''), ifnull(@FileNum, ''), ifnull(@ControlNum, ''),
        ifnull(@CoRadiologist, ''), ifnull(@Remarks, ''));
