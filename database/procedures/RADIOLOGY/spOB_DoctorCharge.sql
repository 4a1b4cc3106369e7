-- Posts a doctor's reading fee to the patient's account (department "SN", the doctor's code
-- as the item).
-- @Kind          "I" an admission, "O" an out-patient registration
-- @RefNum        charge-slip number
-- @IDNum         admission or registration number
-- @DoctorID      the reading doctor
-- @Amount
-- @UserID        employee code of the user who saves
INSERT INTO BILLING..tbCharges
  (HospNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, DateCharge, UserID,
   PatientType, RequestDept, DoctorID)
VALUES (ifnull((SELECT HospNum FROM PATIENT_DATA..tbPatient2 WHERE IDNum = @IDNum
                UNION ALL
                SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = @IDNum
                LIMIT 1), ''),
        ifnull(@IDNum, ''), 'SN', ifnull(@DoctorID, ''),
        ifnull((SELECT 'READERS FEE: DR. ' || LastName || ', ' || FirstName FROM BUILD_FILE..tbCoDoctor
                 WHERE DoctorID = @DoctorID), 'READERS FEE'),
        1, ifnull(CAST(@Amount AS REAL), 0), ifnull(@RefNum, ''), getdate(), ifnull(@UserID, ''),
        ifnull(@Kind, ''), '', ifnull(@DoctorID, ''));
