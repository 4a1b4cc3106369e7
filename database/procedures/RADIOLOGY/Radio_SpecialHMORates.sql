-- The special HMO rate of an item.
-- @ItemID
-- @RevenueID
-- @HMOCode
SELECT Rate FROM RADIOLOGY..tbRadioSpecialHMORates
 WHERE ItemID = @ItemID AND RevenueID = @RevenueID AND HMOCode = @HMOCode;
