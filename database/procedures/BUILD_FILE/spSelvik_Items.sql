-- Supplies kept at a stock location matching a code or the start of a name.
-- @LocationID
-- @Criterion
SELECT ItemID, ItemName, SellingPriceIn, OnHand
  FROM BUILD_FILE..tbInvItem
 WHERE LocationID = @LocationID
   AND (ifnull(@Criterion, '') = '' OR ItemID = @Criterion OR ItemName LIKE '%' || @Criterion || '%')
 ORDER BY ItemName;
