-- Marks a nursing station's waiting request for an item as served by a saved request.
-- @HospNum
-- @IDNum         admission or registration number
-- @ItemID
-- @RevenueID     the department that saved the request
UPDATE RADIOLOGY..tbOBNurseRequest
   SET Status = 'S', ServedDate = getdate()
 WHERE HospNum = @HospNum AND IDNum = @IDNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND Status = 'P';
