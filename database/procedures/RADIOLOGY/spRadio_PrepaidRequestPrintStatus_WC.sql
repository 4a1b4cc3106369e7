-- Marks the department's prepaid request of a charge slip as recognized (its slip printed).
-- @RefNum        the charge-slip number
UPDATE RADIOLOGY..tbRadioPrepaidRequest
   SET PrintStatus = 'Y', PrintDate = getdate()
 WHERE RefNum = @RefNum AND RevenueID = 'WC';
