-- One supply of a stock location.
-- @ItemID
-- @LocationID
SELECT ItemID, ItemName, SellingPriceIn, OnHand
  FROM BUILD_FILE..tbInvItem
 WHERE ItemID = @ItemID AND LocationID = @LocationID;
