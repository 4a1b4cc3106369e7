-- The charges of an item already posted to a patient's admission or registration, newest first.
-- @IDNum
-- @RevenueID
-- @ItemID
SELECT Amount, DateCharge, RefNum, Quantity
  FROM BILLING..tbCharges
 WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND ItemID = @ItemID
 ORDER BY DateCharge DESC, ChargeID DESC;
