-- Saves one examination line of a cash request: the request row from which the department
-- works and, unless the request was paid at the cashier (an O.R. number as its reference),
-- the charge under the charge-slip number that the cashier collects. The examination's name
-- comes from the master file; an admission number makes it an in-patient's request.
-- @IDNum         registration (OPD) or admission number; "CASH" for a walk-in
-- @ItemID        examination code
-- @Quantity
-- @Amount
-- @HospNum
-- @DoctorID      requesting doctor's code ("0": a doctor not in the master file)
-- @UserID        employee code of the user who saves
-- @RefNum        the O.R. number of a paid request, else the charge-slip number
-- @RoomID
-- @Film1
-- @Film2
-- @Film3
-- @Film4
-- @Film5
-- @Film6
-- @Film7
-- @NurseAmount
-- @DeptCode      the line's department (the department's own revenue ID)
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID,
   PatientType, RequestDept, DoctorID)
SELECT ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
       ifnull((SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = @ItemID), ''),
       ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), getdate(),
       ifnull(@UserID, ''),
       CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum) THEN 'I' ELSE 'O' END,
       ifnull(@DeptCode, ''), ifnull(@DoctorID, '')
 WHERE substr(ifnull(@RefNum, ''), 1, 2) <> 'OR';
INSERT INTO RADIOLOGY..tbOBULRequest
  (HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, Film1, Film2, Film3, Film4, Film5, Film6, Film7,
   RequestDept, PatientType, NurseAmount)
VALUES (ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@RefNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
        ifnull((SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = @ItemID), ''),
        ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), getdate(),
        ifnull(@DoctorID, ''), ifnull(@RoomID, ''), ifnull(@UserID, ''), 'P',
        ifnull(CAST(nullif(trim(@Film1), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film2), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film3), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film4), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film5), '') AS INTEGER), 0), ifnull(CAST(nullif(trim(@Film6), '') AS INTEGER), 0),
        ifnull(CAST(nullif(trim(@Film7), '') AS INTEGER), 0),
        ifnull(@DeptCode, ''),
        CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum) THEN 'I' ELSE 'O' END,
        CAST(nullif(trim(@NurseAmount), '') AS REAL));
