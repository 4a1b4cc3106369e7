-- Revokes a nursing station's request: its waiting lines are marked revoked, with who did
-- it and when. A request with no waiting line left changes nothing.
-- @RequestNum    the request number as the queue shows it
-- @UserID        employee code of the user who revokes it
UPDATE RADIOLOGY..tbOBNurseRequest
   SET Status = 'R', RevokedBy = ifnull(@UserID, ''), RevokedDate = getdate()
 WHERE Status = 'P' AND ifnull(nullif(RequestNum, ''), CAST(NurseRequestNum AS TEXT)) = @RequestNum;
