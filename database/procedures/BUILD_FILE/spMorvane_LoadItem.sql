-- One supply of a stock location, with its selling prices to admitted patients (in) and to
-- the others (out; an item without an out price sells at its in price).
-- @ItemID
-- @LocationID
SELECT ItemID, ItemName, SellingPriceIn, ifnull(SellingPriceOut, SellingPriceIn) AS SellingPriceOut, OnHand
  FROM BUILD_FILE..tbInvItem
 WHERE ItemID = @ItemID AND LocationID = @LocationID;
