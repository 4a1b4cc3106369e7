-- Puts a saved result into the wards' automatic printing: one row per request, renewed at
-- every save with the flag given ('N': not printed yet).
-- @RequestNum
-- @IDNum
-- @HospNum
-- @RoomID
-- @ExamCode
-- @RevenueID
-- @UserID
-- @Printed
INSERT INTO RADIOLOGY..tbRadioCommAutoPrint
  (RequestNum, IDNum, HospNum, RoomID, ExamCode, RevenueID, UserID, Printed, DateSaved)
VALUES (trim(@RequestNum), ifnull(@IDNum, ''), ifnull(@HospNum, ''), ifnull(@RoomID, ''), ifnull(@ExamCode, ''),
        ifnull(@RevenueID, ''), ifnull(@UserID, ''), ifnull(@Printed, 'N'), getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
       IDNum = excluded.IDNum, HospNum = excluded.HospNum, RoomID = excluded.RoomID, ExamCode = excluded.ExamCode,
       RevenueID = excluded.RevenueID, UserID = excluded.UserID, Printed = excluded.Printed,
       DateSaved = excluded.DateSaved;
