-- Records a line of a request whose charge is posted elsewhere (a reader's fee, a supply
-- through the stock card): the request row only, under the line's own department.
-- @RevenueID     the department whose request it is
-- @HospNum
-- @IDNum         admission or registration number
-- @ItemID        doctor or supply code
-- @DoctorID      requesting doctor's code
-- @Quantity
-- @Amount
-- @RoomID
-- @RefNum        charge-slip number
-- @DeptCode      the line's department ("SN", a supply department)
-- @UserID        employee code of the user who saves
INSERT INTO RADIOLOGY..tbOBULRequest
  (HospNum, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, RequestDocID,
   RoomID, UserID, Status, RequestDept, PatientType)
VALUES (ifnull(@HospNum, ''), ifnull(@IDNum, ''), ifnull(@RefNum, ''), ifnull(@DeptCode, ''), ifnull(@ItemID, ''),
        ifnull(CASE WHEN @DeptCode = 'SN'
                    THEN (SELECT 'READERS FEE: DR. ' || LastName || ', ' || FirstName FROM BUILD_FILE..tbCoDoctor
                           WHERE DoctorID = @ItemID)
                    ELSE (SELECT i.ItemName FROM BUILD_FILE..tbInvItem i
                            LEFT JOIN BUILD_FILE..tbCoRevenueCode c ON c.LocationID = i.LocationID
                           WHERE i.ItemID = @ItemID
                           ORDER BY (c.RevenueID = @DeptCode) DESC LIMIT 1) END, ''),
        ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), getdate(), ifnull(@DoctorID, ''),
        ifnull(@RoomID, ''), ifnull(@UserID, ''), 'P', ifnull(@RevenueID, ''),
        CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum) THEN 'I' ELSE 'O' END);
