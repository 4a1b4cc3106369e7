-- Posts one stock-card line: a supply issued to a patient (positive quantity) or taken back
-- (negative), and moves the stock on hand. The arguments are the drug component's, in its order.
-- @HospNum
-- @IDNum
-- @ItemID
-- @TransDate     mm/dd/yyyy hh:mm
-- @RefNum
-- @Quantity
-- @Reserved7
-- @Amount
-- @UserID
-- @Frequency
-- @Remarks
-- @LocationID
-- @Reserved13
-- @RoomID
-- @Reserved15
-- @StockType
-- @StockType2
-- @Reserved18
-- @Reserved19
-- @Reserved20
-- @Reserved21
-- @Kind          "O"
INSERT INTO BUILD_FILE..tbInvStockCard
  (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, RoomID, StockType, Extra)
VALUES (@HospNum, @IDNum, @ItemID, ifnull(mssql_todate(@TransDate), getdate()), @RefNum, @Quantity, @Amount, @UserID,
        @LocationID, @RoomID, @StockType, trim(ifnull(@Remarks, '') || ' ' || ifnull(@Kind, '')));
UPDATE BUILD_FILE..tbInvItem SET OnHand = OnHand - ifnull(@Quantity, 0)
 WHERE ItemID = @ItemID AND LocationID = @LocationID;
