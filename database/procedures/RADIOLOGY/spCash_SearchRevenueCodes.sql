-- A revenue code by its code, for the cashier's windows.
-- @RevenueID   the department that searches
-- @Mode        "1": the code itself
-- @Criteria    the code
SELECT r.ItemName AS Revenue, r.RevenueID, r.LocationID, r.WithItems, r.AccountCode, r.GroupCode,
       r.SearchInventory, r.CashCommunication
  FROM BUILD_FILE..tbCoRevenueCode r
 WHERE r.RevenueID = @Criteria COLLATE NOCASE;
