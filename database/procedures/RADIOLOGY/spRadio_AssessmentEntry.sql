-- One line of a cash assessment: every line of an assessment is stored under its number
-- (RefNum). The date comes as the workstation's "mm/dd/yyyy" and is stored as a date;
-- quantity and amount come as the grid shows them.
-- @Blank         not used
-- @PatientName   last name, ", ", first name, " ", middle name
-- @TransDate     "mm/dd/yyyy"
-- @DeptCode      the line's department
-- @ItemID        examination, doctor or supply code
-- @Quantity
-- @Amount
-- @UserID        the employee who assessed it
-- @RefNum        the assessment number ("WC57")
-- @IDNum         admission or registration number; "CASH" or empty for a walk-in
-- @HospNum
-- @DoctorID      the requesting doctor
-- @DoctorName
-- @RevenueID     the department that assessed it
INSERT INTO BILLING..tbCashAssessment
  (RefNum, PatientName, TransDate, DeptCode, ItemID, Quantity, Amount, UserID, IDNum, HospNum, DoctorID, DoctorName,
   RevenueID)
VALUES (@RefNum, ifnull(@PatientName, ''), date(convert(datetime, @TransDate)), ifnull(@DeptCode, ''),
        ifnull(@ItemID, ''), ifnull(CAST(@Quantity AS REAL), 0), ifnull(CAST(@Amount AS REAL), 0), ifnull(@UserID, ''),
        ifnull(@IDNum, ''), ifnull(@HospNum, ''), ifnull(@DoctorID, ''), ifnull(@DoctorName, ''),
        ifnull(@RevenueID, ''));
