-- Posts one examination line of an in-patient request: the charge to the admission's account
-- and the request row from which the department works. Quantity and amount arrive as the
-- charge grid shows them; film counts are empty unless the department counts films.
-- @Kind          "4"
-- @IDNum         admission number
-- @ItemID        examination code
-- @Description   examination name
-- @Quantity
-- @Amount
-- @HospNum
-- @DoctorID      requesting doctor's code
-- @RoomID
-- @UserID        employee code of the user who saves
-- @RefNum        charge-slip number
-- @Film1
-- @Film2
-- @Film3
-- @Film4
-- @Film5
-- @Film6
-- @Film7
-- @NurseAmount   the amount the nursing station asked for (nursing requests), else empty
-- @DoctorName    requesting doctor's name as the request shows it
-- @Reserved21
-- @Reserved22
-- @DeptCode      the line's department (the department's own revenue ID)
-- @Markup        surcharge percentage, 0 when none
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID,
   PatientType, RequestDept, DoctorID)
VALUES (ifnull(@HospNum, ''), @IDNum, ifnull(@DeptCode, ''), ifnull(@ItemID, ''), ifnull(@Description, ''),
        ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), getdate(),
        ifnull(@UserID, ''), 'I', ifnull(@DeptCode, ''), ifnull(@DoctorID, ''));
INSERT INTO RADIOLOGY..tbOBULRequest
  (HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, Film1, Film2, Film3, Film4, Film5, Film6, Film7,
   RequestDocName, RequestDept, PatientType, Markup, NurseAmount)
VALUES (ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@RefNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
        ifnull(@Description, ''), ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), getdate(),
        ifnull(@DoctorID, ''), ifnull(@RoomID, ''), ifnull(@UserID, ''), 'P',
        ifnull(CAST(nullif(trim(@Film1), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film2), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film3), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film4), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film5), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film6), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film7), '') AS INTEGER), 0),
        ifnull(@DoctorName, ''), ifnull(@DeptCode, ''), 'I', ifnull(CAST(nullif(trim(@Markup), '') AS REAL), 0),
        CAST(nullif(trim(@NurseAmount), '') AS REAL));
