-- Posts one examination line of an out-patient request: the request row from which the
-- department works and, unless the line was paid at the cashier (an O.R. number in RefNum),
-- the charge to the registration's account. The examination's name comes from the master file.
-- @IDNum         out-patient registration number
-- @ItemID        examination code
-- @Quantity
-- @Amount
-- @HospNum
-- @DoctorID      requesting doctor's code ("0": a doctor not in the master file)
-- @UserID        employee code of the user who saves
-- @RefNum        charge-slip number, or the O.R. number of a paid request
-- @RoomID
-- @Film1
-- @Film2
-- @Film3
-- @Film4
-- @Film5
-- @Film6
-- @Film7
-- @NurseAmount
-- @DoctorName    requesting doctor's name as the request shows it
-- @Markup        "0"
-- @DeptCode      the line's department (the department's own revenue ID)
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID,
   PatientType, RequestDept, DoctorID)
SELECT ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
       ifnull((SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = @ItemID), ''),
       ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), getdate(),
       ifnull(@UserID, ''), 'O', ifnull(@DeptCode, ''), ifnull(@DoctorID, '')
 WHERE substr(ifnull(@RefNum, ''), 1, 2) <> 'OR';
INSERT INTO RADIOLOGY..tbOBULRequest
  (HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, Film1, Film2, Film3, Film4, Film5, Film6, Film7,
   RequestDocName, RequestDept, PatientType, Markup, NurseAmount)
VALUES (ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@RefNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
        ifnull((SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = @ItemID), ''),
        ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), getdate(),
        ifnull(@DoctorID, ''), ifnull(@RoomID, ''), ifnull(@UserID, ''), 'P',
        ifnull(CAST(nullif(trim(@Film1), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film2), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film3), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film4), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film5), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film6), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film7), '') AS INTEGER), 0),
        ifnull(@DoctorName, ''), ifnull(@DeptCode, ''), 'O', ifnull(CAST(nullif(trim(@Markup), '') AS REAL), 0),
        CAST(nullif(trim(@NurseAmount), '') AS REAL));
