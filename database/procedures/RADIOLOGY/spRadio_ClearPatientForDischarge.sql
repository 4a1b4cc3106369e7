-- Clears an admission for discharge in the department: its open notice records who cleared
-- it, when, and the remarks. The caller reads the number of notices cleared (none: there
-- was no open notice of that admission).
-- @IDNum
-- @RevenueID
-- @UserID        the employee who clears the patient
-- @ClearRemarks
UPDATE RADIOLOGY..tbRadioDischargeNotice
   SET Status = 'C', ClearedBy = ifnull(@UserID, ''), ClearedDate = getdate(), ClearRemarks = ifnull(@ClearRemarks, '')
 WHERE IDNum = trim(@IDNum) AND RevenueID = @RevenueID AND Status = 'O';
